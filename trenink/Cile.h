// SPDX-License-Identifier: GPL-3.0-or-later
// The targets of the adaptive training: the speed and the accuracy each key
// must reach before the next key unlocks. A class folder may set its own in a
// small text file beside the profiles, "trenink.txt":
//
//     # Cíle adaptivního tréninku této třídy
//     rychlost = 120
//     přesnost = 95 %
//
// One setting a line, the name, "=" and a number (a decimal comma or point);
// "presnost" may be written without the háček, and the percent sign may follow
// the accuracy. Lines starting with "#" or ";" and blank lines say nothing.
// UTF-8 or Windows-1250, CR LF or LF.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct CCileTreninku {
    double Rychlost = 150; // Czech keystrokes per minute
    double Presnost = 97;  // per cent of the keys hit right, as a lower confidence bound
    bool operator==(const CCileTreninku&) const = default;
};

// What a target may be: a value beyond is held at the limit. The accuracy stays
// below what a bound from the last keys typed can reach.
inline constexpr double NejnizsiRychlost = 30;
inline constexpr double NejvyssiRychlost = 1000;
inline constexpr double NejnizsiPresnost = 50;
inline constexpr double NejvyssiPresnost = 99;

// The file beside the profiles, as the program names it from les/.
inline constexpr const char* kSouborCilu = "../trenink.txt";
// What the reader takes of it at most.
inline constexpr std::size_t NejvetsiSouborCilu = 64 << 10;

struct CNastaveniCilu {
    CCileTreninku Cile;        // the defaults where the file says nothing
    std::size_t Vynechano = 0; // lines that could not be read
    std::size_t Omezeno = 0;   // values held at a limit
    bool Useknuto = false;     // only the first NejvetsiSouborCilu bytes were read
    // One warning for the file (Windows-1250), empty when all of it was read.
    std::string Varovani;
};

// Reads the file's bytes (the later of two lines of one setting holds).
CNastaveniCilu RozeberCile(std::string_view obsah);
// Reads the file (a Windows-1250 path). A missing file gives the defaults
// without a warning.
CNastaveniCilu NactiCile(const char* cesta = kSouborCilu);
