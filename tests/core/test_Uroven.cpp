// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Uroven.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Accepts only the 52 plain ASCII letters, so any other byte from the generator fails the check
// below.
bool PismenoAscii(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Takes exactly Pocet bytes from Znaky, so the comparison does not rely on a terminator after the
// letters.
std::string Pismena(const CUroven& u) {
    return std::string(u.Znaky.get(), u.Pocet);
}

} // namespace

TEST(Uroven, ElevenLevelsOfTheGameHaveTheirLengthTimeAndPoints) {
    struct Pripad {
        int n, pocet;
        float cas;
        int body;
    };
    // Whole seconds while they last; from the sixth level on, where that would be
    // 0 s, 50000 / n ms, so every level leaves time for at least four ticks.
    const Pripad pripady[] = {
        {10, 11, 5000.0f, 1},    {20, 21, 2000.0f, 2},       {30, 31, 1000.0f, 3},
        {40, 41, 1000.0f, 4},    {50, 51, 1000.0f, 5},       {60, 61, 833.33333f, 6},
        {70, 71, 714.28571f, 7}, {80, 81, 625.0f, 8},        {90, 91, 555.55556f, 9},
        {100, 101, 500.0f, 10},  {110, 111, 454.54545f, 11},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.n);
        CUroven u(p.n);
        // Each level holds one letter more than its number: level 10 has 11, level 110 has 111.
        EXPECT_EQ(u.Pocet, p.pocet);
        EXPECT_FLOAT_EQ(u.CasZnaku, p.cas);
        // A fresh level starts with the whole time of one character left.
        EXPECT_EQ(u.ZbytekCasu, u.CasZnaku);
        EXPECT_EQ(u.Body, p.body);
        EXPECT_EQ(u.Pozice, 0);
    }
}

// A fresh process draws as if seeded with 1; the game never seeds the generator.
TEST(Uroven, LettersComeTwoDrawsEachFromTheUnseededGenerator) {
    std::srand(1);
    std::string ocekavane;
    // 111 letters, since level 110 holds 111; the parity of the first draw picks the case and the
    // second draw the letter, e.g. draws 3 and 28 give 'C'.
    for (int i = 0; i < 111; ++i) {
        bool velke = std::rand() % 2 == 1;
        ocekavane += static_cast<char>((velke ? 'A' : 'a') + std::rand() % 26);
    }

    // Reseeding replays the same draws for Generuj that built the expected string.
    std::srand(1);
    CUroven u(110);
    u.Generuj();
    EXPECT_EQ(Pismena(u), ocekavane);

    bool velke = false, male = false;
    for (char c : Pismena(u)) {
        EXPECT_TRUE(PismenoAscii(c)) << static_cast<int>(static_cast<unsigned char>(c));
        velke |= c >= 'A' && c <= 'Z';
        male |= c >= 'a' && c <= 'z';
    }
    EXPECT_TRUE(velke && male);
}

TEST(Uroven, EveryRunOfTheProgramSeesTheSameGames) {
    auto DveHry = [] {
        std::srand(1);
        std::vector<CUroven> urovne;
        for (int i = 0; i < 11; ++i)
            urovne.emplace_back(10 * (i + 1));
        std::string pismena;
        for (int hra = 0; hra < 2; ++hra)
            for (CUroven& u : urovne) {
                u.Generuj();
                pismena += Pismena(u);
            }
        return pismena;
    };
    std::string prvniBeh = DveHry();
    // The eleven levels hold 11 + 21 + … + 111 = 671 letters, and each game draws them all once.
    EXPECT_EQ(prvniBeh.size(), 2u * 671u);
    EXPECT_EQ(DveHry(), prvniBeh);
}

TEST(Uroven, NewLettersInTheMiddleOfPlayKeepPositionAndTime) {
    CUroven u(10);
    u.Generuj();
    // A second Generuj must leave the player's place and remaining time as they were.
    u.Pozice = 7;
    u.ZbytekCasu = 1200.0f;
    u.Generuj();
    EXPECT_EQ(u.Pozice, 7);
    EXPECT_EQ(u.ZbytekCasu, 1200.0f);

    std::string znak = u.AktualniZnak();
    ASSERT_EQ(znak.size(), 1u);
    EXPECT_EQ(znak[0], u.Znaky[7]);
    // The one-letter string is terminated right after its letter.
    EXPECT_EQ(znak.c_str()[1], '\0');

    u.Pozice = u.Pocet; // never shown, but must not read past the letters
    EXPECT_EQ(u.AktualniZnak(), "");
}
