#include "app/Klavesnice.h"

#include "platform/Cteni.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"
#include "profile/Uzivatel.h"

#include <cstring>
#include <limits>
#include <string>
#include <vector>

ZnackyZnaku ZnackyDalsihoZnaku(const char* napsano, const char* zadani) {
    std::vector<char> t(std::strlen(napsano) + 1), z(std::strlen(zadani) + 1);
    OdstranCR(t.data(), napsano);
    OdstranCR(z.data(), zadani);
    const size_t n = std::strlen(t.data());
    return ZnackyProZnak(n < std::strlen(z.data()) ? static_cast<unsigned char>(z[n]) : 0);
}

ZnackyZnaku ZnackyProZnak(unsigned char c) {
    const int kAkcent = '=', kShift = 255;
    if (c == 0x9D) // ť: t, the accent key and Shift
        return {'t', kAkcent, kShift};
    if (c == 0xF3) // ó: o and the accent key
        return {'o', kAkcent, -1};
    // Shift for the capitals of ASCII, the digits, "?" and "(" of the Czech layout.
    const bool shift = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '?' || c == '(';
    return {c, -1, shift ? kShift : -1};
}

namespace {

// The window places a marker as a rectangle whose far edge, start + length - 1,
// must be an int too; an entry beyond that is no place on the picture.
bool HranaSeVejde(std::int32_t zacatek, std::int32_t delka) {
    const std::int64_t hrana = std::int64_t{zacatek} + delka - 1;
    return hrana >= std::numeric_limits<std::int32_t>::min() &&
           hrana <= std::numeric_limits<std::int32_t>::max();
}

} // namespace

CKlavesnice::CKlavesnice() {
    Nacti();
}

bool CKlavesnice::Nacti() {
    std::string obsah;
    if (!NactiCelySoubor("../layout.key", obsah)) {
        Zprava("Chyba při nahrávání rozložení znaků klávesnice.\nSoubor je asi požkozen.", "Chyba",
               Ikona::Chyba);
        return false;
    }
    // Entries of five numbers, separated by any white space. The end is reached
    // only behind a whole entry, so an empty file is bad data.
    std::size_t pozice = 0;
    do {
        std::int32_t kod = -1;
        Klavesa k;
        if (!CtiCislo(obsah, pozice, kod) || !CtiCislo(obsah, pozice, k.left) ||
            !CtiCislo(obsah, pozice, k.top) || !CtiCislo(obsah, pozice, k.width) ||
            !CtiCislo(obsah, pozice, k.height) || kod < 0 || kod > 255 ||
            !HranaSeVejde(k.left, k.width) || !HranaSeVejde(k.top, k.height)) {
            Zprava("Chyba při nahrávání rozložení znaků klávesnice.\nŠpatně zadaná data.", "Chyba",
                   Ikona::Chyba);
            return false;
        }
        Klavesy[kod] = k;
        PreskocMezery(obsah, pozice);
    } while (pozice < obsah.size());
    return true;
}
