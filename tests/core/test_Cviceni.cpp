// SPDX-License-Identifier: GPL-3.0-or-later
// What an exercise leaves in the history: each asked character with how often
// it was asked and mistyped, and what was typed in its place, as the typing
// check read the slips.
#include "lesson/Hodnoceni.h"
#include "pokrok/Cviceni.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const std::vector<CZnakCviceni>& znaky) {
    std::string t;
    for (const CZnakCviceni& z : znaky)
        t += (t.empty() ? "" : " ") + std::to_string(z.Kod) + ":" + std::to_string(z.Zadano) + ":" +
             std::to_string(z.Chybne);
    return t;
}

std::string Text(const std::vector<CZamenaZnaku>& zameny) {
    std::string t;
    for (const CZamenaZnaku& z : zameny)
        t += (t.empty() ? "" : " ") + std::to_string(z.Zadano) + ">" + std::to_string(z.Napsano) +
             ":" + std::to_string(z.Pocet);
    return t;
}

} // namespace

TEST(Cviceni, EachPlaceTypedCountsForTheCharacterAskedThere) {
    struct {
        std::string zadani, napsano; // Windows-1250, without CR
        const char* znaky;
        const char* zameny;
    } const pripady[] = {
        {"abc abc", "abd ab", "32:1:0 97:2:0 98:2:0 99:1:1", "99>100:1"},
        {"abc abc", "", "", ""}, // nothing typed, nothing asked
        // Czech letters by their code points: ř 345, ž 382, ě 283, e 101.
        {"řeka\něco", "žeka\neco", "10:1:0 97:1:0 99:1:0 101:1:0 107:1:0 111:1:0 283:1:1 345:1:1",
         "283>101:1 345>382:1"},
        // The same mistake twice counts twice; typing beyond the end counts nothing.
        {"aaa", "ssaxyz", "97:3:2", "97>115:2"},
        // A left-out letter is asked and mistyped, with nothing typed in its place;
        // the rest is read from where the learner is.
        {"kreslil nese", "kresil nese",
         "32:1:0 101:3:0 105:1:0 107:1:0 108:2:1 110:1:0 114:1:0 115:2:0", ""},
        // An extra letter is one more try at the character it stands before.
        {"abc", "axbc", "97:1:0 98:2:1 99:1:0", ""},
        // Bytes Windows-1250 leaves undefined are one character, U+FFFD.
        {"\x81\x83", "\x81x", "65533:2:1", "65533>120:1"},
    };
    for (const auto& p : pripady) {
        CZaznamCviceni z;
        SpocitejZnaky(p.zadani, p.napsano, z);
        EXPECT_EQ(z.Zadani, static_cast<std::int64_t>(p.zadani.size())) << p.zadani;
        EXPECT_EQ(z.Napsano, static_cast<std::int64_t>(p.napsano.size())) << p.zadani;
        EXPECT_EQ(Text(z.Znaky), p.znaky) << p.zadani;
        EXPECT_EQ(Text(z.Zameny), p.zameny) << p.zadani;
    }
}

// When the error limit stopped an exercise, the evaluation says how far the
// errors went, in Czech case forms and with a decimal comma.
TEST(Hodnoceni, TheRowOfAnExerciseTheErrorLimitStopped) {
    EXPECT_EQ(PopisZastaveni(1, 100.0f / 3, 5), "Zastaveno po 1 chybě: 33,33 % (limit 5 %)");
    EXPECT_EQ(PopisZastaveni(3, 10.714f, 10), "Zastaveno po 3 chybách: 10,71 % (limit 10 %)");
    EXPECT_EQ(PopisZastaveni(12, 6.0f, 5), "Zastaveno po 12 chybách: 6,00 % (limit 5 %)");
}
