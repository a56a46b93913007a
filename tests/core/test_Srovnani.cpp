// SPDX-License-Identifier: GPL-3.0-or-later
// The typing check keeps the learner's place: one slip is one error, charged to
// the character asked for there, and the check goes on from where the learner is.
#include "fixtures/DocasnyKurz.h"
#include "fixtures/Lekce.h"
#include "profile/Uzivatel.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

class SrovnaniTest : public DocasnyKurz {
protected:
    void SetUp() override {
        DocasnyKurz::SetUp();
        Zapis("../layout.key", "65 1 2 3 4\r\n");
    }
};

char Znacka(DruhZnaku druh) {
    switch (druh) {
    case DruhZnaku::Spravne:
        return '.';
    case DruhZnaku::Chybne:
        return 'x';
    case DruhZnaku::PoVynechani:
        return '^';
    }
    return '?';
}

// An exercise typed key by key into the profile's check, as the main window
// calls it: the codes of the keys, the colours the typed characters end with,
// the characters charged, and the place after the last key.
struct Opis {
    std::string kody;   // a digit per key, "-" for nothing checked
    std::string barvy;  // per typed character (line breaks too): "." right, "x" wrong,
                        // "^" right after characters left out, "?" never coloured
    std::string chyby;  // the characters charged, once per error, by their codes
    std::int32_t pocet; // PocetChyb
    std::size_t misto;
};

Opis Napis(CUzivatel& u, const std::string& napsano) {
    Opis o{};
    o.barvy.assign(BezCR(napsano).size(), '?');
    auto barvy = [&] {
        for (const CBarvaZnaku& b : u.Srovnani.Barvy())
            o.barvy[b.Pozice] = Znacka(b.Druh);
    };
    for (std::size_t i = 0; i < napsano.size(); ++i) {
        if (napsano[i] == '\r')
            continue; // Enter gives CR LF at once
        const int kod = u.KontrolaZnaku(napsano.substr(0, i + 1).c_str());
        o.kody += kod == ZnakZadny ? '-' : static_cast<char>('0' + kod);
        barvy();
    }
    u.UzavriKontrolu();
    barvy();
    for (int c = 0; c < 256; ++c)
        o.chyby.append(static_cast<std::size_t>(u.ChybyZnaku[c]), static_cast<char>(c));
    o.pocet = u.PocetChyb;
    o.misto = u.Srovnani.Misto();
    return o;
}

} // namespace

