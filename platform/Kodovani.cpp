// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Kodovani.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <iconv.h>
#include <utility>
#include <vector>

namespace {

// The byte that stands for a character Windows-1250 cannot hold.
constexpr char kNeznamy = '\x7F';

bool JePokracovani(unsigned char bajt) {
    return (bajt & 0xC0) == 0x80;
}

// How many bytes a replacement stands for: in Windows-1250 one, in UTF-8 the
// lead byte with the continuation bytes behind it.
size_t DelkaNahrazeneho(const char* text, size_t zbyva, bool zUtf8) {
    size_t n = 1;
    if (zUtf8 && static_cast<unsigned char>(text[0]) >= 0xC0)
        while (n < zbyva && n < 4 && JePokracovani(static_cast<unsigned char>(text[n])))
            ++n;
    return n;
}

// One converter per direction, opened on first use: conversions run on every keystroke.
// The output grows block by block from a buffer on the stack, so nothing is filled
// in advance however long the text. With a replacement, a character the source
// encoding leaves undefined, or the target cannot hold, becomes it, and the
// conversion goes on.
bool Preved(iconv_t cd, std::string_view vstup, std::string& vystup, std::string_view nahrada = {},
            bool zUtf8 = false) {
    vystup.clear();
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    vystup.reserve(vstup.size());
    char* vst = const_cast<char*>(vstup.data());
    size_t zbyva = vstup.size();
    char blok[4096];
    while (zbyva > 0) {
        char* vys = blok;
        size_t misto = sizeof blok;
        const size_t r = iconv(cd, &vst, &zbyva, &vys, &misto);
        vystup.append(blok, static_cast<size_t>(vys - blok));
        if (r != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        if (nahrada.empty() || (errno != EILSEQ && errno != EINVAL))
            return false;
        vystup += nahrada;
        const size_t preskoc = DelkaNahrazeneho(vst, zbyva, zUtf8);
        vst += preskoc;
        zbyva -= preskoc;
    }
    return true;
}

iconv_t ZCp1250() {
    static iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
    return cd;
}

iconv_t DoCp1250() {
    static iconv_t cd = iconv_open("WINDOWS-1250", "UTF-8");
    return cd;
}

} // namespace

bool Cp1250NaUtf8(std::string_view vstup, std::string& vystup) {
    return Preved(ZCp1250(), vstup, vystup);
}

bool Utf8NaCp1250(std::string_view vstup, std::string& vystup) {
    return Preved(DoCp1250(), vstup, vystup);
}

std::string Cp1250NaUtf8SNahradou(std::string_view vstup) {
    const std::string_view nahrada = "\xEF\xBF\xBD"; // U+FFFD
    std::string vystup;
    Preved(ZCp1250(), vstup, vystup, nahrada);
    // DEL comes through as itself, a byte that no other character has in UTF-8.
    for (size_t del = vystup.find(kNeznamy); del != std::string::npos;
         del = vystup.find(kNeznamy, del + nahrada.size()))
        vystup.replace(del, 1, nahrada);
    return vystup;
}

std::string Utf8NaCp1250SNahradou(std::string_view vstup) {
    std::string vystup;
    Preved(DoCp1250(), vstup, vystup, std::string_view(&kNeznamy, 1), true);
    return vystup;
}

std::size_t ZnakUtf8(std::string_view text, char32_t& znak) {
    if (text.empty())
        return 0;
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const std::size_t delka = b(0) < 0x80   ? 1
                              : b(0) < 0xC2 ? 0
                              : b(0) < 0xE0 ? 2
                              : b(0) < 0xF0 ? 3
                              : b(0) < 0xF5 ? 4
                                            : 0;
    if (delka == 0 || text.size() < delka)
        return 0;
    znak = delka == 1 ? b(0) : b(0) & (0x7F >> delka);
    for (std::size_t i = 1; i < delka; ++i) {
        if (!JePokracovani(b(i)))
            return 0;
        znak = (znak << 6) | (b(i) & 0x3F);
    }
    const bool kratsi = (delka == 3 && znak < 0x800) || (delka == 4 && znak < 0x10000);
    const bool mimo = (znak >= 0xD800 && znak <= 0xDFFF) || znak > 0x10FFFF;
    return kratsi || mimo ? 0 : delka;
}

std::uint32_t KodZnaku(unsigned char znak) {
    static const std::array<std::uint32_t, 256> kody = [] {
        std::array<std::uint32_t, 256> k{};
        for (int c = 0; c < 256; ++c) {
            char32_t z = 0xFFFD;
            ZnakUtf8(Cp1250NaUtf8SNahradou(std::string(1, static_cast<char>(c))), z);
            k[c] = z;
        }
        return k;
    }();
    return kody[znak];
}

bool ZnakCp1250(std::uint32_t kod, unsigned char& znak) {
    // The code points of the code page, ascending, each with its byte.
    static const std::vector<std::pair<std::uint32_t, unsigned char>> znaky = [] {
        std::vector<std::pair<std::uint32_t, unsigned char>> z;
        for (int c = 0; c < 256; ++c)
            if (KodZnaku(static_cast<unsigned char>(c)) != 0xFFFD)
                z.emplace_back(KodZnaku(static_cast<unsigned char>(c)),
                               static_cast<unsigned char>(c));
        std::sort(z.begin(), z.end());
        return z;
    }();
    const auto nalez = std::lower_bound(znaky.begin(), znaky.end(), kod,
                                        [](const auto& z, std::uint32_t k) { return z.first < k; });
    if (nalez == znaky.end() || nalez->first != kod)
        return false;
    znak = nalez->second;
    return true;
}

bool PlatneUtf8(std::string_view text, bool& viceBajtove) {
    viceBajtove = false;
    for (std::size_t i = 0; i < text.size();) {
        char32_t znak;
        const std::size_t delka = ZnakUtf8(text.substr(i), znak);
        if (delka == 0)
            return false;
        viceBajtove = viceBajtove || delka > 1;
        i += delka;
    }
    return true;
}

std::string Utf8SNahradou(std::string_view text) {
    std::string platne;
    platne.reserve(text.size());
    while (!text.empty()) {
        char32_t znak;
        const std::size_t delka = ZnakUtf8(text, znak);
        if (delka == 0) {
            platne += "\xEF\xBF\xBD";
            text.remove_prefix(1);
        } else {
            platne.append(text.substr(0, delka));
            text.remove_prefix(delka);
        }
    }
    return platne;
}

void TextSouboruDoCp1250(std::string& obsah) {
    const std::string_view bom = "\xEF\xBB\xBF";
    bool viceBajtove = false;
    if (obsah.starts_with(bom))
        obsah = Utf8NaCp1250SNahradou(std::string_view(obsah).substr(bom.size()));
    else if (PlatneUtf8(obsah, viceBajtove) && viceBajtove)
        obsah = Utf8NaCp1250SNahradou(obsah);
}

namespace {

// The small letter of each capital of the code page, 0 for other bytes.
constexpr std::array<unsigned char, 256> kMala = [] {
    std::array<unsigned char, 256> m{};
    for (int c = 'A'; c <= 'Z'; ++c)
        m[c] = static_cast<unsigned char>(c + 0x20);
    for (int c = 0xC0; c <= 0xDE; ++c) // Ŕ Á Â ... Ţ, but ×
        if (c != 0xD7)
            m[c] = static_cast<unsigned char>(c + 0x20);
    // Š Ś Ť Ž Ź, Ł Ą Ş Ż and Ľ.
    constexpr std::pair<int, int> dvojice[] = {
        {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D}, {0x8E, 0x9E}, {0x8F, 0x9F},
        {0xA3, 0xB3}, {0xA5, 0xB9}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xBC, 0xBE}};
    for (const auto& [velke, male] : dvojice)
        m[velke] = static_cast<unsigned char>(male);
    return m;
}();

constexpr std::array<unsigned char, 256> kVelka = [] {
    std::array<unsigned char, 256> v{};
    for (int c = 0; c < 256; ++c)
        if (kMala[c])
            v[kMala[c]] = static_cast<unsigned char>(c);
    return v;
}();

} // namespace

bool JePismeno(unsigned char znak) {
    return kMala[znak] || kVelka[znak] || znak == 0xDF; // ß has no capital here
}

unsigned char VelkePismeno(unsigned char znak) {
    return kVelka[znak] ? kVelka[znak] : znak;
}

unsigned char MalePismeno(unsigned char znak) {
    return kMala[znak] ? kMala[znak] : znak;
}
