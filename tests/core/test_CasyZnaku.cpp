// SPDX-License-Identifier: GPL-3.0-or-later
// The characters' times: measured keystroke by keystroke (the dead key's step
// apart, wrong keys and the first keystroke left out), and kept in the
// history's column, which reads back what it wrote and reads what it can of a
// damaged one.
#include "fixtures/KurzLekci.h"
#include "trenink/CasyZnaku.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// One keystroke fed to the measurement.
struct Uhoz {
    const char* znak; // one Windows-1250 character
    int krok;
    std::int64_t ms;
    bool spravne;
};

std::vector<CCasZnaku> Zmer(const CKlavesnice& klavesnice, const std::vector<Uhoz>& uhozy) {
    CMereniCasu m(klavesnice);
    m.Zacni();
    for (const Uhoz& u : uhozy)
        m.Uhoz(static_cast<unsigned char>(u.znak[0]), u.krok, u.ms, u.spravne);
    return m.Casy();
}

// Within the slots' resolution: 1/64 of the time either way.
void Blizko(std::int32_t skutecny, std::int32_t ocekavany) {
    EXPECT_LE(std::abs(skutecny - ocekavany), ocekavany / 64) << skutecny << " for " << ocekavany;
}

} // namespace

// Each character's count and median; a dead-key letter's steps (ď: háček, then
// d); a wrong keystroke, the exercise's first and a letter whose dead key was
// wrong are not timed; a letter whose dead key the box did not see counts whole.
TEST_F(KurzTest, EachCharacterGetsTheMedianOfItsRightKeystrokes) {
    const CKlavesnice klavesnice;
    const std::vector<CCasZnaku> casy =
        Zmer(klavesnice, {
                             {"a", 0, -1, true},    // the first keystroke: no time before it
                             {"a", 0, 180, true},   //
                             {"s", 0, 300, true},   //
                             {"a", 0, 250, true},   //
                             {"a", 0, 900, false},  // wrong
                             {"a", 0, 100, true},   // a: 100 180 250
                             {"ď", 0, 600, true},   // the háček
                             {"ď", 1, 200, true},   // then d: 800 in all
                             {"ď", 0, 500, true},   //
                             {"ď", 1, 300, false},  // a wrong letter after the háček
                             {"ď", 0, 400, false},  // a wrong dead key
                             {"ď", 1, 300, true},   // the letter after it
                             {"ď", 0, 400, true},   //
                             {"ď", 1, 240, true},   // 640
                             {"Ú", 1, 1000, true},  // the dead key unseen: whole, no steps
                             {"s", 1, 5000, true},  // s has one step only
                             {"s", 0, 100000, true} // a pause, held at the longest time
                         });
    ASSERT_EQ(casy.size(), 4u);
    EXPECT_EQ(casy[0].Kod, 97u); // by code point: a s Ú ď
    EXPECT_EQ(casy[0].Pocet, 3);
    Blizko(casy[0].Median, 180);
    EXPECT_EQ(casy[0].Kroky[0], 0);
    EXPECT_EQ(casy[1].Kod, 115u);
    EXPECT_EQ(casy[1].Pocet, 2);
    Blizko(casy[1].Median, 300); // the lower of the two middle ones
    EXPECT_EQ(casy[2].Kod, 0xDAu);
    EXPECT_EQ(casy[2].Pocet, 1);
    Blizko(casy[2].Median, 1000);
    EXPECT_EQ(casy[2].Kroky[0], 0);
    EXPECT_EQ(casy[3].Kod, 0x10Fu);
    EXPECT_EQ(casy[3].Pocet, 2);
    Blizko(casy[3].Median, 640);
    Blizko(casy[3].Kroky[0], 400);
    Blizko(casy[3].Kroky[1], 200);

    // A pause counts as the longest time.
    const std::vector<CCasZnaku> pauza = Zmer(klavesnice, {{"s", 0, 100000, true}});
    ASSERT_EQ(pauza.size(), 1u);
    Blizko(pauza[0].Median, NejdelsiCas);
    EXPECT_LE(pauza[0].Median, NejdelsiCas);
}

