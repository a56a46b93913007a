// SPDX-License-Identifier: GPL-3.0-or-later
// Czech keystrokes of a character, of a text, and the net keystrokes per minute.
#include "fixtures/KurzLekci.h"
#include "pokrok/Uhozy.h"

#include <string>

namespace {

// Every key pressed, Shift and the dead keys included, as the Czech keyboard
// types the character (the texts are Windows-1250).
struct Pripad {
    const char* znak;
    int uhozu;
};
const Pripad kPripady[] = {
    {"a", 1}, {" ", 1}, {"\n", 1}, {"á", 1}, {"ě", 1}, {"ů", 1}, {"A", 2}, {"7", 2},
    {"?", 2}, {"ó", 2}, {"ň", 3},  {"ď", 3}, {"É", 3}, {"Á", 3}, {"Č", 4}, {"Ů", 4},
};

} // namespace

// The counts come from the key table that places the key markers, and do not
// depend on the rectangles of layout.key: the shipped file, or none at all.
TEST_F(KurzTest, KeystrokesOfEachCharacterFollowTheCzechKeyboard) {
    for (bool sRozlozenim : {true, false}) {
        if (!sRozlozenim)
            std::filesystem::remove("../layout.key");
        const CKlavesnice klavesnice;
        for (const Pripad& p : kPripady) {
            ASSERT_EQ(std::string(p.znak).size(), 1u);
            EXPECT_EQ(PocetUhozu(klavesnice, static_cast<unsigned char>(p.znak[0])), p.uhozu)
                << "character " << static_cast<int>(static_cast<unsigned char>(p.znak[0]))
                << (sRozlozenim ? " with" : " without") << " layout.key";
        }
        // Č a u Enter Ď: 4 + 1 + 1 + 1 + 3.
        EXPECT_EQ(UhozyTextu(klavesnice, "Čau\nď"), 10);
        EXPECT_EQ(UhozyTextu(klavesnice, ""), 0);
    }
}

TEST(CisteUhozy, TakeTenPerErrorAndScaleToAMinute) {
    struct {
        std::int64_t uhozy, chyby;
        double sekundy;
        std::int64_t ciste;
    } const pripady[] = {
        {300, 0, 60, 300},  // a minute
        {300, 2, 60, 280},  // ten off per error
        {250, 0, 90, 167},  // 166.67 rounds to the nearest
        {5, 0, 120, 3},     // 2.5: a half rounds up
        {100, 20, 60, 0},   // below zero is 0
        {1, 0, 0, 60},      // no time counts as a second, as the evaluation takes it
        {2600, 5, 600, 255} // ten minutes of a timed copy
    };
    for (const auto& p : pripady)
        EXPECT_EQ(CisteUhozyZaMinutu(p.uhozy, p.chyby, p.sekundy), p.ciste)
            << p.uhozy << " keystrokes, " << p.chyby << " errors, " << p.sekundy << " s";
}
