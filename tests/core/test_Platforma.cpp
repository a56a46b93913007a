#include "fixtures/DocasnyKurz.h"
#include "fixtures/JinyUzivatel.h"
#include "fixtures/PlnyDisk.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <ctime>
#include <set>

using Platforma = DocasnyKurz;

// The literals of the sources are compiled to Windows-1250.
TEST(Kodovani, CzechTextRoundTripsAndUnrepresentableIsRefused) {
    const std::string cp1250 = "Žluťoučký kůň";
    EXPECT_EQ(cp1250, "\x8Elu\x9Dou\xE8k\xFD k\xF9\xF2");
    std::string utf8, zpet;
    ASSERT_TRUE(Cp1250NaUtf8(cp1250, utf8));
    EXPECT_EQ(utf8, "\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88");
    ASSERT_TRUE(Utf8NaCp1250(utf8, zpet));
    EXPECT_EQ(zpet, cp1250);
    EXPECT_FALSE(Utf8NaCp1250("\xE2\x98\x83", zpet)); // a snowman has no place in Windows-1250
    EXPECT_FALSE(Utf8NaCp1250("\xC3", zpet));         // broken UTF-8
}

// Each undefined byte is one U+FFFD wherever it stands; the letters around it
// are decoded as Windows-1250, not as some other code page.
TEST(Kodovani, UndefinedBytesBecomeOneReplacementCharacterEach) {
    const std::string nahrada = "\xEF\xBF\xBD";
    for (char bajt : {'\x81', '\x83', '\x88', '\x90', '\x98'}) {
        SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(bajt)));
        EXPECT_EQ(Cp1250NaUtf8SNahradou(std::string("\x9Eluť") + bajt + "kůň"),
                  "\xC5\xBElu\xC5\xA5" + nahrada + "k\xC5\xAF\xC5\x88");
        EXPECT_EQ(Cp1250NaUtf8SNahradou(std::string(1, bajt) + bajt + "a" + bajt),
                  nahrada + nahrada + "a" + nahrada);
    }
    EXPECT_EQ(Cp1250NaUtf8SNahradou(""), "");
    EXPECT_EQ(Cp1250NaUtf8SNahradou(std::string("a\0b", 3)), std::string("a\0b", 3));
}

// DEL holds a character that Windows-1250 cannot hold: it shows as U+FFFD too.
TEST(Kodovani, DelShowsAsTheReplacementCharacter) {
    EXPECT_EQ(Cp1250NaUtf8SNahradou("a\x7F\x7Fž\x7F"),
              "a\xEF\xBF\xBD\xEF\xBF\xBD\xC5\xBE\xEF\xBF\xBD");
}

// What UTF-8 cannot be turned into becomes DEL: one per character, one per broken sequence.
TEST(Kodovani, Utf8WithReplacementNeverFails) {
    const std::pair<std::string, std::string> pripady[] = {
        {"\xC5\xBDlu\xC5\xA5ou\xC4\x8Dk\xC3\xBD \xE2\x82\xAC", "Žluťoučký €"},
        {"a\xC3\xB1z", "a\x7Fz"},                   // ñ: two bytes
        {"a\xE2\x98\x83z", "a\x7Fz"},               // a snowman: three
        {"a\xF0\x9F\x98\x80\xC5\xBE", "a\x7F\x9E"}, // an emoji: four, then ž
        {"a\xC3", "a\x7F"},                         // cut short at the end
        {"\x80\xFFz\xC3(", "\x7F\x7Fz\x7F("},       // stray and broken bytes
        {std::string(9000, 'a') + "\xE2\x98\x83", std::string(9000, 'a') + "\x7F"},
        {"", ""},
    };
    for (const auto& [utf8, cp1250] : pripady) {
        SCOPED_TRACE(utf8.substr(0, 20));
        EXPECT_EQ(Utf8NaCp1250SNahradou(utf8), cp1250);
    }
}

