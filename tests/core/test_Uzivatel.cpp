// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/DocasnyKurz.h"
#include "fixtures/JinyUzivatel.h"
#include "fixtures/Lekce.h"
#include "fixtures/PlnyDisk.h"
#include "fixtures/Profil.h"
#include "profile/Uzivatel.h"

#include <algorithm>
#include <cstring>

namespace {

class UzivatelTest : public DocasnyKurz {
protected:
    void SetUp() override {
        DocasnyKurz::SetUp();
        Zapis("../layout.key", "65 1 2 3 4\r\n");
        Zapis("lekce0.les", SouborLekce("Nula", "asdf", 60, 5));
        Zapis("lekce3.les", SouborLekce("Tri", "jkl", -10, 3));
    }
};

} // namespace

TEST_F(UzivatelTest, NewProfileIsWrittenWithConstructionValues) {
    CUzivatel u;
    std::strcpy(u.Jmeno, "Jana.usr");
    ASSERT_TRUE(u.UlozProfil());
    EXPECT_EQ(Precti("../Jana.usr"), SouborProfilu("lekce0.les"));
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(UzivatelTest, SavedProfileReadsBackTheSame) {
    std::filesystem::create_directories(koren / "muj kurz" / "les");
    const std::string cesta = (koren / "muj kurz" / "les" / "lekce3.les").string();
    Zapis(cesta, SouborLekce("Jinde", "xyz", 90, 7));

    CUzivatel u;
    std::strcpy(u.Jmeno, "Petr Novák.usr");
    u.ChybyZnaku[10] = 5;
    u.ChybyZnaku[154] = 7; // š
    u.ChybyZnaku[255] = -2;
    u.Zvuky = 0;
    u.VyskaPisma = -17;
    ASSERT_TRUE(u.Lekce->NactiLekci(cesta.c_str()));
    ASSERT_TRUE(u.UlozProfil());

    CUzivatel v;
    std::strcpy(v.Jmeno, "Petr Novák.usr");
    ASSERT_TRUE(v.NactiSoubor());
    EXPECT_EQ(0, std::memcmp(u.ChybyZnaku, v.ChybyZnaku, sizeof u.ChybyZnaku));
    EXPECT_EQ(v.Zvuky, 0);
    EXPECT_EQ(v.VyskaPisma, -17);
    EXPECT_STREQ(v.Lekce->Soubor, cesta.c_str()); // the path with its blank
    EXPECT_EQ(v.Lekce->Cas, 90);
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(UzivatelTest, ReadingToleratesItsVariants) {
    std::string sto;
    for (int i = 0; i < 256; ++i)
        sto += (i == 97 ? "4" : "0") + std::string(i % 2 ? " " : "\t\n");
    struct Pripad {
        const char* nazev;
        std::string obsah;
        const char* lekce; // the lesson then loaded
        int zvuky, chybyA;
    } pripady[] = {
        {"blanks between the numbers", sto + "0 -17\r\nlekce3.les\r\n", "lekce3.les", 0, 4},
        {"blanks in front of the lesson", sto + "0 -17\r\n   lekce3.les\r\n", "lekce3.les", 0, 4},
        {"no line end after the lesson", sto + "0 -17\r\nlekce3.les", "lekce3.les", 0, 4},
        {"no lesson line", sto + "0 -17\r\n", "lekce0.les", 0, 4},
        {"LF line ends", sto + "0\n-17\nlekce3.les\n", "lekce3.les", 0, 4},
        {"a number that cannot be read", "0\n0\nx\n", "lekce0.les", 1, 0},
        {"white space where a number cannot be read", "0\n\t\vlekce3.les", "lekce3.les", 1, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Zapis("../Jana.usr", p.obsah);
        CUzivatel u;
        std::strcpy(u.Jmeno, "Jana.usr");
        zpravy.clear();
        ASSERT_TRUE(u.NactiSoubor());
        EXPECT_STREQ(u.Lekce->Soubor, p.lekce);
        EXPECT_EQ(u.Zvuky, p.zvuky);
        EXPECT_EQ(u.ChybyZnaku[97], p.chybyA);
    }
}

// A profile from a Windows classroom keeps the learner's place: a lesson line
// with a Windows path that does not open here is looked for by its file name
// in the lesson folder, before the fall-back to lesson 0.
TEST_F(UzivatelTest, AWindowsLessonPathFindsItsFileInTheLessonFolder) {
    const char* const kVelikost = "Chyba pri zjištění velikosti souboru s lekcí.\n"
                                  "Pravděpodobně neexistuje žádný další soubor s lekcí.";
    Zapis("x\\lekce3.les", SouborLekce("Doslova", "x", -10, 3));
    const struct {
        const char* radek;
        const char* soubor; // what the lesson is then
        const char* zprava; // null: none
        const char* ulozi;  // what the next save keeps: the line itself when it did not load
    } pripady[] = {
        {"C:\\Kurz\\les\\lekce3.les", "lekce3.les", nullptr, "lekce3.les"},
        {"..\\les\\lekce3.les", "lekce3.les", nullptr, "lekce3.les"},
        {"c:/Kurz/les/lekce3.les", "lekce3.les", nullptr, "lekce3.les"},
        {"C:lekce3.les", "lekce3.les", nullptr, "lekce3.les"},
        {"x\\lekce3.les", "x\\lekce3.les", nullptr, "x\\lekce3.les"}, // it opens as it stands
        {"C:\\Kurz\\les\\lekce9.les", "lekce0.les", kVelikost, "C:\\Kurz\\les\\lekce9.les"},
        {"C:\\Kurz\\les\\", "lekce0.les", kVelikost, "C:\\Kurz\\les\\"},
        {"/jinde/les/lekce3.les", "lekce0.les", kVelikost,
         "/jinde/les/lekce3.les"}, // no Windows path
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.radek);
        zpravy.clear();
        Zapis("../Jana.usr", SouborProfilu(p.radek));
        CUzivatel u;
        std::strcpy(u.Jmeno, "Jana.usr");
        ASSERT_TRUE(u.NactiSoubor());
        EXPECT_STREQ(u.Lekce->Soubor, p.soubor);
        if (p.zprava) {
            ASSERT_EQ(zpravy.size(), 1u);
            EXPECT_EQ(zpravy[0].text, p.zprava);
        } else {
            EXPECT_TRUE(zpravy.empty());
            EXPECT_EQ(u.Lekce->Cislo, 3);
            EXPECT_EQ(u.Lekce->Chybovost, 3);
        }
        ASSERT_TRUE(u.UlozProfil());
        EXPECT_EQ(Precti("../Jana.usr"), SouborProfilu(p.ulozi));
    }
}

TEST_F(UzivatelTest, ProfileThatCannotBeOpenedChangesNothing) {
    CUzivatel u;
    u.ChybyZnaku[65] = 3;
    u.Zvuky = 0;
    std::strcpy(u.Jmeno, "Nikdo.usr");
    EXPECT_FALSE(u.NactiSoubor());
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text,
              "Chyba při nahrávání uživatelského profilu.\nSoubor je asi požkozen.");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Chyba);
    EXPECT_EQ(u.ChybyZnaku[65], 3);
    EXPECT_EQ(u.Zvuky, 0);
    EXPECT_STREQ(u.Jmeno, "Nikdo.usr");
    EXPECT_EQ(u.Lekce->Zadani, nullptr); // no lesson was loaded
}

