// SPDX-License-Identifier: GPL-3.0-or-later
#include "pokrok/Uhozy.h"

#include <cmath>

int PocetUhozu(const CKlavesnice& klavesnice, unsigned char znak) {
    const UhozyZnaku& uhozy = klavesnice.Uhozy(znak);
    int pocet = 0;
    for (int krok = 0; krok < uhozy.Pocet; ++krok)
        pocet += uhozy.Kroky[krok].Shift >= 0 ? 2 : 1;
    return pocet;
}

std::int64_t UhozyTextu(const CKlavesnice& klavesnice, std::string_view text) {
    std::int64_t uhozy = 0;
    for (char znak : text)
        uhozy += PocetUhozu(klavesnice, static_cast<unsigned char>(znak));
    return uhozy;
}

std::int64_t CisteUhozyZaMinutu(std::int64_t uhozy, std::int64_t chyby, double sekundy) {
    // The negated test also turns NaN into 1 second.
    if (!(sekundy > 0))
        sekundy = 1;
    // With 600 keystrokes, 3 errors and 120 seconds: (600 − 30) × 60 / 120 = 285.
    const double ciste =
        (static_cast<double>(uhozy) - 10.0 * static_cast<double>(chyby)) * 60.0 / sekundy;
    return ciste > 0 ? std::llround(ciste) : 0;
}