TEST(Kodovani, ValidUtf8AndWhetherItHasMultiByteCharacters) {
    const struct {
        std::string text;
        bool platne, viceBajtove;
    } pripady[] = {
        {"", true, false},
        {"asdf jkl\r\n", true, false},
        {"\xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD", true, true},
        {"\xF0\x9F\x98\x80 \xF4\x8F\xBF\xBF", true, true}, // up to U+10FFFF
        {"Žluťoučký kůň", false, false},                   // Windows-1250
        {"ÄŤ", true, true},         // C4 8D, "č" in UTF-8: the one case the rule gets wrong
        {"\xC3", false, false},     // cut short
        {"\xC0\xAF", false, false}, // an overlong "/"
        {"\xE0\x80\xAF", false, false},
        {"\xED\xA0\x80", false, false},     // a surrogate
        {"\xF4\x90\x80\x80", false, false}, // past U+10FFFF
        {"\xC3\xA1\x80", false, false},     // a stray continuation byte
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.text);
        bool viceBajtove = !p.viceBajtove;
        EXPECT_EQ(PlatneUtf8(p.text, viceBajtove), p.platne);
        if (p.platne) {
            EXPECT_EQ(viceBajtove, p.viceBajtove);
        }
    }
}

// Texts longer than the converter's working buffer, and a failure far into one.
TEST(Kodovani, LongTextsConvertWhole) {
    std::string cp1250, utf8, zpet;
    for (int i = 0; i < 5000; ++i)
        cp1250 += "č\r\n"[i % 3];
    cp1250 += "konec";
    ASSERT_TRUE(Cp1250NaUtf8(cp1250, utf8));
    EXPECT_GT(utf8.size(), 6000u);
    ASSERT_TRUE(Utf8NaCp1250(utf8, zpet));
    EXPECT_EQ(zpet, cp1250);
    EXPECT_FALSE(Utf8NaCp1250(std::string(9000, 'a') + "\xE2\x98\x83", zpet));
    EXPECT_FALSE(Utf8NaCp1250(std::string(9000, 'a') + "\xC3", zpet));
    ASSERT_TRUE(Utf8NaCp1250("", zpet));
    EXPECT_EQ(zpet, "");
}

TEST_F(Platforma, FilesWithCzechNamesAreFoundByTheirWindows1250Names) {
    ASSERT_TRUE(UlozAtomicky("../Žofie.usr", "obsah"));
    EXPECT_TRUE(std::filesystem::exists(koren / "\xC5\xBD"
                                                "ofie.usr")); // UTF-8 on disk
    std::string obsah;
    ASSERT_TRUE(NactiCelySoubor("../Žofie.usr", obsah));
    EXPECT_EQ(obsah, "obsah");
}

// Only regular files are read, and nothing waits: a FIFO without a writer
// would block an ordinary open for ever.
TEST_F(Platforma, OnlyRegularFilesAreReadAndNothingWaits) {
    ASSERT_EQ(mkfifo("../fronta", 0666), 0);
    Zapis("../soubor", "abcdef");
    struct Pripad {
        const char* jmeno;
        Otevreni proc;
    } pripady[] = {
        {"../soubor", Otevreni::Otevreno},
        {"../chybi", Otevreni::Chybi},
        {"../soubor/pod", Otevreni::Chybi},
        {"..", Otevreni::Chybi}, // a folder is no file
        {"../fronta", Otevreni::NelzeOtevrit},
        {"/dev/zero", Otevreni::NelzeOtevrit},
        {"", Otevreni::Chybi},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        Otevreni proc = Otevreni::Otevreno;
        std::FILE* f = OtevriSoubor(p.jmeno, "r", &proc);
        EXPECT_EQ(f != nullptr, p.proc == Otevreni::Otevreno);
        EXPECT_EQ(proc, p.proc);
        if (f)
            std::fclose(f);
        std::string obsah;
        EXPECT_EQ(NactiCelySoubor(p.jmeno, obsah, 4, &proc), p.proc == Otevreni::Otevreno);
        EXPECT_EQ(proc, p.proc);
        if (p.proc == Otevreni::Otevreno) {
            EXPECT_EQ(obsah, "abcd"); // no more than asked for
        }
    }
}

