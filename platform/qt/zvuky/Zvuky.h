// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points of the key sounds' module, which the program loads by path
// (platform/qt/Zvuk.cpp) once a profile with sounds on is active.
#pragma once

// What the module calls back, from its own thread.
struct CObsluhaZvuku {
    void (*Vychozi)() = nullptr;     // a file cannot be played: the default sound
    void (*BezZarizeni)() = nullptr; // no output could be opened, said once
    // "pulse" or "alsa" to play through that output only; null for the first
    // that opens, PulseAudio (or PipeWire's service of it) before ALSA.
    const char* Vystup = nullptr;
};

// Paths are absolute, in the file system's encoding. KlavkoZacniZvuky comes
// first, KlavkoUkonciZvuky last; the rest never waits for the disk or a device.
extern "C" {
void KlavkoZacniZvuky(const CObsluhaZvuku* obsluha);
void KlavkoPripravZvuk(const char* cesta);
void KlavkoPrehrajZvuk(const char* cesta);
void KlavkoUkonciZvuky();
}
