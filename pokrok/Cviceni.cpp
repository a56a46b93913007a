// SPDX-License-Identifier: GPL-3.0-or-later
#include "pokrok/Cviceni.h"

#include "lesson/Hodnoceni.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"
#include "pokrok/Uhozy.h"
#include "profile/Uzivatel.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

void SpocitejZnaky(std::string_view zadani, std::string_view napsano, CZaznamCviceni& z) {
    z.Zadani = static_cast<std::int64_t>(zadani.size());
    z.Napsano = static_cast<std::int64_t>(napsano.size());
    std::array<std::int32_t, 256> zadano{}, chybne{};
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::int32_t> zameny;
    // What was typed beyond the assignment's end was checked against nothing.
    const std::size_t n = std::min(zadani.size(), napsano.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto chtel = static_cast<unsigned char>(zadani[i]);
        const auto psal = static_cast<unsigned char>(napsano[i]);
        ++zadano[chtel];
        if (chtel != psal) {
            ++chybne[chtel];
            ++zameny[{KodZnaku(chtel), KodZnaku(psal)}];
        }
    }
    // By code point; the five undefined bytes share U+FFFD and one entry.
    std::map<std::uint32_t, CZnakCviceni> znaky;
    for (int c = 0; c < 256; ++c) {
        if (zadano[c] == 0)
            continue;
        CZnakCviceni& znak = znaky[KodZnaku(static_cast<unsigned char>(c))];
        znak.Kod = KodZnaku(static_cast<unsigned char>(c));
        znak.Zadano += zadano[c];
        znak.Chybne += chybne[c];
    }
    z.Znaky.clear();
    for (const auto& [kod, znak] : znaky)
        z.Znaky.push_back(znak);
    z.Zameny.clear();
    for (const auto& [dvojice, pocet] : zameny)
        z.Zameny.push_back({dvojice.first, dvojice.second, pocet});
}

std::int32_t MistniPosun(std::time_t cas) {
    std::tm mistni{};
    localtime_r(&cas, &mistni);
    return static_cast<std::int32_t>(mistni.tm_gmtoff / 60);
}

std::int32_t MistniDen(std::time_t cas) {
    CZaznamCviceni z;
    z.Cas = cas;
    z.Posun = MistniPosun(cas);
    return z.Den();
}

VysledekHodnoceni HodnoceniCviceni(const CUzivatel& uzivatel, std::string_view napsano) {
    const CLekce& lekce = *uzivatel.Lekce;
    const std::string zadaniBezCR = BezCR(lekce.Zadani ? lekce.Zadani.get() : "");
    const std::string napsanoBezCR = BezCR(napsano);
    const std::int64_t ciste =
        CisteUhozyZaMinutu(UhozyTextu(*uzivatel.Klavesnice, napsanoBezCR), uzivatel.PocetChyb,
                           SekundyCviceni(lekce.Cas, lekce.Citac));
    VysledekHodnoceni v =
        lekce.Opis ? HodnotOpis(napsano.size(), lekce.Cas, lekce.Citac, uzivatel.PocetChyb,
                                napsanoBezCR.size(), ciste)
                   : Zhodnot(napsano.size(), lekce.Cas, lekce.Citac, lekce.Chybovost,
                             uzivatel.AktualniChybovost, napsanoBezCR.size(), zadaniBezCR.size());
    v.CisteUhozy = ciste;
    return v;
}

CZaznamCviceni ZaznamCviceni(const CUzivatel& uzivatel, std::string_view napsano, DruhCviceni druh,
                             std::time_t konec) {
    const CLekce& lekce = *uzivatel.Lekce;
    const std::string zadaniBezCR = BezCR(lekce.Zadani ? lekce.Zadani.get() : "");
    const std::string napsanoBezCR = BezCR(napsano);
    CZaznamCviceni z;
    z.Cas = konec;
    z.Posun = MistniPosun(konec);
    z.Soubor = Cp1250NaUtf8SNahradou(lekce.Soubor);
    z.Cislo = lekce.Cislo;
    z.Druh = lekce.Procviceni ? DruhCviceni::Procviceni : druh;
    SpocitejZnaky(zadaniBezCR, napsanoBezCR, z);
    z.Chyby = uzivatel.PocetChyb;
    const float sekundy = SekundyCviceni(lekce.Cas, lekce.Citac);
    z.Sekundy = static_cast<std::int64_t>(sekundy);
    z.ZnakuZaMinutu = ZnakuZaMinutu(napsano.size(), sekundy);
    z.Chybovost = uzivatel.AktualniChybovost;
    z.Uhozy = UhozyTextu(*uzivatel.Klavesnice, napsanoBezCR);
    const VysledekHodnoceni hodnoceni = HodnoceniCviceni(uzivatel, napsano);
    z.CisteUhozy = hodnoceni.CisteUhozy;
    z.Verdikt = hodnoceni.Verdikt;
    if (lekce.Opis) { // a test: its errors are of what was typed, and it has a grade
        z.Druh = DruhCviceni::Opis;
        z.Chybovost = ChybovostOpisu(z.Chyby, napsanoBezCR.size());
        z.Znamka = hodnoceni.Znamka;
    }
    return z;
}

bool ZapisDoHistorie(const CUzivatel& uzivatel, std::string_view napsano, bool hlasit,
                     DruhCviceni druh) {
    const std::string cesta = CestaHistorie(uzivatel.Jmeno);
    if (cesta.empty())
        return false; // no learner chosen
    CZapisHistorie zapis;
    const bool zapsano = PripojZaznam(
        cesta.c_str(), ZaznamCviceni(uzivatel, napsano, druh, std::time(nullptr)), &zapis);
    if (zapis.Oploceno)
        Zprava(("Poslední záznam v historii " + cesta.substr(3) +
                " byl neúplný (program byl při jeho zápisu přerušen), a proto je vynechán.")
                   .c_str(),
               "Chyba", Ikona::Varovani);
    if (zapsano || !hlasit)
        return zapsano;
    // The record is kept, and written at the next exercise's end.
    const std::string misto = CoJeMistoSouboru(cesta.c_str());
    const std::string zprava =
        zapis.Stav == StavZapisu::Zamceno ? "Cvičení nebylo zapsáno do historie: soubor je zamčený."
        : !misto.empty()                  ? "Cvičení nebylo zapsáno do historie: " + misto + "."
                                          : "Chyba při zápisu souboru " + cesta.substr(3) +
                               "\nCvičení nebylo zapsáno do historie.";
    Zprava(zprava.c_str(), "Chyba", Ikona::Chyba);
    return false;
}
