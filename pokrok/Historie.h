// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's history: one record per exercise in "<name>.his" beside the
// profile. UTF-8 text, CR LF line ends, fields separated by tabs, the first line
// a header naming them, so that it opens in a spreadsheet. The file only grows:
// each record is appended with one write and an fsync, and nothing is ever
// rewritten in place. A reader maps the fields by the header's names (unknown
// ones are ignored, missing ones left empty), ignores a last line cut short by a
// crash, and skips a line it cannot read with one warning for the whole file.
#pragma once

#include "lesson/Hodnoceni.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class DruhCviceni { Lekce, Procviceni, Opis };

// A character asked for in the exercise: how often (positions typed) and how
// often something else was typed there. Kod is the Unicode code point.
struct CZnakCviceni {
    std::uint32_t Kod = 0;
    std::int32_t Zadano = 0;
    std::int32_t Chybne = 0;
    bool operator==(const CZnakCviceni&) const = default;
};

// A mistyped character: what was asked for, what was typed instead, how often.
struct CZamenaZnaku {
    std::uint32_t Zadano = 0;
    std::uint32_t Napsano = 0;
    std::int32_t Pocet = 0;
    bool operator==(const CZamenaZnaku&) const = default;
};

struct CZaznamCviceni {
    std::int64_t Cas = 0;                  // when it ended: seconds since 1970-01-01 00:00 UTC
    std::int32_t Posun = 0;                // the local time's offset from UTC then, in minutes
    std::string Soubor;                    // the lesson's file name as the lesson had it, in UTF-8
    std::int32_t Cislo = 0;                // the lesson's number
    std::optional<DruhCviceni> Druh;       // none: a kind this version does not know
    std::int64_t Zadani = 0;               // the assignment's characters, without CR
    std::int64_t Napsano = 0;              // characters typed, without CR
    std::int64_t Chyby = 0;                // errors counted by the check
    std::int64_t Sekundy = 0;              // the evaluation's time
    double ZnakuZaMinutu = 0;              // the evaluation's speed
    double Chybovost = 0;                  // the error percentage
    std::int64_t Uhozy = 0;                // Czech keystrokes of the typed text
    std::int64_t CisteUhozy = 0;           // net keystrokes per minute
    std::optional<VerdiktCviceni> Verdikt; // none: a verdict this version does not know
    std::vector<CZnakCviceni> Znaky;       // by code point
    std::vector<CZamenaZnaku> Zameny;      // by asked, then typed
    std::optional<std::int32_t> Znamka;    // a timed test's grade: 1 to 3, 0 not passed

    // The local day of the exercise: days since 1970-01-01.
    std::int32_t Den() const;
    bool operator==(const CZaznamCviceni&) const = default;
};

// The header line and a record's line, each with its CR LF.
std::string HlavickaHistorie();
std::string RadekZaznamu(const CZaznamCviceni& zaznam);
// "2026-12-12T22:30:05+01:00".
std::string DatumZaznamu(std::int64_t cas, std::int32_t posun);

// The history that belongs to a profile: "../" + its name with ".usr" replaced
// by ".his". Empty when the name is not a profile's.
std::string CestaHistorie(std::string_view jmenoProfilu);

// Appends the record to the file (a Windows-1250 path), with the header first
// when the file has none, and on a line of its own even when the file's last
// line was cut short. False when it could not be written.
bool PripojZaznam(const char* cesta, const CZaznamCviceni& zaznam);

// What a reader takes of a history at most: far beyond years of daily practice.
inline constexpr std::size_t NejvetsiHistorie = std::size_t{64} << 20;

struct CHistorie {
    std::vector<CZaznamCviceni> Zaznamy; // in the file's order
    std::size_t Vynechano = 0;           // lines that could not be read
    bool Useknuta = false;               // only the first NejvetsiHistorie bytes were read
    // One warning for the file (Windows-1250), empty when all of it was read.
    std::string Varovani;
};

// Reads the history file (a Windows-1250 path). A missing file is an empty
// history without a warning.
CHistorie NactiHistorii(const char* cesta, std::size_t nejvice = NejvetsiHistorie);
// Reads the records of the file's bytes; Vynechano counts what could not be read.
void RozeberHistorii(std::string_view obsah, CHistorie& historie);
