// SPDX-License-Identifier: GPL-3.0-or-later
// How long the learner takes for each character: measured keystroke by
// keystroke while an exercise runs, summed up per character at its end, and
// kept in the history record as a compact column of text.
#pragma once

#include "app/Klavesnice.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A character's times in one exercise. The time of a character runs from the
// keystroke before it to its own last keystroke; a letter typed with a dead key
// has two steps, the dead key and then the letter, and the time of each.
struct CCasZnaku {
    std::uint32_t Kod = 0;   // the Unicode code point
    std::int32_t Pocet = 0;  // how many times were measured
    std::int32_t Median = 0; // their median, in milliseconds
    std::int32_t Kroky[2]{}; // a dead-key letter's median of each step; 0 0 for others
    bool operator==(const CCasZnaku&) const = default;
};

// A longer time is held at this (milliseconds): a pause, not a keystroke.
inline constexpr std::int32_t NejdelsiCas = 65535;
// The characters a column holds at most: far beyond any code page.
inline constexpr std::size_t NejvicZnakuCasu = 1024;

// The column: "kod:pocet:median" for each character, "kod:pocet:median:krok:krok"
// for one typed with a dead key, separated by blanks, in the order given;
// "97:12:180 271:3:610:320:290" (a, ď). Never more than NejvicZnakuCasu of them.
std::string ZapisCasy(const std::vector<CCasZnaku>& casy);
// Reads the column into casy, by code point. An entry it cannot read (a number
// out of range, a second entry of the same character, anything beyond
// NejvicZnakuCasu entries) is left out and the rest is read. False when
// anything was left out.
bool CtiCasy(std::string_view text, std::vector<CCasZnaku>& casy);

// The times of an exercise, fed keystroke by keystroke. Each keystroke costs the
// same however long the text: a count in one of a fixed set of time slots of its
// character, so that the medians come out to within about 1.5 %.
class CMereniCasu {
public:
    // The keyboard tells which characters take two steps.
    explicit CMereniCasu(const CKlavesnice& klavesnice);

    // A new exercise: nothing measured.
    void Zacni();
    // A keystroke typing the character the assignment asks for: krok 0 is its
    // key (a dead-key letter's dead key), krok 1 a dead-key letter's letter.
    // ms: the time since the previous keystroke of the exercise, below 0 for
    // its first keystroke. spravne: the key was the one asked for. A character
    // counts when all its keystrokes were right and timed; a dead-key letter
    // whose dead key the typed box did not see (krok 1 alone) counts whole,
    // without the steps.
    void Uhoz(unsigned char znak, int krok, std::int64_t ms, bool spravne);
    // What the record keeps: the characters measured, by code point.
    std::vector<CCasZnaku> Casy() const;

private:
    static constexpr int kPrihradek = 384;
    // The count of times in each slot: a millisecond each below 64 ms, then
    // 32 slots to each doubling, up to NejdelsiCas.
    struct CHistogram {
        std::array<std::uint32_t, kPrihradek> Pocty{};
        std::uint32_t Celkem = 0;
        void Pridej(std::int64_t ms);
        std::int32_t Median() const;
    };
    struct CZnak {
        unsigned char Znak = 0;
        CHistogram Cely, Kroky[2];
    };
    CZnak& Znak(unsigned char znak);

    std::array<bool, 256> DvaKroky{};
    std::array<std::int16_t, 256> Misto; // an index into Znaky, -1 for none
    std::vector<CZnak> Znaky;
    // The last keystroke, when it was the dead key of a letter: the letter, and
    // whether the dead key was right and timed.
    int Mrtva = -1;
    bool MrtvaSpravne = false;
    std::int64_t CasMrtve = 0;
};
