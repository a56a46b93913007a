// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Klavesnice.h"
#include "fixtures/DocasnyKurz.h"

#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

using KlavesniceTest = DocasnyKurz;

namespace {
const char* const kPozkozen =
    "Chyba při nahrávání rozložení znaků klávesnice.\nSoubor je asi požkozen.";
const char* const kChybi =
    "Chyba při nahrávání rozložení znaků klávesnice.\nSoubor layout.key chybí.";
const char* const kSpatnaData =
    "Chyba při nahrávání rozložení znaků klávesnice.\nŠpatně zadaná data.";

bool Je(const Klavesa& k, int left, int top, int width, int height) {
    return k.left == left && k.top == top && k.width == width && k.height == height;
}
} // namespace

TEST_F(KlavesniceTest, EntriesAreReadWhateverSeparatesThem) {
    Zapis("../layout.key", "65 10 20 30 40\r\n\r\n97\t1 2\t3 4\n  66 -3 +5 7 8 \n65 11 21 31 41\n"
                           "67 2147483647 -2147483648 1 1");
    CKlavesnice k;
    EXPECT_TRUE(zpravy.empty());
    EXPECT_TRUE(Je(k.Klavesy[65], 11, 21, 31, 41)); // the later entry wins
    EXPECT_TRUE(Je(k.Klavesy[97], 1, 2, 3, 4));
    EXPECT_TRUE(Je(k.Klavesy[66], -3, 5, 7, 8));
    EXPECT_TRUE(Je(k.Klavesy[67], 2147483647, -2147483648, 1, 1)); // the extremes that still fit
    EXPECT_TRUE(Je(k.Klavesy[255], 0, 0, 0, 0)); // entries not in the file stay zero
}

TEST_F(KlavesniceTest, BadFilesAreReportedAndWhatWasReadStays) {
    struct Pripad {
        const char* obsah; // null: no file at all; "|": a FIFO, which cannot be read
        const char* zprava;
    } pripady[] = {
        {nullptr, kChybi}, // a course without the file is not told that it is damaged
        {"|", kPozkozen},
        {"", kSpatnaData},
        {"65 10 20 30 40\n66 1 2 x 4\n67 1 1 1 1\n", kSpatnaData},
        {"65 10 20 30 40\n256 1 2 3 4\n", kSpatnaData}, // no place in the table
        {"65 10 20 30 40\n-1 1 2 3 4\n", kSpatnaData},
        {"65 10 20 30 40\n66 1 2 3\n", kSpatnaData},
        // A marker's far edge (start + length - 1) must stay within an int.
        {"65 10 20 30 40\n66 2147483647 0 2 1\n", kSpatnaData},
        {"65 10 20 30 40\n66 0 -2147483648 0 0\n", kSpatnaData},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.obsah ? p.obsah : "(no file)");
        std::filesystem::remove("../layout.key");
        if (p.obsah && std::string_view(p.obsah) == "|")
            ASSERT_EQ(mkfifo("../layout.key", 0666), 0);
        else if (p.obsah)
            Zapis("../layout.key", p.obsah);
        zpravy.clear();
        CKlavesnice k;
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_EQ(zpravy[0].text, p.zprava);
        EXPECT_EQ(zpravy[0].titulek, "Chyba");
        EXPECT_EQ(zpravy[0].ikona, Ikona::Chyba);
        EXPECT_EQ(k.Nacti(), false);
        if (p.obsah && *p.obsah && *p.obsah != '|') {
            EXPECT_TRUE(Je(k.Klavesy[65], 10, 20, 30, 40));
        }
        EXPECT_TRUE(Je(k.Klavesy[67], 0, 0, 0, 0));
    }
}

namespace {

// The markers of each step of typing c.
std::vector<ZnackyZnaku> Kroky(const CKlavesnice& k, unsigned char c) {
    std::vector<ZnackyZnaku> kroky;
    for (int krok = 0; krok < k.Kroku(c); ++krok)
        kroky.push_back(k.Znacky(c, krok));
    return kroky;
}

std::string Popis(const std::vector<ZnackyZnaku>& kroky) {
    std::string s;
    for (const ZnackyZnaku& z : kroky)
        s += "{" + std::to_string(z.Znak) + " " + std::to_string(z.Akcent) + " " +
             std::to_string(z.Shift) + "}";
    return s;
}

// Entries for the keys of these characters, left of x 100 for the left hand,
// right of it for the right hand.
std::string Rozlozeni(const std::string& leve, const std::string& prave, const std::string& navic) {
    std::string s;
    int y = 0;
    for (unsigned char c : leve)
        s += std::to_string(c) + " 10 " + std::to_string(y++) + " 1 1\n";
    for (unsigned char c : prave)
        s += std::to_string(c) + " 150 " + std::to_string(y++) + " 1 1\n";
    return s + navic;
}

} // namespace

