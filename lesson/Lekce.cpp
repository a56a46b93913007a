// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/Lekce.h"

#include "platform/Cteni.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

const char* const ChybaVelikosti = "Chyba pri zjištění velikosti souboru s lekcí.\n"
                                   "Pravděpodobně neexistuje žádný další soubor s lekcí.";
const char* const ChybaOtevreni = ChybaOtevreniLekce;
const char* const ChybaFormatu = "Soubor s lekcí nemá správný formát.";
const char* const ChybaVelikostiLekce = "Soubor s lekcí je příliš velký.";
const char* const ChybaOdstavce = "Zadání lekce má příliš dlouhý odstavec.\n"
                                  "Jeden odstavec zadání smí mít nejvýš %zu znaků.";
const char* const Chyba = "Chyba";

// The sections of a lesson file, each up to its closing marker.
struct Sekce {
    const char* zacatek;
    const char* konec;
};
constexpr Sekce SekceZadani{"[ZADANI]", "[CAS]"};
constexpr Sekce SekceInstrukce{"[INSTRUKCE]", "[ZADANI]"};
constexpr Sekce SekceCas{"[CAS]", "[CHYBOVOST]"};
constexpr Sekce SekceChybovost{"[CHYBOVOST]", "[KONEC]"};

// The text from behind the first opening marker to the first closing marker
// behind it, nothing trimmed. False when either marker is not there.
bool NajdiSekci(std::string_view obsah, Sekce sekce, std::string_view& text) {
    const std::string_view zacatek = sekce.zacatek;
    const auto od = obsah.find(zacatek);
    if (od == std::string_view::npos)
        return false;
    const auto textOd = od + zacatek.size();
    const auto po = obsah.find(sekce.konec, textOd);
    if (po == std::string_view::npos)
        return false;
    text = obsah.substr(textOd, po - textOd);
    return true;
}

// The number at the start of a section or a name, if there is one.
void CisloNaZacatku(std::string_view text, std::int32_t& cislo) {
    std::size_t pozice = 0;
    CtiCislo(text, pozice, cislo);
}

// A drive letter in front: "C:\Kurz\lekce7.les", "C:lekce7.les".
bool ZacinaDiskem(std::string_view jmeno) {
    return jmeno.size() >= 2 && jmeno[1] == ':' &&
           ((jmeno[0] >= 'A' && jmeno[0] <= 'Z') || (jmeno[0] >= 'a' && jmeno[0] <= 'z'));
}

// Whether a profile's lesson line names its file the Windows way.
bool CestaWindows(std::string_view jmeno) {
    return ZacinaDiskem(jmeno) || jmeno.find('\\') != std::string_view::npos;
}

// The file name of a path: what follows its last "/" or "\", or its drive.
std::string_view JmenoBezSlozky(std::string_view cesta) {
    if (ZacinaDiskem(cesta))
        cesta.remove_prefix(2);
    return cesta.substr(cesta.find_last_of("/\\") + 1);
}

// Whether the file was not opened at all.
bool Neotevreno(Nacteni vysledek) {
    return vysledek == Nacteni::Chybi || vysledek == Nacteni::NelzeOtevrit;
}

// The file as the loader sees it: the bytes up to the first NUL.
Nacteni PrectiLekci(const char* jmeno, std::string& obsah) {
    Otevreni proc;
    // One byte more than a lesson may have tells a file that is too big.
    if (!NactiCelySoubor(jmeno, obsah, NejvetsiLekce + 1, &proc))
        return proc == Otevreni::Chybi ? Nacteni::Chybi : Nacteni::NelzeOtevrit;
    if (obsah.size() > NejvetsiLekce)
        return Nacteni::PrilisVelky;
    obsah.resize(std::strlen(obsah.c_str()));
    TextSouboruDoCp1250(obsah);
    return Nacteni::Nacteno;
}

