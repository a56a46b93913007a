// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table on any bytes: reading it, entering a game and writing it
// back. What is written must read back the same, place by place, in order, and a
// table that could not be read whole, or was out of order, must be kept, byte
// for byte, as its copy.
#include "ZkusebniKurz.h"

#include "game/HiScore.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    PripravKurz();
    const std::string_view obsah(reinterpret_cast<const char*>(data), velikost);
    ZapisSoubor("../hiscore.hra", obsah);

    // The player: the input's first line as a profile name, whatever bytes it holds.
    const std::string profil(obsah.substr(0, std::min<std::size_t>(obsah.find('\n'), 200)));
    const auto skore = static_cast<std::int32_t>(velikost % 512) - 16;

    std::remove("../hiscore.hra.bak");
    CHiScore puvodni;
    if (!puvodni.Nacti())
        Selhani("the table does not open");
    CHiScore tabulka;
    if (!tabulka.ZapisVysledek(skore, profil.c_str()))
        Selhani("the table was not written");
    std::string kopie;
    const bool sKopii = NactiCelySoubor("../hiscore.hra.bak", kopie);
    if (sKopii != (!puvodni.PrectenaCela() || !puvodni.Serazena()))
        Selhani("a table read in part or out of order has no copy, or a whole one has");
    if (sKopii && obsah.size() < NejvetsiSoubor && kopie != obsah)
        Selhani("the copy is not the table as it was");
    CHiScore zpet;
    if (!zpet.Nacti())
        Selhani("the table just written does not open");
    if (!zpet.PrectenaCela() || !zpet.Serazena())
        Selhani("the table just written does not read whole and in order");
    for (int k = 0; k < PocetMist; ++k)
        if (zpet.Mista[k].Skore != tabulka.Mista[k].Skore ||
            std::strcmp(zpet.Mista[k].Jmeno, tabulka.Mista[k].Jmeno) != 0)
            Selhani("a place of the table reads back otherwise than it was written");
    return 0;
}