// The file system's limit for a name is 255 bytes on disk, where "ž" takes two.
TEST_F(Platforma, NamesMustFitTheFileSystem) {
    EXPECT_TRUE(JmenoSeVejde("..", std::string(255, 'x').c_str()));
    EXPECT_FALSE(JmenoSeVejde("..", std::string(256, 'x').c_str()));
    EXPECT_TRUE(JmenoSeVejde("..", (std::string(127, '\x9E') + "x").c_str()));
    EXPECT_FALSE(JmenoSeVejde("..", (std::string(127, '\x9E') + "xx").c_str()));
    EXPECT_FALSE(JmenoSeVejde("..", ""));
}

TEST_F(Platforma, ProfilesAreListedSortedWithoutRegardToCase) {
    for (const char* jmeno :
         {"zuzana.usr", "Adam.usr", "bára.usr", "Čeněk.usr", "layout.key", "poznamka.usr.txt"})
        ASSERT_TRUE(UlozAtomicky((std::string("../") + jmeno).c_str(), ""));
    // Čeněk's Windows-1250 initial sorts after the ASCII letters.
    EXPECT_EQ(SeznamProfilu(),
              (std::vector<std::string>{"Adam.usr", "bára.usr", "zuzana.usr", "Čeněk.usr"}));
}