// Whether a paragraph of the assignment is longer than the window can show at
// once; carriage returns are not typed, so they do not count.
bool DlouhyOdstavec(std::string_view zadani) {
    std::size_t delka = 0;
    for (char znak : zadani) {
        if (znak == '\n')
            delka = 0;
        else if (znak != '\r' && ++delka > NejdelsiOdstavecZadani)
            return true;
    }
    return false;
}

// The minutes of a timed copy test: "[OPIS]" behind the first "[KONEC]" behind
// "[CHYBOVOST]", followed by a number of 1 to NejdelsiOpis. The section stands
// where older readers ignore it, so they take the file for an ordinary lesson.
std::int32_t MinutyOpisu(std::string_view obsah) {
    const auto konec = obsah.find("[KONEC]", obsah.find("[CHYBOVOST]"));
    const auto opis = obsah.find("[OPIS]", konec);
    std::int32_t minuty = 0;
    if (konec == std::string_view::npos || opis == std::string_view::npos)
        return 0;
    CisloNaZacatku(obsah.substr(opis + std::string_view("[OPIS]").size()), minuty);
    return minuty >= 1 && minuty <= NejdelsiOpis ? minuty : 0;
}

// A test's assignment, repeated line after line until it lasts its minutes.
std::string ZadaniOpisu(std::string_view zadani, std::int32_t minuty) {
    std::string text(zadani);
    const std::size_t potreba = static_cast<std::size_t>(minuty) * ZnakuOpisuZaMinutu;
    const bool sRadkem = zadani.ends_with('\n');
    while (!zadani.empty() && text.size() < potreba) {
        if (!sRadkem)
            text += "\r\n";
        text += zadani;
    }
    return text;
}

// The message of a read that has not loaded the lesson; none for Nacteno.
void Oznam(Nacteni vysledek) {
    switch (vysledek) {
    case Nacteni::Nacteno:
        return;
    case Nacteni::Chybi:
        Zprava(ChybaVelikosti, Chyba, Ikona::Chyba);
        return;
    case Nacteni::NelzeOtevrit:
        Zprava(ChybaOtevreni, Chyba, Ikona::Chyba);
        return;
    case Nacteni::PrilisVelky:
        Zprava(ChybaVelikostiLekce, Chyba, Ikona::Chyba);
        return;
    case Nacteni::SpatnyFormat:
        Zprava(ChybaFormatu, Chyba, Ikona::Chyba);
        return;
    case Nacteni::DlouhyOdstavec: {
        char zprava[200];
        std::snprintf(zprava, sizeof zprava, ChybaOdstavce, NejdelsiOdstavecZadani);
        Zprava(zprava, Chyba, Ikona::Chyba);
        return;
    }
    }
}

} // namespace

std::unique_ptr<char[]> Kopie(std::string_view text) {
    auto kopie = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(kopie.get(), text.data(), text.size());
    kopie[text.size()] = '\0';
    return kopie;
}

CLekce::CLekce() {
    JmenoSouboru(0);
}

CLekce::~CLekce() = default;

bool CLekce::NactiLekci(const char* jmeno) {
    return PoNacteni(NactiBezZprav(jmeno));
}

bool CLekce::PoNacteni(Nacteni vysledek) {
    Oznam(vysledek);
    if (vysledek != Nacteni::Chybi)
        return vysledek == Nacteni::Nacteno;
    char puvodni[sizeof Soubor];
    std::memcpy(puvodni, Soubor, sizeof Soubor);
    JmenoSouboru(0);
    const Nacteni nula = NactiBezZprav(Soubor);
    if (nula != Nacteni::Chybi) // lesson 0 missing too: the message above says so
        Oznam(nula);
    if (nula != Nacteni::Nacteno) // nothing loaded: the lesson keeps its name too
        std::memcpy(Soubor, puvodni, sizeof Soubor);
    return nula == Nacteni::Nacteno;
}

