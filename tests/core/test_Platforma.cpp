// SPDX-License-Identifier: GPL-3.0-or-later
#include "fixtures/DocasnyKurz.h"
#include "fixtures/JinyProces.h"
#include "fixtures/JinyUzivatel.h"
#include "fixtures/PlnyDisk.h"
#include "lesson/Lekce.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"
#include "platform/Zamek.h"

#include <fcntl.h>
#include <locale.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>
#include <wctype.h>

#include <chrono>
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

// The letters of the code page and their other form, as Unicode has them: for
// every byte, its capital and its small letter are those of its character
// where the code page holds them, and the byte itself otherwise.
TEST(Kodovani, CapitalsAndSmallLettersFollowUnicode) {
    const locale_t utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    ASSERT_NE(utf8, nullptr);
    int pismen = 0;
    for (int c = 0; c < 256; ++c) {
        const auto z = static_cast<unsigned char>(c);
        const auto kod = static_cast<wint_t>(KodZnaku(z));
        auto Bajt = [&](wint_t jiny) {
            unsigned char b;
            return ZnakCp1250(static_cast<std::uint32_t>(jiny), b) ? b : z;
        };
        SCOPED_TRACE(c);
        // µ stands for a unit, and ˇ, a modifier letter to Unicode, is the háček alone.
        EXPECT_EQ(JePismeno(z), iswalpha_l(kod, utf8) && kod != 0xB5 && kod != 0x2C7);
        EXPECT_EQ(VelkePismeno(z), Bajt(towupper_l(kod, utf8)));
        EXPECT_EQ(MalePismeno(z), Bajt(towlower_l(kod, utf8)));
        pismen += JePismeno(z);
    }
    freelocale(utf8);
    EXPECT_EQ(pismen, 52 + 81); // ASCII's, and the code page's others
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
// would block an ordinary open for ever. A link is followed only when asked to be.
TEST_F(Platforma, OnlyRegularFilesAreReadAndNothingWaits) {
    ASSERT_EQ(mkfifo("../fronta", 0666), 0);
    Zapis("../soubor", "abcdef");
    std::filesystem::create_symlink("soubor", "../odkaz");
    std::filesystem::create_symlink("nikam", "../mrtvy");
    struct Pripad {
        const char* jmeno;
        Otevreni proc;
        Odkazy odkazy = Odkazy::Sledovat;
    } pripady[] = {
        {"../soubor", Otevreni::Otevreno},
        {"../chybi", Otevreni::Chybi},
        {"../soubor/pod", Otevreni::Chybi},
        {"..", Otevreni::Chybi}, // a folder is no file
        {"../fronta", Otevreni::NeniSoubor},
        {"/dev/zero", Otevreni::NeniSoubor},
        {"", Otevreni::Chybi},
        {"../odkaz", Otevreni::Otevreno},
        {"../mrtvy", Otevreni::Chybi},
        {"../soubor", Otevreni::Otevreno, Odkazy::Odmitnout},
        {"../odkaz", Otevreni::Odkaz, Odkazy::Odmitnout},
        {"../mrtvy", Otevreni::Odkaz, Odkazy::Odmitnout},
        {"../chybi", Otevreni::Chybi, Odkazy::Odmitnout},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        SCOPED_TRACE(p.odkazy == Odkazy::Odmitnout ? "links refused" : "links followed");
        Otevreni proc = Otevreni::Otevreno;
        std::FILE* f = OtevriSoubor(p.jmeno, "r", &proc, p.odkazy);
        EXPECT_EQ(f != nullptr, p.proc == Otevreni::Otevreno);
        EXPECT_EQ(proc, p.proc);
        if (f)
            std::fclose(f);
        std::string obsah;
        EXPECT_EQ(NactiCelySoubor(p.jmeno, obsah, 4, &proc, p.odkazy),
                  p.proc == Otevreni::Otevreno);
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
// an hour old; younger ones may be a save running right now. The course record
// stays, whatever its age. The cleanup covers the course folder and the folders
// in it (lesson, help), not a hidden folder and not a link to a folder. The names
// of the earliest versions go only in the course folder, where alone those
// versions saved: in a subfolder (a teacher's archive in a class folder) such a
// name is someone's file.
TEST_F(Platforma, OldTemporaryFilesAreRemoved) {
    auto Zestarni = [](const std::string& cesta, std::time_t sekund) {
        const timeval cas[2] = {{std::time(nullptr) - sekund, 0}, {std::time(nullptr) - sekund, 0}};
        ASSERT_EQ(utimes(cesta.c_str(), cas), 0) << cesta;
    };
    const char* const nejstarsi[] = {".klavko-a1B2c3", "Jana.usr.ulozeni-4242",
                                     "hiscore.hra.ulozeni-7"};
    const char* const zustanou[] = {
        "Jana.usr",    ".klavko-abc",  ".klavko-abcdefg", ".klavko-ab.cd1", "x.ulozeni-12a",
        ".ulozeni-12", "Jana.usr.bak", ".klavko-mlady1",  ".klavko-dodano", ".klavko.dodano"};
    const std::string koren = "../";
    const std::string podslozky[] = {"../les/", "../napoveda/", "../napoveda/obrazky/",
                                     "../archiv/2024/zari/"};
    const std::string cizi[] = {"../.skryta/", "../odkaz/"};
    std::filesystem::create_directories("../napoveda/obrazky");
    std::filesystem::create_directories("../archiv/2024/zari");
    std::filesystem::create_directory("../.skryta");
    std::filesystem::create_directory_symlink(".skryta/vnitrek", "../odkaz");
    std::filesystem::create_directory("../.skryta/vnitrek");
    for (const std::string& slozka :
         {koren, podslozky[0], podslozky[1], podslozky[2], podslozky[3]}) {
        for (const char* jmeno : nejstarsi) {
            Zapis(slozka + jmeno, "x");
            Zestarni(slozka + jmeno, 3700);
        }
        for (const char* jmeno : zustanou) {
            Zapis(slozka + jmeno, "x");
            Zestarni(slozka + jmeno, std::string(jmeno) == ".klavko-mlady1" ? 3500 : 3700);
        }
        Zapis(slozka + ".klavko-Dnes12.tmp", "x"); // today's name, its save long gone
    }
    Zapis("../archiv/protokol.ulozeni-7", "x");
    Zestarni("../archiv/protokol.ulozeni-7", 3700);
    for (const std::string& slozka : cizi) {
        Zapis(slozka + ".klavko-zzzzzz.tmp", "x");
        Zestarni(slozka + ".klavko-zzzzzz.tmp", 3700);
    }
    std::filesystem::create_directory("../.klavko-slozka"); // only files are removed
    Zestarni("../.klavko-slozka", 3700);

    OdstranStareDocasne("..");

    for (const char* jmeno : nejstarsi) {
        EXPECT_FALSE(std::filesystem::exists(koren + jmeno)) << jmeno;
        for (const std::string& slozka : podslozky)
            EXPECT_TRUE(std::filesystem::exists(slozka + jmeno)) << slozka << jmeno;
    }
    for (const std::string& slozka :
         {koren, podslozky[0], podslozky[1], podslozky[2], podslozky[3]}) {
        EXPECT_FALSE(std::filesystem::exists(slozka + ".klavko-Dnes12.tmp")) << slozka;
        for (const char* jmeno : zustanou)
            EXPECT_TRUE(std::filesystem::exists(slozka + jmeno)) << slozka << jmeno;
    }
    EXPECT_TRUE(std::filesystem::exists("../archiv/protokol.ulozeni-7"));
    for (const std::string& slozka : cizi)
        EXPECT_TRUE(std::filesystem::exists(slozka + ".klavko-zzzzzz.tmp")) << slozka;
    EXPECT_TRUE(std::filesystem::is_directory("../.klavko-slozka"));
}

// A save's temporary file whose copy of the program is gone (its lock is free)
// goes at once, however young; one that a save running now holds stays,
// however old.
TEST_F(Platforma, TemporaryFilesOfSavesThatAreGoneAreRemovedAtOnce) {
    Zapis("../.klavko-Opust1.tmp", "x");
    Zapis(".klavko-Opust2.tmp", "x"); // what a killed preparation of the course leaves
    std::filesystem::create_directory("../napoveda");
    Zapis("../napoveda/.klavko-Opust3.tmp", "x");
    Zapis("../.klavko-Bezi22.tmp", "x");
    const timeval dveHodiny[2] = {{std::time(nullptr) - 7200, 0}, {std::time(nullptr) - 7200, 0}};
    ASSERT_EQ(utimes("../.klavko-Bezi22.tmp", dveHodiny), 0);
    std::filesystem::create_directory("../.klavko-slozk.tmp");
    Zapis("../.klavko-kratk.tmp", "x"); // not a name the saves make
    Zapis("../.klavko-mlady1", "x");    // an earlier version's: the hour rule
    JinyProces ukladani([] {
        const int fd = open("../.klavko-Bezi22.tmp", O_RDONLY | O_CLOEXEC);
        return fd >= 0 && flock(fd, LOCK_EX) == 0 ? '1' : '0';
    });
    ASSERT_EQ(ukladani.Vysledek, '1');

    OdstranStareDocasne("..");

    for (const char* jmeno :
         {"../.klavko-Opust1.tmp", ".klavko-Opust2.tmp", "../napoveda/.klavko-Opust3.tmp"})
        EXPECT_FALSE(std::filesystem::exists(jmeno)) << jmeno;
    EXPECT_TRUE(std::filesystem::exists("../.klavko-Bezi22.tmp"));
    EXPECT_TRUE(std::filesystem::is_directory("../.klavko-slozk.tmp"));
    EXPECT_TRUE(std::filesystem::exists("../.klavko-kratk.tmp"));
    EXPECT_TRUE(std::filesystem::exists("../.klavko-mlady1"));

    // Once that save's process is killed, its file goes too.
    ukladani.Zabij();
    OdstranStareDocasne("..");
    EXPECT_FALSE(std::filesystem::exists("../.klavko-Bezi22.tmp"));
}

// A lock has one holder at a time, whether the other one is this process or
// another; it goes with its object, and with its process when that is killed.
// The lock file stays.
TEST_F(Platforma, ALockHasOneHolderAndGoesWithItsHolder) {
    using namespace std::chrono_literals;
    CZamek prvni, druhy;
    ASSERT_EQ(prvni.Zkus("../tabulka.lock"), Zamceni::Zamceno);
    EXPECT_EQ(druhy.Zkus("../tabulka.lock"), Zamceni::DrziJiny);
    const auto zacatek = std::chrono::steady_clock::now();
    EXPECT_EQ(druhy.Cekej("../tabulka.lock", 200ms), Zamceni::DrziJiny);
    EXPECT_GE(std::chrono::steady_clock::now() - zacatek, 200ms);
    EXPECT_FALSE(druhy.Zamceno());

    CZamek presunuty(std::move(prvni));
    EXPECT_FALSE(prvni.Zamceno());
    EXPECT_TRUE(presunuty.Zamceno());
    presunuty.Odemkni();
    EXPECT_EQ(druhy.Zkus("../tabulka.lock"), Zamceni::Zamceno);
    druhy.Odemkni();
    EXPECT_TRUE(std::filesystem::is_regular_file("../tabulka.lock"));

    // Another copy holds it: then it ends, or is killed.
    for (const bool zabit : {false, true}) {
        SCOPED_TRACE(zabit ? "killed" : "ended");
        JinyProces jiny([] {
            static CZamek zamek; // held until the process goes
            return zamek.Zkus("../tabulka.lock") == Zamceni::Zamceno ? '1' : '0';
        });
        ASSERT_EQ(jiny.Vysledek, '1');
        CZamek muj;
        EXPECT_EQ(muj.Zkus("../tabulka.lock"), Zamceni::DrziJiny);
        if (zabit)
            jiny.Zabij();
        else
            jiny.Ukonci();
        EXPECT_EQ(muj.Cekej("../tabulka.lock", 2s), Zamceni::Zamceno);
    }
}

// A lock file that is there but serves no lock (a folder, a FIFO, a device or a
// link in its place, or another user's file that may not be opened) is said at
// once and named, never taken for a file system without locks: two copies would
// then write at the same moment. Nothing is written through a link.
TEST_F(Platforma, AHostileLockFileIsRefusedAtOnceAndNamed) {
    using namespace std::chrono_literals;
    std::filesystem::create_directory("../slozka.lock");
    ASSERT_EQ(mkfifo("../fronta.lock", 0666), 0);
    Zapis("../cil", "x");
    std::filesystem::create_symlink("cil", "../odkaz.lock");
    std::filesystem::create_symlink("nikam", "../mrtvy.lock");
    std::filesystem::create_symlink("/dev/null", "../zarizeni.lock");
    struct Pripad {
        const char* jmeno;
        const char* duvod;
    } const pripady[] = {
        {"../slozka.lock", "slozka.lock je složka, ne soubor"},
        {"../fronta.lock", "fronta.lock není soubor"},
        {"../odkaz.lock", "odkaz.lock je odkaz na jiný soubor"},
        {"../mrtvy.lock", "mrtvy.lock je odkaz na jiný soubor"},
        {"../zarizeni.lock", "zarizeni.lock je odkaz na jiný soubor"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        CZamek zamek;
        const auto zacatek = std::chrono::steady_clock::now();
        EXPECT_EQ(zamek.Cekej(p.jmeno, 2s), Zamceni::VadnyZamek);
        EXPECT_LT(std::chrono::steady_clock::now() - zacatek, 1s);
        EXPECT_EQ(zamek.Duvod(), p.duvod);
        EXPECT_FALSE(zamek.Zamceno());
    }
    EXPECT_EQ(Precti("../cil"), "x");
    EXPECT_FALSE(std::filesystem::exists("../nikam"));

    // Another user's lock file that may not even be read (its maker's umask was 077).
    if (geteuid() != 0)
        return;
    std::filesystem::permissions(koren, std::filesystem::perms::all);
    Zapis("../ucitel.lock", "");
    chmod("../ucitel.lock", 0600);
    const std::string vysledek = JakoJinyUzivatel([] {
        CZamek zamek;
        return std::string(zamek.Zkus("../ucitel.lock") == Zamceni::VadnyZamek ? "1:" : "0:") +
               zamek.Duvod();
    });
    EXPECT_EQ(vysledek, "1:soubor ucitel.lock nelze otevřít (chybí oprávnění)");
}

// Where no lock can be had at all, the answer comes at once: a name that cannot
// be, a folder that is not there or may not be written. A lock needs only
// reading: a lock file in a folder that may not be written still serves.
TEST_F(Platforma, ALockSaysAtOnceWhereNoneIsPossible) {
    using namespace std::chrono_literals;
    for (const char* jmeno : {"../neni/x.lock", ""}) {
        SCOPED_TRACE(jmeno);
        CZamek zamek;
        const auto zacatek = std::chrono::steady_clock::now();
        EXPECT_EQ(zamek.Cekej(jmeno, 2s), Zamceni::NelzeZamknout);
        EXPECT_LT(std::chrono::steady_clock::now() - zacatek, 1s);
        EXPECT_FALSE(zamek.Zamceno());
    }

    std::filesystem::create_directory("../jen-cteni");
    Zapis("../jen-cteni/stary.lock", "");
    chmod("../jen-cteni/stary.lock", 0444);
    chmod("../jen-cteni", 0555);
    std::filesystem::permissions(koren, std::filesystem::perms::all);
    const std::string vysledek = JakoJinyUzivatel([] {
        CZamek novy, stary;
        return std::string(1, novy.Zkus("../jen-cteni/novy.lock") == Zamceni::NelzeZamknout ? '1'
                                                                                            : '0') +
               (stary.Zkus("../jen-cteni/stary.lock") == Zamceni::Zamceno ? '1' : '0');
    });
    chmod("../jen-cteni", 0755);
    EXPECT_EQ(vysledek, "11");
}

// A new lock file may be opened by everyone who reaches the folder, whatever
// the umask of the copy that made it: one learner's umask 077 must not lock the
// rest of the class out.
TEST_F(Platforma, ANewLockFileServesEveryLearner) {
    const mode_t maska = umask(077);
    {
        CZamek zamek;
        ASSERT_EQ(zamek.Zkus("../tabulka.lock"), Zamceni::Zamceno);
    }
    umask(maska);
    struct stat st;
    ASSERT_EQ(stat("../tabulka.lock", &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0666u);
    if (geteuid() != 0)
        return;
    std::filesystem::permissions(koren, std::filesystem::perms::all);
    EXPECT_EQ(JakoJinyUzivatel([] {
                  CZamek zamek;
                  return std::string(zamek.Zkus("../tabulka.lock") == Zamceni::Zamceno ? "1" : "0");
              }),
              "1");
}

TEST_F(Platforma, ChangeOfDirectory) {
    ASSERT_TRUE(ZmenAdresar(".."));
    EXPECT_TRUE(std::filesystem::exists("les"));
    EXPECT_FALSE(ZmenAdresar("neexistuje"));
}

// A lesson chosen in the file dialog, from a folder of any name: the folder is
// entered by its system name, and the lesson keeps a name Windows-1250 holds,
// the whole path where it can. The next lesson comes from that folder.
TEST_F(Platforma, LessonsOpenFromAFolderOfAnyName) {
    auto Utf8 = [](const char8_t* text) {
        return std::string(reinterpret_cast<const char*>(text));
    };
    const std::string slozka250(250, 'x');
    const std::string dlouha = slozka250 + "/" + slozka250 + "/" + slozka250 + "/" + slozka250;
    struct Pripad {
        std::string slozka; // as the system names it
        bool celaCesta;     // the lesson keeps the whole path
    } pripady[] = {
        {Utf8(u8"Μαθήματα"), false}, {Utf8(u8"レッスン"), false},
        {Utf8(u8"kurz 😀"), false},   {"\xff\xfe-kurz", false},
        {Utf8(u8"třída"), true},     {dlouha, false}, // the whole path: over 999 bytes
    };
    const std::filesystem::path les = std::filesystem::current_path();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.slozka);
        const std::filesystem::path slozka = koren / p.slozka / "les";
        std::filesystem::create_directories(slozka);
        Zapis((slozka / "lekce5.les").string(),
              "[INSTRUKCE]Pet[ZADANI]pet[CAS]-10[CHYBOVOST]100[KONEC]");
        Zapis((slozka / "lekce6.les").string(),
              "[INSTRUKCE]Sest[ZADANI]sest[CAS]-10[CHYBOVOST]100[KONEC]");

        std::string jmeno;
        ASSERT_TRUE(VstupDoSlozkySouboru((slozka / "lekce5.les").string(), 1000, jmeno));
        EXPECT_EQ(std::filesystem::current_path(), slozka);
        std::string cela;
        if (p.celaCesta) {
            ASSERT_TRUE(Utf8NaCp1250((slozka / "lekce5.les").string(), cela));
        }
        EXPECT_EQ(jmeno, p.celaCesta ? cela : "lekce5.les");
        CLekce lekce;
        ASSERT_TRUE(lekce.NactiLekci(jmeno.c_str()));
        EXPECT_STREQ(lekce.Zadani.get(), "pet");
        EXPECT_STREQ(lekce.Soubor, jmeno.c_str());
        if (!p.celaCesta) { // a whole path's number may come from a digit in its folders
            ASSERT_TRUE(lekce.Dalsi());
            EXPECT_STREQ(lekce.Zadani.get(), "sest");
        }
        EXPECT_TRUE(zpravy.empty());
        std::filesystem::current_path(les);
    }

    // A file name the lesson cannot hold is refused before anything changes.
    const std::filesystem::path recka = koren / Utf8(u8"Μαθήματα") / "les" / Utf8(u8"μάθημα.les");
    Zapis(recka.string(), "[INSTRUKCE]x[ZADANI]x[CAS]-10[CHYBOVOST]100[KONEC]");
    std::string jmeno = "beze zmeny";
    EXPECT_FALSE(VstupDoSlozkySouboru(recka.string(), 1000, jmeno));
    EXPECT_EQ(jmeno, "beze zmeny");
    EXPECT_EQ(std::filesystem::current_path(), les);
}