// Each character the way the Czech keyboard types it: one key with the Shift of
// the other hand where it needs one, or a dead key first and then the letter.
TEST_F(KlavesniceTest, MarkersFollowTheKeysOfTheCzechKeyboardStepByStep) {
    Zapis("../layout.key", Rozlozeni("aAdDeE1tT", "jJoOuU!\n",
                                     "16 0 0 100 100\n1 160 0 1 1\n2 160 0 1 1\n"
                                     "3 5 0 1 1\n4 170 0 1 1\n5 180 0 1 1\n255 2 0 1 1\n"
                                     "61 160 0 1 1\n"));
    CKlavesnice k;
    ASSERT_TRUE(zpravy.empty());
    const int L = kKodShift, P = kKodPravyShift;
    struct Pripad {
        const char* znak;
        std::vector<ZnackyZnaku> kroky;
    } pripady[] = {
        {"a", {{'a', -1, -1}}},
        {"A", {{'A', -1, P}}}, // a key of the left hand: the right Shift
        {"J", {{'J', -1, L}}},
        {"1", {{'1', -1, P}}},
        {"!", {{'!', -1, L}}},
        {"\n", {{'\n', -1, -1}}},
        {"", {{0, -1, -1}}}, // the end of the assignment
        {"ó", {{kKodCarka, -1, -1}, {'o', -1, -1}}},
        {"ť", {{kKodHacek, -1, L}, {'t', -1, -1}}},
        {"Ď", {{kKodHacek, -1, L}, {'D', -1, P}}},
        {"É", {{kKodCarka, -1, -1}, {'E', -1, P}}},
        {"Ů", {{kKodKrouzek, -1, P}, {'U', -1, L}}},
        {"ä", {{kKodPrehlaska, -1, -1}, {'a', -1, -1}}},
        {"°", {{kKodKrouzek, -1, P}, {kKodKrouzek, -1, P}}}, // the kroužek twice
    };
    for (const Pripad& p : pripady) {
        const auto c = static_cast<unsigned char>(p.znak[0]);
        EXPECT_EQ(Popis(Kroky(k, c)), Popis(p.kroky)) << p.znak;
    }
}

// What a learner presses for each character, counted: keys and Shifts.
TEST_F(KlavesniceTest, KeystrokesOfACharacterCountEveryKeyAndShift) {
    Zapis("../layout.key", "1 1 1 1 1\n");
    CKlavesnice k;
    struct Pripad {
        const char* znak;
        int klaves, uhozu;
    } pripady[] = {{"a", 1, 1}, {"A", 1, 2}, {"ó", 2, 2}, {"ď", 2, 3}, {"É", 2, 3},
                   {"Č", 2, 4}, {"Ů", 2, 4}, {"č", 1, 1}, {"!", 1, 2}, {"´", 2, 2}};
    for (const Pripad& p : pripady) {
        const UhozyZnaku& u = k.Uhozy(static_cast<unsigned char>(p.znak[0]));
        int uhozu = 0;
        for (int i = 0; i < u.Pocet; ++i)
            uhozu += 1 + (u.Kroky[i].Shift >= 0);
        EXPECT_EQ(u.Pocet, p.klaves) << p.znak;
        EXPECT_EQ(uhozu, p.uhozu) << p.znak;
    }
}

// A layout.key of an older course folder has no dead keys, no right Shift and
// no hands: a character made with a dead key shows at once its letter, the
// accent key of entry 61 and Shift, and every Shift is entry 255.
TEST_F(KlavesniceTest, AnOlderFileShowsEachCharacterInOneStepWithEntry255) {
    struct Pripad {
        const char* soubor;
        const char* znak;
        std::vector<ZnackyZnaku> kroky;
    } pripady[] = {
        {"116 1 1 5 5\n61 2 2 5 5\n255 3 3 5 5\n111 4 4 5 5\n", "ť", {{'t', 61, 255}}},
        {"116 1 1 5 5\n61 2 2 5 5\n255 3 3 5 5\n111 4 4 5 5\n", "ó", {{'o', 61, -1}}},
        {"116 1 1 5 5\n61 2 2 5 5\n255 3 3 5 5\n111 4 4 5 5\n", "Ď", {{'D', 61, 255}}},
        {"116 1 1 5 5\n61 2 2 5 5\n255 3 3 5 5\n111 4 4 5 5\n", "Ů", {{'U', -1, 255}}},
        {"65 10 20 30 40\n", "A", {{'A', -1, 255}}},
        {"65 10 20 30 40\n", "", {{0, -1, -1}}},
        // The right Shift without the left hand's keys, or the other way round.
        {"5 1 1 1 1\n65 10 20 30 40\n", "A", {{'A', -1, 255}}},
        {"16 0 0 100 100\n65 10 20 30 40\n", "A", {{'A', -1, 255}}},
        // Only the háček has an entry: the čárka still shows at once.
        {"2 1 1 1 1\n61 2 2 5 5\n", "É", {{'E', 61, 255}}},
        {"2 1 1 1 1\n61 2 2 5 5\n", "Č", {{kKodHacek, -1, 255}, {'C', -1, 255}}},
    };
    for (const Pripad& p : pripady) {
        Zapis("../layout.key", p.soubor);
        CKlavesnice k;
        EXPECT_EQ(Popis(Kroky(k, static_cast<unsigned char>(p.znak[0]))), Popis(p.kroky))
            << p.znak << " with " << p.soubor;
    }
    EXPECT_TRUE(zpravy.empty());
}

