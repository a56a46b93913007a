// SPDX-License-Identifier: GPL-3.0-or-later
// The course the program ships, checked as data.
#include "app/Klavesnice.h"
#include "fixtures/KurzLekci.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace {

// The characters a lesson teaches, from its line "Nové znaky: ...". A token of
// one byte is that character; the space bar and Enter go by their names.
std::set<unsigned char> NoveZnaky(const std::string& instrukce, std::string& chyba) {
    // Returns an empty set when the line is missing.
    std::set<unsigned char> znaky;
    const std::string uvod = "Nové znaky: ";
    const auto zacatek = instrukce.find(uvod);
    if (zacatek == std::string::npos)
        return znaky;
    // The line ends at the next CR. If there is none, find returns npos and the length wraps to a
    // huge value, which substr clamps to the end of the text.
    std::istringstream radek(instrukce.substr(zacatek + uvod.size(), instrukce.find('\r', zacatek) -
                                                                         zacatek - uvod.size()));
    // Tokens are split on whitespace. Each unknown multi-byte token is added to chyba, so the
    // caller expects chyba to stay empty.
    for (std::string token; radek >> token;) {
        if (token.size() == 1)
            znaky.insert(static_cast<unsigned char>(token[0]));
        else if (token == "mezerník")
            znaky.insert(' ');
        else if (token == "Enter")
            znaky.insert('\n');
        else
            chyba += "unknown key name \"" + token + "\" ";
    }
    return znaky;
}

} // namespace

// Every entry in the folder must be a lesson name, lekce0 or a number without a leading zero. A
// set of distinct numbers from 0 has no gap exactly when its largest member equals its size minus
// one. For example, {0, 1, 2, 4} has size 4 but a largest member of 4.
TEST_F(KurzTest, LessonsRunFromZeroWithoutAGapAndTheLastLeadsBackToZero) {
    std::set<int> cisla;
    for (const auto& soubor : std::filesystem::directory_iterator(".")) {
        const std::string jmeno = soubor.path().filename().string();
        std::smatch m;
        ASSERT_TRUE(std::regex_match(jmeno, m, std::regex("lekce(0|[1-9][0-9]*)\\.les")))
            << jmeno << " is not a lesson name";
        cisla.insert(std::stoi(m[1]));
    }
    ASSERT_GE(cisla.size(), 30u);
    EXPECT_EQ(*cisla.rbegin(), static_cast<int>(cisla.size()) - 1) << "a gap in the numbering";

    // The way a learner goes through it: lesson 0, then "Další lekci" each time.
    CLekce lekce;
    ASSERT_TRUE(lekce.NactiLekci("lekce0.les"));
    // Walks the course the way a learner does, so Dalsi must reach every number in order with no
    // message.
    for (int n = 1; n < static_cast<int>(cisla.size()); ++n) {
        ASSERT_TRUE(lekce.Dalsi());
        ASSERT_EQ(lekce.Cislo, n) << "the course ends early or skips a number";
        EXPECT_STREQ(lekce.Soubor, ("lekce" + std::to_string(n) + ".les").c_str());
        EXPECT_GT(std::strlen(lekce.Zadani.get()), 0u) << lekce.Soubor;
    }
    // The streamed zpravy[0].text is evaluated only when the assertion fails, and then the list is
    // not empty.
    ASSERT_TRUE(zpravy.empty()) << zpravy[0].text;
    // Past the last lesson, Dalsi wraps to lesson 0 and records exactly one size message.
    ASSERT_TRUE(lekce.Dalsi());
    EXPECT_EQ(lekce.Cislo, 0);
    ASSERT_EQ(zpravy.size(), 1u); // the size message, then lesson 0 again
    EXPECT_EQ(zpravy[0].titulek, "Chyba");
}

