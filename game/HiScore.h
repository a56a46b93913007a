// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the ten best games, kept in "../hiscore.hra": ten lines
// "score name", place 1 first, Windows-1250 with CR LF.
#pragma once

#include "platform/Soubory.h"
#include "platform/Zamek.h"
#include "platform/Zprava.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

inline constexpr const char* SouborHiScore = "../hiscore.hra";
// The copy of a table that could be read only in part, made before it is replaced.
inline constexpr const char* ZalohaHiScore = "../hiscore.hra.bak";
// Games of several learners share the table: each records its result under this lock.
inline constexpr const char* ZamekHiScore = "../hiscore.hra.lock";
inline constexpr int PocetMist = 10;

struct CMisto {
    std::int32_t Skore;
    char Jmeno[1000]; // one word, at most 999 bytes
};

class CHiScore {
public:
    // All places empty: score 0, "Anonym".
    CHiScore();

    void Vynuluj();
    // Empties the table, then reads it from the file, line by line: each line
    // holds entries "score name" separated by blanks. A line that holds anything
    // else (a comment, a decimal or a score beyond 32 bits, a score without a
    // name) is passed over from there, and the lines after it are still read.
    // False when the file did not open.
    bool Nacti();
    // Walks the places from 10 up to 1; at each one whose score is below skore,
    // moves its entry one place down and puts the new one there.
    void Zarad(std::int32_t skore, const char* jmeno);
    // Nacti that tells a missing file from one that cannot be read.
    Otevreni NactiZeSouboru();
    // Whether the last reading took the whole file: no line passed over, no
    // name cut to fit.
    bool PrectenaCela() const { return Cela; }
    // Whether the places read are in order, the best first.
    bool Serazena() const;
    // The record of a lost game, under the table's lock: read the table (or
    // start it afresh with the player in place 1 when there is none), enter the
    // score and write it back. A table read only in part, or out of order (as
    // a hand may leave it; it is put in order, so that entering the score loses
    // no place), is first kept as hiscore.hra.bak, with a warning. A table that
    // cannot be read, or whose lock cannot be had (another game keeps it for
    // longer than CekaniNaZamek, or the lock file serves no lock), is reported
    // and left as it is; the score is still entered in the places shown, and
    // kept in this process to be entered with the next game's. Messages come
    // once the lock is let go.
    bool ZapisVysledek(std::int32_t skore, const char* jmenoProfilu);

    CMisto Mista[PocetMist]; // Mista[0] is place 1

private:
    using Zpravy = std::vector<std::pair<std::string, Ikona>>;
    bool ZapisPodZamkem(const std::vector<std::pair<std::int32_t, std::string>>& vysledky,
                        Zpravy& zpravy);
    bool Zapis() const;
    std::string Obsah; // the file as last read, for its copy
    bool Cela = true;
};

// The player's name from the profile's file name: everything before its first ".".
std::string JmenoHrace(const char* jmenoProfilu);