TEST_F(UzivatelTest, SaveThatFailsSaysSoAndKeepsTheOldFile) {
    CUzivatel u;
    EXPECT_FALSE(u.UlozProfil()); // no user chosen yet
    Zapis("../Jana.usr", "stary");
    std::strcpy(u.Jmeno, "Jana.usr");
    {
        PlnyDisk plno;
        EXPECT_FALSE(u.UlozProfil());
    }
    EXPECT_EQ(Precti("../Jana.usr"), "stary");
    ASSERT_EQ(zpravy.size(), 2u);
    EXPECT_EQ(zpravy[0].text, "Chyba při zápisu souboru");
    EXPECT_EQ(zpravy[1].text, "Chyba při zápisu souboru");
    EXPECT_EQ(zpravy[1].ikona, Ikona::Chyba);
}

TEST(OdstranCRTest, LeavesOutEveryCarriageReturn) {
    char cil[16];
    OdstranCR(cil, "a\r\nb\r\r\n\r");
    EXPECT_STREQ(cil, "a\nb\n");
    OdstranCR(cil, "");
    EXPECT_STREQ(cil, "");
}

// One exercise typed key by key: each row is the whole typed text after a key.
// (How slips are read is in test_Srovnani.cpp.)
TEST_F(UzivatelTest, CheckOfTheLastTypedCharacter) {
    struct Krok {
        const char* napsano;
        int kod;
        float chybovost;
    };
    struct Pripad {
        const char* nazev;
        const char* zadani;
        int limit;
        std::vector<Krok> kroky;
        int chybyZnaku; // counted for the code below
        unsigned char znak;
    } pripady[] = {
        {"right, then wrong last letter", "ab", 100, {{"a", 1, 0}, {"ax", 2, 50}}, 1, 'b'},
        {"twenty letters, limit 5",
         "abcdefghijklmnopqrst",
         5,
         {{"x", 0, 5}, {"xb", 1, 5}, {"xbx", 4, 10}},
         1,
         'c'},
        {"limit 0 ends at the first error", "abc", 0, {{"x", 4, 100.0f / 3}}, 1, 'a'},
        {"limit 100 is never exceeded", "ab", 100, {{"x", 0, 50}, {"xx", 2, 100}}, 1, 'b'},
        {"error limit on the last character", "ab", 40, {{"a", 1, 0}, {"ax", 4, 50}}, 1, 'b'},
        {"a line break is typed with Enter",
         "a\r\nb",
         100,
         {{"a", 1, 0}, {"a\r\n", 1, 0}, {"a\r\nb", 3, 0}},
         0,
         'b'},
        {"a wrong key at the line break", "a\r\nbc", 100, {{"a", 1, 0}, {"ax", 0, 25}}, 1, '\n'},
        {"Czech letters",
         "ťó",
         100,
         {{"ť", 1, 0}, {"ťo", 2, 50}},
         1,
         static_cast<unsigned char>('\xF3')},
        {"nothing typed", "ab", 100, {{"", -1, 0}}, 0, 'a'},
        // Text put in at once is checked as typed, up to the assignment's end.
        {"typed past the end", "ab", 100, {{"abc", 3, 0}}, 0, 'c'},
        {"an empty assignment", "", 100, {{"a", -1, 0}}, 0, 'a'},
        {"an assignment of line ends only", "\r", 100, {{"a", -1, 0}}, 0, 'a'},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        CUzivatel u;
        Zapis("lekce1.les", SouborLekce("", p.zadani, -10, p.limit));
        ASSERT_TRUE(u.Lekce->NactiLekci("lekce1.les"));
        u.Lekce->Probiha = true;
        for (const Krok& k : p.kroky) {
            SCOPED_TRACE(k.napsano);
            EXPECT_EQ(u.KontrolaZnaku(k.napsano), k.kod);
            EXPECT_FLOAT_EQ(u.AktualniChybovost, k.chybovost);
            EXPECT_EQ(u.Lekce->Probiha,
                      k.kod == ZnakSpatne || k.kod == ZnakSpravne || k.kod == ZnakZadny);
        }
        EXPECT_EQ(u.ChybyZnaku[p.znak], p.chybyZnaku);
    }
}

