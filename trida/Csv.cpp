// SPDX-License-Identifier: GPL-3.0-or-later
#include "trida/Csv.h"

#include "app/Klavesnice.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"
#include "trida/Export.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace {

// The header (Windows-1250 in the source, UTF-8 in the file).
const char* const kHlavicka[] = {"Jméno",
                                 "Lekce",
                                 "Splněné lekce",
                                 "Minuty celkem",
                                 "Minuty za 7 dní",
                                 "Naposledy",
                                 "Úhozy na začátku trendu",
                                 "Úhozy naposledy",
                                 "Chyby % na začátku trendu",
                                 "Chyby % naposledy",
                                 "Nejlepší opis (úhozy)",
                                 "Známka z opisu",
                                 "Nejslabší klávesy",
                                 "Stagnuje",
                                 "Upozornění"};

// A number with at most two decimals and a decimal comma; 12, 12,5, 1,25.
std::string Cislo(double cislo) {
    char text[64];
    // Rounds to hundredths first, then prints in fixed notation with exactly two decimals, so 12.5
    // becomes "12.50" and 1.254 becomes "1.25".
    const auto [konec, chyba] = std::to_chars(
        text, text + sizeof text, std::round(cislo * 100) / 100, std::chars_format::fixed, 2);
    // When to_chars fails because the value needs more than the 64 characters, the end pointer
    // falls back to the start and the field is empty rather than partial.
    std::string s(text, chyba == std::errc() ? konec : text);
    // Trailing zeros go first, then the point itself, and only while a point remains. So "12.50"
    // becomes "12.5" and "12.00" becomes "12", while "120.00" stops at "120" and keeps the integer
    // zero.
    while (s.find('.') != std::string::npos && (s.back() == '0' || s.back() == '.'))
        s.pop_back();
    // Only the first point is replaced; fixed notation produces at most one.
    if (const auto tecka = s.find('.'); tecka != std::string::npos)
        s[tecka] = ',';
    return s;
}

// A figure no pupil had gives an empty field, not a zero.
std::string Volitelne(const std::optional<double>& cislo) {
    return cislo ? Cislo(*cislo) : std::string();
}

// A field as the file holds it: quoted when it has to be. A text that a
// spreadsheet would take for a formula gets an apostrophe in front.
std::string Pole(std::string text) {
    // A field that starts with '=', '+', '-', '@', a tab or a CR is prefixed. This includes any
    // negative number printed by Cislo, so "-3" is written as "'-3".
    if (!text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos)
        text.insert(0, 1, '\'');
    // Only the separator ';', a quote or a line break forces quoting. A comma, the decimal
    // separator here, does not.
    if (text.find_first_of(";\"\r\n") == std::string::npos)
        return text;
    std::string pole = "\"";
    for (char c : text) {
        // A quote inside the field is written twice: a"b becomes "a""b".
        if (c == '"')
            pole += '"'; // doubled
        pole += c;
    }
    return pole + "\"";
}

// Fills the "Stagnuje" column.
std::string Stav(StavZaka stav) {
    switch (stav) {
    case StavZaka::Stagnuje:
        return "ano";
    case StavZaka::Postupuje:
        return "ne";
    case StavZaka::BezCviceni:
        break;
    }
    // Unlike the two ASCII answers above, this text holds a Windows-1250 letter in the source, so
    // it is converted to UTF-8.
    return Cp1250NaUtf8SNahradou("bez cvičení");
}

// Each field is escaped by Pole, fields are joined by ';', and every row, the last included, ends
// with CR LF.
void PridejRadek(std::string& csv, const std::vector<std::string>& pole) {
    for (std::size_t i = 0; i < pole.size(); ++i) {
        if (i)
            csv += ';';
        csv += Pole(pole[i]);
    }
    csv += "\r\n";
}

std::string Utf8(const std::string& cp1250) {
    return Cp1250NaUtf8SNahradou(cp1250);
}

} // namespace

