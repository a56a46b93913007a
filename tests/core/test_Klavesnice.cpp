#include "app/Klavesnice.h"
#include "fixtures/DocasnyKurz.h"

using KlavesniceTest = DocasnyKurz;

namespace {
const char* const kPozkozen =
    "Chyba při nahrávání rozložení znaků klávesnice.\nSoubor je asi požkozen.";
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
        const char* obsah; // null: no file at all
        const char* zprava;
    } pripady[] = {
        {nullptr, kPozkozen},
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
        if (p.obsah)
            Zapis("../layout.key", p.obsah);
        zpravy.clear();
        CKlavesnice k;
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_EQ(zpravy[0].text, p.zprava);
        EXPECT_EQ(zpravy[0].titulek, "Chyba");
        EXPECT_EQ(zpravy[0].ikona, Ikona::Chyba);
        EXPECT_EQ(k.Nacti(), false);
        if (p.obsah && *p.obsah) {
            EXPECT_TRUE(Je(k.Klavesy[65], 10, 20, 30, 40));
        }
        EXPECT_TRUE(Je(k.Klavesy[67], 0, 0, 0, 0));
    }
}

TEST(ZnackyDalsihoZnaku, KeyAccentAndShiftForTheNextCharacter) {
    struct Pripad {
        const char* napsano;
        const char* zadani;
        ZnackyZnaku ocekavane;
    } pripady[] = {
        {"", "a", {'a', -1, -1}},      {"", "A", {'A', -1, 255}},
        {"x", "x7", {'7', -1, 255}},   {"", "?", {'?', -1, 255}},
        {"", "(", {'(', -1, 255}},     {"", ")", {')', -1, -1}},
        {"", "ť", {'t', '=', 255}},    {"", "ó", {'o', '=', -1}},
        {"", "Á", {0xC1, -1, -1}}, // capitals with diacritics get no Shift
        {"a", "a\r\nb", {10, -1, -1}}, {"a\r\n", "a\r\nb", {'b', -1, -1}},
        {"ab", "ab", {0, -1, -1}},  // all typed
        {"abc", "ab", {0, -1, -1}}, // typed past the end
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.napsano) + " / " + p.zadani);
        ZnackyZnaku z = ZnackyDalsihoZnaku(p.napsano, p.zadani);
        EXPECT_EQ(z.Znak, p.ocekavane.Znak);
        EXPECT_EQ(z.Akcent, p.ocekavane.Akcent);
        EXPECT_EQ(z.Shift, p.ocekavane.Shift);
    }
}
