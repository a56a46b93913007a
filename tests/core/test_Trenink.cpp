// SPDX-License-Identifier: GPL-3.0-or-later
// The adaptive training's judgement of the keys: the order they unlock in, the
// lower bound of accuracy, the speed by Czech keystrokes, which keys unlock
// after which exercises, the focus, and the exercise made of them.
#include "fixtures/KurzTreninku.h"
#include "platform/Kodovani.h"
#include "pokrok/Uhozy.h"
#include "trenink/Trenink.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// An exercise of the history: for each of the characters, so many asked for,
// so many mistyped, and each right one taken ms per Czech keystroke.
struct Cviceni {
    const char* znaky;
    std::int32_t zadano, chybne;
    double msZaUhoz; // 0: a record from before the times were kept
};

void Pridej(CTrenink& t, const CKlavesnice& klavesnice, const std::vector<Cviceni>& historie) {
    for (const Cviceni& c : historie) {
        std::vector<CZnakCviceni> znaky;
        std::vector<CCasZnaku> casy;
        for (const char* z = c.znaky; *z; ++z) {
            const auto znak = static_cast<unsigned char>(*z);
            znaky.push_back({KodZnaku(znak), c.zadano, c.chybne});
            if (c.msZaUhoz > 0)
                casy.push_back({KodZnaku(znak),
                                c.zadano - c.chybne,
                                static_cast<std::int32_t>(
                                    std::lround(c.msZaUhoz * PocetUhozu(klavesnice, znak))),
                                {0, 0}});
        }
        t.Pridej(znaky, casy);
    }
}

const char* const kZakladni = "asdfjklů ";

} // namespace

// The keys of the training are the keys of the course: every character its
// lessons ask for but the line end, each once, the home row and the space first.
TEST_F(KurzTest, TheTrainingsKeysAreTheCoursesKeys) {
    std::set<char> kurzu;
    for (const LekceKurzu& l : Kurz())
        for (const char c : l.zadani)
            if (c != '\n')
                kurzu.insert(c);
    const std::string_view poradi = PoradiKlaves();
    EXPECT_EQ(std::set<char>(poradi.begin(), poradi.end()), kurzu);
    EXPECT_EQ(std::set<char>(poradi.begin(), poradi.end()).size(), poradi.size());
    EXPECT_EQ(poradi.substr(0, PocatecnichKlaves), kZakladni);
}

// Wilson's lower bound at 90 %: 88 right of 88 is the fewest that reach 97 %,
// one slip in 150 still does, two do not.
TEST(Trenink, AccuracyIsTheLowerBoundOfTheHitRate) {
    struct {
        double spravne, pokusy, mez;
    } const pripady[] = {
        {0, 0, 0},
        {1, 1, 0.269866},
        {1, 2, 0.120866},
        {6, 16, 0.208076},
        {0, 10, 0},
        {87, 87, 0.969840},
        {88, 88, 0.970172},
        {149, 150, 0.970674},
        {148, 150, 0.960511},
        {394, 400, 0.971259},
        {393, 400, 0.968032},
        {970, 1000, 0.959780},
    };
    for (const auto& p : pripady)
        EXPECT_NEAR(DolniMezWilson(p.spravne, p.pokusy), p.mez, 1e-6)
            << p.spravne << " of " << p.pokusy;
}

