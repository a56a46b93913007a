// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StavovyRadek.h"

#include "lesson/Hodnoceni.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

std::string TextStavovehoRadku(const CUzivatel& uzivatel, std::size_t delkaNapsaneho) {
    const CLekce& lekce = *uzivatel.Lekce;
    std::string_view jmeno = uzivatel.Jmeno;
    // The name may be a profile's file name, so a trailing ".usr" is cut: "Jana.usr" shows as
    // "Jana".
    if (jmeno.ends_with(".usr"))
        jmeno.remove_suffix(4);
    long long sekundy = 0;
    double rychlost = 0;
    // Outside an exercise both stay zero. Elapsed seconds are clamped at zero and split into
    // minutes and zero-padded seconds, so 65 shows as "1:05"; the speed divides the typed length
    // by the exercise's own seconds and prints no decimals.
    if (lekce.Probiha) {
        sekundy = std::max<long long>(0, UplynuleSekundy(lekce.Cas, lekce.Citac));
        rychlost = ZnakuZaMinutu(delkaNapsaneho, SekundyCviceni(lekce.Cas, lekce.Citac));
    }
    char cisla[160];
    std::snprintf(cisla, sizeof cisla,
                  " · Lekce: %d · Čas: %lld:%02lld · Rychlost: %.0f znaků za minutu", lekce.Cislo,
                  sekundy / 60, sekundy % 60, rychlost);
    return "Uživatel: " + std::string(jmeno) + cisla;
}
