// SPDX-License-Identifier: GPL-3.0-or-later
// The drill of weak keys as a generator: the same text from the same seed, only
// taught characters and at least two in three words with the weakest keys in every
// lesson of the course, the lesson object it fills, and the drill command's
// answers to a history too small or without mistakes.
#include "fixtures/KurzLekci.h"
#include "fixtures/Lekce.h"
#include "lesson/Lekce.h"
#include "platform/Kodovani.h"
#include "pokrok/Cviceni.h"
#include "pokrok/Procviceni.h"
#include "pokrok/SlabaMista.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

class ProcviceniKurzu : public KurzTest {};

} // namespace

// The words between blanks and line ends of the assignments, once each; "s" is
// a single letter. The instructions lend none: "Vítejte:", "asdf," and "jak"
// are not drilled, whatever they hold.
TEST(Procviceni, TheWordsOfTheLessonsAreMadeOfTaughtCharacters) {
    const CSlovaKurzu slova({{"asdf jkl\r\nasdf s", "Vítejte: asdf, ř a jak"}, {"sad dal", ""}});
    EXPECT_EQ(slova.Slova(), (std::vector<std::string>{"asdf", "jkl", "sad", "dal"}));
    EXPECT_TRUE(slova.Nauceno(' '));
    EXPECT_TRUE(slova.Nauceno('\n'));
    EXPECT_FALSE(slova.Nauceno('\r'));
    EXPECT_FALSE(slova.Nauceno(0xF8));
    EXPECT_TRUE(slova.VeSlovech('j'));
    EXPECT_FALSE(slova.VeSlovech(' '));
}

// A seed fixes the text, on every run and every machine; another seed gives
// another text. Two in three of the words or more hold the weighted letter.
TEST(Procviceni, TheSameSeedGivesTheSameText) {
    const CSlovaKurzu slova(
        std::vector<CTextyLekce>{{"jak sad dal lak kasa salsa fajfka kladl", ""}});
    std::array<std::int32_t, 256> vahy{};
    vahy['f'] = 3;
    const std::string text = slova.Text(vahy, 42, 40);
    EXPECT_EQ(text, slova.Text(vahy, 42, 40));
    EXPECT_EQ(text, "fajfka fajfka sad fajfka fajfka jak fajfka");
    EXPECT_NE(text, slova.Text(vahy, 43, 40));
    EXPECT_GE(text.size(), 40u);
    // About 300 characters: whole words, the last one beginning before 300.
    const std::string dlouhy = slova.Text(vahy, 7);
    EXPECT_GE(dlouhy.size(), DelkaProcviceni);
    EXPECT_LT(dlouhy.size(), DelkaProcviceni + 1 + std::string("fajfka").size());
    // Without words or without the blank there is no drill.
    EXPECT_EQ(CSlovaKurzu({}).Text(vahy, 1), "");
    EXPECT_EQ(CSlovaKurzu(std::vector<CTextyLekce>{{"jak", ""}}).Text(vahy, 1), "");
}