// A key's speed counts its Czech keystrokes: at 400 ms a keystroke, a (1), á
// (its own key), A (Shift), ď (háček with Shift, d), Ď (háček with Shift, D
// with Shift), Ú (čárka, U with Shift) and ů are all 150 a minute, though Ď
// takes four times as long as a. Measured keystroke by keystroke, kept in the
// history's column, and read back.
TEST_F(KurzTest, SpeedCountsTheCzechKeystrokesOfEachCharacter) {
    const CKlavesnice klavesnice;
    struct {
        const char* znak;
        int uhozu;
        std::int64_t ms; // the character's whole time
        double rychlost;
    } const pripady[] = {
        {"a", 1, 400, 150},  {"á", 1, 400, 150},  {"A", 2, 800, 150},
        {"ď", 3, 1200, 150}, {"Ď", 4, 1600, 150}, {"Ú", 3, 1200, 150},
        {"ů", 1, 400, 150},  {"Ď", 4, 800, 300},  {"a", 1, 800, 75},
    };
    for (const auto& p : pripady) {
        const auto z = static_cast<unsigned char>(p.znak[0]);
        SCOPED_TRACE(p.znak);
        CMereniCasu mereni(klavesnice);
        mereni.Zacni();
        const int kroku = klavesnice.Uhozy(z).Pocet;
        for (int i = 0; i < 60; ++i) {
            if (kroku == 2)
                mereni.Uhoz(z, 0, p.ms / 2, true);
            mereni.Uhoz(z, kroku - 1, kroku == 2 ? p.ms - p.ms / 2 : p.ms, true);
        }
        std::vector<CCasZnaku> casy;
        ASSERT_TRUE(CtiCasy(ZapisCasy(mereni.Casy()), casy));
        CTrenink t(klavesnice);
        t.Pridej({{KodZnaku(z), 60, 0}}, casy);
        const CStavKlavesy& k = t.Klavesy()[PoradiKlaves().find(static_cast<char>(z))];
        EXPECT_EQ(k.Uhozu, p.uhozu);
        EXPECT_NEAR(k.Rychlost, p.rychlost, p.rychlost / 64);
    }
}

// Which keys are unlocked after a history, which is the focus, and which
// unlocked last. The home row typed 100 times each at 300 ms (200 a minute)
// without a slip is sure.
TEST_F(KurzTest, KeysUnlockOnlyWhenEveryUnlockedKeyIsSure) {
    const CKlavesnice klavesnice;
    struct {
        const char* co;
        std::vector<Cviceni> historie;
        CCileTreninku cile;
        std::size_t odemceno;
        char fokus;
        const char* nove;
    } const pripady[] = {
        {"a new learner", {}, {}, 9, 'a', ""},
        {"the home row sure", {{kZakladni, 100, 0, 300}}, {}, 10, 'o', "o"},
        {"ů mistyped 5 times in 100",
         {{"asdfjkl ", 100, 0, 300}, {"ů", 100, 5, 300}},
         {},
         9,
         '\xF9',
         ""},
        {"k at 120 a minute", {{"asdfjlů ", 100, 0, 300}, {"k", 100, 0, 500}}, {}, 9, 'k', ""},
        {"87 times without a slip are not enough",
         {{"asdfjkl ", 100, 0, 300}, {"ů", 87, 0, 300}},
         {},
         9,
         '\xF9',
         ""},
        {"an old history without times", {{kZakladni, 1000, 0, 0}}, {}, 9, 'a', ""},
        {"what the lessons taught unlocks at once, up to the first key not sure",
         {{kZakladni, 100, 0, 300}, {"i", 100, 0, 300}, {"oen", 100, 0, 300}},
         {},
         13,
         't',
         "ent"},
        {"the same in one exercise", {{"asdfjklů oeni", 100, 0, 300}}, {}, 13, 't', "oent"},
        {"an old slip-ridden exercise is forgotten after 400 newer",
         {{kZakladni, 100, 20, 300},
          {kZakladni, 100, 0, 300},
          {kZakladni, 100, 0, 300},
          {kZakladni, 100, 0, 300}},
         {},
         9,
         'a',
         ""},
        {"... and after 400 it is",
         {{kZakladni, 100, 20, 300},
          {kZakladni, 100, 0, 300},
          {kZakladni, 100, 0, 300},
          {kZakladni, 100, 0, 300},
          {kZakladni, 100, 0, 300}},
         {},
         10,
         'o',
         "o"},
        {"a class's lower targets",
         {{"asdfjlů ", 100, 0, 300}, {"k", 100, 2, 500}},
         {100, 90},
         10,
         'o',
         "o"},
        {"a class's higher targets", {{kZakladni, 100, 0, 300}}, {250, 97}, 9, 'a', ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.co);
        CTrenink t(klavesnice, p.cile);
        Pridej(t, klavesnice, p.historie);
        EXPECT_EQ(t.Odemceno(), p.odemceno);
        EXPECT_EQ(static_cast<char>(t.Klavesy()[t.Fokus()].Znak), p.fokus);
        EXPECT_EQ(t.NoveOdemcene(), p.nove);
        ASSERT_NE(t.Dalsi(), nullptr);
        EXPECT_EQ(t.Dalsi()->Znak, static_cast<unsigned char>(PoradiKlaves()[p.odemceno]));
        for (std::size_t i = 0; i < PoradiKlaves().size(); ++i)
            EXPECT_EQ(t.Odemcena(static_cast<unsigned char>(PoradiKlaves()[i])), i < p.odemceno);
    }
}

