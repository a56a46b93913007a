// SPDX-License-Identifier: GPL-3.0-or-later
#include "trenink/CasyZnaku.h"

#include "platform/Kodovani.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace {

// Appends the decimal digits of cislo; sixteen characters hold any 32-bit value, and on a
// conversion error nothing is appended.
void PridejCislo(std::string& text, std::uint32_t cislo) {
    char cislice[16];
    const auto [konec, chyba] = std::to_chars(cislice, cislice + sizeof cislice, cislo);
    text.append(cislice, chyba == std::errc() ? konec : cislice);
}

// A whole unsigned number of at most nejvic, nothing else.
bool CtiCislo(std::string_view text, std::uint32_t nejvic, std::uint32_t& cislo) {
    const auto [konec, chyba] = std::from_chars(text.data(), text.data() + text.size(), cislo);
    return !text.empty() && chyba == std::errc() && konec == text.data() + text.size() &&
           cislo <= nejvic;
}

// Splits the entry at each ':' and reads at most five numbers: the code point up to 0x10FFFF, the
// count up to INT32_MAX, and the times up to NejdelsiCas.
bool CtiZaznam(std::string_view text, CCasZnaku& c) {
    std::uint32_t cisla[5];
    std::size_t pocet = 0;
    for (;;) {
        const auto dvojtecka = text.find(':');
        // Checked before reading, so a sixth field rejects the whole entry rather than being
        // ignored.
        if (pocet == 5)
            return false;
        const std::uint32_t nejvic = pocet == 0   ? 0x10FFFF
                                     : pocet == 1 ? std::uint32_t{INT32_MAX}
                                                  : std::uint32_t{NejdelsiCas};
        // For the last field dvojtecka is npos, and substr then takes the rest of the text.
        if (!CtiCislo(text.substr(0, dvojtecka), nejvic, cisla[pocet++]))
            return false;
        if (dvojtecka == std::string_view::npos)
            break;
        text.remove_prefix(dvojtecka + 1);
    }
    // Only the 3-field and 5-field forms are accepted, and a count of 0 is refused; the 3-field
    // form reads its steps as 0 0.
    if ((pocet != 3 && pocet != 5) || cisla[1] == 0)
        return false;
    c.Kod = cisla[0];
    c.Pocet = static_cast<std::int32_t>(cisla[1]);
    c.Median = static_cast<std::int32_t>(cisla[2]);
    c.Kroky[0] = pocet == 5 ? static_cast<std::int32_t>(cisla[3]) : 0;
    c.Kroky[1] = pocet == 5 ? static_cast<std::int32_t>(cisla[4]) : 0;
    return true;
}

// The slot of a time, and the time a slot stands for (the middle of its span).
int Prihradka(std::int64_t ms) {
    // Below 64 ms the slot is the time itself; above that, the top six bits pick one of 32 slots
    // per power of two. For 100 ms: rad is 6, 100 >> 1 is 50, so the slot is 64 + 0 + 50 - 32 =
    // 82. NejdelsiCas lands in slot 383, the last of kPrihradek.
    const auto t = static_cast<std::uint32_t>(std::clamp<std::int64_t>(ms, 0, NejdelsiCas));
    if (t < 64)
        return static_cast<int>(t);
    const int rad = std::bit_width(t) - 1; // 6 to 15
    return 64 + (rad - 6) * 32 + static_cast<int>(t >> (rad - 5)) - 32;
}

// Inverts Prihradka. For slot 82: posun is 1, od is (32 + 18) << 1 = 100, and the result is 100 +
// 1 / 2 = 100. For slot 383: posun is 10, od is 64512, and the result is 64512 + 511 = 65023.
std::int32_t CasPrihradky(int prihradka) {
    if (prihradka < 64)
        return prihradka;
    const int posun = (prihradka - 64) / 32 + 1;
    const int od = (32 + (prihradka - 64) % 32) << posun;
    return od + ((1 << posun) - 1) / 2;
}

} // namespace

std::string ZapisCasy(const std::vector<CCasZnaku>& casy) {
    std::string text;
    text.reserve(std::min(casy.size(), NejvicZnakuCasu) * 16);
    // Entries past NejvicZnakuCasu are dropped, matching what CtiCasy accepts; negative values are
    // written as 0.
    for (std::size_t i = 0; i < casy.size() && i < NejvicZnakuCasu; ++i) {
        const CCasZnaku& c = casy[i];
        if (i > 0)
            text += ' ';
        PridejCislo(text, c.Kod);
        for (const std::int32_t cislo : {c.Pocet, c.Median}) {
            text += ':';
            PridejCislo(text, static_cast<std::uint32_t>(std::max(cislo, 0)));
        }
        // Both steps at 0 select the short form, which is why Casy raises a measured step to at
        // least 1.
        if (c.Kroky[0] || c.Kroky[1])
            for (const std::int32_t krok : c.Kroky) {
                text += ':';
                PridejCislo(text, static_cast<std::uint32_t>(std::max(krok, 0)));
            }
    }
    return text;
}

