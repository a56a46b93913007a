// SPDX-License-Identifier: GPL-3.0-or-later
// The adaptive training: how surely the learner types each key, from the
// history; which keys are unlocked; and the next exercise, made of unlocked keys
// and aimed at the least sure one.
//
// A key is a character, so a capital and a letter with a dead key are keys of
// their own. Its speed is its typical time (the median of its times in the
// last exercises that hold at least NejmeneMereni of them) turned into Czech
// keystrokes per minute: a character of three keystrokes (Shift, the dead key,
// the letter) may take three times as long as one of one. Its accuracy is the
// lower bound of Wilson's 90 % interval of its hit rate in the last exercises
// that asked for it at least OknoPresnosti times. Its confidence is the lower
// of speed / target speed and accuracy / target accuracy; at 1 or more it is
// sure. The keys unlock one by one in PoradiKlaves(): the next one only when
// every unlocked key is sure.
#pragma once

#include "app/Klavesnice.h"
#include "pokrok/Historie.h"
#include "trenink/CasyZnaku.h"
#include "trenink/Cile.h"
#include "trenink/Slova.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The keys in the order they unlock (Windows-1250): a s d f j k l ů and the
// space first; then the small letters by their frequency in Czech text, ď ť ň ó
// among them; the capitals likewise; the digits; the punctuation last.
std::string_view PoradiKlaves();
inline constexpr std::size_t PocatecnichKlaves = 9;

// The times and the counts a key's figures come from: the last exercises that
// hold at least this many of them (whole exercises).
inline constexpr std::int64_t OknoRychlosti = 50;
inline constexpr std::int64_t OknoPresnosti = 400;

// A character's speed: its keystrokes per minute when it takes ms to type.
double UhozyZaMinutu(int uhozu, double ms);
// The lower bound of Wilson's 90 % interval of a rate of spravne of pokusy
// (0 for no trials): the rate the learner reaches with 95 % certainty.
double DolniMezWilson(double spravne, double pokusy);

struct CStavKlavesy {
    unsigned char Znak = 0;
    int Uhozu = 1;           // its Czech keystrokes
    std::int64_t Zadano = 0; // asked for, in the exercises of its accuracy
    std::int64_t Chybne = 0; // of them mistyped
    std::int64_t Mereno = 0; // times measured, in the exercises of its speed
    double Cas = 0;          // its typical time, ms; 0 when none was measured
    double Rychlost = 0;     // keystrokes per minute; 0 when none was measured
    double Presnost = 0;     // per cent hit, the lower bound; 0 when never asked for
    double Duvera = 0;       // the lower of the two against the targets
    bool Jista() const { return Duvera >= 1; }
};

class CTrenink {
public:
    explicit CTrenink(const CKlavesnice& klavesnice, const CCileTreninku& cile = {});

    // An exercise of the history, oldest first: its characters' counts and
    // times (either may be empty: a record from before the times were kept).
    // Keys unlock after it while every unlocked key is sure.
    void Pridej(const std::vector<CZnakCviceni>& znaky, const std::vector<CCasZnaku>& casy);

    const CCileTreninku& Cile() const { return CileTreninku; }
    // Every key, in PoradiKlaves()'s order; the first Odemceno() are unlocked.
    const std::vector<CStavKlavesy>& Klavesy() const { return Stav; }
    std::size_t Odemceno() const { return Odemcenych; }
    bool Odemcena(unsigned char znak) const;
    // The least sure unlocked key (the first among equals): its index.
    std::size_t Fokus() const;
    // The key that unlocks next; none when all are unlocked.
    const CStavKlavesy* Dalsi() const;
    // The keys the last exercise added unlocked, in order.
    const std::string& NoveOdemcene() const { return Nove; }
    // The learner's speed: the median of the unlocked keys' speeds; 0 before any.
    double RychlostZaka() const;

private:
    // A key's last exercises: pairs of (count, figure), and the sums of both.
    struct COkno {
        std::deque<std::pair<std::int32_t, std::int32_t>> Polozky;
        std::int64_t Pocet = 0, Soucet = 0;
        void Pridej(std::int32_t pocet, std::int32_t hodnota, std::int64_t meze);
    };
    void Spocitej(std::size_t klavesa);

    CCileTreninku CileTreninku;
    std::vector<CStavKlavesy> Stav;
    std::vector<COkno> Presnost, Rychlost;
    std::array<std::int16_t, 256> IndexZnaku; // -1: no key of the training
    // The same by code point: every key of the training lies below U+0180.
    std::array<std::int16_t, 0x180> IndexKodu;
    std::size_t Odemcenych = PocatecnichKlaves;
    std::string Nove;
    std::vector<std::size_t> Dotcene; // the keys an exercise being added holds
    std::vector<bool> Dotcena;
};

// A minute's typing at the learner's speed, within these bounds (keystrokes).
inline constexpr std::int64_t NejkratsiTrenink = 80;
inline constexpr std::int64_t NejdelsiTrenink = 600;
inline constexpr std::int64_t VychoziTrenink = 100; // before any speed is known

// The next exercise.
struct CCviceniTreninku {
    std::string Zadani;      // Windows-1250, words separated by blanks
    unsigned char Fokus = 0; // the key it aims at
    std::string Odemcene;    // the keys it may use, in their order
    unsigned char Dalsi = 0; // the key that unlocks next; 0 when none
    std::int64_t Uhozu = 0;  // the length it was made for, in keystrokes
};

// An exercise of a minute at the learner's speed: words of the unlocked keys,
// the focus in at least a third of them. The same seed gives the same text.
CCviceniTreninku SestavTrenink(const CTrenink& trenink, const CSlovnik& slovnik,
                               std::uint64_t seme);