// A key's figures: the mistyped and the asked for in its window, its typical
// time, its speed and accuracy against the targets; the lower of the two.
TEST_F(KurzTest, AKeysConfidenceIsTheLowerOfItsSpeedAndAccuracy) {
    const CKlavesnice klavesnice;
    CTrenink t(klavesnice);
    Pridej(t, klavesnice, {{"k", 100, 3, 500}, {"l", 150, 1, 200}});
    const CStavKlavesy& k = t.Klavesy()[PoradiKlaves().find('k')];
    EXPECT_EQ(k.Zadano, 100);
    EXPECT_EQ(k.Chybne, 3);
    EXPECT_EQ(k.Mereno, 97);
    EXPECT_EQ(k.Cas, 500);
    EXPECT_DOUBLE_EQ(k.Rychlost, 120);
    EXPECT_NEAR(k.Presnost, 100 * DolniMezWilson(97, 100), 1e-9);
    EXPECT_DOUBLE_EQ(k.Duvera, 120.0 / 150);
    EXPECT_FALSE(k.Jista());
    const CStavKlavesy& l = t.Klavesy()[PoradiKlaves().find('l')];
    EXPECT_DOUBLE_EQ(l.Rychlost, 300);
    EXPECT_DOUBLE_EQ(l.Duvera, l.Presnost / 97);
    EXPECT_TRUE(l.Jista());
}

// The exercise: a minute at the learner's speed, between 80 and 600
// keystrokes (100 before any speed is known); its focus, its keys, the next key.
TEST_F(KurzTreninku, TheExerciseLastsAMinuteAtTheLearnersSpeed) {
    const CKlavesnice klavesnice;
    const CSlovnik slovnik(NactiSlova().Slova);
    struct {
        double msZaUhoz;
        std::int64_t uhozu;
    } const pripady[] = {{0, 100}, {300, 200}, {200, 300}, {1000, 80}, {20, 600}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.msZaUhoz);
        CTrenink t(klavesnice);
        if (p.msZaUhoz > 0)
            Pridej(t, klavesnice, {{"asdfjkl ", 100, 0, p.msZaUhoz}});
        const CCviceniTreninku c = SestavTrenink(t, slovnik, 5);
        EXPECT_EQ(c.Uhozu, p.uhozu);
        EXPECT_GE(UhozyTextu(klavesnice, c.Zadani), p.uhozu);
        EXPECT_EQ(c.Odemcene, kZakladni);
        // The first key among equals, or ů, the one key without data.
        EXPECT_EQ(c.Fokus, p.msZaUhoz > 0 ? 0xF9 : 'a');
        EXPECT_EQ(c.Dalsi, 'o');
        EXPECT_EQ(c.Zadani, SestavTrenink(t, slovnik, 5).Zadani);
        EXPECT_NE(c.Zadani, SestavTrenink(t, slovnik, 6).Zadani);
    }
}
