// SPDX-License-Identifier: GPL-3.0-or-later
#include "pokrok/SlabaMista.h"

#include "platform/Kodovani.h"
#include "pokrok/Cviceni.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <utility>

namespace {

// Below 0 when a is weaker than b: its lower bound is higher, or with equal
// bounds it has more mistakes.
int Porovnej(const CChybovost& a, const CChybovost& b) {
    // The lower bound decides first, so many mistakes over many tries outrank a high rate over
    // few. Bounds are equal when neither side has a mistake (both 0); the mistake counts then tie
    // too, and the caller's own tie-break applies.
    const double da = a.DolniMez(), db = b.DolniMez();
    if (da != db)
        return da > db ? -1 : 1;
    return a.Chybne > b.Chybne ? -1 : a.Chybne < b.Chybne ? 1 : 0;
}

// Calls co for each record of day od or later, in the history's order. With CelaHistorie, every
// record is taken without looking at its day.
template <typename F>
void KazdyZaznam(const std::vector<CZaznamCviceni>& zaznamy, std::int32_t od, F co) {
    for (const CZaznamCviceni& z : zaznamy)
        if (od == CelaHistorie || z.Den() >= od)
            co(z);
}

} // namespace

// Zero when nothing was asked or nothing was mistyped. A key or character without mistakes
// therefore has bound 0 and ranks below any with a mistake.
double CChybovost::DolniMez() const {
    if (Zadano <= 0 || Chybne <= 0)
        return 0;
    const double n = static_cast<double>(Zadano);
    // The rate is clamped to 1, so records with more mistakes than asks cannot make p(1-p)
    // negative under the square root.
    const double p = std::min(1.0, static_cast<double>(Chybne) / n);
    const double z2 = ZWilson * ZWilson;
    // Wilson's centre and spread, traced for 3 mistakes of 10: p 0.3, z² about 2.7055, centre
    // 0.4353, spread 0.2741, bound (0.4353 − 0.2741) / 1.2706 ≈ 0.127, so at least about 12.7 %.
    const double stred = p + z2 / (2 * n);
    const double odchylka = ZWilson * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // The clamp keeps rounding from giving a bound just below zero.
    return std::max(0.0, (stred - odchylka) / (1 + z2 / n));
}

std::vector<CChybovostZnaku> ChybovostZnaku(const std::vector<CZaznamCviceni>& zaznamy,
                                            std::int32_t od) {
    std::vector<CChybovostZnaku> vse;
    // Only a capacity guess, twice the last record's character count; the vector grows past it
    // when needed.
    vse.reserve(zaznamy.empty() ? 0 : zaznamy.back().Znaky.size() * 2);
    // One unsummed entry per character per record; the sort and merge below sum them.
    KazdyZaznam(zaznamy, od, [&](const CZaznamCviceni& z) {
        for (const CZnakCviceni& znak : z.Znaky) {
            CChybovostZnaku c;
            c.Kod = znak.Kod;
            c.Zadano = znak.Zadano;
            c.Chybne = znak.Chybne;
            vse.push_back(c);
        }
    });
    // Each character once, by code point.
    std::sort(vse.begin(), vse.end(),
              [](const CChybovostZnaku& a, const CChybovostZnaku& b) { return a.Kod < b.Kod; });
    // After sorting by code, the entries of one character are adjacent, so adding into the last
    // pushed entry sums them: 'a' with 40/2 and 'a' with 10/1 becomes 50/3.
    std::vector<CChybovostZnaku> vysledek;
    vysledek.reserve(vse.size());
    for (const CChybovostZnaku& c : vse) {
        if (!vysledek.empty() && vysledek.back().Kod == c.Kod) {
            vysledek.back().Zadano += c.Zadano;
            vysledek.back().Chybne += c.Chybne;
        } else {
            vysledek.push_back(c);
        }
    }
    std::sort(vysledek.begin(), vysledek.end(),
              [](const CChybovostZnaku& a, const CChybovostZnaku& b) {
                  if (a.DostDat() != b.DostDat())
                      return a.DostDat();
                  // Characters with too little data have no mistake (DostDat is true for any
                  // mistake) and so all have bound 0. Ranking them would decide nothing, so they
                  // go by code point alone.
                  const int poradi = a.DostDat() ? Porovnej(a, b) : 0;
                  return poradi != 0 ? poradi < 0 : a.Kod < b.Kod;
              });
    return vysledek;
}

// Uses the same day filter as ChybovostZnaku, so the result equals the sum of that function's
// Zadano over the same od.
std::int64_t ZadanoCelkem(const std::vector<CZaznamCviceni>& zaznamy, std::int32_t od) {
    std::int64_t celkem = 0;
    KazdyZaznam(zaznamy, od, [&](const CZaznamCviceni& z) {
        for (const CZnakCviceni& znak : z.Znaky)
            celkem += znak.Zadano;
    });
    return celkem;
}

