// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Klavesnice.h"

#include "platform/Cteni.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"
#include "profile/Uzivatel.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

// The window places a marker as a rectangle whose far edge, start + length - 1,
// must be an int too; an entry beyond that is no place on the picture.
bool HranaSeVejde(std::int32_t zacatek, std::int32_t delka) {
    const std::int64_t hrana = std::int64_t{zacatek} + delka - 1;
    return hrana >= std::numeric_limits<std::int32_t>::min() &&
           hrana <= std::numeric_limits<std::int32_t>::max();
}

// The Czech keyboard. Shift types the capitals, the digits and these signs.
bool SeShiftem(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           (c != 0 &&
            std::string_view("%/(\"!'|?:_").find(static_cast<char>(c)) != std::string_view::npos);
}

// A dead key: whether it takes Shift, the letters it makes with the letters they
// are made from (with their own Shift), and the accent it types when pressed twice.
// Letters with a key of their own (ě š č ř ž ý á í é ú ů) are typed on that key.
// The letters are Windows-1250 bytes, which every compiler reads alike.
struct Diakritika {
    int Kod;
    bool Shift;
    std::string_view Pismena, Zaklady, Samotna;
};
constexpr Diakritika kDiakritika[] = {
    // ó Á É Í Ó Ú Ý ĺ Ĺ ŕ Ŕ ś Ś ź Ź ć Ć ń Ń; ´
    {kKodCarka, false,
     "\xF3\xC1\xC9\xCD\xD3\xDA\xDD\xE5\xC5\xE0\xC0\x9C\x8C\x9F\x8F\xE6\xC6\xF1\xD1",
     "oAEIOUYlLrRsSzZcCnN", "\xB4"},
    // ď Ď ť Ť ň Ň Ě Š Č Ř Ž ľ Ľ; ˇ
    {kKodHacek, true, "\xEF\xCF\x9D\x8D\xF2\xD2\xCC\x8A\xC8\xD8\x8E\xBE\xBC", "dDtTnNESCRZlL",
     "\xA1"},
    // Ů; °
    {kKodKrouzek, true, "\xD9", "U", "\xB0"},
    // ä ë ö ü Ä Ë Ö Ü; ¨
    {kKodPrehlaska, false, "\xE4\xEB\xF6\xFC\xC4\xCB\xD6\xDC", "aeouAEOU", "\xA8"},
};
static_assert(std::all_of(std::begin(kDiakritika), std::end(kDiakritika), [](const Diakritika& d) {
    return d.Pismena.size() == d.Zaklady.size() && d.Samotna.size() == 1;
}));

} // namespace

bool CKlavesnice::Je(int kod) const {
    return Klavesy[kod].width > 0 && Klavesy[kod].height > 0;
}

bool CKlavesnice::LevaRuka(int kod) const {
    const Klavesa& k = Klavesy[kod];
    const std::int64_t x = std::int64_t{k.left} + k.width / 2,
                       y = std::int64_t{k.top} + k.height / 2;
    for (int oblast = kKodLevaRuka; oblast < kKodLevaRukaKonec; ++oblast) {
        const Klavesa& o = Klavesy[oblast];
        if (Je(oblast) && x >= o.left && x < std::int64_t{o.left} + o.width && y >= o.top &&
            y < std::int64_t{o.top} + o.height)
            return true;
    }
    return false;
}

// Shift is held by the little finger of the hand that does not type the key;
// without an entry for the right Shift, the one Shift of entry 255 serves.
int CKlavesnice::ShiftPro(int kod) const {
    return LevaRuka(kod) && Je(kKodPravyShift) ? kKodPravyShift : kKodShift;
}

