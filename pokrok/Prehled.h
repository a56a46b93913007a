// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress window shows, worked out from the history: the daily median
// of the net keystrokes, the minutes practised per day, and the course's lessons
// with the learner's attempts at each.
#pragma once

#include "pokrok/Historie.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A record's lesson file by its name alone, whether the record holds a path of
// this system or a Windows one.
std::string_view JmenoLekce(std::string_view cesta);

// The median of the values (the mean of the two middle ones for an even count);
// none for no values.
std::optional<double> Median(std::vector<double> hodnoty);

// The median of the net keystrokes per minute of each day with an exercise, by
// day, with the time of the day's first and last exercise.
struct CMedianDne {
    std::int32_t Den;
    double Median;
    std::int64_t Od, Do;
};
std::vector<CMedianDne> MedianyDnu(const std::vector<CZaznamCviceni>& zaznamy);

// The minutes practised on each of the dnu days that end with the day dnes,
// the earliest first.
std::vector<double> MinutyPoDnech(const std::vector<CZaznamCviceni>& zaznamy, std::int32_t dnes,
                                  int dnu = 30);

// A lesson of the course and how the learner has done in it.
struct CLekceKurzu {
    std::int32_t Cislo = 0;
    std::string Soubor; // the file's name in the lesson folder (Windows-1250)
    std::string Nazev;  // the first line of its instructions (Windows-1250)
    int Pokusy = 0;
    std::int64_t NejlepsiCiste = 0; // the most net keystrokes per minute
    double NejmensiChybovost = 0;   // the lowest error percentage
    std::int64_t PosledniCiste = 0; // of the last attempt
    double PosledniChybovost = 0;
    bool Splnena = false; // an attempt met both limits and reached the end
};

// The lessons lekce<number>.les of the folder (Windows-1250), by number, not read.
std::vector<CLekceKurzu> SouboryLekci(const char* slozka);
// The same, each lesson read for its title. Reads
// each lesson without a message; one that cannot be read has no title.
std::vector<CLekceKurzu> SeznamLekci(const char* slozka);
// Counts the history's lesson exercises (not the drills) to their lessons,
// matched by the lesson's file name.
void PriradZaznamy(std::vector<CLekceKurzu>& lekce, const std::vector<CZaznamCviceni>& zaznamy);

// Whether an exercise's date is one a chart can show: from the year 2000 on,
// and no later than the day after dnes. A computer with a wrong clock may have
// written any other; such an exercise is read, but kept out of the charts.
bool DatumProGraf(const CZaznamCviceni& zaznam, std::int32_t dnes);

// Everything the progress window shows: the history as read, the daily medians,
// the minutes of the last 30 days up to the day dnes, and the lessons of the
// folder (Windows-1250) with the attempts at each. The medians leave out the
// exercises whose dates no chart shows, and the history's warning says so once.
struct CPokrok {
    CHistorie Historie;
    std::vector<CMedianDne> Mediany;
    std::int32_t Dnes = 0;
    std::vector<double> Minuty;
    std::vector<CLekceKurzu> Lekce;
};
CPokrok NactiPokrok(const char* cestaHistorie, const char* slozkaLekci, std::int32_t dnes);