std::vector<CZamenaZnaku> CasteZameny(const std::vector<CZaznamCviceni>& zaznamy, std::int32_t od,
                                      std::size_t pocet) {
    // The map sums each (asked, typed) pair across records in 64 bits and iterates in code-point
    // order, which the stable sort below keeps among equal counts.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::int64_t> soucty;
    KazdyZaznam(zaznamy, od, [&](const CZaznamCviceni& z) {
        for (const CZamenaZnaku& zamena : z.Zameny)
            soucty[{zamena.Zadano, zamena.Napsano}] += zamena.Pocet;
    });
    std::vector<std::pair<std::int64_t, std::pair<std::uint32_t, std::uint32_t>>> serazene;
    for (const auto& [dvojice, kolik] : soucty)
        serazene.push_back({kolik, dvojice});
    // By count, then by code points, which the map already gave.
    std::stable_sort(serazene.begin(), serazene.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<CZamenaZnaku> vysledek;
    for (const auto& [kolik, dvojice] : serazene) {
        // Stops once pocet pairs are taken; a pocet of 0 gives an empty result.
        if (vysledek.size() == pocet)
            break;
        // A record counts at most a 32-bit number; a sum is held at the largest.
        const auto p = static_cast<std::int32_t>(
            std::min<std::int64_t>(kolik, std::numeric_limits<std::int32_t>::max()));
        vysledek.push_back({dvojice.first, dvojice.second, p});
    }
    return vysledek;
}

std::string NazevZnaku(std::uint32_t kod) {
    if (kod == 10)
        return "konec řádky";
    if (kod == 32)
        return "mezera";
    unsigned char znak;
    // A code point with no Windows-1250 byte, or one mapping below 32 (10 and 32 are named above),
    // shows as "?".
    if (!ZnakCp1250(kod, znak) || znak < 32)
        return "?";
    // One Windows-1250 byte, not UTF-8; callers convert it with Text before showing it.
    return std::string(1, static_cast<char>(znak));
}

std::string PopisZameny(const CZamenaZnaku& zamena) {
    return "místo " + NazevZnaku(zamena.Zadano) + " píšete " + NazevZnaku(zamena.Napsano) + ": " +
           std::to_string(zamena.Pocet) + "×";
}

// Items are joined by commas except the last, which takes " a ": {"Ř","Ž"} gives "Ř a Ž", one item
// stands alone, and an empty list gives "".
std::string Vycet(const std::vector<std::string>& polozky) {
    std::string text;
    for (std::size_t i = 0; i < polozky.size(); ++i) {
        if (i > 0)
            text += i + 1 == polozky.size() ? " a " : ", ";
        text += polozky[i];
    }
    return text;
}

CRozlozeniKlaves RozlozeniKlaves(const CKlavesnice& klavesnice) {
    // The keys by their rectangles: characters whose last keystroke falls on the
    // same rectangle are typed on the same key.
    using Obdelnik = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>;
    // The map orders rectangles by top, then left, which gives Klavesy the picture's row order.
    std::map<Obdelnik, CKlavesaChyb> klavesy;
    for (int c = 0; c < 256; ++c) {
        const auto znak = static_cast<unsigned char>(c);
        // What a lesson can ask for: the line end and the printable characters;
        // entry 255 ("˙") is Shift.
        if ((c < 32 && c != 10) || c == 127 || c == kKodShift || KodZnaku(znak) == 0xFFFD)
            continue;
        const UhozyZnaku& u = klavesnice.Uhozy(znak);
        // The last keystroke decides the key, so a character typed as a dead key plus a letter
        // lands on the letter's key.
        const Uhoz& posledni = u.Kroky[u.Pocet - 1];
        const Klavesa& m = klavesnice.Klavesy[posledni.Klavesa];
        if (m.width <= 0 || m.height <= 0)
            continue; // not on the picture
        // The first character met on a rectangle creates its key here; later ones add to it.
        CKlavesaChyb& k = klavesy[{m.top, m.left, m.width, m.height}];
        k.Misto = m;
        k.Znaky += static_cast<char>(znak);
        // Since c rises, the lowest byte typed by one keystroke without Shift (Shift < 0) becomes
        // the key's name.
        if (u.Pocet == 1 && posledni.Shift < 0 && !k.Zakladni)
            k.Zakladni = znak;
    }
    CRozlozeniKlaves r;
    // Characters skipped above keep -1, that is, no key.
    r.KlavesaZnaku.fill(-1);
    for (auto& [misto, k] : klavesy) {
        // A key that types nothing alone without Shift is named by its lowest character instead.
        if (!k.Zakladni)
            k.Zakladni = static_cast<unsigned char>(k.Znaky.front());
        // The index is the size before the push_back below, which is this key's position in
        // Klavesy.
        for (char c : k.Znaky)
            r.KlavesaZnaku[static_cast<unsigned char>(c)] =
                static_cast<std::int16_t>(r.Klavesy.size());
        r.Klavesy.push_back(std::move(k));
    }
    return r;
}

std::vector<CKlavesaChyb> ChybovostKlaves(const CRozlozeniKlaves& rozlozeni,
                                          const std::vector<CChybovostZnaku>& znaky) {
    // Works on a copy, so the layout stays without figures and can be reused for each period the
    // window shows.
    std::vector<CKlavesaChyb> klavesy = rozlozeni.Klavesy;
    for (const CChybovostZnaku& z : znaky) {
        unsigned char znak;
        // A character outside Windows-1250, or one with no key on the picture, is dropped. Its
        // mistakes can still reach the sentence through VetaOSlabychKlavesach's znaky.
        if (!ZnakCp1250(z.Kod, znak) || rozlozeni.KlavesaZnaku[znak] < 0)
            continue;
        CKlavesaChyb& k = klavesy[static_cast<std::size_t>(rozlozeni.KlavesaZnaku[znak])];
        k.Zadano += z.Zadano;
        k.Chybne += z.Chybne;
        // Data keeps the input's order, which is ChybovostZnaku's ranking when the input comes
        // from it.
        k.Data.push_back(z);
    }
    return klavesy;
}

std::vector<std::size_t> SlabeKlavesy(const std::vector<CKlavesaChyb>& klavesy) {
    std::vector<std::size_t> slabe;
    for (std::size_t i = 0; i < klavesy.size(); ++i)
        if (klavesy[i].Chybne > 0)
            slabe.push_back(i);
    std::sort(slabe.begin(), slabe.end(), [&](std::size_t a, std::size_t b) {
        const int poradi = Porovnej(klavesy[a], klavesy[b]);
        // Equal figures keep the picture order (lower index first), so the order does not depend
        // on the sort's implementation.
        return poradi != 0 ? poradi < 0 : a < b;
    });
    return slabe;
}

std::string NazevKlavesy(const CKlavesaChyb& klavesa) {
    const unsigned char c = klavesa.Zakladni;
    if (c == ' ')
        return "mezerník";
    if (c == '\n')
        return "Enter";
    // A letter by its capital, as the key shows it; Windows-1250 puts each small
    // letter 32 places after its capital, or 16 for š ś ť ž ź.
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c != 0xF7 && c != 0xFF))
        return std::string(1, static_cast<char>(c - 0x20));
    if (c == 0x9A || c == 0x9C || c == 0x9D || c == 0x9E || c == 0x9F)
        return std::string(1, static_cast<char>(c - 0x10));
    // Anything else, a digit or a sign, is shown quoted: '5' gives „5“.
    return "„" + std::string(1, static_cast<char>(c)) + "“";
}

