// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson loader on any bytes: no crash, no undefined behaviour, and either
// a whole new lesson (true) or the lesson before it left as it was (false).
#include "ZkusebniKurz.h"

#include "lesson/Lekce.h"

#include <cstring>
#include <optional>
#include <string>

namespace {

// Everything of a lesson that a load may change.
struct StavLekce {
    std::optional<std::string> Zadani, Instrukce;
    std::int32_t Cislo, Cas, Citac, Chybovost;
    std::string Soubor;
    bool Probiha;

    explicit StavLekce(const CLekce& l)
        : Cislo(l.Cislo), Cas(l.Cas), Citac(l.Citac), Chybovost(l.Chybovost), Soubor(l.Soubor),
          Probiha(l.Probiha) {
        if (l.Zadani)
            Zadani = l.Zadani.get();
        if (l.Instrukce)
            Instrukce = l.Instrukce.get();
    }
    bool operator==(const StavLekce&) const = default;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t velikost) {
    if (PripravKurz())
        ZapisSoubor("lekce1.les", "[INSTRUKCE]Pozor[ZADANI]asdf jkl[CAS]60\r\n"
                                  "[CHYBOVOST]5\r\n[KONEC]\r\n");
    ZapisSoubor("lekce7.les", data, velikost);

    CLekce lekce;
    if (!lekce.NactiLekci("lekce1.les"))
        Selhani("a valid lesson was not loaded");
    lekce.Probiha = true; // an exercise runs on it
    const StavLekce pred(lekce);

    if (lekce.NactiLekci("lekce7.les")) {
        if (!lekce.Zadani || !lekce.Instrukce)
            Selhani("a loaded lesson has no texts");
        if (std::strcmp(lekce.Soubor, "lekce7.les") != 0 || lekce.Cislo != 7 || lekce.Probiha)
            Selhani("a loaded lesson has the wrong name, number or run state");
    } else if (StavLekce(lekce) != pred) {
        Selhani("a lesson that failed to load changed the lesson before it");
    }
    return 0;
}
