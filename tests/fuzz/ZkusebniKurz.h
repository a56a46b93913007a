// SPDX-License-Identifier: GPL-3.0-or-later
// A private course tree for a fuzz target: a temporary root with les/ inside,
// made at the first input and removed at exit. The target runs in les/, as the
// program does, so the readers find "../layout.key" and the rest where they look
// for them. Every message is swallowed.
#pragma once

#include "platform/Zprava.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

[[noreturn]] inline void Selhani(const char* co) {
    std::fprintf(stderr, "%s\n", co);
    std::abort();
}

inline void ZapisSoubor(const char* cesta, std::string_view obsah) {
    std::FILE* f = std::fopen(cesta, "wb");
    if (!f)
        Selhani("the test file cannot be created");
    const bool zapsano = std::fwrite(obsah.data(), 1, obsah.size(), f) == obsah.size();
    if (std::fclose(f) != 0 || !zapsano)
        Selhani("the test file cannot be written");
}

inline void ZapisSoubor(const char* cesta, const std::uint8_t* data, std::size_t velikost) {
    ZapisSoubor(cesta, std::string_view(reinterpret_cast<const char*>(data), velikost));
}

inline std::filesystem::path& KorenKurzu() {
    static std::filesystem::path koren;
    return koren;
}

// True only at the first call, when the tree has just been made.
inline bool PripravKurz() {
    static bool pripraven = false;
    if (pripraven)
        return false;
    pripraven = true;
    std::string sablona = (std::filesystem::temp_directory_path() / "klavko-fuzz-XXXXXX").string();
    if (!mkdtemp(sablona.data()))
        Selhani("no temporary folder for the course");
    KorenKurzu() = sablona;
    std::filesystem::create_directory(KorenKurzu() / "les");
    std::filesystem::current_path(KorenKurzu() / "les");
    NastavObsluhuZprav([](const char*, const char*, Ikona) {});
    std::atexit([] {
        std::error_code chyba;
        std::filesystem::current_path("/", chyba);
        std::filesystem::remove_all(KorenKurzu(), chyba);
    });
    return true;
}
