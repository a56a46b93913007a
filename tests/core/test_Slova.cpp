// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the adaptive training: the list's reader, the list the course
// ships, the made-up words of the letters' model, and the texts made of them
// for every key of the training as the focus.
#include "fixtures/KurzTreninku.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"
#include "pokrok/Uhozy.h"
#include "trenink/Trenink.h"

#include <sys/stat.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

class SouborSlov : public DocasnyKurz {};

bool Ma(const std::string& text, unsigned char znak) {
    return text.find(static_cast<char>(znak)) != std::string::npos;
}

} // namespace

// A word a line, with blanks around it; comments, blank lines and repeats say
// nothing; a line that is no word is counted.
TEST(Slova, TheListHoldsEachWordOnce) {
    const std::string dlouhe(NejdelsiSlovo, 'a');
    struct {
        std::string text;
        std::vector<std::string> slova;
        std::size_t vynechano;
    } const pripady[] = {
        {"pes\r\nkočka\r\n", {"pes", "kočka"}, 0},
        {"pes\nkočka", {"pes", "kočka"}, 0},
        {"# Slova\r\n\r\n  pes \t\r\nPraha\r\npes\r\n", {"pes", "Praha"}, 0},
        {"pes kočka\r\nkolo,\r\n12\r\nk2\r\nkůň\r\n", {"kůň"}, 4},
        {dlouhe + "\r\n" + dlouhe + "a\r\n", {dlouhe}, 1},
        {"\x01\r\n\x7F\r\nó\r\n", {"ó"}, 2},
        // UTF-8, as an editor saves it, with or without its mark
        {"p\xC3\xAD"
         "sek\r\n\xC5\x99"
         "eka\r\n",
         {"písek", "řeka"},
         0},
        {"\xEF\xBB\xBF"
         "les\r\n",
         {"les"},
         0},
    };
    for (const auto& p : pripady) {
        const CSeznamSlov s = RozeberSlova(p.text);
        EXPECT_EQ(s.Slova, p.slova) << p.text;
        EXPECT_EQ(s.Vynechano, p.vynechano) << p.text;
        EXPECT_FALSE(s.Useknuto);
    }
}

// The file: missing, refused, too big (read to the last whole line before the
// cap), or with lines that are no words, each with one warning.
TEST_F(SouborSlov, TheListsFileWarnsOnceOfWhatItCouldNotRead) {
    CSeznamSlov s = NactiSlova();
    EXPECT_TRUE(s.Slova.empty());
    EXPECT_EQ(s.Varovani, "Seznam slov pro adaptivní trénink, soubor slova.txt, chybí.");

    Zapis(kSouborSlov, "pes\r\n2 psi\r\nkočka\r\n");
    s = NactiSlova();
    EXPECT_EQ(s.Slova, (std::vector<std::string>{"pes", "kočka"}));
    EXPECT_EQ(s.Varovani,
              "Některé řádky souboru slova.txt nejsou slova, a proto byly vynechány (1).");

    // Words of letters only, each new: "ba", "ca", ... "zzza".
    std::string velky;
    for (int i = 1; velky.size() <= NejvetsiSoubor; ++i) {
        for (int n = i; n > 0; n /= 26)
            velky += static_cast<char>('a' + n % 26);
        velky += "a\r\n";
    }
    Zapis(kSouborSlov, velky);
    s = NactiSlova();
    EXPECT_TRUE(s.Useknuto);
    const std::string posledni = velky.substr(0, velky.rfind('\n', NejvetsiSoubor - 1) - 1);
    EXPECT_EQ(s.Slova.back(), posledni.substr(posledni.rfind('\n') + 1));
    EXPECT_EQ(s.Varovani, "Soubor slova.txt je příliš velký: slova jsou z něj přečtena jen po " +
                              std::to_string(s.Slova.size()) + ". slovo.");

    std::filesystem::remove(kSouborSlov);
    ASSERT_EQ(mkfifo(kSouborSlov, 0600), 0);
    s = NactiSlova();
    EXPECT_TRUE(s.Slova.empty());
    EXPECT_EQ(s.Varovani, "Seznam slov pro adaptivní trénink, soubor slova.txt, nelze přečíst.");
    EXPECT_TRUE(zpravy.empty());
}

