#include "fixtures/DocasnyKurz.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"

#include <sys/stat.h>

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
    EXPECT_TRUE(std::filesystem::exists(koren / "\xC5\xBD" "ofie.usr")); // UTF-8 on disk
    std::uint64_t velikost = 0;
    ASSERT_TRUE(VelikostSouboru("../Žofie.usr", velikost));
    EXPECT_EQ(velikost, 5u);
    std::string obsah;
    ASSERT_TRUE(NactiCelySoubor("../Žofie.usr", obsah));
    EXPECT_EQ(obsah, "obsah");
    EXPECT_FALSE(VelikostSouboru("../chybi.usr", velikost));
    EXPECT_FALSE(VelikostSouboru("..", velikost)); // a folder has no size
    EXPECT_EQ(OtevriSoubor("..", "r"), nullptr);    // nor can it be read as a file
}

TEST_F(Platforma, ProfilesAreListedSortedWithoutRegardToCase) {
    for (const char* jmeno : {"zuzana.usr", "Adam.usr", "bára.usr", "Čeněk.usr", "layout.key",
                              "poznamka.usr.txt"})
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
    int souboru = 0;
    for (auto& p : std::filesystem::directory_iterator(koren)) {
        (void)p;
        ++souboru;
    }
    EXPECT_EQ(souboru, 2); // les/ and the profile
}

TEST_F(Platforma, FailedSaveKeepsTheOldFile) {
    Zapis("../profil.usr", "stary");
    // Something stands where the temporary file must go: the save fails early.
    std::filesystem::create_directory("../profil.usr.ulozeni-" + std::to_string(getpid()));
    EXPECT_FALSE(UlozAtomicky("../profil.usr", "novy"));
    EXPECT_EQ(Precti("../profil.usr"), "stary");
    EXPECT_FALSE(UlozAtomicky("../", "x"));                // no file name at all
    EXPECT_FALSE(UlozAtomicky("../neni/profil.usr", "x")); // no such folder
    EXPECT_FALSE(UlozAtomicky("..", "x"));                 // a folder is in the way
    EXPECT_FALSE(std::filesystem::exists("...ulozeni-" + std::to_string(getpid())));
}

TEST_F(Platforma, ChangeOfDirectory) {
    ASSERT_TRUE(ZmenAdresar(".."));
    EXPECT_TRUE(std::filesystem::exists("les"));
    EXPECT_FALSE(ZmenAdresar("neexistuje"));
}