// Every lesson of the course, 1,000 drills each, every one for three weak keys
// (mistyped about half the time on one of their characters) among five keys
// with a few mistakes and the rest of the taught characters without any: the
// drill holds only characters the lessons up to it taught, names three keys,
// and at least two in three of its words hold one of the keys it names. Plain loops: it runs in the
// sanitizers' build too.
TEST_F(ProcviceniKurzu, ThousandDrillsForEveryLessonKeepToTheTaughtCharacters) {
    const std::vector<LekceKurzu> kurz = Kurz();
    const std::vector<CTextyLekce> texty = TextyKurzu(".", 1000);
    ASSERT_EQ(texty.size(), kurz.size());
    const CKlavesnice klavesnice;
    const CRozlozeniKlaves rozlozeni = RozlozeniKlaves(klavesnice);
    // Each character's key, by the rectangle of its last keystroke; -1 for none.
    std::array<int, 256> klavesa;
    std::map<std::tuple<int, int, int, int>, int> obdelniky;
    for (int c = 0; c < 256; ++c) {
        const UhozyZnaku& u = klavesnice.Uhozy(static_cast<unsigned char>(c));
        const Klavesa& k = klavesnice.Klavesy[u.Kroky[u.Pocet - 1].Klavesa];
        klavesa[c] = k.width > 0 ? obdelniky
                                       .try_emplace({k.left, k.top, k.width, k.height},
                                                    static_cast<int>(obdelniky.size()))
                                       .first->second
                                 : -1;
    }
    std::mt19937 nahoda(2026);
    std::array<bool, 256> nauceno{};
    for (std::size_t n = 0; n < kurz.size(); ++n) {
        SCOPED_TRACE("lesson " + std::to_string(n));
        for (char c : kurz[n].zadani)
            nauceno[static_cast<unsigned char>(c)] = true;
        const CSlovaKurzu slova(std::vector<CTextyLekce>(texty.begin(), texty.begin() + n + 1));
        // Every taught character asked for 20 to 99 times, none mistyped.
        CZaznamCviceni zaklad;
        std::vector<unsigned char> vSlovech;
        for (int c = 0; c < 256; ++c) {
            if (nauceno[c])
                zaklad.Znaky.push_back({KodZnaku(static_cast<unsigned char>(c)),
                                        20 + static_cast<std::int32_t>(nahoda() % 80), 0});
            if (slova.VeSlovech(static_cast<unsigned char>(c)) && klavesa[c] >= 0)
                vSlovech.push_back(static_cast<unsigned char>(c));
        }
        std::sort(zaklad.Znaky.begin(), zaklad.Znaky.end(),
                  [](const CZnakCviceni& a, const CZnakCviceni& b) { return a.Kod < b.Kod; });
        std::vector<CKlavesaChyb> klavesy = ChybovostKlaves(rozlozeni, ChybovostZnaku({zaklad}));
        std::vector<std::string> nazvy;
        for (const CKlavesaChyb& k : klavesy)
            nazvy.push_back(NazevKlavesy(k));
        ASSERT_GE(vSlovech.size(), 3u);
        for (int pokus = 0; pokus < 1000; ++pokus) {
            // Mistakes on a character: 1 to 4 % of its key's asks, or 40 more
            // asks with 20 to 39 mistakes on a weak key.
            int slabe[3], s = 0;
            std::vector<std::pair<std::size_t, CKlavesaChyb>> puvodni;
            puvodni.reserve(8);
            auto chybuj = [&](unsigned char c, bool slaba) {
                const auto i = static_cast<std::size_t>(rozlozeni.KlavesaZnaku[c]);
                CKlavesaChyb& k = klavesy[i];
                puvodni.push_back({i, k});
                const std::int64_t zadano = slaba ? 40 : 0;
                const std::int64_t chybne = slaba ? 20 + static_cast<std::int64_t>(nahoda() % 20)
                                                  : 1 + k.Zadano * (nahoda() % 4) / 100;
                k.Zadano += zadano;
                k.Chybne += chybne;
                for (CChybovostZnaku& z : k.Data)
                    if (z.Kod == KodZnaku(c)) {
                        z.Zadano += zadano;
                        z.Chybne += chybne;
                    }
            };
            for (int i = 0; i < 5; ++i)
                chybuj(vSlovech[nahoda() % vSlovech.size()], false);
            while (s < 3) {
                const unsigned char c = vSlovech[nahoda() % vSlovech.size()];
                if (std::find(slabe, slabe + s, klavesa[c]) != slabe + s)
                    continue;
                slabe[s++] = klavesa[c];
                chybuj(c, true);
            }
            const CProcviceni p = SestavProcviceni(klavesy, slova, nahoda());
            for (auto z = puvodni.rbegin(); z != puvodni.rend(); ++z)
                klavesy[z->first] = z->second;

            ASSERT_EQ(p.Stav, StavProcviceni::Hotovo);
            ASSERT_EQ(p.Klavesy.size(), 3u);
            ASSERT_GE(p.Zadani.size(), DelkaProcviceni);
            // The keys the drill names (the ranking may put one of the few
            // mistakes' keys among them).
            std::vector<bool> jmenovana(klavesy.size(), false);
            for (std::size_t i = 0; i < klavesy.size(); ++i)
                jmenovana[i] =
                    std::find(p.Klavesy.begin(), p.Klavesy.end(), nazvy[i]) != p.Klavesy.end();
            std::size_t slov = 1, sKlavesou = 0;
            bool ma = false, probrane = true;
            for (const char znak : p.Zadani) {
                const auto c = static_cast<unsigned char>(znak);
                probrane = probrane && nauceno[c];
                if (c == ' ') {
                    sKlavesou += ma;
                    ma = false;
                    ++slov;
                } else {
                    ma = ma || (rozlozeni.KlavesaZnaku[c] >= 0 &&
                                jmenovana[static_cast<std::size_t>(rozlozeni.KlavesaZnaku[c])]);
                }
            }
            sKlavesou += ma;
            ASSERT_TRUE(probrane) << p.Zadani;
            ASSERT_GE(sKlavesou * 3, slov * 2) << p.Zadani;
        }
    }
}

