// SPDX-License-Identifier: GPL-3.0-or-later
// The teacher's overview of a class folder: one row per profile, read from the
// profile and its history without writing anything, and the class's medians.
// Everything here runs in the lesson folder les/, as the program does: the
// profiles are "../*.usr", their histories "../*.his".
#pragma once

#include "pokrok/SlabaMista.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

// How a pupil gets on through the course.
enum class StavZaka {
    BezCviceni, // no exercise in the history yet
    Postupuje,  // a new lesson passed within the last 14 days, or started within them
    Stagnuje,   // no new lesson passed for 14 days
};

// Days without a newly passed lesson after which a pupil stagnates.
inline constexpr int DnuStagnace = 14;
// Exercises that make the trend.
inline constexpr std::size_t CviceniTrendu = 5;
// The weakest keys a row names.
inline constexpr std::size_t NejslabsichKlaves = 3;

// One exercise of the trend: net keystrokes per minute and the error percentage.
struct CTrendCviceni {
    std::int64_t CisteUhozy = 0;
    double Chybovost = 0;
    bool operator==(const CTrendCviceni&) const = default;
};

struct CZakTridy {
    std::string Soubor; // the profile's file name: Jana.usr (Windows-1250)
    std::string Jmeno;  // the pupil's name: Jana
    // The file's name as the system has it, when Windows-1250 cannot hold it
    // (Soubor and Jmeno then stand in with DEL for what they cannot hold).
    std::string JmenoSystemu;
    // The current lesson's number from the profile; none when it cannot be read.
    std::optional<std::int32_t> Lekce;
    std::int32_t Splnene = 0;               // different lessons passed
    std::int64_t Sekundy = 0;               // practised in all
    std::int64_t Sekundy7 = 0;              // practised on the last 7 days, today included
    std::optional<std::int64_t> Naposledy;  // the end of the last exercise
    std::int32_t PosunNaposledy = 0;        // its local time's offset in minutes
    std::vector<CTrendCviceni> Trend;       // the last CviceniTrendu exercises, oldest first
    std::optional<std::int64_t> OpisUhozy;  // the best graded timed test: its net keystrokes
    std::optional<std::int32_t> OpisZnamka; // and grade (0 not passed)
    // The weakest keys as the learner calls them (Windows-1250), the weakest first.
    std::vector<std::string> SlabeKlavesy;
    StavZaka Stav = StavZaka::BezCviceni;
    std::string Varovani; // what could not be read (Windows-1250); empty when all was
    bool operator==(const CZakTridy&) const = default;
};

// A timed test's grade as a rank, the better the higher: a fail (0) below every grade.
inline int PoradiZnamky(std::int32_t znamka) {
    return znamka ? 4 - znamka : 0;
}

// Reads the profile "../" + soubor and its history. Never writes, never shows a
// message: what cannot be read becomes the row's warning. ted: the moment the
// last 7 and 14 days count back from. klavesy: the course's keyboard, on whose
// keys the weakest are reckoned.
CZakTridy PrectiZaka(const std::string& soubor, std::time_t ted, const CRozlozeniKlaves& klavesy);

// The row of a profile whose name (as the system has it) Windows-1250 cannot
// hold: the program cannot open its files, so the row holds its name and a warning.
CZakTridy ZakMimoKodovani(const std::string& systemove);
// The pupil's name in UTF-8, as the file system has it.
std::string JmenoZakaUtf8(const CZakTridy& zak);

// The medians of the class, of the pupils that have the figure.
struct CMedianTridy {
    std::optional<double> Lekce, Splnene, Minuty, Minuty7, Uhozy, Chybovost, OpisUhozy;
    bool operator==(const CMedianTridy&) const = default;
};
CMedianTridy MedianTridy(const std::vector<CZakTridy>& zaci);

// Whether the class folder ("..") can be listed at all.
bool TridaCitelna();

// "2026-12-12 14:30" in the exercise's local time.
std::string DatumCviceni(std::int64_t cas, std::int32_t posun);

// The keys' names in one text: "Ř Ž mezerník".
std::string Klavesy(const std::vector<std::string>& nazvy);