void CKlavesnice::Priprav() {
    for (int c = 0; c < 256; ++c) {
        const int shift = SeShiftem(static_cast<unsigned char>(c)) ? ShiftPro(c) : -1;
        TabulkaUhozu[c] = {1, {{c, shift}, {0, -1}}};
        TabulkaZnacek[c][0] = TabulkaZnacek[c][1] = {c, -1, shift};
        DvaKroky[c] = false;
    }
    for (const Diakritika& d : kDiakritika) {
        const Uhoz mrtva = {d.Kod, d.Shift ? ShiftPro(d.Kod) : -1};
        // A file without the dead key's entry shows the letter with the accent
        // key of entry 61 (which carries the čárka and the háček) and Shift at once.
        const int akcent = d.Kod == kKodCarka || d.Kod == kKodHacek ? kKodAkcent : -1;
        auto Pridej = [&](unsigned char c, Uhoz pismeno) {
            TabulkaUhozu[c] = {2, {mrtva, pismeno}};
            DvaKroky[c] = Je(d.Kod);
            if (DvaKroky[c]) {
                TabulkaZnacek[c][0] = {mrtva.Klavesa, -1, mrtva.Shift};
                TabulkaZnacek[c][1] = {pismeno.Klavesa, -1, pismeno.Shift};
            } else {
                const int znak = pismeno.Klavesa == d.Kod ? c : pismeno.Klavesa;
                TabulkaZnacek[c][0] = TabulkaZnacek[c][1] = {
                    znak, akcent, pismeno.Shift >= 0 ? pismeno.Shift : mrtva.Shift};
            }
        };
        for (size_t i = 0; i < d.Pismena.size(); ++i) {
            const auto zaklad = static_cast<unsigned char>(d.Zaklady[i]);
            Pridej(static_cast<unsigned char>(d.Pismena[i]), TabulkaUhozu[zaklad].Kroky[0]);
        }
        Pridej(static_cast<unsigned char>(d.Samotna[0]), mrtva);
    }
}

CKlavesnice::CKlavesnice() {
    Nacti();
}

bool CKlavesnice::Nacti() {
    std::string obsah;
    Otevreni proc = Otevreni::Otevreno;
    if (!NactiCelySoubor("../layout.key", obsah, NejvetsiSoubor, &proc)) {
        // A course without the file is told so, not that the file is damaged.
        Zprava(proc == Otevreni::Chybi
                   ? "Chyba při nahrávání rozložení znaků klávesnice.\nSoubor layout.key chybí."
                   : "Chyba při nahrávání rozložení znaků klávesnice.\nSoubor je asi požkozen.",
               "Chyba", Ikona::Chyba);
        Priprav();
        return false;
    }
    // Entries of five numbers, separated by any white space. The end is reached
    // only behind a whole entry, so an empty file is bad data.
    std::size_t pozice = 0;
    do {
        std::int32_t kod = -1;
        Klavesa k;
        if (!CtiCislo(obsah, pozice, kod) || !CtiCislo(obsah, pozice, k.left) ||
            !CtiCislo(obsah, pozice, k.top) || !CtiCislo(obsah, pozice, k.width) ||
            !CtiCislo(obsah, pozice, k.height) || kod < 0 || kod > 255 ||
            !HranaSeVejde(k.left, k.width) || !HranaSeVejde(k.top, k.height)) {
            Zprava("Chyba při nahrávání rozložení znaků klávesnice.\nŠpatně zadaná data.", "Chyba",
                   Ikona::Chyba);
            Priprav();
            return false;
        }
        Klavesy[kod] = k;
        PreskocMezery(obsah, pozice);
    } while (pozice < obsah.size());
    Priprav();
    return true;
}

void CKrokZnaku::Zacni() {
    *this = CKrokZnaku();
}

void CKrokZnaku::Stisk(unsigned klavesa, bool modifikator) {
    if (std::find(Stisknute.begin(), Stisknute.end(), klavesa) == Stisknute.end())
        Stisknute.push_back(klavesa);
    Ozbrojeno = true;
    if (!modifikator) { // the compose, if any, has ended: no letter is awaited
        Aktualni = 0;
        Uvolneno = 0;
    }
}

void CKrokZnaku::Uvolneni(unsigned klavesa, bool mrtva, bool modifikator) {
    const auto stisknuta = std::find(Stisknute.begin(), Stisknute.end(), klavesa);
    if (stisknuta != Stisknute.end()) { // its press came through: nothing of a compose
        Stisknute.erase(stisknuta);
        return;
    }
    // A key pressed before the box got the keys (Enter on "Start"), or Shift,
    // whose press the compose takes too, says nothing.
    if (!mrtva && (modifikator || !Ozbrojeno))
        return;
    if (Dluh > 0) { // a key of the letter just made
        --Dluh;
        return;
    }
    ++Uvolneno;
    Aktualni = 1;
}

void CKrokZnaku::VstupniMetoda(bool predpis, int klavesVlozeneho) {
    // The keys of a committed letter that are still down: their releases
    // come later and belong to it.
    if (klavesVlozeneho >= 0) {
        Dluh = std::max(0, klavesVlozeneho - Uvolneno);
        Ozbrojeno = true;
    }
    if (predpis) {
        Aktualni = 1;
        Dluh = 0;
    } else if (Predpis) {
        Aktualni = 0;
    }
    Predpis = predpis;
}

void CKrokZnaku::Napsano() {
    Aktualni = Predpis ? 1 : 0;
    Uvolneno = 0;
}