// The list the course ships: Windows-1250 with CR LF like the lessons, every
// line a word, thousands of them, every small letter of the training in words
// of its own, names with their capitals.
TEST_F(KurzTreninku, TheShippedListHasThousandsOfWordsOfEveryLetter) {
    const std::string surovy = Precti(kSouborSlov);
    bool viceBajtove = false;
    EXPECT_FALSE(PlatneUtf8(surovy, viceBajtove) && viceBajtove) << "not Windows-1250";
    for (std::size_t i = surovy.find('\n'); i != std::string::npos; i = surovy.find('\n', i + 1))
        ASSERT_TRUE(i > 0 && surovy[i - 1] == '\r') << "a line without CR LF at byte " << i;

    const CSeznamSlov s = NactiSlova();
    EXPECT_EQ(s.Varovani, "");
    EXPECT_GE(s.Slova.size(), 5000u);
    for (const char c : PoradiKlaves()) {
        const auto z = static_cast<unsigned char>(c);
        if (!JePismeno(z) || MalePismeno(z) != z)
            continue;
        const auto pocet = std::count_if(s.Slova.begin(), s.Slova.end(),
                                         [&](const std::string& slovo) { return Ma(slovo, z); });
        EXPECT_GE(pocet, z == 'q' ? 2 : 10) << "letter " << c;
    }
    for (const char* jmeno : {"Praha", "Brno", "Ďáblice", "Ústí", "Čechy", "Řím", "Šárka", "Žofie"})
        EXPECT_NE(std::find(s.Slova.begin(), s.Slova.end(), jmeno), s.Slova.end()) << jmeno;
}

// Made-up words: 2 to 7 allowed letters with a vowel (or a syllabic r or l),
// the required letter in each, the given first letter first, the same from the
// same seed.
TEST_F(KurzTreninku, MadeUpWordsKeepToTheAllowedLetters) {
    const CModelPismen model(NactiSlova().Slova);
    struct {
        const char* povolena;
        const char* nutne; // "" for none
        const char* prvni;
    } const pripady[] = {
        {"asdfjklů", "", ""},
        {"asdfjklů", "ů", ""},
        {"asdfjklů", "f", ""},
        {"asdfjklůoe", "o", ""},
        {"asdfjklůoentvi", "", "ň"},
        {"asdfjklůoentvirpmuq", "q", ""},
        {"aeiouyáéíóúůýěbcčdďfghjklmnňpqrřsštťvwxzž", "ď", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::string(p.povolena) + " " + p.nutne + " " + p.prvni);
        CZnaky povolene{};
        for (const char* c = p.povolena; *c; ++c)
            povolene[static_cast<unsigned char>(*c)] = true;
        const auto nutne = static_cast<unsigned char>(p.nutne[0]);
        const auto prvni = static_cast<unsigned char>(p.prvni[0]);
        CNahoda nahoda(7), znovu(7);
        std::set<std::string> ruzna;
        for (int i = 0; i < 200; ++i) {
            const std::string slovo = model.Slovo(povolene, nutne, prvni, nahoda);
            ASSERT_EQ(slovo, model.Slovo(povolene, nutne, prvni, znovu));
            ASSERT_GE(slovo.size(), 2u) << slovo;
            ASSERT_LE(slovo.size(), 7u) << slovo;
            for (std::size_t j = prvni ? 1 : 0; j < slovo.size(); ++j)
                ASSERT_TRUE(povolene[static_cast<unsigned char>(slovo[j])]) << slovo;
            if (prvni) {
                ASSERT_EQ(static_cast<unsigned char>(slovo[0]), prvni) << slovo;
            }
            if (nutne) {
                ASSERT_TRUE(Ma(slovo, nutne)) << slovo;
            }
            ASSERT_NE(slovo.find_first_of("aeiouyrláéíóúůýě"), std::string::npos) << slovo;
            ruzna.insert(slovo);
        }
        EXPECT_GE(ruzna.size(), 20u) << "made-up words repeat";
    }
}