// Every time from 0 to the longest comes back within its slot's resolution, and
// a new exercise starts with nothing measured.
TEST_F(KurzTest, TimesComeBackWithinTheResolutionOfTheSlots) {
    const CKlavesnice klavesnice;
    CMereniCasu m(klavesnice);
    for (std::int64_t ms = 0; ms <= NejdelsiCas; ms += ms < 200 ? 1 : 7) {
        m.Zacni();
        m.Uhoz('e', 0, ms, true);
        const std::vector<CCasZnaku> casy = m.Casy();
        ASSERT_EQ(casy.size(), 1u);
        ASSERT_EQ(casy[0].Pocet, 1);
        ASSERT_LE(std::abs(casy[0].Median - ms), ms / 64) << ms;
    }
    m.Zacni();
    EXPECT_TRUE(m.Casy().empty());
}

// The column reads back what it wrote.
TEST(CasyZnaku, TheColumnReadsBackWhatItWrote) {
    const std::vector<std::vector<CCasZnaku>> pripady = {
        {},
        {{97, 12, 180, {0, 0}}},
        {{32, 40, 150, {0, 0}}, {97, 12, 180, {0, 0}}, {0x10F, 3, 610, {320, 290}}},
        {{0x10FFFF, INT32_MAX, NejdelsiCas, {NejdelsiCas, 1}}},
    };
    for (const auto& casy : pripady) {
        const std::string text = ZapisCasy(casy);
        std::vector<CCasZnaku> zpet;
        EXPECT_TRUE(CtiCasy(text, zpet)) << text;
        EXPECT_EQ(zpet, casy) << text;
    }
    EXPECT_EQ(ZapisCasy({{97, 12, 180, {0, 0}}, {0x10F, 3, 610, {320, 290}}}),
              "97:12:180 271:3:610:320:290");
}

// A damaged column: what can be read is read, by code point, and the answer
// says that something was left out.
TEST(CasyZnaku, ADamagedColumnKeepsWhatCanBeRead) {
    const CCasZnaku a{97, 2, 180, {0, 0}}, b{98, 1, 200, {0, 0}}, d{0x10F, 3, 610, {320, 290}};
    struct {
        const char* text;
        std::vector<CCasZnaku> casy;
        bool cele;
    } const pripady[] = {
        {"97:2:180  98:1:200 ", {a, b}, true}, // extra blanks say nothing
        {"98:1:200 97:2:180", {a, b}, true},   // any order
        {"271:3:610:320:290:5 97:2:180", {a}, false},
        {"271:3:610:320 97:2:180", {a}, false},
        {"97:2 98:1:200", {b}, false},
        {"97:0:180 98:1:200", {b}, false},  // no time measured is no entry
        {"97:2:-180 98:1:200", {b}, false}, // below zero
        {"97:2:+180 98:1:200", {b}, false},
        {"97:2:65536 271:3:610:320:290", {d}, false},  // beyond the longest time
        {"1114112:1:1 97:2:180", {a}, false},          // beyond Unicode
        {"97:2147483648:180 98:1:200", {b}, false},    // beyond 32 bits
        {"97:2:180 97:5:900 98:1:200", {a, b}, false}, // the same character again
        {"a:2:180 97:2:1x0 97:2:180", {a}, false},
        {"97:2:180:", {}, false},
        {"97:2:180\t98:1:200", {}, false}, // a tab is no separator
    };
    for (const auto& p : pripady) {
        std::vector<CCasZnaku> casy;
        EXPECT_EQ(CtiCasy(p.text, casy), p.cele) << p.text;
        EXPECT_EQ(casy, p.casy) << p.text;
    }
}

// A column holds NejvicZnakuCasu characters at most: the writer stops there and
// the reader leaves the rest out.
TEST(CasyZnaku, TheColumnIsCapped) {
    std::vector<CCasZnaku> mnoho;
    for (std::uint32_t kod = 1; kod <= NejvicZnakuCasu + 10; ++kod)
        mnoho.push_back({kod, 1, 100, {0, 0}});
    std::vector<CCasZnaku> zpet;
    EXPECT_TRUE(CtiCasy(ZapisCasy(mnoho), zpet));
    EXPECT_EQ(zpet.size(), NejvicZnakuCasu);
    std::string text;
    for (const CCasZnaku& c : mnoho)
        text += std::to_string(c.Kod) + ":1:100 ";
    EXPECT_FALSE(CtiCasy(text, zpet));
    EXPECT_EQ(zpet.size(), NejvicZnakuCasu);
}
