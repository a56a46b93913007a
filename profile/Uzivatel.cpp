// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Uzivatel.h"

#include "game/HiScore.h"
#include "platform/Cteni.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

void OdstranCR(char* cil, const char* zdroj) {
    for (; *zdroj; ++zdroj)
        if (*zdroj != '\r')
            *cil++ = *zdroj;
    *cil = '\0';
}

std::string BezCR(std::string_view text) {
    std::string bez;
    bez.reserve(text.size());
    for (char c : text)
        if (c != '\r')
            bez += c;
    return bez;
}

std::int32_t VyskaPismaOkna(std::int32_t vyskaPisma) {
    return vyskaPisma >= -200 && vyskaPisma <= -1 ? vyskaPisma : -15;
}

CUzivatel::CUzivatel()
    : Lekce(std::make_unique<CLekce>()), Klavesnice(std::make_unique<CKlavesnice>()) {}

CUzivatel::~CUzivatel() = default;

namespace {

// An error counter stops at the largest value it can hold.
void Pricti(std::int32_t& pocet) {
    if (pocet < std::numeric_limits<std::int32_t>::max())
        ++pocet;
}

const char* const ChybaNacteni =
    "Chyba při nahrávání uživatelského profilu.\nSoubor je asi požkozen.";

// "../" + the profile's name. The name must be a plain file name in the course
// folder, and the path must fit the program's 1000-byte paths.
bool CestaProfilu(const char* jmeno, char (&cesta)[1000]) {
    const std::string_view j = jmeno;
    if (j.empty() || j == "." || j == ".." || j.find_first_of("/\\") != std::string_view::npos)
        return false;
    int n = std::snprintf(cesta, sizeof cesta, "../%s", jmeno);
    return n > 0 && static_cast<size_t>(n) < sizeof cesta;
}

} // namespace

void PrectiProfil(std::string_view obsah, ObsahProfilu& profil) {
    std::size_t pozice = 0;
    bool oriznuto = false;
    for (std::int32_t& cislo : profil.Cisla) {
        if (!CtiCislo(obsah, pozice, cislo, &oriznuto)) {
            // As "%d" of the C library, which takes the white space in front of
            // what it cannot read: the lesson line never begins with it.
            PreskocMezery(obsah, pozice);
            profil.Cely = false;
            break;
        }
        PreskocMezery(obsah, pozice);
    }
    // The lesson line: at most 999 bytes, up to its line end or the end of the file.
    std::string_view radek = obsah.substr(pozice);
    radek = radek.substr(0, radek.find_first_of(std::string_view("\r\n\0", 3)));
    profil.Lekce = radek.substr(0, 999);
    if (oriznuto || radek.empty() || radek.size() > 999)
        profil.Cely = false;
}

namespace {

// The profile file's 259 lines.
std::string TextProfilu(const std::int32_t (&chyby)[256], std::int32_t zvuky, std::int32_t vyska,
                        const char* lekce) {
    std::string obsah;
    obsah.reserve(2048);
    char radek[32];
    for (std::int32_t pocet : chyby) {
        std::snprintf(radek, sizeof radek, "%d\r\n", pocet);
        obsah += radek;
    }
    std::snprintf(radek, sizeof radek, "%d\r\n%d\r\n", zvuky, vyska);
    obsah += radek;
    obsah += lekce;
    obsah += "\r\n";
    return obsah;
}

bool UlozSoubor(const char* jmeno, const std::string& obsah) {
    char cesta[1000];
    if (!CestaProfilu(jmeno, cesta)) {
        Zprava("Chyba při zápisu souboru", "Chyba", Ikona::Chyba);
        return false;
    }
    if (!UlozAtomicky(cesta, obsah)) {
        // A link in its place is named: nothing is written through it.
        const std::string misto = CoJeMistoSouboru(cesta);
        Zprava(misto.empty() ? "Chyba při zápisu souboru"
                             : ("Profil nelze uložit: " + misto + ".").c_str(),
               "Chyba", Ikona::Chyba);
        return false;
    }
    return true;
}

} // namespace