// The check on texts without carriage returns gives what the check of the whole
// typed text gives: the same code, counters and run state after every key.
TEST_F(UzivatelTest, CheckOnTextsWithoutCarriageReturnsAgrees) {
    struct Pripad {
        const char* zadani;
        int limit;
        std::vector<const char*> napsano;
    } pripady[] = {
        {"ab", 100, {"a", "ax", "ab"}},
        {"abcdefghijklmnopqrst", 5, {"x", "xb", "xbx"}},
        {"a\r\nb\r\nc", 40, {"a", "a\r\n", "ax", "a\r\nb", "a\r\nb\r\nx"}},
        {"a\rb", 100, {"a", "ab", "a\r", "a\rx"}}, // a carriage return alone
        {"ťó\xA0Ž", 100, {"ť", "ťo", "ťó\xA0", "ťó Ž", "ťó\xA0Ž"}},
        {"ab", 0, {"", "abc", "x"}},
        {"", 100, {"a", ""}},
        {"\r\n\r", 100, {"\n", "x"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.zadani);
        Zapis("lekce1.les", SouborLekce("", p.zadani, -10, p.limit));
        CUzivatel cely, bezCR;
        for (CUzivatel* u : {&cely, &bezCR}) {
            ASSERT_TRUE(u->Lekce->NactiLekci("lekce1.les"));
            u->Lekce->Probiha = true;
        }
        std::string zadani(std::strlen(p.zadani) + 1, '\0');
        OdstranCR(zadani.data(), p.zadani);
        zadani.resize(std::strlen(zadani.c_str()));
        for (const char* napsano : p.napsano) {
            SCOPED_TRACE(napsano);
            std::string t(std::strlen(napsano) + 1, '\0');
            OdstranCR(t.data(), napsano);
            t.resize(std::strlen(t.c_str()));
            EXPECT_EQ(bezCR.KontrolaPoslednihoZnaku(zadani, t), cely.KontrolaZnaku(napsano));
            EXPECT_EQ(bezCR.PocetChyb, cely.PocetChyb);
            EXPECT_EQ(bezCR.AktualniChybovost, cely.AktualniChybovost);
            EXPECT_EQ(bezCR.Lekce->Probiha, cely.Lekce->Probiha);
            EXPECT_TRUE(std::equal(std::begin(bezCR.ChybyZnaku), std::end(bezCR.ChybyZnaku),
                                   std::begin(cely.ChybyZnaku)));
        }
    }
}

TEST_F(UzivatelTest, CheckWithoutAnyLesson) {
    CUzivatel u;
    EXPECT_EQ(u.KontrolaZnaku("a"), ZnakZadny);
    EXPECT_EQ(u.PocetChyb, 0);
}

// A name as long as the file system allows: the profile is saved, read back
// and saved again.
TEST_F(UzivatelTest, ProfileWithTheLongestNameIsSavedAndReadBack) {
    const std::string jmeno = std::string(250, 'j') + ".usr";
    CUzivatel u;
    std::strcpy(u.Jmeno, jmeno.c_str());
    u.ChybyZnaku['j'] = 12;
    ASSERT_TRUE(u.UlozProfil());
    CUzivatel v;
    std::strcpy(v.Jmeno, jmeno.c_str());
    ASSERT_TRUE(v.NactiSoubor());
    EXPECT_EQ(v.ChybyZnaku['j'], 12);
    v.ChybyZnaku['j'] = 13;
    ASSERT_TRUE(v.UlozProfil());
    EXPECT_EQ(Precti("../" + jmeno).substr(106 * 3, 4), "13\r\n");
    EXPECT_TRUE(zpravy.empty());
}

// Jmeno is a file name in the course folder and nothing else: no caller can
// make the profile read or write anywhere else.
TEST_F(UzivatelTest, NameThatIsNotAPlainFileNameIsRefused) {
    std::filesystem::create_directory("../jinam");
    Zapis("../jinam/x.usr", SouborProfilu("lekce3.les"));
    Zapis("x.usr", SouborProfilu("lekce3.les"));
    for (const char* jmeno : {"jinam/x.usr", "../les/x.usr", "jinam\\x.usr", ".", "..", ""}) {
        SCOPED_TRACE(jmeno);
        CUzivatel u;
        std::strcpy(u.Jmeno, jmeno);
        zpravy.clear();
        EXPECT_FALSE(u.NactiSoubor());
        EXPECT_FALSE(u.UlozProfil());
        ASSERT_EQ(zpravy.size(), 2u);
        EXPECT_EQ(zpravy[0].text,
                  "Chyba při nahrávání uživatelského profilu.\nSoubor je asi požkozen.");
        EXPECT_EQ(zpravy[1].text, "Chyba při zápisu souboru");
        EXPECT_EQ(u.Lekce->Zadani, nullptr);
    }
    EXPECT_EQ(Precti("../jinam/x.usr"), SouborProfilu("lekce3.les"));
    EXPECT_EQ(Precti("x.usr"), SouborProfilu("lekce3.les"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(koren), {}),
              3); // les, jinam, layout.key
}

// A profile read in part is copied to "<name>.bak" before the next save
// replaces it; one that is whole gets no copy. When no copy can be made the
// profile is not taken, since its file would be lost at the next save.
TEST_F(UzivatelTest, ProfileReadInPartIsKeptBesideIt) {
    const std::string cely = SouborProfilu("lekce3.les");
    struct Pripad {
        const char* nazev;
        std::string obsah;
        bool cely;
    } pripady[] = {
        {"whole", cely, true},
        {"whole, without the last line end", cely.substr(0, cely.size() - 2), true},
        {"cut among the numbers", cely.substr(0, 100), false},
        {"no lesson line", cely.substr(0, cely.size() - 12), false},
        {"a number out of range", "2147483648" + cely.substr(1), false},
        {"a word among the numbers", cely.substr(0, 30) + "x" + cely.substr(30), false},
        {"an overlong lesson line", cely.substr(0, cely.size() - 12) + std::string(1000, 'l'),
         false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        std::filesystem::remove("../Jana.usr.bak");
        Zapis("../Jana.usr", p.obsah);
        zpravy.clear();
        CUzivatel u;
        std::strcpy(u.Jmeno, "Jana.usr");
        EXPECT_TRUE(u.NactiSoubor());
        EXPECT_EQ(Precti("../Jana.usr"), p.obsah);
        if (p.cely) {
            EXPECT_TRUE(zpravy.empty());
            EXPECT_FALSE(std::filesystem::exists("../Jana.usr.bak"));
            continue;
        }
        EXPECT_EQ(Precti("../Jana.usr.bak"), p.obsah);
        ASSERT_FALSE(zpravy.empty());
        EXPECT_EQ(zpravy[0].text, "Profil je poškozen a byl načten jen zčásti.\n"
                                  "Původní soubor je uschován jako Jana.usr.bak.");
        EXPECT_EQ(zpravy[0].ikona, Ikona::Varovani);
    }

    // "<name>.usr.bak" does not fit the file system beside the longest names.
    const std::string dlouhe = std::string(250, 'j') + ".usr";
    Zapis("../" + dlouhe, cely.substr(0, 100));
    zpravy.clear();
    CUzivatel u;
    std::strcpy(u.Jmeno, dlouhe.c_str());
    u.ChybyZnaku[0] = 7;
    EXPECT_FALSE(u.NactiSoubor());
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text,
              "Chyba při nahrávání uživatelského profilu.\nSoubor je asi požkozen.");
    EXPECT_EQ(u.ChybyZnaku[0], 7);
    EXPECT_EQ(u.Lekce->Zadani, nullptr);
}

// Error counters stop at the largest value they can hold instead of overflowing.
TEST_F(UzivatelTest, ErrorCountersStopAtTheirLargestValue) {
    CUzivatel u;
    ASSERT_TRUE(u.Lekce->NactiLekci("lekce0.les")); // "asdf"
    u.ChybyZnaku['a'] = 2147483647;
    u.PocetChyb = 2147483647;
    EXPECT_EQ(u.KontrolaZnaku("x"), ZnakLimitChyb);
    EXPECT_EQ(u.ChybyZnaku['a'], 2147483647);
    EXPECT_EQ(u.PocetChyb, 2147483647);
}

// A profile's lesson that cannot be loaded: lesson 0 for the session, and the
// profile's line kept in every save until the learner moves on. Reading it is
// refused to a user without rights to it as to any other learner.
TEST_F(UzivatelTest, ALessonThatCannotBeLoadedKeepsTheProfilesLine) {
    Zapis("lekce7.les", SouborLekce("Sedm", "sedm", -10, 100));
    std::filesystem::permissions("lekce7.les", std::filesystem::perms::owner_write);
    std::filesystem::permissions(koren, std::filesystem::perms::all);
    Zapis("../Jana.usr", SouborProfilu("lekce7.les"));
    const std::string precteno = JakoJinyUzivatel([this] {
        CUzivatel u;
        std::strcpy(u.Jmeno, "Jana.usr");
        const bool nacteno = u.NactiSoubor();
        return std::string(nacteno ? "1 " : "0 ") + u.Lekce->Soubor + " " + u.LekceProfilu + " " +
               (zpravy.empty() ? "" : zpravy[0].text);
    });
    EXPECT_EQ(precteno, "1 lekce0.les lekce7.les Chyba pri otvirani souboru s lekci");

    Zapis("lekce7.les", "[INSTRUKCE]bez konce");
    CUzivatel u;
    std::strcpy(u.Jmeno, "Jana.usr");
    ASSERT_TRUE(u.NactiSoubor());
    EXPECT_STREQ(u.Lekce->Zadani.get(), "asdf");
    ASSERT_TRUE(u.UlozProfil());
    EXPECT_EQ(Precti("../Jana.usr"), SouborProfilu("lekce7.les"));
    u.PrevezmiLekci();
    ASSERT_TRUE(u.UlozProfil());
    EXPECT_EQ(Precti("../Jana.usr"), SouborProfilu("lekce0.les"));
}