// What the drill command answers instead of a drill: too few characters in the
// history, no key with a mistake among the words' keys, no blank to part the
// words. A mistake after few asks is enough.
TEST_F(ProcviceniKurzu, WithoutEnoughDataOrMistakesThereIsNoDrill) {
    const CRozlozeniKlaves rozlozeni = RozlozeniKlaves(CKlavesnice());
    // "sad," is no word: it stands in the instructions.
    const CSlovaKurzu slova(std::vector<CTextyLekce>{{"jak sad dal", "sad, dal"}});
    const CSlovaKurzu bezMezery(std::vector<CTextyLekce>{{"jak", ""}});
    const CSlovaKurzu zadnaSlova(std::vector<CTextyLekce>{});
    struct {
        const char* popis;
        std::vector<CZnakCviceni> znaky;
        const CSlovaKurzu& slova;
        StavProcviceni stav;
        std::int64_t zapsano;
    } const pripady[] = {
        {"19 characters", {{'a', 10, 5}, {'s', 9, 5}}, slova, StavProcviceni::MaloDat, 19},
        {"no mistakes", {{'a', 40, 0}, {'s', 40, 0}}, slova, StavProcviceni::BezSlabin, 80},
        {"mistakes after few asks",
         {{'a', 19, 9}, {'s', 19, 9}},
         slova,
         StavProcviceni::Hotovo,
         38},
        {"mistakes only on a key no word has",
         {{',', 40, 20}, {'a', 40, 0}},
         slova,
         StavProcviceni::BezSlabin,
         80},
        {"no blank taught", {{'a', 40, 20}}, bezMezery, StavProcviceni::BezSlov, 40},
        {"no lessons", {{'a', 40, 20}}, zadnaSlova, StavProcviceni::BezSlov, 40},
        {"a weak key", {{'a', 40, 20}}, slova, StavProcviceni::Hotovo, 40},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        CZaznamCviceni z;
        z.Znaky = p.znaky;
        const CProcviceni d = SestavProcviceni({z}, rozlozeni, p.slova, 1);
        EXPECT_EQ(d.Stav, p.stav);
        EXPECT_EQ(d.Zapsano, p.zapsano);
        EXPECT_EQ(d.Zadani.empty(), p.stav != StavProcviceni::Hotovo);
    }
}

// The drill takes the lesson's place but keeps its name, number and error
// limit; its time limit asks for the lesson's speed: 300 characters where the
// lesson has 119 (its line break counted once).
TEST(Procviceni, TheLessonKeepsItsNameAndItsSpeed) {
    CProcviceni p;
    p.Klavesy = {"Ř", "Ž"};
    p.Zadani = std::string(300, 'a');
    struct {
        std::int32_t cas, ocekavany;
    } const casy[] = {{60, 152}, {61, 154}, {-10, -10}, {0, 0}};
    for (const auto& c : casy) {
        SCOPED_TRACE(c.cas);
        CLekce lekce;
        const std::string zadani = std::string(100, 'x') + "\r\n" + std::string(18, 'y');
        lekce.Zadani = std::make_unique<char[]>(zadani.size() + 1);
        std::memcpy(lekce.Zadani.get(), zadani.c_str(), zadani.size() + 1);
        std::strcpy(lekce.Soubor, "lekce7.les");
        lekce.Cislo = 7;
        lekce.Cas = c.cas;
        lekce.Chybovost = 4;
        lekce.Probiha = true;
        NaplnLekci(lekce, p);
        EXPECT_EQ(lekce.Cas, c.ocekavany);
        EXPECT_STREQ(lekce.Zadani.get(), p.Zadani.c_str());
        EXPECT_STREQ(lekce.Instrukce.get(),
                     "Procvičení slabých míst\r\n\r\nSlova z probraných lekcí s klávesami, na "
                     "kterých nejčastěji chybujete: Ř a Ž.\r\n\r\nZadání má 300 znaků. Limity "
                     "času a chyb platí jako v lekci 7. Tlačítko „Další lekci“ vás potom vrátí k "
                     "lekci 7.");
        EXPECT_STREQ(lekce.Soubor, "lekce7.les");
        EXPECT_EQ(lekce.Cislo, 7);
        EXPECT_EQ(lekce.Chybovost, 4);
        EXPECT_FALSE(lekce.Probiha);
        EXPECT_TRUE(lekce.Procviceni);
    }
}
