// SPDX-License-Identifier: GPL-3.0-or-later
// The timed copy test: a lesson with [OPIS] behind [KONEC], its repeated
// assignment, and its grade on the Czech scale.
#include "fixtures/DocasnyKurz.h"
#include "fixtures/Lekce.h"
#include "lesson/Hodnoceni.h"
#include "lesson/Lekce.h"
#include "pokrok/Procviceni.h"

#include <cstring>
#include <string>

namespace {

const std::string kZadani = "Malý text.\r\nDruhý odstavec.";

class OpisTest : public DocasnyKurz {};

} // namespace

TEST_F(OpisTest, ALessonWithTheSectionIsATimedTestAndWithoutItAnOrdinaryLesson) {
    const std::string obycejna = SouborLekce("Opis", kZadani, 90, 5);
    Zapis("obycejna.les", obycejna + "\r\n");
    Zapis("opis.les", obycejna + "\r\n[OPIS]3\r\n");

    CLekce l;
    ASSERT_TRUE(l.NactiLekci("obycejna.les"));
    EXPECT_EQ(l.Opis, 0);
    EXPECT_EQ(l.Zadani.get(), kZadani);
    EXPECT_EQ(l.Cas, 90);
    EXPECT_EQ(l.Citac, 90);
    EXPECT_EQ(l.Chybovost, 5);

    ASSERT_TRUE(l.NactiLekci("opis.les"));
    EXPECT_EQ(l.Opis, 3);
    EXPECT_EQ(l.Cas, 180); // its own minutes, whatever [CAS] says
    EXPECT_EQ(l.Citac, 180);
    EXPECT_EQ(l.Chybovost, 100); // no error limit stops it
    // The assignment, line after line, beyond what anyone types in 3 minutes.
    const std::string zadani = l.Zadani.get();
    EXPECT_GE(zadani.size(), 3 * ZnakuOpisuZaMinutu);
    const std::string kopie = kZadani + "\r\n";
    for (std::size_t i = 0; i + kopie.size() <= zadani.size(); i += kopie.size())
        ASSERT_EQ(zadani.substr(i, kopie.size()), kopie) << "at " << i;
    EXPECT_TRUE(zadani.ends_with(kZadani));

    // Back to an ordinary lesson, nothing of the test remains.
    ASSERT_TRUE(l.NactiLekci("obycejna.les"));
    EXPECT_EQ(l.Opis, 0);
    EXPECT_EQ(l.Zadani.get(), kZadani);
    EXPECT_EQ(l.Cas, 90);
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(OpisTest, OnlyAWholeNumberOfMinutesBehindKonecMakesATest) {
    const std::string lekce = SouborLekce("Opis", "abc", 60, 5);
    const struct {
        std::string obsah;
        std::int32_t minuty;
    } pripady[] = {
        {lekce + "[OPIS]10", 10},
        {lekce + "\r\n[OPIS] 3 minuty\r\n", 3},
        {lekce + "[OPIS]60", 60},
        {lekce + "[OPIS]61", 0},
        {lekce + "[OPIS]0", 0},
        {lekce + "[OPIS]-5", 0},
        {lekce + "[OPIS]tři", 0},
        {lekce + "[opis]3", 0},
        {"[OPIS]3" + lekce, 0},                                          // in front
        {"[INSTRUKCE]x[ZADANI]abc[CAS]60[CHYBOVOST]5[OPIS]3[KONEC]", 0}, // before [KONEC]
        {"[INSTRUKCE]x[OPIS]3[ZADANI]abc[CAS]60[CHYBOVOST]5[KONEC]", 0}, // in a text
        {lekce + std::string("\0[OPIS]3", 8), 0},                        // behind a NUL
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.obsah);
        Zapis("opis.les", p.obsah);
        CLekce l;
        ASSERT_TRUE(l.NactiLekci("opis.les"));
        EXPECT_EQ(l.Opis, p.minuty);
        EXPECT_EQ(l.Cas, p.minuty ? p.minuty * 60 : 60);
        EXPECT_EQ(l.Chybovost, p.minuty ? 100 : 5);
    }
    EXPECT_TRUE(zpravy.empty());
}

