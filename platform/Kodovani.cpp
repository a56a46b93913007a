#include "platform/Kodovani.h"

#include <cerrno>
#include <iconv.h>

namespace {

// One converter per direction, opened on first use: conversions run on every keystroke.
// The output grows block by block from a buffer on the stack, so nothing is filled
// in advance however long the text. With a replacement, a byte the source
// encoding leaves undefined becomes it, and the conversion goes on.
bool Preved(iconv_t cd, std::string_view vstup, std::string& vystup,
            std::string_view nahrada = {}) {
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
        ++vst;
        --zbyva;
    }
    return true;
}

iconv_t ZCp1250() {
    static iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
    return cd;
}

} // namespace

bool Cp1250NaUtf8(std::string_view vstup, std::string& vystup) {
    return Preved(ZCp1250(), vstup, vystup);
}

bool Utf8NaCp1250(std::string_view vstup, std::string& vystup) {
    static iconv_t cd = iconv_open("WINDOWS-1250", "UTF-8");
    return Preved(cd, vstup, vystup);
}

std::string Cp1250NaUtf8SNahradou(std::string_view vstup) {
    std::string vystup;
    Preved(ZCp1250(), vstup, vystup, "\xEF\xBF\xBD"); // U+FFFD
    return vystup;
}