// For every key as the focus, with the keys up to it unlocked: only unlocked
// keys, the focus in a third of the words at least, about the keystrokes asked
// for, the same text from the same seed. With all small letters unlocked and a
// letter as the focus, every word is a word of the list.
TEST_F(KurzTreninku, TextsForEveryFocusKeepToTheUnlockedKeys) {
    const CKlavesnice klavesnice;
    const CSeznamSlov seznam = NactiSlova();
    const CSlovnik slovnik(seznam.Slova);
    const std::set<std::string> vSeznamu(seznam.Slova.begin(), seznam.Slova.end());
    const std::string_view poradi = PoradiKlaves();
    CPozadavekTextu p;
    for (int c = 0; c < 256; ++c)
        p.UhozyZnaku[c] =
            static_cast<std::int8_t>(PocetUhozu(klavesnice, static_cast<unsigned char>(c)));
    for (std::size_t k = 0; k < poradi.size(); ++k) {
        const auto fokus = static_cast<unsigned char>(poradi[k]);
        SCOPED_TRACE(std::string("focus ") + poradi[k]);
        p.Odemceno = {};
        for (std::size_t i = 0; i <= std::max(k, PocatecnichKlaves - 1); ++i)
            p.Odemceno[static_cast<unsigned char>(poradi[i])] = true;
        p.Fokus = fokus;
        p.Uhozu = 150 + static_cast<std::int64_t>(k);
        for (std::uint64_t seme = 0; seme < 10; ++seme) {
            const std::string text = slovnik.Text(p, seme);
            ASSERT_EQ(text, slovnik.Text(p, seme));
            std::int64_t uhozu = 0;
            for (const char c : text) {
                ASSERT_TRUE(p.Odemceno[static_cast<unsigned char>(c)]) << text;
                uhozu += PocetUhozu(klavesnice, static_cast<unsigned char>(c));
            }
            const std::vector<std::string> slova = SlovaTextu(text);
            ASSERT_GE(uhozu, p.Uhozu) << text;
            ASSERT_LT(uhozu - UhozyTextu(klavesnice, " " + slova.back()), p.Uhozu) << text;
            const auto sFokusem =
                std::count_if(slova.begin(), slova.end(),
                              [&](const std::string& s) { return fokus == ' ' || Ma(s, fokus); });
            ASSERT_GE(sFokusem * 3, static_cast<std::ptrdiff_t>(slova.size())) << text;
            if (k > poradi.find('q') && k < poradi.find('P') && JePismeno(fokus)) {
                for (const std::string& s : slova)
                    ASSERT_TRUE(vSeznamu.count(s)) << s << " in " << text;
            }
        }
    }
}

// The texts of the start: the home row's few words with made-up ones among them.
TEST_F(KurzTreninku, TheHomeRowGetsMadeUpWordsBesideItsFewWords) {
    const CSeznamSlov seznam = NactiSlova();
    const CSlovnik slovnik(seznam.Slova);
    const std::set<std::string> vSeznamu(seznam.Slova.begin(), seznam.Slova.end());
    CPozadavekTextu p;
    for (const char c : PoradiKlaves().substr(0, PocatecnichKlaves))
        p.Odemceno[static_cast<unsigned char>(c)] = true;
    p.UhozyZnaku.fill(1);
    p.Uhozu = 2000;
    const std::vector<std::string> slova = SlovaTextu(slovnik.Text(p, 1));
    const auto znama = std::count_if(slova.begin(), slova.end(),
                                     [&](const std::string& s) { return vSeznamu.count(s) > 0; });
    EXPECT_GT(znama, 0);
    EXPECT_LT(znama, static_cast<std::ptrdiff_t>(slova.size()));
}
