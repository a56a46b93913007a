// SPDX-License-Identifier: GPL-3.0-or-later
// The class folder's targets of the adaptive training: read line by line, held
// within their limits, and what cannot be read left out with one warning.
#include "fixtures/DocasnyKurz.h"
#include "trenink/Cile.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>

namespace {

class SouborCilu : public DocasnyKurz {};

} // namespace

TEST(Cile, EachLineSetsATargetOrIsLeftOut) {
    struct {
        const char* text;
        double rychlost, presnost;
        std::size_t vynechano, omezeno;
    } const pripady[] = {
        {"", 150, 97, 0, 0},
        {"rychlost = 120\r\npřesnost = 95\r\n", 120, 95, 0, 0},
        {"rychlost=200\npresnost=98,5 %\n", 200, 98.5, 0, 0}, // LF, no háček, a comma, a percent
        {"  rychlost\t=\t180.5  ", 180.5, 97, 0, 0},          // blanks and tabs, no line end
        {"# Cíle třídy 3.B\r\n; a comment too\r\n\r\nrychlost = 90\r\n", 90, 97, 0, 0},
        {"rychlost = 100\r\nrychlost = 110\r\n", 110, 97, 0, 0}, // the later holds
        {"Rychlost = 100\r\nrychlost: 100\r\nrychlost = \r\nrychlost = sto\r\n", 150, 97, 4, 0},
        {"rychlost = 1e3\r\nrychlost = 12 úhozů\r\nrychlost = inf\r\nrychlost = nan\r\n", 150, 97,
         4, 0},
        {"presnost = 97 %%\r\nteplota = 20\r\npresnost = 96\r\n", 150, 96, 2, 0},
        {"rychlost = 5000\r\npresnost = 100\r\n", NejvyssiRychlost, NejvyssiPresnost, 0, 2},
        {"rychlost = -5\r\npresnost = 10\r\n", NejnizsiRychlost, NejnizsiPresnost, 0, 2},
        // A teacher's editor saves UTF-8, with or without its mark.
        {"\xEF\xBB\xBFp\xC5\x99"
         "esnost = 93\r\n",
         150, 93, 0, 0},
        {"# C\xC3\xADle\r\np\xC5\x99"
         "esnost = 94\r\n",
         150, 94, 0, 0},
    };
    for (const auto& p : pripady) {
        const CNastaveniCilu n = RozeberCile(p.text);
        EXPECT_EQ(n.Cile.Rychlost, p.rychlost) << p.text;
        EXPECT_EQ(n.Cile.Presnost, p.presnost) << p.text;
        EXPECT_EQ(n.Vynechano, p.vynechano) << p.text;
        EXPECT_EQ(n.Omezeno, p.omezeno) << p.text;
    }
}

// The file beside the profiles: none is the defaults without a word; one that
// cannot be read, or is read only in part, says so once and loses nothing.
TEST_F(SouborCilu, TheFileBesideTheProfilesWarnsOnceOfWhatItCouldNotRead) {
    CNastaveniCilu n = NactiCile();
    EXPECT_EQ(n.Cile, CCileTreninku{});
    EXPECT_EQ(n.Varovani, "");

    Zapis(kSouborCilu, "rychlost = 120\r\npřesnost = 95\r\n");
    n = NactiCile();
    EXPECT_EQ(n.Cile, (CCileTreninku{120, 95}));
    EXPECT_EQ(n.Varovani, "");

    Zapis(kSouborCilu, "rychlost = 2000\r\npřesnost: 95\r\nxyz\r\n");
    n = NactiCile();
    EXPECT_EQ(n.Cile, (CCileTreninku{NejvyssiRychlost, 97}));
    EXPECT_EQ(n.Varovani,
              "Některé řádky souboru trenink.txt nelze přečíst, a proto byly vynechány (2).\n"
              "Cíl mimo možný rozsah byl omezen: rychlost 30 až 1000 úhozů za minutu, přesnost 50 "
              "až 99 %.");

    // Beyond the cap, which falls after "rychlost = 1" of the last line: the whole
    // lines before it hold, the line it cuts says nothing.
    Zapis(kSouborCilu, "rychlost = 130\r\n" + std::string(NejvetsiSouborCilu - 30, '#') +
                           "\r\nrychlost = 140\r\n");
    n = NactiCile();
    EXPECT_TRUE(n.Useknuto);
    EXPECT_EQ(n.Cile.Rychlost, 130);
    EXPECT_EQ(n.Varovani, "Soubor trenink.txt je větší než 64 KiB: je přečten jen po tuto mez.");

    // A FIFO in its place is refused at once.
    std::filesystem::remove(kSouborCilu);
    ASSERT_EQ(mkfifo(kSouborCilu, 0600), 0);
    n = NactiCile();
    EXPECT_EQ(n.Cile, CCileTreninku{});
    EXPECT_EQ(n.Varovani,
              "Soubor trenink.txt s cíli adaptivního tréninku nelze přečíst. Platí výchozí cíle.");
    EXPECT_TRUE(zpravy.empty());
}
