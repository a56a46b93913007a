// SPDX-License-Identifier: GPL-3.0-or-later
// The profile reader on any bytes: no crash, no undefined behaviour, and what
// the profile then holds is saved and read back the same.
#include "ZkusebniKurz.h"

#include "profile/Uzivatel.h"

#include <cstring>

namespace {

void Zaloz(CUzivatel& uzivatel, const char* jmeno) {
    std::strcpy(uzivatel.Jmeno, jmeno);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    if (PripravKurz()) {
        ZapisSoubor("../layout.key", "65 10 20 30 40\r\n255 1 2 3 4\r\n");
        ZapisSoubor("lekce0.les", "[INSTRUKCE]Nula[ZADANI]fj[CAS]-10[CHYBOVOST]10[KONEC]");
        ZapisSoubor("lekce1.les", "[INSTRUKCE]Jedna[ZADANI]dk[CAS]90[CHYBOVOST]5[KONEC]");
    }
    ZapisSoubor("../Fuzz.usr", data, velikost);

    CUzivatel uzivatel;
    Zaloz(uzivatel, "Fuzz.usr");
    uzivatel.NactiSoubor(); // loads its lesson as well

    Zaloz(uzivatel, "Kopie.usr");
    if (!uzivatel.UlozProfil())
        Selhani("the profile was not saved");
    CUzivatel zpet;
    Zaloz(zpet, "Kopie.usr");
    if (!zpet.NactiSoubor())
        Selhani("the profile just saved does not open");
    if (std::memcmp(zpet.ChybyZnaku, uzivatel.ChybyZnaku, sizeof zpet.ChybyZnaku) != 0 ||
        zpet.Zvuky != uzivatel.Zvuky || zpet.VyskaPisma != uzivatel.VyskaPisma ||
        std::strcmp(zpet.Lekce->Soubor, uzivatel.Lekce->Soubor) != 0)
        Selhani("the saved profile reads back otherwise than it was saved");
    return 0;
}