std::string VetaOSlabychKlavesach(const std::vector<CKlavesaChyb>& klavesy,
                                  const std::vector<CChybovostZnaku>& znaky) {
    const std::vector<std::size_t> slabe = SlabeKlavesy(klavesy);
    if (slabe.empty()) {
        // No key has a mistake, yet some character does: those characters are the ones
        // ChybovostKlaves dropped for having no key on the picture.
        if (std::any_of(znaky.begin(), znaky.end(),
                        [](const CChybovostZnaku& z) { return z.Chybne > 0; }))
            return "Chybujete zatím jen u znaků, které na obrázku klávesnice nejsou.";
        // Some key asked for at least ZadaniBezChyb times without a mistake means it has been
        // practised; otherwise no key has enough data yet.
        const bool data = std::any_of(klavesy.begin(), klavesy.end(),
                                      [](const CKlavesaChyb& k) { return k.DostDat(); });
        return data ? "Na klávesách, které už máte procvičené, zatím nechybujete."
                    : "Zatím je málo dat: klávesu bez chyb hodnotíme, až ji budete mít v zadání "
                      "alespoň " +
                          std::to_string(ZadaniBezChyb) + "krát.";
    }
    std::vector<std::string> nazvy;
    // At most the first three keys in SlabeKlavesy order are named, each with its plain rate, not
    // its bound.
    for (std::size_t i = 0; i < std::min<std::size_t>(slabe.size(), 3); ++i) {
        const CKlavesaChyb& k = klavesy[slabe[i]];
        nazvy.push_back(NazevKlavesy(k) + " (" + Procenta(k.Procenta()) + ")");
    }
    // "klávese" for a single key, "klávesách" for two or three.
    return (nazvy.size() == 1 ? "Nejvíc chybujete na klávese " : "Nejvíc chybujete na klávesách ") +
           Vycet(nazvy) + ".";
}
