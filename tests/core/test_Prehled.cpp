// SPDX-License-Identifier: GPL-3.0-or-later
// What the progress window shows, from a history: daily medians, minutes per
// day, and the course's lessons with the learner's attempts.
#include "fixtures/KurzLekci.h"
#include "fixtures/Lekce.h"
#include "pokrok/Cviceni.h"
#include "pokrok/Prehled.h"

#include <string>
#include <vector>

namespace {

// An exercise on local day `den` (days since 1970) at the given hour, in UTC+1.
CZaznamCviceni Cviceni(std::int32_t den, int hodina, std::int64_t ciste, std::int64_t sekundy = 60,
                       const char* soubor = "lekce1.les") {
    CZaznamCviceni z;
    z.Posun = 60;
    z.Cas = std::int64_t{den} * 86400 + hodina * 3600 - 3600;
    z.Soubor = soubor;
    z.Druh = DruhCviceni::Lekce;
    z.CisteUhozy = ciste;
    z.Sekundy = sekundy;
    z.Verdikt = VerdiktCviceni::LimitChybovosti;
    return z;
}

const std::int32_t kDnes = 20799; // 2026-12-12

class PrehledTest : public DocasnyKurz {};

} // namespace

// A day is the learner's local day: 00:30 in UTC+1 is still the day before in UTC.
TEST(Prehled, TheDailyMedianTakesEachLocalDayApart) {
    const std::vector<CZaznamCviceni> zaznamy = {
        Cviceni(kDnes - 1, 10, 90), Cviceni(kDnes - 1, 11, 150), Cviceni(kDnes - 1, 23, 100),
        Cviceni(kDnes, 0, 120),     Cviceni(kDnes, 9, 60),       Cviceni(kDnes, 12, 200),
        Cviceni(kDnes, 13, 130),
    };
    ASSERT_EQ(zaznamy[3].Den(), kDnes);
    const std::vector<CMedianDne> mediany = MedianyDnu(zaznamy);
    ASSERT_EQ(mediany.size(), 2u);
    EXPECT_EQ(mediany[0].Den, kDnes - 1);
    EXPECT_EQ(mediany[0].Median, 100);
    EXPECT_EQ(mediany[0].Od, zaznamy[0].Cas);
    EXPECT_EQ(mediany[0].Do, zaznamy[2].Cas);
    EXPECT_EQ(mediany[1].Den, kDnes);
    EXPECT_EQ(mediany[1].Median, 125); // between 120 and 130
    EXPECT_TRUE(MedianyDnu({}).empty());
}

TEST(Prehled, MinutesAreCountedForTheLastThirtyDays) {
    const std::vector<CZaznamCviceni> zaznamy = {
        Cviceni(kDnes - 30, 12, 0, 600), // a day too early
        Cviceni(kDnes - 29, 12, 0, 90),  Cviceni(kDnes - 29, 13, 0, 30), Cviceni(kDnes, 0, 0, 45),
        Cviceni(kDnes + 1, 12, 0, 600), // tomorrow: a clock set wrong
    };
    const std::vector<double> minuty = MinutyPoDnech(zaznamy, kDnes);
    ASSERT_EQ(minuty.size(), 30u);
    EXPECT_EQ(minuty.front(), 2.0);
    EXPECT_EQ(minuty.back(), 0.75);
    double celkem = 0;
    for (double m : minuty)
        celkem += m;
    EXPECT_EQ(celkem, 2.75);
}

TEST(Prehled, TodayIsTheLocalDayOfNow) {
    setenv("TZ", "Europe/Prague", 1);
    tzset();
    EXPECT_EQ(MistniPosun(1797111005), 60);
    EXPECT_EQ(MistniPosun(1783000000), 120); // summer time
    EXPECT_EQ(MistniDen(1797111005), kDnes);
    EXPECT_EQ(MistniDen(1797111005 + 3 * 3600), kDnes + 1); // 01:30 the next night
    unsetenv("TZ");
    tzset();
}

