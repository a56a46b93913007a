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

namespace {

// The record's characters from the settled check.
void ZnakyZeSrovnani(const CSrovnani& srovnani, CZaznamCviceni& z) {
    // By code point; the five undefined bytes share U+FFFD and one entry.
    std::map<std::uint32_t, CZnakCviceni> znaky;
    // Zadano and Chybne are indexed by byte, so each of the 256 bytes is visited, and bytes that
    // were never asked are skipped. Several bytes can map to one code point, so their counts are
    // added into that one entry.
    for (int c = 0; c < 256; ++c) {
        if (srovnani.Zadano[c] == 0)
            continue;
        CZnakCviceni& znak = znaky[KodZnaku(static_cast<unsigned char>(c))];
        znak.Kod = KodZnaku(static_cast<unsigned char>(c));
        znak.Zadano += srovnani.Zadano[c];
        znak.Chybne += srovnani.Chybne[c];
    }
    // std::map keeps its keys in order, so the record's characters come out sorted by code point.
    // Clearing first replaces any characters the record held before.
    z.Znaky.clear();
    for (const auto& [kod, znak] : znaky)
        z.Znaky.push_back(znak);
    // Confusions are keyed by byte pairs in the check; converting both sides to code points can
    // make two byte pairs equal, and their counts are then summed.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::int32_t> zameny;
    for (const auto& [dvojice, pocet] : srovnani.Zameny)
        zameny[{KodZnaku(dvojice.first), KodZnaku(dvojice.second)}] += pocet;
    z.Zameny.clear();
    for (const auto& [dvojice, pocet] : zameny)
        z.Zameny.push_back({dvojice.first, dvojice.second, pocet});
}

// Typed characters are fed one at a time until the check reports the assignment finished, so
// anything typed past its end is never compared. Uzavri settles the check on whatever was fed.
CSrovnani Porovnej(std::string_view zadani, std::string_view napsano) {
    CSrovnani s;
    for (std::size_t i = 0; i < napsano.size() && !s.Dokonceno(zadani); ++i)
        s.Pridej(napsano[i], zadani);
    s.Uzavri(zadani);
    return s;
}

} // namespace

// The lengths stored are those of the two views exactly as passed in.
void SpocitejZnaky(std::string_view zadani, std::string_view napsano, CZaznamCviceni& z) {
    z.Zadani = static_cast<std::int64_t>(zadani.size());
    z.Napsano = static_cast<std::int64_t>(napsano.size());
    ZnakyZeSrovnani(Porovnej(zadani, napsano), z);
}

// The profile's check is reused only when it has taken exactly as many characters as the typed
// text has. Otherwise it is rebuilt from both texts. Only the copy is closed, so the profile's own
// check is left as it was.
CSrovnani SrovnaniCviceni(const CUzivatel& uzivatel, std::string_view zadani,
                          std::string_view napsano) {
    if (uzivatel.Srovnani.Napsano() != napsano.size())
        return Porovnej(zadani, napsano);
    CSrovnani s = uzivatel.Srovnani;
    s.Uzavri(zadani);
    return s;
}

// tm_gmtoff is the local offset east of UTC in seconds, so 7200 becomes 120 minutes.
std::int32_t MistniPosun(std::time_t cas) {
    std::tm mistni{};
    localtime_r(&cas, &mistni);
    return static_cast<std::int32_t>(mistni.tm_gmtoff / 60);
}

// The day is taken through a record so that it is computed the same way as a stored record's
// Den().
std::int32_t MistniDen(std::time_t cas) {
    CZaznamCviceni z;
    z.Cas = cas;
    z.Posun = MistniPosun(cas);
    return z.Den();
}

// The profile must have a lesson. A null assignment counts as empty, and both texts lose their CRs
// before keystrokes are counted.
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
                             uzivatel.AktualniChybovost,
                             SrovnaniCviceni(uzivatel, zadaniBezCR, napsanoBezCR).Misto(),
                             zadaniBezCR.size());
    // Set after either branch, so both kinds of evaluation carry the same net speed.
    v.CisteUhozy = ciste;
    // The check stops an exercise as soon as its errors exceed the limit, and
    // only then can they be above it.
    if (!lekce.Opis && uzivatel.PocetChyb > 0 &&
        static_cast<double>(uzivatel.AktualniChybovost) > static_cast<double>(lekce.Chybovost))
        v.Zastaveni =
            PopisZastaveni(uzivatel.PocetChyb, uzivatel.AktualniChybovost, lekce.Chybovost);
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
    // The lesson's drill flag overrides the kind the caller passed.
    z.Druh = lekce.Procviceni ? DruhCviceni::Procviceni : druh;
    z.Zadani = static_cast<std::int64_t>(zadaniBezCR.size());
    z.Napsano = static_cast<std::int64_t>(napsanoBezCR.size());
    ZnakyZeSrovnani(SrovnaniCviceni(uzivatel, zadaniBezCR, napsanoBezCR), z);
    z.Chyby = uzivatel.PocetChyb;
    const float sekundy = SekundyCviceni(lekce.Cas, lekce.Citac);
    z.Sekundy = static_cast<std::int64_t>(sekundy);
    // The speed uses the raw typed length, CRs included, while Napsano above holds the length
    // without them.
    z.ZnakuZaMinutu = ZnakuZaMinutu(napsano.size(), sekundy);
    z.Chybovost = uzivatel.AktualniChybovost;
    z.Uhozy = UhozyTextu(*uzivatel.Klavesnice, napsanoBezCR);
    // The evaluation compares the texts and counts keystrokes again, independently of the fields
    // filled above.
    const VysledekHodnoceni hodnoceni = HodnoceniCviceni(uzivatel, napsano);
    z.CisteUhozy = hodnoceni.CisteUhozy;
    z.Verdikt = hodnoceni.Verdikt;
    if (lekce.Opis) { // a test: its errors are of what was typed, and it has a grade
        z.Druh = DruhCviceni::Opis;
        // This replaces the error rate taken from the profile two steps above.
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
    // The message drops the first three characters of the path, the "../" prefix that
    // CestaHistorie puts in front.
    if (zapis.Oploceno)
        Zprava(("Poslední záznam v historii " + cesta.substr(3) +
                " byl neúplný (program byl při jeho zápisu přerušen), a proto je vynechán.")
                   .c_str(),
               "Chyba", Ikona::Varovani);
    if (zapsano || !hlasit)
        return zapsano;
    // The record is kept, and written at the next exercise's end.
    const std::string misto = CoJeMistoSouboru(cesta.c_str());
    // A locked file is reported first, then a description of the file's place if one is given, and
    // otherwise a generic write error.
    const std::string zprava =
        zapis.Stav == StavZapisu::Zamceno ? "Cvičení nebylo zapsáno do historie: soubor je zamčený."
        : !misto.empty()                  ? "Cvičení nebylo zapsáno do historie: " + misto + "."
                                          : "Chyba při zápisu souboru " + cesta.substr(3) +
                               "\nCvičení nebylo zapsáno do historie.";
    Zprava(zprava.c_str(), "Chyba", Ikona::Chyba);
    return false;
}