TEST_F(SrovnaniTest, OneSlipIsOneError) {
    const std::string veta = "kreslil nese";
    struct Pripad {
        const char* nazev;
        std::string zadani, napsano;
        const char* kody;
        const char* barvy;
        const char* chyby;
        std::size_t misto;
    } const pripady[] = {
        {"typed right", veta, "kreslil nese", "111111111113", "............", "", 12},
        {"a wrong letter", veta, "kreslxl nese", "111110111113", ".....x......", "i", 12},
        {"a left-out letter", veta, "kresil nese", "11110111113", "....^......", "l", 12},
        {"a doubled letter", veta, "kresslil nese", "1111011111113", "....x........", "l", 12},
        {"an extra letter", veta, "kresxlil nese", "1111011111113", "....x........", "l", 12},
        {"a left-out space", veta, "kreslilnese", "11111110113", ".......^...", " ", 12},
        {"a left-out line break", "kreslil\r\nnese", "kreslilnese", "11111110113", ".......^...",
         "\n", 12},
        {"a space for a line break", "kreslil\r\nnese", "kreslil nese", "111111101113",
         ".......x....", "\n", 12},
        {"two letters left out", veta, "kresl nese", "1111100113", ".....^....", "il", 12},
        {"two wrong letters", veta, "krxxlil nese", "110011111113", "..xx........", "es", 12},
        {"a wrong letter and a left-out one", veta, "krxlil nese", "11001111113", "..x^.......",
         "es", 12},
        {"two extra letters", veta, "kresxxlil nese", "11110011111113", "....xx........", "ll", 12},
        {"a run of wrong letters", veta, "kr12345 nese", "110000011113", "..xxxxx.....", "eills",
         12},
        {"a wrong last letter", veta, "kreslil nesx", "111111111112", "...........x", "e", 12},
        {"the last but one left out", veta, "kreslil nee", "11111111112", "..........^", "s", 12},
        // Each left-out character is an error; the errors show as the keys that
        // follow make them certain, the place once the reading is clear.
        {"a word left out", "kreslil nese ruce do vody", "kreslil nese do vody",
         "11111111111110000013", ".............^......", " ceru", 25},
        // Nothing follows to tell the slip apart: the exercise waits.
        {"a slip as the last key so far", veta, "kreslx", "111110", ".....x", "i", 6},
        // A text that repeats itself: the left-out letter is found by the end.
        {"a repeating text", "fjfjfjfj", "fjjfjfj", "1101113", "..^....", "f", 8},
        {"Czech letters", "žluťoučký kůň", "žlutoučký kůň", "1110111111113", "...x.........",
         "\x9D", 13},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Zapis("lekce1.les", SouborLekce("", p.zadani, -10, 100));
        CUzivatel u;
        ASSERT_TRUE(u.Lekce->NactiLekci("lekce1.les"));
        u.Lekce->Probiha = true;
        const Opis o = Napis(u, p.napsano);
        EXPECT_EQ(o.kody, p.kody);
        EXPECT_EQ(o.barvy, p.barvy);
        EXPECT_EQ(o.chyby, p.chyby);
        EXPECT_EQ(o.pocet, static_cast<std::int32_t>(std::string(p.chyby).size()));
        EXPECT_EQ(o.misto, p.misto);
        const bool konec = p.misto == BezCR(p.zadani).size();
        EXPECT_EQ(u.Lekce->Probiha, !konec);
        EXPECT_FLOAT_EQ(u.AktualniChybovost, 100.0f * static_cast<float>(o.pocet) /
                                                 static_cast<float>(BezCR(p.zadani).size()));
    }
}

// While a slip is read, the place (which the markers and the highlighted
// character follow) is that of the likeliest reading; a left-out letter's place
// is past it as soon as the next letter is typed.
TEST_F(SrovnaniTest, ThePlaceFollowsTheLearner) {
    Zapis("lekce1.les", SouborLekce("", "kreslil nese", -10, 100));
    CUzivatel u;
    ASSERT_TRUE(u.Lekce->NactiLekci("lekce1.les"));
    u.Lekce->Probiha = true;
    const std::pair<const char*, std::size_t> kroky[] = {
        {"kres", 4}, {"kresi", 6},   {"kresil", 7},       {"kresil ", 8},
        {"", 0},     {"kress", 5},   {"kressl", 5},       {"kresslil", 7},
        {"", 0},     {"kreslil", 7}, {"kreslilnese", 12},
    };
    for (const auto& [napsano, misto] : kroky) {
        SCOPED_TRACE(napsano);
        u.KontrolaZnaku(napsano);
        EXPECT_EQ(u.Srovnani.Misto(), misto);
    }
}

// The error limit counts the same errors: a left-out letter in a lesson with a
// low limit is one error, not the rest of the text.
TEST_F(SrovnaniTest, TheErrorLimitCountsSlipsOnce) {
    Zapis("lekce1.les", SouborLekce("", "abcdefghijklmnopqrst", -10, 5)); // 20 characters
    CUzivatel u;
    ASSERT_TRUE(u.Lekce->NactiLekci("lekce1.les"));
    u.Lekce->Probiha = true;
    const Opis o = Napis(u, "abcdefghjklmnopqrst"); // "i" left out
    EXPECT_EQ(o.pocet, 1);
    EXPECT_FLOAT_EQ(u.AktualniChybovost, 5);
    EXPECT_EQ(o.kody.back(), '3'); // ended at the assignment's end, not at the limit
    u.PocetChyb = 0;
    u.Lekce->Probiha = true;
    u.KontrolaZnaku("");
    EXPECT_EQ(Napis(u, "abxdex").kody, "110114"); // the second error exceeds 5 %
}