// An assignment that ends with a line break is not given a second one between copies.
TEST_F(OpisTest, AnAssignmentEndingWithALineBreakRepeatsWithoutAnEmptyLine) {
    Zapis("opis.les", SouborLekce("Opis", "abc\r\n", 60, 5) + "[OPIS]1");
    CLekce l;
    ASSERT_TRUE(l.NactiLekci("opis.les"));
    const std::string zadani = l.Zadani.get();
    EXPECT_EQ(zadani.find("\r\n\r\n"), std::string::npos);
    EXPECT_TRUE(zadani.starts_with("abc\r\nabc\r\nabc\r\n"));
}

// A drill of the weak keys made on a test is an ordinary exercise without a time limit.
TEST_F(OpisTest, ADrillOnATestIsNoTest) {
    Zapis("opis.les", SouborLekce("Opis", kZadani, 180, 3) + "[OPIS]3");
    CLekce l;
    ASSERT_TRUE(l.NactiLekci("opis.les"));
    CProcviceni p;
    p.Klavesy = {"Ř"};
    p.Zadani = "řeka řada";
    NaplnLekci(l, p);
    EXPECT_TRUE(l.Procviceni);
    EXPECT_EQ(l.Opis, 0);
    EXPECT_EQ(l.Cas, -10);
    EXPECT_STREQ(l.Zadani.get(), "řeka řada");
}

TEST(Opis, TheGradeFollowsTheCzechNorms) {
    const struct {
        std::int64_t ciste, chyby, napsano;
        std::int32_t znamka;
    } pripady[] = {
        {240, 3, 2000, 1},                      // 0.15 %: still 1
        {240, 4, 2000, 2},                      // 0.20 %
        {239, 0, 2000, 2},                      // too slow for 1
        {220, 6, 2000, 2},                      // 0.30 %
        {220, 7, 2000, 3},                      // 0.35 %
        {219, 0, 2000, 3},  {200, 10, 2000, 3}, // 0.50 %
        {200, 11, 2000, 0},                     // 0.55 %: not passed
        {199, 0, 2000, 0},                      // too slow
        {500, 1, 600, 2},                       // 0.17 % of few characters: however fast, a 2
        {0, 0, 0, 0},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(ZnamkaOpisu(p.ciste, p.chyby, p.napsano), p.znamka)
            << p.ciste << " net, " << p.chyby << " of " << p.napsano;
}

TEST(Opis, TheEvaluationGradesOnlyATestThatRanItsTime) {
    // 3 minutes run out: 2000 characters, 2 errors (0.10 %), 260 net keystrokes.
    VysledekHodnoceni v = HodnotOpis(2000, 180, 0, 2, 2000, 260);
    EXPECT_EQ(v.Znamka, 1);
    EXPECT_EQ(v.Verdikt, VerdiktCviceni::Splneno);
    EXPECT_EQ(v.Hodnoceni, "Známka: 1 (výborně)");
    EXPECT_EQ(v.Chyby, "0.10%");
    EXPECT_EQ(v.Presnost, "Přesnost: 99.90%");
    EXPECT_EQ(v.Rychlost, "666.67 znaků za minutu");
    EXPECT_EQ(v.Dokonceni, "");

    v = HodnotOpis(2000, 180, 0, 2, 2000, 150); // too slow
    EXPECT_EQ(v.Znamka, 0);
    EXPECT_EQ(v.Hodnoceni, "Známka: nevyhověl");
    EXPECT_EQ(v.Verdikt, VerdiktCviceni::CasovyLimit);
    v = HodnotOpis(2000, 180, 0, 20, 2000, 250); // 1 % errors
    EXPECT_EQ(v.Znamka, 0);
    EXPECT_EQ(v.Verdikt, VerdiktCviceni::LimitChybovosti);

    // Ended with "Konec" a minute early: figures, but no grade.
    v = HodnotOpis(1200, 180, 60, 0, 1200, 300);
    EXPECT_EQ(v.Znamka, std::nullopt);
    EXPECT_EQ(v.Hodnoceni, "");
    EXPECT_EQ(v.Verdikt, VerdiktCviceni::Nedokonceno);
    EXPECT_EQ(v.Dokonceni, "Opis nebyl dokončen, a proto není hodnocen.");
    EXPECT_EQ(v.Rychlost, "600.00 znaků za minutu");
}
