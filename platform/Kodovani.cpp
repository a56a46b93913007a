// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Kodovani.h"

#include <cerrno>
#include <iconv.h>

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

bool PlatneUtf8(std::string_view text, bool& viceBajtove) {
    viceBajtove = false;
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t delka;
        char32_t znak, nejmensi;
        if (b >= 0xC2 && b <= 0xDF) {
            delka = 2, znak = b & 0x1F, nejmensi = 0x80;
        } else if (b >= 0xE0 && b <= 0xEF) {
            delka = 3, znak = b & 0x0F, nejmensi = 0x800;
        } else if (b >= 0xF0 && b <= 0xF4) {
            delka = 4, znak = b & 0x07, nejmensi = 0x10000;
        } else {
            return false; // a continuation byte alone, or a lead byte UTF-8 never uses
        }
        if (text.size() - i < delka)
            return false;
        for (size_t k = 1; k < delka; ++k) {
            const auto p = static_cast<unsigned char>(text[i + k]);
            if (!JePokracovani(p))
                return false;
            znak = (znak << 6) | (p & 0x3F);
        }
        if (znak < nejmensi || znak > 0x10FFFF || (znak >= 0xD800 && znak <= 0xDFFF))
            return false;
        viceBajtove = true;
        i += delka;
    }
    return true;
}