// Any single slip in a text anywhere but at its very end is one error, and the
// text is finished; each charged character is one the assignment holds there;
// every key's colour is what the check said it would be before the key.
TEST_F(SrovnaniTest, RandomSlipsInRandomTexts) {
    const char* slova[] = {"žluťoučký", "kůň", "úpěl", "ďábelské", "ódy",  "nese", "kreslil",
                           "a",         "do",  "ruce", "fjfj",     "\r\n", "ll",   "sss"};
    std::mt19937 nahoda(29);
    for (int pokus = 0; pokus < 400; ++pokus) {
        std::string zadani;
        while (zadani.size() < 80) {
            if (!zadani.empty() && zadani.back() != '\n')
                zadani += ' ';
            zadani += slova[nahoda() % std::size(slova)];
        }
        zadani += " konec";
        const std::string z = BezCR(zadani);
        std::string t = z;
        const std::size_t i = nahoda() % (z.size() - 1); // not the last character
        const char jiny = "xqw"[nahoda() % 3];
        switch (pokus % 3) {
        case 0: // wrong
            if (t[i] == jiny)
                continue;
            t[i] = jiny;
            break;
        case 1: // left out
            t.erase(i, 1);
            break;
        case 2: // extra
            t.insert(i, 1, jiny);
            break;
        }
        SCOPED_TRACE(z + " / " + t);
        CSrovnani s;
        int chyby = 0;
        for (std::size_t k = 0; k < t.size() && !s.Dokonceno(z); ++k) {
            s.ZapomenZmeny();
            const DruhZnaku odhad = s.Odhad(t[k], z);
            chyby += s.Pridej(t[k], z);
            ASSERT_FALSE(s.Barvy().empty());
            bool nalezeno = false;
            for (const CBarvaZnaku& b : s.Barvy())
                if (b.Pozice == k) {
                    // Settling may change the colour of the key that settles it
                    // only to show a gap before it.
                    nalezeno = true;
                    EXPECT_TRUE(b.Druh == odhad || b.Druh == DruhZnaku::PoVynechani);
                }
            EXPECT_TRUE(nalezeno);
            EXPECT_LE(s.Misto(), z.size());
        }
        s.Uzavri(z);
        EXPECT_EQ(chyby, 1);
        EXPECT_TRUE(s.Dokonceno(z));
        int charged = 0;
        for (int c = 0; c < 256; ++c)
            charged += s.Chybne[c];
        EXPECT_EQ(charged, 1);
        EXPECT_LE(s.Zameny.size(), 1u);
    }
}

// Whatever is typed: no more errors than keys, every error charged once, no
// character charged more often than asked, and the place within the assignment.
TEST_F(SrovnaniTest, AnyTypingKeepsItsCountsTogether) {
    std::mt19937 nahoda(7);
    for (int pokus = 0; pokus < 200; ++pokus) {
        std::string z, t;
        for (int i = 0; i < 60; ++i)
            z += "ab \n"[nahoda() % 4];
        for (int i = 0; i < 90; ++i)
            t += "abx \n"[nahoda() % 5];
        CSrovnani s;
        int chyby = 0, uctu = 0;
        std::size_t klaves = 0;
        for (char c : t) {
            if (s.Dokonceno(z))
                break;
            s.ZapomenZmeny();
            chyby += s.Pridej(c, z);
            uctu += static_cast<int>(s.Uctovano().size());
            ++klaves;
            ASSERT_LE(s.Misto(), z.size());
        }
        s.ZapomenZmeny();
        s.Uzavri(z);
        uctu += static_cast<int>(s.Uctovano().size());
        EXPECT_LE(chyby, static_cast<int>(klaves));
        EXPECT_EQ(uctu, chyby);
        int zapsano = 0;
        for (int c = 0; c < 256; ++c) {
            zapsano += s.Chybne[c];
            EXPECT_LE(s.Chybne[c], s.Zadano[c]);
        }
        EXPECT_EQ(zapsano, chyby);
    }
}
