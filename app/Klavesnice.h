// SPDX-License-Identifier: GPL-3.0-or-later
// Where each key lies on the keyboard picture, read from "../layout.key", and
// which keys each character takes on the Czech keyboard.
#pragma once

#include <cstdint>
#include <vector>

struct Klavesa {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

// Entries of the table that stand for no character a lesson can hold. Entry 255
// is the left Shift and 61 the key of the čárka and the háček, as in every
// layout.key; the others come with the files the generator writes, and a file
// without them still works (see CKlavesnice::Znacky).
constexpr int kKodCarka = 1;     // the dead key čárka (´)
constexpr int kKodHacek = 2;     // the dead key háček (ˇ)
constexpr int kKodKrouzek = 3;   // the dead key kroužek (°)
constexpr int kKodPrehlaska = 4; // the dead key přehláska (¨)
constexpr int kKodPravyShift = 5;
// Rectangles over the keys of the left hand, one or more; a key whose middle
// lies in one of them is a key of the left hand.
constexpr int kKodLevaRuka = 16;
constexpr int kKodLevaRukaKonec = 24; // the first code after them
constexpr int kKodAkcent = 61;
constexpr int kKodShift = 255;

// One keystroke: a key of the table, with the Shift of the other hand or none.
struct Uhoz {
    int Klavesa;
    int Shift; // -1: without Shift
};

// How a character is typed on the Czech keyboard: its key, or a dead key first
// and then the letter. The end of the assignment (0) is one keystroke on entry 0.
struct UhozyZnaku {
    int Pocet; // 1 or 2
    Uhoz Kroky[2];
};

// The entries of the table that the three markers take for one step of typing a
// character: the key, the accent key and Shift; -1 hides that marker.
struct ZnackyZnaku {
    int Znak;
    int Akcent;
    int Shift;
};

class CKlavesnice {
public:
    CKlavesnice(); // reads the file; its errors are reported, the table stays as read
    bool Nacti();

    // The keystrokes of character c, in the order they are pressed.
    const UhozyZnaku& Uhozy(unsigned char c) const { return TabulkaUhozu[c]; }
    // The steps in which the markers show c: 2 for a dead key and its letter, 1
    // when the file has no entry for that dead key and shows the letter, the
    // accent key and Shift at once.
    int Kroku(unsigned char c) const { return DvaKroky[c] ? 2 : 1; }
    // The markers for step krok (0 or 1) of c; a step beyond c's last is its last.
    ZnackyZnaku Znacky(unsigned char c, int krok) const {
        return TabulkaZnacek[c][krok > 0 && DvaKroky[c] ? 1 : 0];
    }

    Klavesa Klavesy[256]; // indexed by the Windows-1250 code of a character

private:
    // Works out every character's keystrokes and markers from the entries read.
    void Priprav();
    bool Je(int kod) const;
    bool LevaRuka(int kod) const;
    int ShiftPro(int kod) const;

    UhozyZnaku TabulkaUhozu[256];
    ZnackyZnaku TabulkaZnacek[256][2];
    bool DvaKroky[256];
};

// Which step of the next character the markers show. The typed box learns of a
// dead key in one of two ways. An input method shows it as pre-edit text. On
// X11 the compose step takes the presses of the dead key and of the letter (and
// of Shift between them), so the box gets only their releases, and the finished
// letter as input method text: the dead key's release comes before the letter,
// or after it when the keys overlap, and names the key as it stands at that
// moment (the kroužek let go after Shift is the ";" key). A press that reaches
// the box has ended any compose.
class CKrokZnaku {
public:
    int Krok() const { return Aktualni; }
    // A new exercise, or the box switched off or given the keys anew.
    void Zacni();
    // A key was pressed in the box (klavesa: its scan code).
    void Stisk(unsigned klavesa, bool modifikator);
    // A key was let go in the box; mrtva: it is a dead key as it stands now.
    void Uvolneni(unsigned klavesa, bool mrtva, bool modifikator);
    // An input method's event: its pre-edit text is there or not, and the keys
    // of the last character it commits (-1: it commits nothing).
    void VstupniMetoda(bool predpis, int klavesVlozeneho);
    // The typed text has changed.
    void Napsano();

private:
    int Aktualni = 0;
    std::vector<unsigned> Stisknute; // keys whose press reached the box, still down
    bool Ozbrojeno = false;          // a key has reached the box since it got the keys
    int Uvolneno = 0;                // keys let go since the last character, pressed for it
    int Dluh = 0;                    // releases still to come of keys of a finished letter
    bool Predpis = false;
};