Nacteni CLekce::NactiBezZprav(const char* jmeno) {
    if (!jmeno || std::strlen(jmeno) >= sizeof Soubor)
        return Nacteni::NelzeOtevrit;

    std::string obsah;
    if (const Nacteni precteno = PrectiLekci(jmeno, obsah); precteno != Nacteni::Nacteno)
        return precteno;
    std::string_view zadani, instrukce, cas, chybovost;
    if (!NajdiSekci(obsah, SekceZadani, zadani) || !NajdiSekci(obsah, SekceInstrukce, instrukce) ||
        !NajdiSekci(obsah, SekceCas, cas) || !NajdiSekci(obsah, SekceChybovost, chybovost))
        return Nacteni::SpatnyFormat;
    if (DlouhyOdstavec(zadani))
        return Nacteni::DlouhyOdstavec;

    Opis = MinutyOpisu(obsah);
    Zadani = Kopie(Opis ? ZadaniOpisu(zadani, Opis) : zadani);
    Instrukce = Kopie(instrukce);
    CisloNaZacatku(cas, Cas);
    CisloNaZacatku(chybovost, Chybovost);
    if (Opis) { // the test's own time, and no error limit
        Cas = Opis * 60;
        Chybovost = 100;
    }
    if (Cas != -10)
        Citac = Cas;

    if (jmeno != Soubor)
        std::memmove(Soubor, jmeno, std::strlen(jmeno) + 1);
    CisloZeJmena();
    Probiha = false;
    Procviceni = false;
    return Nacteni::Nacteno;
}

LekceRadku CLekce::NactiLekciProfilu(const char* jmeno) {
    const Nacteni radek = NactiBezZprav(jmeno);
    if (radek == Nacteni::Nacteno)
        return LekceRadku::Vlastni;
    const bool chybi = radek == Nacteni::Chybi;
    if (jmeno && CestaWindows(jmeno) && Neotevreno(radek)) {
        // The file name is the end of jmeno, so it ends where jmeno does.
        const std::string_view soubor = JmenoBezSlozky(jmeno);
        const Nacteni podleJmena = soubor.empty() ? Nacteni::Chybi : NactiBezZprav(soubor.data());
        if (!Neotevreno(podleJmena)) {
            if (PoNacteni(podleJmena))
                return chybi ? LekceRadku::Vlastni : LekceRadku::Nahradni;
            return chybi ? LekceRadku::ChybiSoubor : LekceRadku::Zadna;
        }
    }
    if (PoNacteni(radek))
        return LekceRadku::Nahradni;
    return chybi ? LekceRadku::ChybiSoubor : LekceRadku::Zadna;
}

bool CLekce::Dalsi() {
    char puvodni[sizeof Soubor];
    std::memcpy(puvodni, Soubor, sizeof Soubor);
    const std::int32_t predchozi = Cislo;
    // Past the largest number the name wraps round rather than overflowing.
    Cislo = static_cast<std::int32_t>(static_cast<std::uint32_t>(Cislo) + 1u);
    JmenoSouboru(Cislo);
    const bool nacteno = NactiLekci(Soubor);
    if (!nacteno) {
        Cislo = predchozi;
        std::memcpy(Soubor, puvodni, sizeof Soubor); // the caption names the lesson still loaded
    }
    return nacteno;
}

void CLekce::JmenoSouboru(std::int32_t n) {
    std::snprintf(Soubor, sizeof Soubor, "lekce%d.les", static_cast<int>(n));
}

void CLekce::Vyprazdni() {
    *this = CLekce();
}

void CLekce::CisloZeJmena() {
    if (const auto cislo = CisloVeJmene(Soubor))
        Cislo = *cislo;
}

std::optional<std::int32_t> CisloVeJmene(std::string_view cesta) {
    const std::string_view jmeno = JmenoBezSlozky(cesta);
    const auto od = jmeno.find_first_of("-0123456789");
    std::size_t pozice = 0;
    std::int32_t cislo = 0;
    if (od == std::string_view::npos || !CtiCislo(jmeno.substr(od), pozice, cislo))
        return std::nullopt;
    return cislo;
}
