// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's weak spots, worked out from the history: how often each
// character was mistyped against how often it was asked for, the same for each
// key of the keyboard, and what was typed in place of what.
#pragma once

#include "app/Klavesnice.h"
#include "pokrok/Historie.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// The ranking of weak keys and characters: by the lower bound of the 90 % Wilson
// interval of the error rate, the lowest rate the figures make likely. 10 errors
// of 16 rank high (at least 42 %), 1 of 2 does not (12 %). A key or a character
// with an error is always ranked; one without any has too little data ("málo
// dat") until the interval's upper bound falls below 10 %: 25 times asked.
inline constexpr double ZWilson = 1.6448536269514722;
inline constexpr std::int64_t ZadaniBezChyb = 25;

// The fewest characters asked for in the history that a drill is made on.
inline constexpr std::int64_t NejmeneZadani = 20;

// The local day from which the records count; the whole history by default.
inline constexpr std::int32_t CelaHistorie = std::numeric_limits<std::int32_t>::min();
// The days of the recent view, today included.
inline constexpr std::int32_t PoslednichDnu = 14;

struct CChybovost {
    std::int64_t Zadano = 0;
    std::int64_t Chybne = 0;
    bool DostDat() const { return Chybne > 0 || Zadano >= ZadaniBezChyb; }
    // Mistyped / asked for, in per cent.
    double Procenta() const {
        return Zadano > 0 ? 100.0 * static_cast<double>(Chybne) / static_cast<double>(Zadano) : 0;
    }
    // The ranking's figure: the lower bound of the rate, 0 to 1.
    double DolniMez() const;
};

struct CChybovostZnaku : CChybovost {
    std::uint32_t Kod = 0; // the Unicode code point
};

// Each character asked for in the records of the local day od and after, summed
// over the exercises. The characters with enough data come first, the weakest
// first (the highest lower bound, more mistakes among equals); then those with
// too little data, by code point.
std::vector<CChybovostZnaku> ChybovostZnaku(const std::vector<CZaznamCviceni>& zaznamy,
                                            std::int32_t od = CelaHistorie);
// All the characters asked for in the records of the day od and after.
std::int64_t ZadanoCelkem(const std::vector<CZaznamCviceni>& zaznamy,
                          std::int32_t od = CelaHistorie);

// The pairs of asked and typed characters in the records of the day od and
// after, summed, the most frequent first (by code points among equals), at most
// pocet of them.
std::vector<CZamenaZnaku> CasteZameny(const std::vector<CZaznamCviceni>& zaznamy,
                                      std::int32_t od = CelaHistorie, std::size_t pocet = 10);

// A character as the learner reads it (Windows-1250): "mezera" for the blank,
// "konec řádky" for the line end, otherwise the character itself.
std::string NazevZnaku(std::uint32_t kod);
// "místo ř píšete ž: 14×".
std::string PopisZameny(const CZamenaZnaku& zamena);
// The items in a Czech list: "Ř, Ž a E".
std::string Vycet(const std::vector<std::string>& polozky);

// A key of the keyboard picture: the characters typed on it (each on the key of
// its last keystroke, so an accented letter made with a dead key belongs to its
// letter's key) and their counts summed.
struct CKlavesaChyb : CChybovost {
    Klavesa Misto;                     // its rectangle in the layout file
    unsigned char Zakladni = 0;        // the character it types alone, without Shift
    std::string Znaky;                 // every character typed on it (Windows-1250)
    std::vector<CChybovostZnaku> Data; // those asked for, as ChybovostZnaku orders them
};

// The keys of the keyboard table, in the order of the picture's rows (top to
// bottom, left to right), with no figures yet, and the key of each character.
struct CRozlozeniKlaves {
    std::vector<CKlavesaChyb> Klavesy;
    std::array<std::int16_t, 256> KlavesaZnaku; // an index into Klavesy, -1 for none
};
CRozlozeniKlaves RozlozeniKlaves(const CKlavesnice& klavesnice);

// The keys with the figures of the characters summed.
std::vector<CKlavesaChyb> ChybovostKlaves(const CRozlozeniKlaves& rozlozeni,
                                          const std::vector<CChybovostZnaku>& znaky);
// The keys with at least one mistake, the weakest first (the highest lower
// bound, more mistakes among equals): their indices. The sentence, the map's
// colours, the drill and the class overview all take this order.
std::vector<std::size_t> SlabeKlavesy(const std::vector<CKlavesaChyb>& klavesy);
// A key as the learner calls it: "mezerník", "Enter", a letter's capital ("Ř"),
// or another sign in quotes („,“).
std::string NazevKlavesy(const CKlavesaChyb& klavesa);
// "Nejvíc chybujete na klávesách Ř (14,3 %), Ž (9,1 %) a E (4,0 %)." for the
// first three of the weak keys (their plain rates), or what stands in its
// place; znaky, the characters' figures, tell mistakes on characters that have
// no key on the picture.
std::string VetaOSlabychKlavesach(const std::vector<CKlavesaChyb>& klavesy,
                                  const std::vector<CChybovostZnaku>& znaky = {});
