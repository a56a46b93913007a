// SPDX-License-Identifier: GPL-3.0-or-later
// The current lesson: its texts and limits as the lesson file gives them, the
// name it was loaded by, and the run state of the exercise on it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

// The message of a lesson file that cannot be opened for reading.
inline constexpr const char* ChybaOtevreniLekce = "Chyba pri otvirani souboru s lekci";

// The largest lesson file: far beyond any lesson.
inline constexpr std::size_t NejvetsiLekce = 1 << 20;
// The longest paragraph of an assignment (characters between two line breaks)
// that the main window shows at once and types into without delay.
inline constexpr std::size_t NejdelsiOdstavecZadani = 20000;

// How reading a lesson file ended.
enum class Nacteni {
    Nacteno,
    Chybi,          // no such file, or a folder in its place
    NelzeOtevrit,   // there but unreadable, or a name beyond Soubor
    PrilisVelky,    // beyond NejvetsiLekce
    SpatnyFormat,   // a section marker missing
    DlouhyOdstavec, // an assignment paragraph beyond NejdelsiOdstavecZadani
};

// What a profile's lesson line has loaded.
enum class LekceRadku {
    Vlastni,     // its own lesson: its file, or for a Windows path missing here its file name
    Nahradni,    // another in its place: lesson 0 for a missing file, or the file name of a
                 // Windows path that is there but does not open
    ChybiSoubor, // none: the line's file is missing
    Zadna,       // none: the line's file is there but is no lesson
};

// The first number in the file name of a lesson path (its folders left out),
// as "lekce12.les" gives 12; none when the name has no number.
std::optional<std::int32_t> CisloVeJmene(std::string_view cesta);

// A copy of the text, as a lesson holds its texts.
std::unique_ptr<char[]> Kopie(std::string_view text);

class CLekce {
public:
    CLekce();
    ~CLekce();
    CLekce(const CLekce&) = delete;
    CLekce& operator=(const CLekce&) = delete;
    CLekce& operator=(CLekce&&) = default;

    // Loads the lesson file (a name in the current directory or a path, Windows-1250).
    // A missing file falls back to lesson 0. True when a lesson has been loaded.
    // A file in UTF-8 (with a byte-order mark, or valid UTF-8 with a character of
    // several bytes) is read as UTF-8, every other file as Windows-1250.
    bool NactiLekci(const char* jmeno);
    // Loads the lesson file as NactiLekci does, but shows no message and takes
    // no lesson in its place: on anything but Nacteno nothing changes.
    Nacteni NactiBezZprav(const char* jmeno);
    // Loads the lesson named on a profile's lesson line. A Windows path there
    // (C:\Kurz\les\lekce7.les, ..\les\lekce7.les) that does not open as it
    // stands is looked for by its file name in the current folder first.
    LekceRadku NactiLekciProfilu(const char* jmeno);
    // Loads the lesson with the next number.
    bool Dalsi();
    // Soubor becomes the file name of lesson n: lekce<n>.les.
    void JmenoSouboru(std::int32_t n);
    // Cislo becomes the first number in the file name of Soubor (its folders
    // left out); a name without one leaves Cislo as it is.
    void CisloZeJmena();
    // Back to no lesson at all, as constructed: no texts, the limits of a new
    // lesson, Soubor the name of lesson 0.
    void Vyprazdni();

    std::unique_ptr<char[]> Zadani;    // the assignment; null before the first load
    std::unique_ptr<char[]> Instrukce; // the instructions; null before the first load
    std::int32_t Cislo = 0;
    char Soubor[1000] = {};
    std::int32_t Cas = -10; // seconds; -10 for no limit
    std::int32_t Citac = 0;
    std::int32_t Chybovost = 100;
    bool Probiha = false;
    // The assignment is a drill of the learner's weak keys, made on top of the
    // lesson named by Soubor; loading a lesson file ends it.
    bool Procviceni = false;
    // A timed copy test's minutes, from the section [OPIS] behind [KONEC]; 0 for
    // an ordinary lesson. A test runs that long (Cas), stops at no error limit
    // (Chybovost 100) and has its assignment repeated so that it never runs out.
    std::int32_t Opis = 0;

private:
    // After a read: its message, and for a missing file lesson 0 in its place.
    bool PoNacteni(Nacteni vysledek);
};

// The longest timed copy test, in minutes.
inline constexpr std::int32_t NejdelsiOpis = 60;
// Characters per minute that a test's repeated assignment provides for: beyond
// any typist.
inline constexpr std::size_t ZnakuOpisuZaMinutu = 1200;
