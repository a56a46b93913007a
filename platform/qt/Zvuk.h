// Key sounds: played asynchronously, a new one cutting off the one still
// playing; the desktop's default sound where the file is missing. Each file is
// loaded once and kept, so a keystroke never waits for the disk.
#pragma once

#include <functional>
#include <string>

// The name is Windows-1250, relative to the current directory.
void PrehrajZvuk(const char* jmeno);
// Loads the file ahead, so that its first keystroke is not late.
void PripravZvuk(const char* jmeno);

// Tests record the sounds instead of playing them. Returns the handler set before.
using ObsluhaZvuku = std::function<void(const std::string& jmeno)>;
ObsluhaZvuku NastavObsluhuZvuku(ObsluhaZvuku obsluha);