bool CUzivatel::UlozProfil() {
    return UlozSoubor(Jmeno, TextProfilu(ChybyZnaku, Zvuky, VyskaPisma,
                                         LekceProfilu[0] ? LekceProfilu : Lekce->Soubor));
}

bool CUzivatel::UlozNovyProfil() {
    const std::int32_t nuly[256] = {};
    return UlozSoubor(Jmeno, TextProfilu(nuly, Zvuky, VyskaPisma, CLekce().Soubor));
}

void CUzivatel::PrevezmiLekci() {
    LekceProfilu[0] = '\0';
}

bool CUzivatel::ZamkniProfil(CZamek& zamek) const {
    char cesta[1000];
    if (!CestaProfilu(Jmeno, cesta))
        return true; // no such profile: its reading says so
    // Beside the profile, never on it: a save replaces the profile's file.
    const std::string zamku = std::string(cesta) + ".lock";
    switch (zamek.Zkus(zamku.c_str())) {
    case Zamceni::Zamceno:
        return true;
    case Zamceni::DrziJiny: {
        const std::string zprava =
            "Uživatel " + JmenoHrace(Jmeno) + " je právě přihlášen v jiném okně.";
        Zprava(zprava.c_str(), "Pozor", Ikona::Informace);
        return false;
    }
    case Zamceni::VadnyZamek: {
        // Another copy may hold it in a way this one cannot see: the profile is not taken.
        const std::string zprava = "Uživatele " + JmenoHrace(Jmeno) +
                                   " nelze zamknout: " + zamek.Duvod() +
                                   ".\nSoubor zámku je třeba smazat; program si pak udělá nový.";
        Zprava(zprava.c_str(), "Chyba", Ikona::Chyba);
        return false;
    }
    case Zamceni::NelzeZamknout:
        break;
    }
    Zprava("Uživatelský profil nelze zamknout: do jeho složky nelze zapisovat, nebo složka "
           "zámky nepodporuje.\nNeotevírejte ho proto zároveň v jiném okně.",
           "Pozor", Ikona::Varovani);
    return true;
}

void CUzivatel::NactiLekciProfilu(const char* jmeno) {
    LekceProfilu[0] = '\0';
    const LekceRadku lekce = Lekce->NactiLekciProfilu(jmeno);
    if (lekce == LekceRadku::Vlastni)
        return;
    // Another lesson for this session; the profile keeps its line.
    std::snprintf(LekceProfilu, sizeof LekceProfilu, "%s", jmeno);
    bool nacteno = lekce == LekceRadku::Nahradni;
    if (lekce == LekceRadku::Zadna) { // a missing lesson has had lesson 0 tried in its place
        Lekce->JmenoSouboru(0);
        nacteno = std::strcmp(Lekce->Soubor, jmeno) != 0 && Lekce->NactiLekci(Lekce->Soubor);
    }
    if (!nacteno)
        Lekce->Vyprazdni(); // nothing to practise, and nothing of the previous user's
}

