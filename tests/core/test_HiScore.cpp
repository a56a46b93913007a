// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/DocasnyKurz.h"
#include "fixtures/PlnyDisk.h"
#include "fixtures/Tabulka.h"
#include "game/HiScore.h"

#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Ten places already in order, from 100 down to 10 in steps of 10, so no case built on it needs
// repairing or leaves a .bak behind.
const Tabulka Deset = {{100, "A"}, {90, "B"}, {80, "C"}, {70, "D"}, {60, "E"},
                       {50, "F"},  {40, "G"}, {30, "H"}, {20, "I"}, {10, "J"}};

} // namespace

using HiScore = DocasnyKurz;

// With no file a fresh table is made and a score of 0 still takes place one. Compare the "zero
// against zeros" case below, where a table of zeros that is already on disk keeps the same score
// out.
TEST_F(HiScore, WithoutAFileTheFirstGameTakesPlaceOneWhateverItsScore) {
    CHiScore h;
    EXPECT_TRUE(h.ZapisVysledek(0, "Jana.usr"));
    Tabulka ocekavane(10, {0, "Anonym"});
    ocekavane[0] = {0, "Jana"};
    EXPECT_EQ(Precti("../hiscore.hra"), Soubor(ocekavane));
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(HiScore, AScoreEntersBelowEveryPlaceThatIsAsGoodOrBetter) {
    struct Pripad {
        const char* co;
        Tabulka pred;
        int skore;
        Tabulka po;
        // True when the table read was out of order: the file before the game must then be kept in
        // hiscore.hra.bak and exactly one warning shown.
        bool neserazena = false; // kept as hiscore.hra.bak, with a warning
    };
    // The same ten places a fresh table holds, but read from a file. Here a score equal to place
    // 10 (0) does not enter.
    const Tabulka nuly(10, {0, "Anonym"});
    // clang-format off
    const Pripad pripady[] = {
        {"equal to place 3 goes to place 4", Deset, 80,
         {{100, "A"}, {90, "B"}, {80, "C"}, {80, "Jana"}, {70, "D"},
          {60, "E"},  {50, "F"}, {40, "G"}, {30, "H"},    {20, "I"}}},
        {"best of all", Deset, 500,
         {{500, "Jana"}, {100, "A"}, {90, "B"}, {80, "C"}, {70, "D"},
          {60, "E"},     {50, "F"},  {40, "G"}, {30, "H"}, {20, "I"}}},
        {"beats only place 10", Deset, 15,
         {{100, "A"}, {90, "B"}, {80, "C"}, {70, "D"}, {60, "E"},
          {50, "F"},  {40, "G"}, {30, "H"}, {20, "I"}, {15, "Jana"}}},
        {"equal to place 10 does not enter", Deset, 10, Deset},
        {"zero against zeros does not enter", nuly, 0, nuly},
        // The walk would go on over a better place, lose B and enter Jana twice:
        // a table out of order is kept as it was, then put in order.
        {"unsorted table",
         {{10, "A"}, {50, "B"}, {0, "C"}, {0, "D"}, {0, "E"},
          {0, "F"},  {0, "G"},  {0, "H"}, {0, "I"}, {0, "J"}},
         30,
         {{50, "B"}, {30, "Jana"}, {10, "A"}, {0, "C"}, {0, "D"},
          {0, "E"},  {0, "F"},     {0, "G"},  {0, "H"}, {0, "I"}},
         true},
        {"a hand-edited table",
         {{10, "Ales"}, {90, "Bara"}, {50, "Cyril"}}, 20,
         {{90, "Bara"}, {50, "Cyril"}, {20, "Jana"}, {10, "Ales"}, {0, "Anonym"},
          {0, "Anonym"}, {0, "Anonym"}, {0, "Anonym"}, {0, "Anonym"}, {0, "Anonym"}},
         true},
    };
    // clang-format on
    for (const Pripad& p : pripady) {
        // Each case removes the .bak and clears the messages first, so what is checked afterwards
        // belongs to this case alone.
        SCOPED_TRACE(p.co);
        std::filesystem::remove("../hiscore.hra.bak");
        zpravy.clear();
        Zapis("../hiscore.hra", Soubor(p.pred));
        CHiScore h;
        EXPECT_TRUE(h.ZapisVysledek(p.skore, "Jana.usr"));
        // The table in memory and the file written must match. In the first case 80 ties with C in
        // place 3, goes in below it at place 4, pushes D..I down one, and J (10) falls off.
        EXPECT_EQ(Mista(h), p.po);
        EXPECT_EQ(Precti("../hiscore.hra"), Soubor(p.po));
        EXPECT_EQ(std::filesystem::exists("../hiscore.hra.bak"), p.neserazena);
        if (!p.neserazena) {
            EXPECT_TRUE(zpravy.empty());
            continue;
        }
        // The backup is the table exactly as it stood before the game, not the sorted one.
        EXPECT_EQ(Precti("../hiscore.hra.bak"), Soubor(p.pred));
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_EQ(zpravy[0].text, "Tabulka výsledků nebyla seřazena od nejlepšího výsledku.\n"
                                  "Původní soubor je uschován jako hiscore.hra.bak.");
        EXPECT_EQ(zpravy[0].ikona, Ikona::Varovani);
    }
}

// Each line holds entries "score name"; a line that holds anything else is
// passed over from there on, and the lines after it are still read.
TEST_F(HiScore, ReadingTakesEveryEntryOfEveryLineAndPassesOverTheRest) {
    struct Pripad {
        const char* co;
        std::string soubor;
        Tabulka mista; // the leading places; the rest are 0 Anonym
        bool cela;     // nothing was passed over
    };
    // A name of 1500 characters. The reading keeps 999 of them, still reads "8 Eva" after it on
    // the same line, and reports the reading as not whole.
    const std::string dlouhe(1500, 'x');
    // "more than ten entries" is still whole: an eleventh entry beyond the table's ten places is
    // dropped without counting as passed over.
    const Pripad pripady[] = {
        {"three lines",
         "30 Petr\r\n20 Eva\r\n10 Jan\r\n",
         {{30, "Petr"}, {20, "Eva"}, {10, "Jan"}},
         true},
        {"any blanks, empty lines, signs, several entries on a line",
         " \t+7 Adam\r\n\r\n-3\tBob\v\f12 Cyril\n",
         {{7, "Adam"}, {-3, "Bob"}, {12, "Cyril"}},
         true},
        {"a comment line first", "# nejlepsi hraci\r\n90 Ales\r\n", {{90, "Ales"}}, false},
        {"a decimal score", "12,5 Ales\r\n7 Bob\r\n12.5 Cid\r\n", {{7, "Bob"}}, false},
        {"an exponent", "1e9 Ales\r\n7 Bob\r\n", {{7, "Bob"}}, false},
        {"digits run into the name", "12Cyril\r\n7 Bob\r\n", {{7, "Bob"}}, false},
        {"a word where a score belongs",
         "5 Ana\r\nnic 4 Ben\r\n3 Cid\r\n",
         {{5, "Ana"}, {3, "Cid"}},
         false},
        {"a sign without digits", "5 Ana\r\n- 4 Ben\r\n", {{5, "Ana"}}, false},
        {"a word after an entry", "5 Ana nic\r\n4 Ben\r\n", {{5, "Ana"}, {4, "Ben"}}, false},
        {"a score without a name", "5 Ana\r\n4\r\n3 Cid", {{5, "Ana"}, {3, "Cid"}}, false},
        {"the name on the next line", "7\r\nAdam\r\n2 Eva\r\n", {{2, "Eva"}}, false},
        {"beyond 32 bits",
         "99999999999 Big\r\n-2147483649 Small\r\n2147483647 Max\r\n-2147483648 Min\r\n",
         {{2147483647, "Max"}, {-2147483647 - 1, "Min"}},
         false},
        {"Windows-1250 names", "9 Žofie\r\n8 Čeněk\r\n", {{9, "Žofie"}, {8, "Čeněk"}}, true},
        {"an overlong name is cut, the rest still reads",
         "9 " + dlouhe + " 8 Eva\r\n",
         {{9, std::string(999, 'x')}, {8, "Eva"}},
         false},
        {"more than ten entries", Soubor(Deset) + "5 K\r\n", Deset, true},
        {"empty file", "", {}, true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        Zapis("../hiscore.hra", p.soubor);
        CHiScore h;
        // A stale value in place 10 must be gone after Nacti. The expected table pads with 0
        // Anonym, so Nacti clears every place before reading.
        h.Mista[9] = {42, "stale"}; // reading starts from an empty table
        EXPECT_TRUE(h.Nacti());
        Tabulka ocekavane = p.mista;
        // Each case lists only the leading places; the rest of the ten are 0 Anonym.
        ocekavane.resize(10, {0, "Anonym"});
        EXPECT_EQ(Mista(h), ocekavane);
        EXPECT_EQ(h.PrectenaCela(), p.cela);
    }
    // No case shows a message: a file read only in part is told by PrectenaCela, not by a dialog.
    EXPECT_TRUE(zpravy.empty());
}

// A name read with a control character in it (a NUL among them) is written
// back as one word, so the next reading finds all ten places again.
TEST_F(HiScore, NamesWithControlCharactersReadBackAsOneWord) {
    Tabulka soubor = Deset;
    // A name that starts with a NUL byte, built with an explicit length so the NUL stays in the
    // string.
    soubor[0].second = std::string("\0Ana", 4);
    soubor[1].second = "B\x01\x1F\x7F";
    Zapis("../hiscore.hra", Soubor(soubor));
    CHiScore h;
    // A score of 1 is below place 10 (10), so it does not enter; the call only rewrites the table
    // with each control byte (NUL, 0x01, 0x1F, 0x7F) turned into '_'.
    ASSERT_TRUE(h.ZapisVysledek(1, "Z.usr"));
    Tabulka ocekavane = Deset;
    ocekavane[0].second = "_Ana";
    ocekavane[1].second = "B___";
    EXPECT_EQ(Precti("../hiscore.hra"), Soubor(ocekavane));
    // A second object reads the written file back and must find the same ten places, names and
    // all.
    CHiScore znovu;
    ASSERT_TRUE(znovu.Nacti());
    EXPECT_EQ(Mista(znovu), ocekavane);
}

TEST_F(HiScore, AShortFileIsWrittenBackWithTenLines) {
    // Three lines with LF endings. 25 goes between 30 and 20, and the rewritten file has all ten
    // places, the missing ones as 0 Anonym.
    Zapis("../hiscore.hra", "30 Petr\n20 Eva\n10 Jan\n");
    CHiScore h;
    EXPECT_TRUE(h.ZapisVysledek(25, "Ota.usr"));
    Tabulka ocekavane(10, {0, "Anonym"});
    ocekavane[0] = {30, "Petr"};
    ocekavane[1] = {25, "Ota"};
    ocekavane[2] = {20, "Eva"};
    ocekavane[3] = {10, "Jan"};
    EXPECT_EQ(Precti("../hiscore.hra"), Soubor(ocekavane));
}

TEST_F(HiScore, ThePlayerIsTheProfileNameUpToItsFirstDotAsOneWord) {
    struct Pripad {
        const char* profil;
        const char* jmeno;
    };
    const Pripad pripady[] = {
        {"Jana.usr", "Jana"},
        {"Jana", "Jana"},               // no dot: taken whole
        {"Jan Novák.usr", "Jan_Novák"}, // one word in the file
        {"Ja\x01na\x7F.usr", "Ja_na_"}, // control characters too
        {"a.b.usr", "a"},
        {".usr", "Anonym"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.profil);
        // Each case starts without a table, so 7 always takes place one and place 2 stays 0
        // Anonym.
        std::filesystem::remove("../hiscore.hra");
        CHiScore h;
        ASSERT_TRUE(h.ZapisVysledek(7, p.profil));
        // Read back as the next game would: the name is still one whole place.
        CHiScore znovu;
        ASSERT_TRUE(znovu.Nacti());
        // The player's name comes from the profile up to its first dot, with blanks and control
        // characters as '_'. ".usr" leaves nothing before the dot and becomes "Anonym".
        EXPECT_EQ(Mista(znovu)[0], (std::pair<int, std::string>{7, p.jmeno}));
        EXPECT_EQ(Mista(znovu)[1], (std::pair<int, std::string>{0, "Anonym"}));
    }
}

TEST(HiScoreMista, AnOverlongPlayerNameIsCutToFitItsPlace) {
    const std::string dlouhe(1200, 'z');
    CHiScore h;
    // Zarad alone, with no file involved: a name of 1200 characters is kept as its first 999.
    h.Zarad(5, dlouhe.c_str());
    EXPECT_EQ(std::string(h.Mista[0].Jmeno), std::string(999, 'z'));
}

TEST_F(HiScore, ATableThatCannotBeWrittenIsReportedAndTheStepReturns) {
    Zapis("../hiscore.hra", Soubor(Deset));
    CHiScore h;
    {
        // The disk is full only while plno exists; the block ends it before the file is checked.
        // The failed write must leave the earlier table intact, with one error message.
        PlnyDisk plno;
        EXPECT_FALSE(h.ZapisVysledek(500, "Jana.usr"));
    }
    EXPECT_EQ(Precti("../hiscore.hra"), Soubor(Deset));
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Chyba při zápisu souboru");
    EXPECT_EQ(zpravy[0].titulek, "Chyba");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Chyba);
}

TEST_F(HiScore, AFolderInPlaceOfTheFileCanBeNeitherReadNorWritten) {
    std::filesystem::create_directory("../hiscore.hra");
    CHiScore h;
    // The table cannot be read or written, yet place 1 in memory still shows the player's 3. The
    // only message names the folder, and the folder is left as it was.
    EXPECT_FALSE(h.ZapisVysledek(3, "Jana.usr"));
    EXPECT_EQ(Mista(h)[0], (std::pair<int, std::string>{3, "Jana"})); // still shown
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Tabulku výsledků nelze uložit: hiscore.hra je složka.");
    EXPECT_TRUE(std::filesystem::is_directory("../hiscore.hra"));
}

// A table that is there but cannot be read is reported and not replaced by a
// fresh one; the player is still shown in place 1.
TEST_F(HiScore, ATableThatCannotBeReadIsNotReplaced) {
    // A FIFO stands in the table's place, so reading it fails.
    ASSERT_EQ(mkfifo("../hiscore.hra", 0666), 0);
    CHiScore h;
    EXPECT_FALSE(h.ZapisVysledek(3, "Jana.usr"));
    EXPECT_EQ(Mista(h)[0], (std::pair<int, std::string>{3, "Jana"}));
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Chyba při nahrávání tabulky výsledků.\nSoubor je asi požkozen.");
    EXPECT_EQ(zpravy[0].titulek, "Chyba");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Chyba);
    // The FIFO is still there: a table that cannot be read is never replaced by a fresh one.
    EXPECT_EQ(std::filesystem::status("../hiscore.hra").type(), std::filesystem::file_type::fifo);
}
