// The table of the ten best games, kept in "../hiscore.hra": ten lines
// "score name", place 1 first, Windows-1250 with CR LF.
#pragma once

#include "platform/Soubory.h"

#include <cstdint>
#include <string>

inline constexpr const char* SouborHiScore = "../hiscore.hra";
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
    // Empties the table, then reads it from the file. False when the file did
    // not open; a place whose score cannot be read stays empty, as do all after it.
    bool Nacti();
    // Walks the places from 10 up to 1; at each one whose score is below skore,
    // moves its entry one place down and puts the new one there.
    void Zarad(std::int32_t skore, const char* jmeno);
    // Nacti that tells a missing file from one that cannot be read.
    Otevreni NactiZeSouboru();
    // Writes the ten places; a failure is reported in a message box.
    bool Uloz() const;
    // The record of a lost game: read the table (or start it afresh with the
    // player in place 1 when there is none), enter the score and write it back.
    // A table that is there but cannot be read is reported and left as it is.
    bool ZapisVysledek(std::int32_t skore, const char* jmenoProfilu);
    // The shown line of place 1 to 10: "1. Jana    120".
    std::string Radek(int misto) const;

    CMisto Mista[PocetMist]; // Mista[0] is place 1
};

// The player's name from the profile's file name: everything before its first ".".
std::string JmenoHrace(const char* jmenoProfilu);
