// SPDX-License-Identifier: GPL-3.0-or-later
// One level of the letter game: a row of random letters, the time allowed for
// each, the points for each right one, the letter in play and its time left.
// The game window reads and writes the members directly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class CUroven {
public:
    // A level built with count n (at least 5) has n + 1 letters.
    explicit CUroven(std::int32_t n);

    // Draws new letters for the whole level; position and time left stay.
    void Generuj();
    // The letter at Pozice as a one-letter string; empty if Pozice is out of range.
    std::string AktualniZnak() const;

    float CasZnaku;   // ms allowed for each letter
    float ZbytekCasu; // ms left for the letter in play
    std::int32_t Pocet;
    std::int32_t Pozice;
    std::int32_t Body;             // points for each right letter
    std::unique_ptr<char[]> Znaky; // Pocet letters, no terminator
};
