// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HiScore.h"

#include "platform/Cteni.h"
#include "platform/Soubory.h"
#include "platform/Zamek.h"
#include "platform/Zprava.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

constexpr std::size_t DelkaJmena = sizeof(CMisto::Jmeno) - 1;

// A name is written as one word that reads back the same: blanks and control
// characters (a NUL among them) become "_".
char ZnakJmena(char znak) {
    const auto kod = static_cast<unsigned char>(znak);
    return (kod < 32 || kod == 127 || JeMezera(znak)) ? '_' : znak;
}

// The next word of the line, or false at its end. Beyond 999 bytes the rest of
// the name is skipped and oriznuto set.
bool CtiJmeno(std::string_view radek, std::size_t& pozice, char (&jmeno)[1000], bool& oriznuto) {
    PreskocMezery(radek, pozice);
    std::size_t delka = 0;
    for (; pozice < radek.size() && !JeMezera(radek[pozice]); ++pozice) {
        if (delka < DelkaJmena)
            jmeno[delka++] = ZnakJmena(radek[pozice]);
        else
            oriznuto = true;
    }
    if (delka == 0)
        return false;
    jmeno[delka] = '\0';
    return true;
}

// A score is a word of its own: digits with an optional sign, within 32 bits.
bool CtiSkore(std::string_view radek, std::size_t& pozice, std::int32_t& skore) {
    bool mimo = false;
    std::size_t konec = pozice;
    std::int32_t cislo = 0;
    if (!CtiCislo(radek, konec, cislo, &mimo) || mimo ||
        (konec < radek.size() && !JeMezera(radek[konec])))
        return false;
    pozice = konec;
    skore = cislo;
    return true;
}

const char* const ChybaZapisu = "Chyba při zápisu souboru";
const char* const ChybaNacteni = "Chyba při nahrávání tabulky výsledků.\nSoubor je asi požkozen.";
const char* const TabulkaZamcena =
    "Tabulku výsledků právě zapisuje jiná hra a nepodařilo se ji zamknout.\n"
    "Výsledek této hry do ní nebyl zapsán.";
const char* const TabulkaUschovana = "Tabulka výsledků je poškozena a byla načtena jen zčásti.\n"
                                     "Původní soubor je uschován jako hiscore.hra.bak.";
const char* const TabulkaNeserazena = "Tabulka výsledků nebyla seřazena od nejlepšího výsledku.\n"
                                      "Původní soubor je uschován jako hiscore.hra.bak.";
const char* const ZapiseSePozdeji = "Výsledek této hry program zkusí zapsat znovu po příští hře.";

// The results that could not be recorded yet, by the table's absolute name:
// each is entered with the next game's result.
using Vysledky = std::vector<std::pair<std::int32_t, std::string>>;
Vysledky& Odlozene() {
    static std::map<std::string, Vysledky> odlozene;
    return odlozene[AbsolutniJmeno(SouborHiScore)];
}
// So many are kept at most; beyond, the oldest go.
constexpr std::size_t NejviceOdlozenych = 1000;

// "Tabulku výsledků nelze <co>: hiscore.hra je odkaz na jiný soubor." for what
// stands in place of the file, or the message for any other failure.
std::string Nelze(const char* co, const char* soubor, const char* jinak) {
    const std::string misto = CoJeMistoSouboru(soubor);
    return misto.empty() ? std::string(jinak)
                         : std::string("Tabulku výsledků nelze ") + co + ": " + misto + ".";
}

// A name always goes into the table as one word that fits, so that it can be
// written and read back unchanged.
void NastavJmeno(CMisto& misto, const char* jmeno) {
    std::size_t delka = jmeno ? std::strlen(jmeno) : 0;
    if (delka == 0) {
        std::strcpy(misto.Jmeno, "Anonym");
        return;
    }
    if (delka > DelkaJmena)
        delka = DelkaJmena;
    for (std::size_t i = 0; i < delka; ++i)
        misto.Jmeno[i] = ZnakJmena(jmeno[i]);
    misto.Jmeno[delka] = '\0';
}

} // namespace

CHiScore::CHiScore() {
    Vynuluj();
}

void CHiScore::Vynuluj() {
    for (CMisto& misto : Mista) {
        misto.Skore = 0;
        std::strcpy(misto.Jmeno, "Anonym");
    }
}

bool CHiScore::Nacti() {
    return NactiZeSouboru() == Otevreni::Otevreno;
}

Otevreni CHiScore::NactiZeSouboru() {
    Vynuluj();
    Cela = true;
    Otevreni proc;
    // Never through a link: it may lead to any file, and the write would replace it.
    if (!NactiCelySoubor(SouborHiScore, Obsah, NejvetsiSoubor, &proc, Odkazy::Odmitnout)) {
        Obsah.clear();
        return proc;
    }
    if (Obsah.size() >= NejvetsiSoubor)
        Cela = false; // no table is that long: the rest was not even read
    int misto = 0;
    const std::string_view obsah = Obsah;
    for (std::size_t zacatek = 0; zacatek < obsah.size();) {
        const std::size_t konec = std::min(obsah.find('\n', zacatek), obsah.size());
        const std::string_view radek = obsah.substr(zacatek, konec - zacatek);
        zacatek = konec + 1;
        // The entries of the line; the rest of it goes from the first that is not one.
        for (std::size_t pozice = 0;;) {
            PreskocMezery(radek, pozice);
            if (pozice >= radek.size())
                break;
            CMisto zaznam;
            bool oriznuto = false;
            if (!CtiSkore(radek, pozice, zaznam.Skore) ||
                !CtiJmeno(radek, pozice, zaznam.Jmeno, oriznuto)) {
                Cela = false;
                break;
            }
            Cela = Cela && !oriznuto;
            // Entries after the tenth are left out.
            if (misto < PocetMist)
                Mista[misto++] = zaznam;
        }
    }
    return Otevreni::Otevreno;
}