// The step the markers show, through the events the typed box gets around a dead
// key, as X11's compose step delivers them (releases of keys whose presses it
// took, the letter as input method text, a press that ends the compose) and as
// an input method does (pre-edit text).
TEST(KrokZnaku, FollowsDeadKeysAndPreEditText) {
    // X11 key codes: the ´ˇ key, the key left of 1, Shift, d, x, Enter.
    const unsigned Hacek = 21, Krouzek = 49, Shift = 50, D = 40, X = 53, Enter = 36;
    using Udalost = std::function<void(CKrokZnaku&)>;
    auto Dolu = [](unsigned k, bool modifikator = false) {
        return Udalost([=](CKrokZnaku& z) { z.Stisk(k, modifikator); });
    };
    auto Nahoru = [](unsigned k, bool mrtva = false, bool modifikator = false) {
        return Udalost([=](CKrokZnaku& z) { z.Uvolneni(k, mrtva, modifikator); });
    };
    auto Vlozeno = [](bool predpis, int klaves) {
        return Udalost([=](CKrokZnaku& z) {
            z.VstupniMetoda(predpis, klaves);
            if (klaves >= 0)
                z.Napsano();
        });
    };
    const Udalost Pismeno = Vlozeno(false, 2); // the compose step's letter: ď, Ů ...
    struct Pripad {
        const char* jak;
        std::vector<std::pair<Udalost, int>> udalosti; // each with the step after it
    } pripady[] = {
        {"dead key let go before the letter, twice",
         {{Dolu(Shift, true), 0},
          {Nahoru(Hacek, true), 1},
          {Nahoru(Shift, false, true), 1},
          {Pismeno, 0},
          {Nahoru(D), 0},
          {Nahoru(Hacek, true), 1},
          {Pismeno, 0},
          {Nahoru(D), 0}}},
        {"the letter pressed before the dead key was let go",
         {{Pismeno, 0}, {Nahoru(Hacek, true), 0}, {Nahoru(D), 0}, {Nahoru(Hacek, true), 1}}},
        {"Shift let go before the kroužek, which then is the \";\" key",
         {{Dolu(Shift, true), 0},
          {Nahoru(Shift, false, true), 0},
          {Nahoru(Krouzek), 1},
          {Pismeno, 0},
          {Nahoru(Shift, false, true), 0},
          {Nahoru(D), 0}}},
        {"a key that does not complete the character, whose press comes through",
         {{Nahoru(Hacek, true), 1}, {Dolu(X), 0}, {Nahoru(X), 0}}},
        {"a second, other dead key ends the compose and comes through",
         {{Nahoru(Hacek, true), 1}, {Dolu(Hacek), 0}, {Nahoru(Hacek, true), 0}}},
        {"a dead key pressed twice types its accent",
         {{Nahoru(Hacek, true), 1}, {Pismeno, 0}, {Nahoru(Hacek, true), 0}}},
        {"Enter that started the exercise, let go in the box", {{Nahoru(Enter), 0}}},
        {"pre-edit text, then the letter",
         {{Vlozeno(true, -1), 1}, {Pismeno, 0}, {Nahoru(Hacek, true), 0}, {Nahoru(D), 0}}},
        {"pre-edit text given up", {{Vlozeno(true, -1), 1}, {Vlozeno(false, -1), 0}}},
        {"an empty input method event changes nothing",
         {{Nahoru(Hacek, true), 1}, {Vlozeno(false, -1), 1}}},
        {"a letter committed with the pre-edit of the next", {{Vlozeno(true, 2), 1}}},
        {"a new exercise forgets the releases still to come",
         {{Pismeno, 0}, {[](CKrokZnaku& z) { z.Zacni(); }, 0}, {Nahoru(Hacek, true), 1}}},
    };
    for (const Pripad& p : pripady) {
        CKrokZnaku krok;
        for (size_t i = 0; i < p.udalosti.size(); ++i) {
            p.udalosti[i].first(krok);
            EXPECT_EQ(krok.Krok(), p.udalosti[i].second) << p.jak << ", event " << i;
        }
    }
}