TEST_F(Platforma, AtomicSaveReplacesWholeAndLeavesNoTemporaryFile) {
    Zapis("../profil.usr", "stary");
    chmod("../profil.usr", 0640);
    ASSERT_TRUE(UlozAtomicky("../profil.usr", std::string("novy\r\n\0x", 8)));
    EXPECT_EQ(Precti("../profil.usr"), std::string("novy\r\n\0x", 8));
    struct stat st;
    ASSERT_EQ(stat("../profil.usr", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u); // the learner's file keeps its permissions

    // A new file gets the permissions any new file gets, not the temporary file's.
    const mode_t maska = umask(022);
    ASSERT_TRUE(UlozAtomicky("../novy.usr", "x"));
    umask(maska);
    ASSERT_EQ(stat("../novy.usr", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    std::set<std::string> soubory;
    for (auto& p : std::filesystem::directory_iterator(koren))
        soubory.insert(p.path().filename().string());
    EXPECT_EQ(soubory, (std::set<std::string>{"les", "novy.usr", "profil.usr"}));
}

// The temporary file has a short name of its own, so a file whose name is as
// long as the file system allows is saved, read back and saved again.
TEST_F(Platforma, AtomicSaveOfTheLongestName) {
    const std::string jmeno = "../" + std::string(251, 'x') + ".usr";
    ASSERT_TRUE(UlozAtomicky(jmeno.c_str(), "prvni"));
    std::string obsah;
    ASSERT_TRUE(NactiCelySoubor(jmeno.c_str(), obsah));
    EXPECT_EQ(obsah, "prvni");
    ASSERT_TRUE(UlozAtomicky(jmeno.c_str(), "druhy"));
    EXPECT_EQ(Precti(jmeno), "druhy");
}

TEST_F(Platforma, FailedSaveKeepsTheOldFile) {
    Zapis("../profil.usr", "stary");
    {
        PlnyDisk plno;
        EXPECT_FALSE(UlozAtomicky("../profil.usr", std::string(100, 'n')));
    }
    EXPECT_EQ(Precti("../profil.usr"), "stary");
    EXPECT_FALSE(UlozAtomicky("../", "x"));                // no file name at all
    EXPECT_FALSE(UlozAtomicky("../neni/profil.usr", "x")); // no such folder
    EXPECT_FALSE(UlozAtomicky("..", "x"));                 // a folder is in the way
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(koren), {}), 2); // les/, profil.usr
}

// A file that may not be written is not replaced behind its back, even by
// root, whom the system would let.
TEST_F(Platforma, WriteProtectedFileIsNotReplaced) {
    Zapis("../hiscore.hra", "stary");
    chmod("../hiscore.hra", 0444);
    EXPECT_FALSE(UlozAtomicky("../hiscore.hra", "novy"));
    EXPECT_EQ(Precti("../hiscore.hra"), "stary");
    struct stat st;
    ASSERT_EQ(stat("../hiscore.hra", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(koren), {}), 2);
}

// In a folder that everyone may write, another user's file that the program
// may not write is not replaced by a new file of the program's own.
TEST_F(Platforma, AnotherUsersFileInASharedFolderIsNotReplaced) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    std::filesystem::permissions(koren, std::filesystem::perms::all);
    Zapis("../hiscore.hra", "stary");
    Zapis("../spolecny.hra", "stary");
    chmod("../spolecny.hra", 0666);
    const std::string vysledek = JakoJinyUzivatel([&] {
        std::string s;
        s += UlozAtomicky("../hiscore.hra", "novy") ? '1' : '0';
        s += UlozAtomicky("../spolecny.hra", "novy") ? '1' : '0';
        return s;
    });
    EXPECT_EQ(vysledek, "01");
    EXPECT_EQ(Precti("../hiscore.hra"), "stary");
    EXPECT_EQ(Precti("../spolecny.hra"), "novy");
    struct stat st;
    ASSERT_EQ(stat("../spolecny.hra", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u); // the replaced file keeps its bits
}

// Temporary files left by a killed save go at the next start, once they are
// an hour old; younger ones may be a save running right now.
TEST_F(Platforma, OldTemporaryFilesAreRemoved) {
    auto Zestarni = [](const std::string& cesta, std::time_t sekund) {
        const timeval cas[2] = {{std::time(nullptr) - sekund, 0}, {std::time(nullptr) - sekund, 0}};
        ASSERT_EQ(utimes(cesta.c_str(), cas), 0) << cesta;
    };
    const char* const stare[] = {".klavko-a1B2c3", "Jana.usr.ulozeni-4242",
                                 "hiscore.hra.ulozeni-7"};
    const char* const zustanou[] = {"Jana.usr",       ".klavko-abc",   ".klavko-abcdefg",
                                    ".klavko-ab.cd1", "x.ulozeni-12a", ".ulozeni-12",
                                    "Jana.usr.bak",   ".klavko-mlady1"};
    for (const char* jmeno : stare) {
        Zapis(std::string("../") + jmeno, "x");
        Zestarni(std::string("../") + jmeno, 3700);
    }
    for (const char* jmeno : zustanou) {
        Zapis(std::string("../") + jmeno, "x");
        Zestarni(std::string("../") + jmeno, std::string(jmeno) == ".klavko-mlady1" ? 3500 : 3700);
    }
    std::filesystem::create_directory("../.klavko-slozka"); // only files are removed
    Zestarni("../.klavko-slozka", 3700);
    Zapis("cizi", "x"); // a temporary-looking file elsewhere stays
    std::filesystem::rename("cizi", ".klavko-zzzzzz");
    Zestarni(".klavko-zzzzzz", 3700);

    OdstranStareDocasne("..");

    for (const char* jmeno : stare)
        EXPECT_FALSE(std::filesystem::exists(std::string("../") + jmeno)) << jmeno;
    for (const char* jmeno : zustanou)
        EXPECT_TRUE(std::filesystem::exists(std::string("../") + jmeno)) << jmeno;
    EXPECT_TRUE(std::filesystem::is_directory("../.klavko-slozka"));
    EXPECT_TRUE(std::filesystem::exists(".klavko-zzzzzz"));
}

TEST_F(Platforma, ChangeOfDirectory) {
    ASSERT_TRUE(ZmenAdresar(".."));
    EXPECT_TRUE(std::filesystem::exists("les"));
    EXPECT_FALSE(ZmenAdresar("neexistuje"));
}