TEST_F(KurzTest, EveryCharacterOfEveryAssignmentHasVisibleMarkers) {
    CKlavesnice klavesnice;
    ASSERT_TRUE(zpravy.empty());
    // A negative code means there is no marker to show. Any other code must index a key with
    // positive width and height.
    auto viditelna = [&](int k) {
        return k < 0 || (klavesnice.Klavesy[k].width > 0 && klavesnice.Klavesy[k].height > 0);
    };
    // emplace never overwrites an existing entry, so each character keeps the first lesson in
    // course order that uses it.
    std::map<unsigned char, int> prvniLekce; // each character, with the first lesson using it
    for (const LekceKurzu& l : Kurz())
        for (unsigned char c : l.zadani)
            prvniLekce.emplace(c, l.cislo);
    ASSERT_FALSE(prvniLekce.empty());
    for (const auto& [c, lekce] : prvniLekce) {
        SCOPED_TRACE("code " + std::to_string(c) + " in lekce" + std::to_string(lekce));
        EXPECT_TRUE(viditelna(c)) << "no entry in layout.key";
        // Znacky is checked for steps 0 and 1, and every marker of both must pass viditelna.
        for (int krok : {0, 1}) {
            const ZnackyZnaku z = klavesnice.Znacky(c, krok);
            EXPECT_TRUE(viditelna(z.Znak) && viditelna(z.Akcent) && viditelna(z.Shift))
                << "a marker of step " << krok << " would be invisible";
        }
    }
}

TEST_F(KurzTest, NoAssignmentUsesAKeyBeforeItsLessonTeachesIt) {
    // Grows lesson by lesson. An assignment may use the keys taught in its own lesson or any
    // earlier one.
    std::set<unsigned char> nauceno;
    for (const LekceKurzu& l : Kurz()) {
        SCOPED_TRACE("lekce" + std::to_string(l.cislo));
        std::string chyba;
        const std::set<unsigned char> nove = NoveZnaky(l.instrukce, chyba);
        EXPECT_EQ(chyba, "");
        for (unsigned char c : nove)
            EXPECT_FALSE(nauceno.count(c)) << "code " << int(c) << " is taught twice";
        nauceno.insert(nove.begin(), nove.end());
        std::string nenauceno;
        // Each untaught character is listed once, however often it occurs.
        for (unsigned char c : l.zadani)
            if (!nauceno.count(c) && nenauceno.find(static_cast<char>(c)) == std::string::npos)
                nenauceno += static_cast<char>(c);
        EXPECT_EQ(nenauceno, "") << "used before it is taught";
    }
}

TEST_F(KurzTest, AssignmentsHaveNoStrayBlanksAndOnlyCrLfLineEnds) {
    for (const LekceKurzu& l : Kurz()) {
        SCOPED_TRACE("lekce" + std::to_string(l.cislo));
        // zadani is checked for bare LF, while surove, the raw file bytes, must use CR LF only.
        const std::string& z = l.zadani;
        EXPECT_EQ(z.find(" \n"), std::string::npos) << "a blank at a line end";
        EXPECT_EQ(z.find("  "), std::string::npos) << "a double blank";
        EXPECT_EQ(z.find('\t'), std::string::npos) << "a tab";
        EXPECT_EQ(z.find("\n\n"), std::string::npos) << "an empty line";
        EXPECT_TRUE(!z.empty() && z.front() != ' ' && z.front() != '\n' && z.back() != ' ' &&
                    z.back() != '\n')
            << "a blank or line break at the start or end";
        const std::string& s = l.surove;
        for (size_t i = 0; i < s.size(); ++i) {
            if (s[i] == '\r' || s[i] == '\n') {
                // A CR in the last position reads s[size()], which std::string guarantees to be
                // '\0'. That lone CR therefore fails the check and does not read past the string.
                EXPECT_TRUE(s[i] == '\r' ? s[i + 1] == '\n' : i > 0 && s[i - 1] == '\r')
                    << "a line end that is not CR LF at byte " << i;
            }
        }
    }
}

