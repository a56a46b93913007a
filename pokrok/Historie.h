// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's history: one record per exercise in "<name>.his" beside the
// profile. UTF-8 text, CR LF line ends, fields separated by tabs, the first line
// a header naming them, so that it opens in a spreadsheet. The file only grows:
// each record is appended with one write and an fsync, and nothing is ever
// rewritten in place. A reader maps the fields by the header's names (unknown
// ones are ignored, missing ones left empty), ignores a last line cut short by a
// crash, and skips a line it cannot read with one warning for the whole file.
// A file that reaches NejvetsiCastHistorie is moved aside as an older part,
// "<name>.1.his", "<name>.2.his", ..., and a new "<name>.his" goes on.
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

// What a reader takes of a history at most, its parts together: far beyond
// years of daily practice.
inline constexpr std::size_t NejvetsiHistorie = std::size_t{64} << 20;
// How large one part of a history grows: two of them are read whole.
inline constexpr std::size_t NejvetsiCastHistorie = NejvetsiHistorie / 2;
// How far back from its end an append looks for the header its record falls
// under; beyond it, the header is written again.
inline constexpr std::size_t HledaniHlavicky = std::size_t{1} << 20;

enum class StavZapisu {
    Zapsano,
    Zamceno,    // another copy of the program held the file for longer than CekaniNaZamek
    NeniSoubor, // a symbolic link, a folder, a FIFO or a device stands in its place
    Chyba,      // it could not be made, moved aside or written
};
struct CZapisHistorie {
    StavZapisu Stav = StavZapisu::Chyba;
    // The file's last line had been cut short (a crash while writing it): it is
    // fenced off now, and readers pass over it without a word.
    bool Oploceno = false;
    // Records that are not in the file yet, this one among them: the next
    // append to the file writes them first.
    std::size_t Odlozene = 0;
};

// Appends the record to the file (a Windows-1250 path), with the header first
// when the last bytes of the file hold none, and on a line of its own even when
// the file's last line was cut short. Waits for another copy's lock at most
// CekaniNaZamek. A record that cannot be written is kept, in this process, and
// written before the next one to the same file. A file that would grow beyond
// nejvetsiCast is first moved aside as the history's newest older part. False
// when the record was not written; vysledek says why.
bool PripojZaznam(const char* cesta, const CZaznamCviceni& zaznam,
                  CZapisHistorie* vysledek = nullptr,
                  std::size_t nejvetsiCast = NejvetsiCastHistorie);
// The name of the history's older part number n: "../Jana.3.his" for "../Jana.his".
std::string CastHistorie(std::string_view cesta, int n);

struct CHistorie {
    std::vector<CZaznamCviceni> Zaznamy; // the oldest first, as the files hold them
    std::size_t Vynechano = 0;           // lines that could not be read
    bool Useknuta = false; // not all of it was read: it is larger than the reader's limit
    // One warning for the file (Windows-1250), empty when all of it was read.
    std::string Varovani;
};

// Reads the history (a Windows-1250 path): its newest part whole, up to
// nejvice bytes, and before it the older parts that still fit, the newest
// first. The files are read block by block, never held whole. A missing file
// is an empty history without a warning; a symbolic link is not followed.
CHistorie NactiHistorii(const char* cesta, std::size_t nejvice = NejvetsiHistorie);
// Reads the records of the file's bytes; Vynechano counts what could not be read.
// Lines end in CR LF, LF or CR alone.
void RozeberHistorii(std::string_view obsah, CHistorie& historie);
