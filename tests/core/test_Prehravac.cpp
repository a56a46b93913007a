// SPDX-License-Identifier: GPL-3.0-or-later
// The key sounds' player: what the output gets period by period, and a sound
// file's samples made ready for the output.
#include "platform/Prehravac.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

using Vzorky = std::vector<std::int16_t>;

CZvuk Zvuk(Vzorky vzorky) {
    return CZvuk{std::move(vzorky)};
}

// The output's next period of n samples.
Vzorky Perioda(CPrehravac& prehravac, std::size_t n) {
    Vzorky v(n, 7); // no stale value may come through
    prehravac.Napln(v.data(), n);
    return v;
}

} // namespace

// A sound plays across periods to its end, then silence; a new sound started
// while one plays cuts it off at the next period, and the same sound started
// again begins again from its start.
TEST(Prehravac, ANewSoundCutsOffTheOneStillPlaying) {
    const CZvuk psani = Zvuk({1, 2, 3, 4, 5});
    const CZvuk chyba = Zvuk({-1, -2, -3});
    CPrehravac p;
    EXPECT_EQ(Perioda(p, 3), (Vzorky{0, 0, 0})); // nothing started: silence

    p.Spust(&psani);
    EXPECT_EQ(Perioda(p, 3), (Vzorky{1, 2, 3}));
    EXPECT_EQ(Perioda(p, 3), (Vzorky{4, 5, 0}));
    EXPECT_EQ(Perioda(p, 3), (Vzorky{0, 0, 0}));

    p.Spust(&psani);
    EXPECT_EQ(Perioda(p, 2), (Vzorky{1, 2}));
    p.Spust(&chyba); // cuts off 3, 4, 5
    EXPECT_EQ(Perioda(p, 2), (Vzorky{-1, -2}));
    p.Spust(&chyba); // again from its start, not from -3
    EXPECT_EQ(Perioda(p, 4), (Vzorky{-1, -2, -3, 0}));

    // Two starts before the output takes a period: the later one plays.
    p.Spust(&psani);
    p.Spust(&chyba);
    EXPECT_EQ(Perioda(p, 4), (Vzorky{-1, -2, -3, 0}));
}

TEST(Prehravac, AFileIsMadeMonoAtTheOutputsRate) {
    struct Pripad {
        const char* co;
        std::vector<float> vzorky;
        int kanalu, frekvence, frekvenceVystupu;
        Vzorky cekane;
    };
    const Pripad pripady[] = {
        {"mono at the output's rate", {0.f, 0.5f, -1.f}, 1, 44100, 44100, {0, 16384, -32767}},
        {"stereo averaged", {1.f, 0.f, -0.5f, -0.5f}, 2, 44100, 44100, {16384, -16384}},
        {"half the rate: samples in between",
         {0.f, 1.f},
         1,
         22050,
         44100,
         {0, 16384, 32767, 32767}},
        {"twice the rate: every other", {0.f, .25f, .5f, .75f}, 1, 88200, 44100, {0, 16384}},
        {"beyond full scale clipped, NaN silent",
         {2.f, -3.f, std::numeric_limits<float>::quiet_NaN()},
         1,
         44100,
         44100,
         {32767, -32767, 0}},
        {"a frame cut short ignored", {0.5f, 0.5f, 0.25f}, 2, 44100, 44100, {16384}},
        {"no samples", {}, 1, 44100, 44100, {}},
        {"no channels", {0.5f}, 0, 44100, 44100, {}},
        {"no rate", {0.5f}, 1, 0, 44100, {}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(ZvukProVystup(p.vzorky, p.kanalu, p.frekvence, p.frekvenceVystupu).Vzorky,
                  p.cekane)
            << p.co;
}