// The instructions state the target speed; the time limit must give the
// learner at least the assignment's length at that speed.
TEST_F(KurzTest, LimitsFollowTheStatedSpeedAndGrowStricterThroughTheCourse) {
    // The instructions state the speed in keystrokes per minute.
    const std::regex rychlost("(\\d+) úhozů za minutu");
    int predchoziRychlost = 0;
    std::int32_t predchoziChybovost = 100;
    for (const LekceKurzu& l : Kurz()) {
        SCOPED_TRACE("lekce" + std::to_string(l.cislo));
        if (l.opis) // a timed test: its minutes, a text that never runs out, the norms
            continue;
        EXPECT_GE(l.zadani.size(), 150u);
        EXPECT_LE(l.zadani.size(), 1000u);
        // Chybovost may never rise and must stay between 3 and 10, with lesson 0 counting as well.
        EXPECT_LE(l.chybovost, predchoziChybovost);
        EXPECT_GE(l.chybovost, 3);
        EXPECT_LE(l.chybovost, 10);
        predchoziChybovost = l.chybovost;
        std::smatch m;
        // Lesson 0 has no time limit (-10) and states no speed.
        if (l.cislo == 0) {
            EXPECT_EQ(l.cas, -10);
            EXPECT_FALSE(std::regex_search(l.instrukce, m, rychlost));
            continue;
        }
        ASSERT_TRUE(std::regex_search(l.instrukce, m, rychlost)) << "no target speed stated";
        const int cil = std::stoi(m[1]);
        EXPECT_GE(cil, predchoziRychlost);
        predchoziRychlost = cil;
        // The limit in seconds must be at least the length of the assignment at the target speed.
        // For example, 600 bytes at 120 per minute need ceil(600 × 60 / 120) = 300 seconds.
        EXPECT_GE(l.cas, static_cast<std::int32_t>(std::ceil(l.zadani.size() * 60.0 / cil)));
    }
    EXPECT_GE(predchoziRychlost, 150);
}

TEST_F(KurzTest, OnlyTheLastLessonSaysItIsTheLastAndWhatComesNext) {
    const std::vector<LekceKurzu> kurz = Kurz();
    ASSERT_FALSE(kurz.empty());
    for (const LekceKurzu& l : kurz) {
        // Compares addresses, so only the final element counts as last, even if another lesson has
        // equal contents.
        const bool posledni = &l == &kurz.back();
        EXPECT_EQ(l.instrukce.find("poslední lekce") != std::string::npos, posledni)
            << "lekce" << l.cislo;
    }
    EXPECT_NE(kurz.back().instrukce.find("znovu lekcí 0"), std::string::npos);
}

// The course ends with two timed tests of 3 and 10 minutes, graded on the Czech
// norms that their instructions state.
TEST_F(KurzTest, TheCourseEndsWithATimedTestOfThreeAndOneOfTenMinutes) {
    const std::vector<LekceKurzu> kurz = Kurz();
    // Checks that the last two lessons are the only timed tests, with 3 and 10 minutes.
    ASSERT_GE(kurz.size(), 3u);
    std::vector<std::int32_t> testy;
    for (const LekceKurzu& l : kurz)
        if (l.opis)
            testy.push_back(l.cislo);
    const int posledni = static_cast<int>(kurz.size()) - 1;
    EXPECT_EQ(testy, (std::vector<std::int32_t>{posledni - 1, posledni}));
    for (const auto& [l, minuty] :
         {std::pair(kurz[posledni - 1], 3), std::pair(kurz[posledni], 10)}) {
        SCOPED_TRACE("lekce" + std::to_string(l.cislo));
        EXPECT_EQ(l.opis, minuty);
        // [CAS] in the file must equal the minutes times 60, and Chybovost is 100. A reader that
        // ignores everything after [KONEC] then still gets the right time limit.
        EXPECT_EQ(l.cas, minuty * 60);
        EXPECT_EQ(l.chybovost, 100);
        EXPECT_GE(l.zadani.size(), static_cast<std::size_t>(minuty) * ZnakuOpisuZaMinutu);
        EXPECT_NE(l.instrukce.find("Opis trvá " + std::to_string(minuty) + "\xA0min."),
                  std::string::npos);
        EXPECT_NE(l.instrukce.find("známka 1 od 240 úhozů"), std::string::npos);
        // Read as an ordinary lesson by a reader that ignores what follows [KONEC].
        const std::string soubor = Precti("lekce" + std::to_string(l.cislo) + ".les");
        const auto konec = soubor.find("[KONEC]");
        // After [KONEC] the file may hold only a CR LF and the [OPIS] line with its minutes.
        EXPECT_EQ(soubor.substr(konec), "[KONEC]\r\n[OPIS]" + std::to_string(minuty) + "\r\n");
        EXPECT_NE(soubor.find("[CAS]" + std::to_string(minuty * 60) + "\r\n"), std::string::npos);
    }
}