bool CHiScore::Serazena() const {
    for (int k = 1; k < PocetMist; ++k)
        if (Mista[k].Skore > Mista[k - 1].Skore)
            return false;
    return true;
}

void CHiScore::Zarad(std::int32_t skore, const char* jmeno) {
    for (int k = PocetMist - 1; k >= 0; --k) {
        if (Mista[k].Skore >= skore)
            continue;
        if (k < PocetMist - 1)
            Mista[k + 1] = Mista[k];
        Mista[k].Skore = skore;
        NastavJmeno(Mista[k], jmeno);
    }
}

bool CHiScore::Zapis() const {
    std::string obsah;
    for (const CMisto& misto : Mista) {
        char skore[16];
        std::snprintf(skore, sizeof skore, "%d ", static_cast<int>(misto.Skore));
        obsah += skore;
        obsah += misto.Jmeno;
        obsah += "\r\n";
    }
    return UlozAtomicky(SouborHiScore, obsah);
}

bool CHiScore::ZapisVysledek(std::int32_t skore, const char* jmenoProfilu) {
    Vysledky& odlozene = Odlozene();
    odlozene.emplace_back(skore, JmenoHrace(jmenoProfilu));
    if (odlozene.size() > NejviceOdlozenych)
        odlozene.erase(odlozene.begin());
    Zpravy zpravy;
    const bool zapsano = ZapisPodZamkem(odlozene, zpravy);
    if (zapsano)
        odlozene.clear();
    // A message box waits for the player: no other game may wait for it.
    for (const auto& [text, ikona] : zpravy)
        Zprava(text.c_str(), "Chyba", ikona);
    return zapsano;
}

// Read, enter and write back as one step that no other game comes between.
bool CHiScore::ZapisPodZamkem(const Vysledky& vysledky, Zpravy& zpravy) {
    CZamek zamek;
    // A folder that keeps no locks is written as it always was.
    const Zamceni zamceni = zamek.Cekej(ZamekHiScore, CekaniNaZamek);
    const Otevreni tabulka = NactiZeSouboru();
    const bool serazena = Serazena();
    if (tabulka == Otevreni::Otevreno) {
        // Out of order, the walk of the places would drop better ones and enter
        // the player twice: the places are put in order first.
        std::stable_sort(std::begin(Mista), std::end(Mista),
                         [](const CMisto& a, const CMisto& b) { return a.Skore > b.Skore; });
    } else {
        // No table to read: the player opens a new one, whatever the score.
        Mista[0].Skore = vysledky.front().first;
        NastavJmeno(Mista[0], vysledky.front().second.c_str());
    }
    for (std::size_t i = tabulka == Otevreni::Otevreno ? 0 : 1; i < vysledky.size(); ++i)
        Zarad(vysledky[i].first, vysledky[i].second.c_str());
    switch (zamceni) {
    case Zamceni::DrziJiny:
        zpravy.emplace_back(TabulkaZamcena, Ikona::Chyba);
        return false;
    case Zamceni::VadnyZamek:
        zpravy.emplace_back("Tabulku výsledků nelze zamknout: " + zamek.Duvod() + ".\n" +
                                ZapiseSePozdeji,
                            Ikona::Chyba);
        return false;
    case Zamceni::Zamceno:
    case Zamceni::NelzeZamknout:
        break;
    }
    if (tabulka == Otevreni::Odkaz) {
        zpravy.emplace_back(Nelze("uložit", SouborHiScore, ChybaZapisu), Ikona::Chyba);
        return false;
    }
    if (tabulka == Otevreni::NelzeOtevrit || tabulka == Otevreni::NeniSoubor) {
        // The table is there but cannot be read: the new one must not replace it.
        zpravy.emplace_back(ChybaNacteni, Ikona::Chyba);
        return false;
    }
    if (tabulka == Otevreni::Otevreno && (!Cela || !serazena)) {
        // What could not be read, or the order a hand gave it, would be gone with
        // the next write: the file is kept first.
        if (!UlozAtomicky(ZalohaHiScore, Obsah)) {
            zpravy.emplace_back(Nelze("uschovat", ZalohaHiScore, ChybaNacteni), Ikona::Chyba);
            return false;
        }
        zpravy.emplace_back(Cela ? TabulkaNeserazena : TabulkaUschovana, Ikona::Varovani);
    }
    if (!Zapis()) {
        zpravy.emplace_back(Nelze("uložit", SouborHiScore, ChybaZapisu), Ikona::Chyba);
        return false;
    }
    return true;
}

std::string JmenoHrace(const char* jmenoProfilu) {
    if (!jmenoProfilu)
        return {};
    const char* tecka = std::strchr(jmenoProfilu, '.');
    return tecka ? std::string(jmenoProfilu, tecka) : std::string(jmenoProfilu);
}