// The shipped course: every lesson by its number, titled by the first line of
// its instructions as the program loads them.
TEST_F(KurzTest, TheCoursesLessonsAreListedByNumberWithTheirTitles) {
    const std::vector<LekceKurzu> kurz = Kurz();
    const std::vector<CLekceKurzu> lekce = SeznamLekci(".");
    ASSERT_EQ(lekce.size(), kurz.size());
    for (std::size_t i = 0; i < lekce.size(); ++i) {
        EXPECT_EQ(lekce[i].Cislo, kurz[i].cislo);
        EXPECT_EQ(lekce[i].Soubor, "lekce" + std::to_string(i) + ".les");
        const std::string& instrukce = kurz[i].instrukce;
        EXPECT_EQ(lekce[i].Nazev, instrukce.substr(0, instrukce.find_first_of("\r\n")));
        EXPECT_FALSE(lekce[i].Nazev.empty()) << lekce[i].Soubor;
        EXPECT_EQ(lekce[i].Pokusy, 0);
    }
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(PrehledTest, OnlyNumberedLessonFilesAreListedAndADamagedOneQuietly) {
    Zapis("lekce9.les", SouborLekce("  Devět: f a j\r\ndruhý řádek", "fj", 60, 5));
    Zapis("lekce10.les", SouborLekce("Deset", "dk", 60, 5));
    Zapis("lekce2.les", "[INSTRUKCE]bez konce"); // damaged
    Zapis("lekce-1.les", SouborLekce("Záporná", "x", 60, 5));
    Zapis("lekce.les", SouborLekce("Bez čísla", "x", 60, 5));
    Zapis("lekceX.les", SouborLekce("Písmeno", "x", 60, 5));
    Zapis("Lekce3.les", SouborLekce("Velké L", "x", 60, 5));
    Zapis("lekce4.txt", SouborLekce("Jiná přípona", "x", 60, 5));
    std::filesystem::create_directory("lekce5.les");

    const std::vector<CLekceKurzu> lekce = SeznamLekci(".");
    std::vector<std::string> videno;
    for (const CLekceKurzu& l : lekce)
        videno.push_back(std::to_string(l.Cislo) + " " + l.Soubor + " [" + l.Nazev + "]");
    EXPECT_EQ(videno,
              (std::vector<std::string>{"-1 lekce-1.les [Záporná]", "2 lekce2.les []",
                                        "9 lekce9.les [Devět: f a j]", "10 lekce10.les [Deset]"}));
    EXPECT_TRUE(zpravy.empty());
    EXPECT_TRUE(SeznamLekci("../chybi").empty());
}

TEST(Prehled, LessonExercisesCountToTheirLessonByFileName) {
    std::vector<CLekceKurzu> lekce(2);
    lekce[0].Cislo = 1;
    lekce[0].Soubor = "lekce1.les";
    lekce[1].Cislo = 2;
    lekce[1].Soubor = "lekce2.les";

    std::vector<CZaznamCviceni> zaznamy = {
        Cviceni(kDnes, 8, 120), Cviceni(kDnes, 9, 180), Cviceni(kDnes, 10, 150),
        // The same lesson opened through the file dialog, by its full path.
        Cviceni(kDnes, 11, 140, 60, "/home/jana/Klavko/les/lekce1.les"),
        Cviceni(kDnes, 12, 500), // a drill on lesson 1's keys: not an attempt at it
        Cviceni(kDnes, 13, 90, 60, "lekce7.les"), // not in this course
    };
    zaznamy[0].Chybovost = 4.5;
    zaznamy[1].Chybovost = 1.25;
    zaznamy[1].Verdikt = VerdiktCviceni::Splneno;
    zaznamy[2].Chybovost = 2;
    zaznamy[3].Chybovost = 3;
    zaznamy[4].Druh = DruhCviceni::Procviceni;
    zaznamy[4].Verdikt = VerdiktCviceni::Splneno;
    PriradZaznamy(lekce, zaznamy);

    EXPECT_EQ(lekce[0].Pokusy, 4);
    EXPECT_EQ(lekce[0].NejlepsiCiste, 180);
    EXPECT_EQ(lekce[0].NejmensiChybovost, 1.25);
    EXPECT_EQ(lekce[0].PosledniCiste, 140);
    EXPECT_EQ(lekce[0].PosledniChybovost, 3);
    EXPECT_TRUE(lekce[0].Splnena);
    EXPECT_EQ(lekce[1].Pokusy, 0);
    EXPECT_FALSE(lekce[1].Splnena);

    // A drill's pass is no pass of the lesson.
    zaznamy[1].Verdikt = VerdiktCviceni::Nedokonceno;
    lekce[0] = CLekceKurzu{};
    lekce[0].Soubor = "lekce1.les";
    PriradZaznamy(lekce, zaznamy);
    EXPECT_FALSE(lekce[0].Splnena);
}

// An exercise whose date is before 2000 or after tomorrow (a computer with a
// wrong clock wrote it) is read and counts to its lesson, but it is kept out of
// the charts' figures, with one warning for all of them.
TEST_F(PrehledTest, ExercisesWithImpossibleDatesAreKeptOutOfTheCharts) {
    CZaznamCviceni budoucnost = Cviceni(kDnes, 12, 900);
    budoucnost.Cas = 253402257600; // 9999-12-31
    CZaznamCviceni minulost = Cviceni(kDnes, 12, 800);
    minulost.Cas = 567993600; // 1988-01-01
    const CZaznamCviceni zitra = Cviceni(kDnes + 1, 12, 150);
    for (const CZaznamCviceni& z :
         {Cviceni(kDnes - 1, 12, 100), budoucnost, minulost, zitra, Cviceni(kDnes, 12, 140)})
        ASSERT_TRUE(PripojZaznam("../Jana.his", z));
    Zapis("lekce1.les", SouborLekce("Prvni", "asdf", -10, 5));
    const CPokrok p = NactiPokrok("../Jana.his", ".", kDnes);
    EXPECT_EQ(p.Historie.Zaznamy.size(), 5u);
    ASSERT_EQ(p.Mediany.size(), 3u);
    EXPECT_EQ(p.Mediany[0].Den, kDnes - 1);
    EXPECT_EQ(p.Mediany[2].Den, kDnes + 1);
    EXPECT_EQ(p.Historie.Varovani, "Některá cvičení mají nemožné datum (před rokem 2000 nebo v "
                                   "budoucnosti), a proto nejsou v grafech (2).");
    ASSERT_EQ(p.Lekce.size(), 1u);
    EXPECT_EQ(p.Lekce[0].Pokusy, 5);
    EXPECT_FALSE(DatumProGraf(budoucnost, kDnes));
    EXPECT_FALSE(DatumProGraf(minulost, kDnes));
    EXPECT_TRUE(DatumProGraf(zitra, kDnes));
}
