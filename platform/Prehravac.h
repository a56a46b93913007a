// SPDX-License-Identifier: GPL-3.0-or-later
// The key sounds' player: one sound at a time, a new one cutting off the one
// still playing. The output's thread takes from it, period by period, what the
// sound card plays next; any thread starts a sound, without waiting for it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

// A sound ready to play: 16-bit mono samples at the output's rate.
struct CZvuk {
    std::vector<std::int16_t> Vzorky;
};

class CPrehravac {
public:
    // Any thread. The sound must outlive the player.
    void Spust(const CZvuk* zvuk) { Novy.store(zvuk, std::memory_order_release); }

    // The output's thread: the next pocet samples, silence where nothing plays.
    void Napln(std::int16_t* cil, std::size_t pocet);

private:
    std::atomic<const CZvuk*> Novy{nullptr};
    const CZvuk* Hraje = nullptr;
    std::size_t Pozice = 0;
};

// The samples of a sound file (float, frames of kanalu channels at frekvence
// per second) as a sound for an output of frekvenceVystupu: the channels
// averaged, the rate converted, the level clipped to full scale.
CZvuk ZvukProVystup(const std::vector<float>& vzorky, int kanalu, int frekvence,
                    int frekvenceVystupu);
