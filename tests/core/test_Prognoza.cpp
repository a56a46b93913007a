// SPDX-License-Identifier: GPL-3.0-or-later
// The forecast: exercises until the target from a line through the last 30
// exercises, or none where the line cannot tell.
#include "trenink/Prognoza.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// count values from od, each krok more than the one before.
std::vector<double> Rada(std::size_t pocet, double od, double krok) {
    std::vector<double> r;
    for (std::size_t i = 0; i < pocet; ++i)
        r.push_back(od + krok * static_cast<double>(i));
    return r;
}

std::vector<double> Spoj(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(Prognoza, ExercisesUntilTheTargetFromTheLastThirty) {
    struct {
        const char* co;
        std::vector<double> hodnoty;
        double cil;
        std::optional<std::int32_t> zbyva;
    } const pripady[] = {
        {"2 a time from 100 to 118", Rada(10, 100, 2), 150, 16},
        {"a target just reached", Rada(10, 100, 2), 118, 0},
        {"a target passed", Rada(10, 140, 2), 150, 0},
        {"a step beyond the target rounds up", Rada(10, 100, 2), 119, 1},
        {"a zigzag rising about 1.1 a time",
         {100, 104, 102, 106, 104, 108, 106, 110, 108, 112},
         150,
         36},
        {"only the last 30 count", Spoj(Rada(50, 300, -5), Rada(30, 100, 1)), 150, 21},
        {"five exercises are enough", Rada(5, 100, 10), 150, 1},
        {"four are too few", Rada(4, 100, 10), 150, std::nullopt},
        {"none at all", {}, 150, std::nullopt},
        {"no progress", Rada(20, 120, 0), 150, std::nullopt},
        {"going down", Rada(20, 140, -1), 150, std::nullopt},
        {"more than 1000 exercises away", Rada(30, 100, 0.01), 150, std::nullopt},
        {"1000 exercises away", Rada(30, 100, 0.05), 151.45, 1000},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(CviceniDoCile(p.hodnoty, p.cil), p.zbyva) << p.co;
}

// A record's speed: its Czech keystrokes per minute; one without a time or a
// keystroke has none.
TEST(Prognoza, EachExerciseSpeedInKeystrokesPerMinute) {
    std::vector<CZaznamCviceni> zaznamy(4);
    zaznamy[0].Uhozy = 300;
    zaznamy[0].Sekundy = 120;
    zaznamy[1].Uhozy = 300;  // no time
    zaznamy[2].Sekundy = 60; // nothing typed
    zaznamy[3].Uhozy = 250;
    zaznamy[3].Sekundy = 60;
    EXPECT_EQ(RychlostiCviceni(zaznamy), (std::vector<double>{150, 250}));
}
