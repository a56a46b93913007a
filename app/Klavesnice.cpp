#include "app/Klavesnice.h"

#include "platform/Soubory.h"
#include "platform/Zprava.h"
#include "profile/Uzivatel.h"

#include <cstring>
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

CKlavesnice::CKlavesnice() {
    Nacti();
}

bool CKlavesnice::Nacti() {
    std::FILE* f = OtevriSoubor("../layout.key", "r");
    if (!f) {
        Zprava("Chyba při nahrávání rozložení znaků klávesnice.\nSoubor je asi požkozen.", "Chyba",
               Ikona::Chyba);
        return false;
    }
    while (!std::feof(f)) {
        int kod, left, top, width, height;
        if (std::fscanf(f, "%d %d %d %d %d\n", &kod, &left, &top, &width, &height) != 5 ||
            kod < 0 || kod > 255) {
            Zprava("Chyba při nahrávání rozložení znaků klávesnice.\nŠpatně zadaná data.", "Chyba",
                   Ikona::Chyba);
            std::fclose(f);
            return false;
        }
        Klavesy[kod] = {left, top, width, height};
    }
    std::fclose(f);
    return true;
}