bool CUzivatel::NactiSoubor() {
    char cesta[1000];
    std::string obsah;
    Otevreni proc = Otevreni::Otevreno;
    if (!CestaProfilu(Jmeno, cesta) ||
        !NactiCelySoubor(cesta, obsah, NejvetsiSoubor, &proc, Odkazy::Odmitnout)) {
        // A link would make another file this learner's, and every save would refuse it.
        const std::string zprava = proc == Otevreni::Odkaz
                                       ? "Profil nelze otevřít: " + CoJeMistoSouboru(cesta) + "."
                                       : ChybaNacteni;
        Zprava(zprava.c_str(), "Chyba", Ikona::Chyba);
        return false;
    }
    // What the file does not hold is a new user's, never the previous user's.
    ObsahProfilu profil{};   // zero counters
    profil.Cisla[256] = 1;   // sounds on
    profil.Cisla[257] = -15; // the normal font
    PrectiProfil(obsah, profil);
    if (!profil.Cely) {
        // The next save would replace what could not be read: the file is kept
        // beside it first, or the profile is not taken.
        const std::string zaloha = std::string(cesta) + ".bak";
        if (!UlozAtomicky(zaloha.c_str(), obsah)) {
            const std::string misto = CoJeMistoSouboru(zaloha.c_str());
            Zprava(misto.empty() ? ChybaNacteni
                                 : ("Poškozený profil nelze uschovat: " + misto + ".").c_str(),
                   "Chyba", Ikona::Chyba);
            return false;
        }
        const std::string zprava = "Profil je poškozen a byl načten jen zčásti.\n"
                                   "Původní soubor je uschován jako " +
                                   std::string(Jmeno) + ".bak.";
        Zprava(zprava.c_str(), "Chyba", Ikona::Varovani);
    }
    std::copy(profil.Cisla, profil.Cisla + 256, ChybyZnaku);
    Zvuky = profil.Cisla[256];
    VyskaPisma = profil.Cisla[257];
    if (profil.Lekce.empty()) // no lesson named: lesson 0
        profil.Lekce = CLekce().Soubor;
    NactiLekciProfilu(profil.Lekce.c_str());
    return true;
}

int CUzivatel::KontrolaZnaku(const char* napsano) {
    const char* zadani = Lekce->Zadani.get();
    if (!napsano || !zadani)
        return ZnakZadny;
    std::vector<char> z(std::strlen(zadani) + 1), t(std::strlen(napsano) + 1);
    OdstranCR(z.data(), zadani);
    OdstranCR(t.data(), napsano);
    return KontrolaPoslednihoZnaku(z.data(), t.data());
}

int CUzivatel::KontrolaPoslednihoZnaku(std::string_view z, std::string_view t) {
    Srovnani.ZapomenZmeny();
    if (t.size() < Srovnani.Napsano()) {
        // Shorter: the box emptied for a new exercise, or a character taken back
        // in some way other than the keys the box swallows. The text is read
        // again from its start, and nothing is counted twice.
        Srovnani.Zacni();
        for (std::size_t i = 0; i < t.size() && !Srovnani.Dokonceno(z); ++i)
            Srovnani.Pridej(t[i], z);
        Srovnani.ZapomenZmeny();
        return ZnakZadny;
    }
    bool chyba = false;
    bool zkontrolovano = false;
    while (Srovnani.Napsano() < t.size() && !Srovnani.Dokonceno(z)) {
        const int chyby = Srovnani.Pridej(t[Srovnani.Napsano()], z);
        zkontrolovano = true;
        for (unsigned char znak : Srovnani.Uctovano())
            Pricti(ChybyZnaku[znak]);
        Srovnani.ZapomenUcty();
        if (chyby == 0)
            continue;
        chyba = true;
        for (int i = 0; i < chyby; ++i)
            Pricti(PocetChyb);
        AktualniChybovost =
            static_cast<float>(static_cast<double>(static_cast<std::uint32_t>(PocetChyb)) /
                               static_cast<double>(static_cast<std::uint32_t>(z.size())) * 100.0);
        if (AktualniChybovost > Lekce->Chybovost) {
            Lekce->Probiha = false;
            UzavriKontrolu(z);
            return ZnakLimitChyb;
        }
    }
    if (!zkontrolovano)
        return ZnakZadny;
    if (Srovnani.Dokonceno(z)) {
        Lekce->Probiha = false;
        return chyba ? ZnakSpatneKonec : ZnakSpravneKonec;
    }
    return chyba ? ZnakSpatne : ZnakSpravne;
}

void CUzivatel::UzavriKontrolu() {
    Srovnani.ZapomenZmeny();
    UzavriKontrolu(BezCR(Lekce->Zadani ? Lekce->Zadani.get() : ""));
}

void CUzivatel::UzavriKontrolu(std::string_view zadani) {
    Srovnani.Uzavri(zadani);
    for (unsigned char znak : Srovnani.Uctovano())
        Pricti(ChybyZnaku[znak]);
    Srovnani.ZapomenUcty();
}
