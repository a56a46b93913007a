#include "platform/Kodovani.h"

#include <iconv.h>

namespace {

// One converter per direction, opened on first use: conversions run on every keystroke.
bool Preved(iconv_t cd, std::string_view vstup, std::string& vystup) {
    if (cd == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    vystup.assign(vstup.size() * 4 + 4, '\0');
    char* vst = const_cast<char*>(vstup.data());
    size_t zbyva = vstup.size();
    char* vys = vystup.data();
    size_t misto = vystup.size();
    size_t r = iconv(cd, &vst, &zbyva, &vys, &misto);
    if (r == static_cast<size_t>(-1) || zbyva != 0)
        return false;
    vystup.resize(vystup.size() - misto);
    return true;
}

} // namespace

bool Cp1250NaUtf8(std::string_view vstup, std::string& vystup) {
    static iconv_t cd = iconv_open("UTF-8", "WINDOWS-1250");
    return Preved(cd, vstup, vystup);
}

bool Utf8NaCp1250(std::string_view vstup, std::string& vystup) {
    static iconv_t cd = iconv_open("WINDOWS-1250", "UTF-8");
    return Preved(cd, vstup, vystup);
}
