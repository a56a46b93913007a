// SPDX-License-Identifier: GPL-3.0-or-later
// Key sounds: played asynchronously, a new one cutting off the one still
// playing; the desktop's default sound where the file is missing. Each file is
// loaded once and kept, so a keystroke never waits for the disk or a device.
#pragma once

#include <functional>
#include <string>

class QObject;

// The name is Windows-1250, relative to the current directory.
void PrehrajZvuk(const char* jmeno);
// Loads the file ahead, so that its first keystroke is not late.
void PripravZvuk(const char* jmeno);

// Runs the work in the window's thread if the sounds turn out to have no device
// to play on (looked up once, away from the window's thread), unless the context
// is gone by then.
void KdyzZvukyNelzePrehrat(QObject* kontext, std::function<void()> prace);

// Whether this process has looked for the sounds' module yet (once for its life).
bool ZvukyHledany();

// Plays through this output only ("pulse" or "alsa"), for measuring each; set
// before the first sound.
void VystupZvuku(const char* jmeno);

// Tests record the sounds instead of playing them. Returns the handler set before.
using ObsluhaZvuku = std::function<void(const std::string& jmeno)>;
ObsluhaZvuku NastavObsluhuZvuku(ObsluhaZvuku obsluha);