// Builds the whole file in memory: the byte-order mark, the header, one row per pupil in the order
// given, then the median row. Each of these rows has the 15 fields of kHlavicka, in its order.
std::string CsvTridy(const std::vector<CZakTridy>& zaci, const CMedianTridy& median) {
    std::string csv = "\xEF\xBB\xBF";
    std::vector<std::string> hlavicka;
    for (const char* nazev : kHlavicka)
        hlavicka.push_back(Utf8(nazev));
    PridejRadek(csv, hlavicka);
    for (const CZakTridy& z : zaci) {
        // Without a trend, all four trend columns stay empty. With one, front is the oldest and
        // back the latest of the kept exercises.
        const bool trend = !z.Trend.empty();
        // Minutes are whole: 150 seconds give 2.5, which std::round rounds up to 3. A timed test
        // graded 0 reads "nevyhověl", and no graded test leaves the field empty.
        PridejRadek(
            csv, {JmenoZakaUtf8(z), z.Lekce ? std::to_string(*z.Lekce) : std::string(),
                  std::to_string(z.Splnene), Cislo(std::round(static_cast<double>(z.Sekundy) / 60)),
                  Cislo(std::round(static_cast<double>(z.Sekundy7) / 60)),
                  z.Naposledy ? DatumCviceni(*z.Naposledy, z.PosunNaposledy) : std::string(),
                  trend ? std::to_string(z.Trend.front().CisteUhozy) : std::string(),
                  trend ? std::to_string(z.Trend.back().CisteUhozy) : std::string(),
                  trend ? Cislo(z.Trend.front().Chybovost) : std::string(),
                  trend ? Cislo(z.Trend.back().Chybovost) : std::string(),
                  z.OpisUhozy ? std::to_string(*z.OpisUhozy) : std::string(),
                  z.OpisZnamka ? (*z.OpisZnamka ? std::to_string(*z.OpisZnamka) : Utf8("nevyhověl"))
                               : std::string(),
                  Utf8(Klavesy(z.SlabeKlavesy)), Stav(z.Stav), Utf8(z.Varovani)});
    }
    // Columns with no class figure are left empty so the row keeps 15 fields. The keystroke and
    // error medians sit under the "naposledy" columns, because MedianTridy takes each pupil's
    // latest trend exercise.
    PridejRadek(csv, {Utf8("Medián třídy"), Volitelne(median.Lekce), Volitelne(median.Splnene),
                      Volitelne(median.Minuty), Volitelne(median.Minuty7), "", "",
                      Volitelne(median.Uhozy), "", Volitelne(median.Chybovost),
                      Volitelne(median.OpisUhozy), "", "", "", ""});
    return csv;
}

int ExportTridy(const std::string& kurz, const std::string& soubor, std::string& chyba) {
    namespace fs = std::filesystem;
    std::error_code e;
    // The file is looked at before entering the class's lesson folder.
    CExport vystup;
    // "-" skips the check, so vystup stays default; it is only used below for a file.
    if (soubor != "-" && !PripravExport(soubor, kurz, "Přehled", vystup, chyba))
        return 1;
    // The working directory changes here for the rest of the process. The profiles' "../" paths
    // and TridaCitelna rely on it.
    fs::current_path(fs::path(kurz) / "les", e);
    if (e || !TridaCitelna()) {
        chyba = "Složku třídy nelze přečíst: " + Utf8NaCp1250SNahradou(kurz);
        return 2;
    }
    // One moment serves every pupil, so all rows count their 7 and 14 days from the same instant.
    const std::time_t ted = std::time(nullptr);
    const CRozlozeniKlaves klavesy = RozlozeniKlaves(CKlavesnice());
    std::vector<CZakTridy> zaci;
    std::vector<std::string> mimoKodovani;
    // Names that Windows-1250 cannot hold are gathered separately and appended after the readable
    // profiles, as rows with only a name and a warning.
    for (const std::string& profil : SeznamProfilu(&mimoKodovani))
        zaci.push_back(PrectiZaka(profil, ted, klavesy));
    for (const std::string& profil : mimoKodovani)
        zaci.push_back(ZakMimoKodovani(profil));
    // Rows from ZakMimoKodovani have neither a lesson nor a last exercise, so MedianTridy leaves
    // them out.
    const std::string csv = CsvTridy(zaci, MedianTridy(zaci));
    if (soubor == "-") {
        // A short write or a failed flush gives status 1.
        if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout)) {
            chyba = "Přehled třídy nelze vypsat.";
            return 1;
        }
        return 0;
    }
    return DokonciExport(vystup, csv, chyba) ? 0 : 1;
}
