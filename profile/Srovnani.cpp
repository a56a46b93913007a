// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Srovnani.h"

#include <algorithm>
#include <cstdlib>

// The readings of a slip are the alignments of the keys since it with the
// assignment from the slip's place on, each key matched, wrong, or extra, and
// each character of the assignment typed or left out; a reading's errors are
// its wrong, extra and left-out characters. Row i of Radky holds the cheapest
// reading of the first i keys as far as each character q of the assignment, for
// q within kOkno of i: cell k stands for q = i - kOkno + k.

namespace {

constexpr std::int16_t kNic = 10000; // no reading reaches the cell

enum Krok : std::int8_t {
    KrokZadny = -1,
    KrokStart = 0,    // no key, no character
    KrokZnak = 1,     // the key in the character's place: right or wrong
    KrokNavic = 2,    // an extra key before the character
    KrokVynechan = 3, // the character left out
};

} // namespace

void CSrovnani::Zacni() {
    Prijato = 0;
    Zacatek = 0;
    PocetCekajicich = 0;
    NejlepsiMisto = 0;
    Zadano.fill(0);
    Chybne.fill(0);
    Zameny.clear();
    ZapomenZmeny();
}

void CSrovnani::ZapomenZmeny() {
    NoveUcty.clear();
    NoveBarvy.clear();
}

std::size_t CSrovnani::Misto() const {
    return Zacatek + static_cast<std::size_t>(Ceka() ? NejlepsiMisto : 0);
}

void CSrovnani::SpocitejRadek(const CRadek& predchozi, int i, char znak, std::string_view zbytek,
                              CRadek& radek) const {
    for (int k = 0; k < kSirka; ++k) {
        CBunka& b = radek[k];
        b = {kNic, 0, KrokZadny};
        const int q = i - kOkno + k;
        if (q < 0 || static_cast<std::size_t>(q) > zbytek.size())
            continue;
        if (q >= 1 && predchozi[k].Krok != KrokZadny) {
            const bool shoda = znak == zbytek[static_cast<std::size_t>(q - 1)];
            b.Cena = static_cast<std::int16_t>(predchozi[k].Cena + (shoda ? 0 : 1));
            b.Shoda = static_cast<std::int8_t>(shoda ? predchozi[k].Shoda + 1 : 0);
            b.Krok = KrokZnak;
        }
        if (k + 1 < kSirka && predchozi[k + 1].Krok != KrokZadny &&
            predchozi[k + 1].Cena + 1 < b.Cena)
            b = {static_cast<std::int16_t>(predchozi[k + 1].Cena + 1), 0, KrokNavic};
        // Among readings as cheap, a wrong key stands in the place of the first
        // character, and the character after it is the one left out.
        if (k > 0 && radek[k - 1].Krok != KrokZadny &&
            (radek[k - 1].Cena + 1 < b.Cena ||
             (radek[k - 1].Cena + 1 == b.Cena && b.Krok == KrokZnak && b.Shoda == 0)))
            b = {static_cast<std::int16_t>(radek[k - 1].Cena + 1), 0, KrokVynechan};
    }
}

int CSrovnani::Nejmensi(const CRadek& radek) {
    int nejmene = kNic;
    for (const CBunka& b : radek)
        if (b.Krok != KrokZadny)
            nejmene = std::min<int>(nejmene, b.Cena);
    return nejmene;
}

// Among the cheapest: the most matching keys at its end, then the place most in
// step with the keys typed, then the place further on.
int CSrovnani::Nejlepsi() const {
    const CRadek& radek = Radky[static_cast<std::size_t>(PocetCekajicich)];
    const int nejmene = Nejmensi(radek);
    int nejlepsi = -1;
    for (int k = 0; k < kSirka; ++k) {
        const CBunka& b = radek[k];
        if (b.Krok == KrokZadny || b.Cena != nejmene)
            continue;
        if (nejlepsi < 0) {
            nejlepsi = k;
            continue;
        }
        const CBunka& n = radek[nejlepsi];
        const int odstup = std::abs(k - kOkno), odstupN = std::abs(nejlepsi - kOkno);
        if (b.Shoda > n.Shoda || (b.Shoda == n.Shoda && odstup <= odstupN))
            nejlepsi = k;
    }
    return nejlepsi;
}