bool CtiCasy(std::string_view text, std::vector<CCasZnaku>& casy) {
    casy.clear();
    bool cele = true;
    while (!text.empty()) {
        const auto mezera = text.find(' ');
        const std::string_view zaznam = text.substr(0, mezera);
        text.remove_prefix(mezera == std::string_view::npos ? text.size() : mezera + 1);
        // Repeated or trailing blanks yield empty pieces, which are skipped without counting as
        // left out.
        if (zaznam.empty())
            continue;
        CCasZnaku c;
        if (casy.size() < NejvicZnakuCasu && CtiZaznam(zaznam, c))
            casy.push_back(c);
        else
            cele = false;
    }
    // The stable sort keeps entries of one code point in text order, so unique keeps the first one
    // written.
    std::stable_sort(casy.begin(), casy.end(),
                     [](const CCasZnaku& a, const CCasZnaku& b) { return a.Kod < b.Kod; });
    const auto dvojite =
        std::unique(casy.begin(), casy.end(),
                    [](const CCasZnaku& a, const CCasZnaku& b) { return a.Kod == b.Kod; });
    cele = cele && dvojite == casy.end();
    casy.erase(dvojite, casy.end());
    return cele;
}

void CMereniCasu::CHistogram::Pridej(std::int64_t ms) {
    ++Pocty[static_cast<std::size_t>(Prihradka(ms))];
    ++Celkem;
}

std::int32_t CMereniCasu::CHistogram::Median() const {
    // The middle time, the lower of the two middle ones for an even count.
    const std::uint32_t poradi = (Celkem + 1) / 2;
    std::uint32_t dosud = 0;
    for (int i = 0; i < kPrihradek; ++i) {
        dosud += Pocty[static_cast<std::size_t>(i)];
        if (dosud >= poradi)
            return CasPrihradky(i);
    }
    return 0;
}

CMereniCasu::CMereniCasu(const CKlavesnice& klavesnice) {
    for (int c = 0; c < 256; ++c)
        DvaKroky[static_cast<std::size_t>(c)] =
            klavesnice.Uhozy(static_cast<unsigned char>(c)).Pocet == 2;
    // std::array is not zero-filled here, so every slot must be set to -1 before Znak relies on
    // it.
    Misto.fill(-1);
    // Room for more characters than an exercise usually holds.
    Znaky.reserve(128);
}

void CMereniCasu::Zacni() {
    Misto.fill(-1);
    Znaky.clear();
    Mrtva = -1;
}

CMereniCasu::CZnak& CMereniCasu::Znak(unsigned char znak) {
    if (Misto[znak] < 0) {
        // Znaky never holds more than 256 entries, one per byte value, so the index fits in int16.
        Misto[znak] = static_cast<std::int16_t>(Znaky.size());
        Znaky.emplace_back().Znak = znak;
    }
    return Znaky[static_cast<std::size_t>(Misto[znak])];
}

void CMereniCasu::Uhoz(unsigned char znak, int krok, std::int64_t ms, bool spravne) {
    // The previous keystroke's dead-key state is taken and cleared first, so a dead key pairs only
    // with the very next keystroke.
    const int mrtva = Mrtva;
    const bool mrtvaSpravne = MrtvaSpravne;
    Mrtva = -1;
    if (DvaKroky[znak] && krok == 0) { // a dead key: its letter comes next
        Mrtva = znak;
        MrtvaSpravne = spravne && ms >= 0;
        // Capped so that CasMrtve + ms stays within a small range; Pridej clamps the sum again.
        CasMrtve = std::min<std::int64_t>(ms, NejdelsiCas);
        return;
    }
    if (!spravne || ms < 0)
        return;
    if (!DvaKroky[znak]) {
        if (krok == 0)
            Znak(znak).Cely.Pridej(ms);
    } else if (mrtva != znak) { // its dead key unseen
        Znak(znak).Cely.Pridej(ms);
    } else if (mrtvaSpravne) {
        CZnak& z = Znak(znak);
        z.Cely.Pridej(CasMrtve + ms);
        z.Kroky[0].Pridej(CasMrtve);
        z.Kroky[1].Pridej(ms);
    }
}

std::vector<CCasZnaku> CMereniCasu::Casy() const {
    std::vector<CCasZnaku> casy;
    casy.reserve(Znaky.size());
    for (const CZnak& z : Znaky) {
        CCasZnaku c;
        c.Kod = KodZnaku(z.Znak);
        // Capped at INT32_MAX, the largest count that CtiZaznam reads back.
        c.Pocet = static_cast<std::int32_t>(std::min<std::uint32_t>(z.Cely.Celkem, INT32_MAX));
        c.Median = z.Cely.Median();
        // Both step histograms are filled together, so checking the first is enough.
        if (z.Kroky[0].Celkem > 0) {
            // A step of 0 ms would read as no steps at all.
            c.Kroky[0] = std::max(z.Kroky[0].Median(), 1);
            c.Kroky[1] = std::max(z.Kroky[1].Median(), 1);
        }
        casy.push_back(c);
    }
    std::sort(casy.begin(), casy.end(),
              [](const CCasZnaku& a, const CCasZnaku& b) { return a.Kod < b.Kod; });
    return casy;
}
