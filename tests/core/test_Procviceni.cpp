// The drill of weak keys as a generator: the same text from the same seed, only
// taught characters and at least 40 % of words with the weakest keys in every
// lesson of the course, the lesson object it fills, and the drill command's
// answers to a history too small or without mistakes.
#include "fixtures/KurzLekci.h"
#include "fixtures/Lekce.h"
#include "pokrok/Cviceni.h"
#include "pokrok/Procviceni.h"
#include "pokrok/SlabaMista.h"

#include <algorithm>
#include <array>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// One exercise with the characters' counts, asked and mistyped, by Windows-1250 code.
CZaznamCviceni Zaznam(const std::array<std::pair<int, int>, 256>& pocty) {
    CZaznamCviceni z;
    z.Cas = 1797111005;
    z.Druh = DruhCviceni::Lekce;
    for (int c = 0; c < 256; ++c)
        if (pocty[c].first > 0)
            z.Znaky.push_back(
                {KodZnaku(static_cast<unsigned char>(c)), pocty[c].first, pocty[c].second});
    return z;
}

// The words of a drill that hold a character of the keys.
std::size_t SlovSKlavesou(const std::string& text, const std::array<int, 256>& klavesa,
                          const std::vector<int>& klavesy, std::size_t& slov) {
    std::size_t sKlavesou = 0;
    bool ma = false;
    slov = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ' ') {
            ++slov;
            sKlavesou += ma;
            ma = false;
        } else {
            const int k = klavesa[static_cast<unsigned char>(text[i])];
            ma = ma || std::find(klavesy.begin(), klavesy.end(), k) != klavesy.end();
        }
    }
    return sKlavesou;
}

class ProcviceniKurzu : public KurzTest {};

} // namespace

// The words between blanks and line ends of assignments and instructions, once
// each, made only of the characters of the assignments: "Vítejte:", "asdf," and
// "ř" hold characters that no assignment has.
TEST(Procviceni, TheWordsOfTheLessonsAreMadeOfTaughtCharacters) {
    const CSlovaKurzu slova({{"asdf jkl\r\nasdf", "Vítejte: asdf, ř a jak"}, {"sad dal", ""}});
    EXPECT_EQ(slova.Slova(), (std::vector<std::string>{"asdf", "jkl", "a", "jak", "sad", "dal"}));
    EXPECT_TRUE(slova.Nauceno(' '));
    EXPECT_TRUE(slova.Nauceno('\n'));
    EXPECT_FALSE(slova.Nauceno('\r'));
    EXPECT_FALSE(slova.Nauceno(0xF8));
    EXPECT_TRUE(slova.VeSlovech('j'));
    EXPECT_FALSE(slova.VeSlovech(' '));
}

// A seed fixes the text, on every run and every machine; another seed gives
// another text. Half or more of the words hold the weighted letter.
TEST(Procviceni, TheSameSeedGivesTheSameText) {
    const CSlovaKurzu slova(
        std::vector<CTextyLekce>{{"jak sad dal lak kasa salsa fajfka kladl", ""}});
    std::array<std::int32_t, 256> vahy{};
    vahy['f'] = 3;
    const std::string text = slova.Text(vahy, 42, 40);
    EXPECT_EQ(text, slova.Text(vahy, 42, 40));
    EXPECT_EQ(text, "fajfka sad fajfka kasa fajfka kladl fajfka");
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

// Every lesson of the course, 1,000 histories each with three weak characters on
// three different keys (mistyped about half the time, the rest of the taught
// characters at most 5 %): the drill holds only characters the lessons up to
// it taught, names three keys, and at least 40 % of its words hold one of them.
TEST_F(ProcviceniKurzu, ThousandDrillsForEveryLessonKeepToTheTaughtCharacters) {
    const std::vector<LekceKurzu> kurz = Kurz();
    const std::vector<CTextyLekce> texty = TextyKurzu(".", 1000);
    ASSERT_EQ(texty.size(), kurz.size());
    const CKlavesnice klavesnice;
    const CRozlozeniKlaves rozlozeni = RozlozeniKlaves(klavesnice);
    // Each character's key, by the rectangle of its last keystroke; -1 for none.
    std::array<int, 256> klavesa;
    std::map<std::tuple<int, int, int, int>, int> klavesy;
    for (int c = 0; c < 256; ++c) {
        const UhozyZnaku& u = klavesnice.Uhozy(static_cast<unsigned char>(c));
        const Klavesa& k = klavesnice.Klavesy[u.Kroky[u.Pocet - 1].Klavesa];
        klavesa[c] = k.width > 0 ? klavesy
                                       .try_emplace({k.left, k.top, k.width, k.height},
                                                    static_cast<int>(klavesy.size()))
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
        std::vector<unsigned char> vSlovech, vsechny;
        for (int c = 0; c < 256; ++c) {
            if (slova.VeSlovech(static_cast<unsigned char>(c)))
                vSlovech.push_back(static_cast<unsigned char>(c));
            if (nauceno[c])
                vsechny.push_back(static_cast<unsigned char>(c));
        }
        ASSERT_GE(vSlovech.size(), 3u);
        for (int pokus = 0; pokus < 1000; ++pokus) {
            // Three weak characters on three keys.
            std::array<std::pair<int, int>, 256> pocty{};
            for (unsigned char c : vsechny) {
                const int zadano = 20 + static_cast<int>(nahoda() % 80);
                pocty[c] = {zadano, static_cast<int>(nahoda() % (zadano / 20 + 1))};
            }
            std::vector<int> slabe;
            while (slabe.size() < 3) {
                const unsigned char c = vSlovech[nahoda() % vSlovech.size()];
                if (std::find(slabe.begin(), slabe.end(), klavesa[c]) != slabe.end())
                    continue;
                slabe.push_back(klavesa[c]);
                pocty[c] = {40, 20 + static_cast<int>(nahoda() % 20)};
            }
            const CProcviceni p = SestavProcviceni({Zaznam(pocty)}, rozlozeni, slova, nahoda());
            ASSERT_EQ(p.Stav, StavProcviceni::Hotovo);
            ASSERT_EQ(p.Klavesy.size(), 3u);
            ASSERT_GE(p.Zadani.size(), DelkaProcviceni);
            for (char c : p.Zadani)
                ASSERT_TRUE(nauceno[static_cast<unsigned char>(c)])
                    << "'" << c << "' in " << p.Zadani;
            std::size_t slov = 0;
            const std::size_t sklavesou = SlovSKlavesou(p.Zadani, klavesa, slabe, slov);
            ASSERT_GE(sklavesou * 10, slov * 4) << p.Zadani;
        }
    }
}