int CSrovnani::Pridej(char znak, std::string_view zadani) {
    if (!Ceka() && Zacatek >= zadani.size())
        return 0;
    const std::size_t pozice = Prijato++;
    if (!Ceka()) {
        const auto chtel = static_cast<unsigned char>(zadani[Zacatek]);
        if (znak == zadani[Zacatek]) {
            ++Zadano[chtel];
            ++Zacatek;
            NoveBarvy.push_back({pozice, DruhZnaku::Spravne});
            return 0;
        }
        // A slip: its error is the character's asked for here, whatever it was.
        NoveUcty.push_back(chtel);
        OdPozice = pozice;
        CRadek& nulty = Radky[0];
        for (int k = 0; k < kSirka; ++k) {
            const int q = k - kOkno;
            nulty[k] = q < 0 || static_cast<std::size_t>(q) > zadani.size() - Zacatek
                           ? CBunka{kNic, 0, KrokZadny}
                           : CBunka{static_cast<std::int16_t>(q), 0, q ? KrokVynechan : KrokStart};
        }
    }
    const std::string_view zbytek = zadani.substr(Zacatek);
    const int i = PocetCekajicich + 1;
    Cekajici[static_cast<std::size_t>(i - 1)] = znak;
    SpocitejRadek(Radky[static_cast<std::size_t>(i - 1)], i, znak, zbytek,
                  Radky[static_cast<std::size_t>(i)]);
    PocetCekajicich = i;
    const CRadek& radek = Radky[static_cast<std::size_t>(i)];
    const int nejmene = Nejmensi(radek);
    const int chyby = nejmene - Nejmensi(Radky[static_cast<std::size_t>(i - 1)]);
    NoveBarvy.push_back({pozice, chyby > 0 ? DruhZnaku::Chybne : DruhZnaku::Spravne});

    const int nejlepsi = Nejlepsi();
    NejlepsiMisto = i - kOkno + nejlepsi;
    // A reading as cheap as any that reaches the end: nothing more will come.
    const int naKonci = static_cast<int>(zbytek.size()) - i + kOkno;
    if (naKonci >= 0 && naKonci < kSirka && radek[naKonci].Krok != KrokZadny &&
        radek[naKonci].Cena == nejmene) {
        Usad(naKonci, zadani);
        return chyby;
    }
    const auto stejnych = std::count_if(radek.begin(), radek.end(), [&](const CBunka& b) {
        return b.Krok != KrokZadny && b.Cena == nejmene;
    });
    // The more errors a reading has, the more keys must fit it: a run of wrong
    // keys can match a few characters by chance.
    const bool potvrzeno = radek[nejlepsi].Shoda >= kPotvrzeni + nejmene - 1;
    if ((stejnych == 1 && potvrzeno) || i == kNejvicCekajicich)
        Usad(nejlepsi, zadani);
    return chyby;
}

void CSrovnani::Uzavri(std::string_view zadani) {
    if (Ceka())
        Usad(Nejlepsi(), zadani);
}

DruhZnaku CSrovnani::Odhad(char znak, std::string_view zadani) const {
    if (!Ceka())
        return Zacatek < zadani.size() && znak == zadani[Zacatek] ? DruhZnaku::Spravne
                                                                  : DruhZnaku::Chybne;
    const CRadek& posledni = Radky[static_cast<std::size_t>(PocetCekajicich)];
    CRadek radek;
    SpocitejRadek(posledni, PocetCekajicich + 1, znak, zadani.substr(Zacatek), radek);
    return Nejmensi(radek) == Nejmensi(posledni) ? DruhZnaku::Spravne : DruhZnaku::Chybne;
}

// The reading ending in cell k of the last row becomes the settled one: its
// characters are counted, its errors beyond the slip's first charged, and the
// keys since the slip take their colours.
void CSrovnani::Usad(int k, std::string_view zadani) {
    const std::string_view zbytek = zadani.substr(Zacatek);
    std::array<std::int8_t, 2 * (kNejvicCekajicich + kOkno) + 2> kroky;
    std::size_t pocet = 0;
    for (int i = PocetCekajicich; Radky[static_cast<std::size_t>(i)][k].Krok != KrokStart;) {
        const std::int8_t krok = Radky[static_cast<std::size_t>(i)][k].Krok;
        kroky[pocet++] = krok;
        if (krok == KrokZnak)
            --i;
        else if (krok == KrokNavic)
            --i, ++k;
        else
            --k;
    }
    bool prvni = true; // the slip's own error was charged when it came
    auto chyba = [&](unsigned char chtel) {
        ++Chybne[chtel];
        if (!prvni)
            NoveUcty.push_back(chtel);
        prvni = false;
    };
    std::size_t t = 0, q = 0;
    bool poVynechani = false;
    while (pocet > 0) {
        const std::int8_t krok = kroky[--pocet];
        // An extra key at the end stands before the last character.
        const auto chtel = static_cast<unsigned char>(zbytek[std::min(q, zbytek.size() - 1)]);
        ++Zadano[chtel];
        if (krok == KrokVynechan) {
            chyba(chtel);
            poVynechani = true;
            ++q;
            continue;
        }
        const auto napsal = static_cast<unsigned char>(Cekajici[t]);
        DruhZnaku druh = poVynechani ? DruhZnaku::PoVynechani : DruhZnaku::Spravne;
        if (krok == KrokNavic || napsal != chtel) {
            chyba(chtel);
            if (krok == KrokZnak)
                ++Zameny[{chtel, napsal}];
            druh = DruhZnaku::Chybne;
        }
        NoveBarvy.push_back({OdPozice + t, druh});
        poVynechani = false;
        ++t;
        if (krok == KrokZnak)
            ++q;
    }
    Zacatek += q;
    PocetCekajicich = 0;
    NejlepsiMisto = 0;
}
