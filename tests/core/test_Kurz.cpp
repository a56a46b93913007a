// The learner's course folder made and brought up to date from the shipped course.
#include "platform/Kurz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class Kurz : public ::testing::Test {
protected:
    void SetUp() override {
        puvodni = fs::current_path();
        std::string sablona = (fs::temp_directory_path() / "klavko-kurz-XXXXXX").string();
        ASSERT_NE(mkdtemp(sablona.data()), nullptr);
        koren = sablona;
        dodany = koren / "share" / "klavko";
        kurz = koren / "data" / "klavko";
        Zapis(dodany / "les/lekce0.les", "lekce 0, verze 1");
        Zapis(dodany / "layout.key", "rozlozeni 1");
        Zapis(dodany / "napoveda/index.html", "<p>napoveda</p>");
    }

    void TearDown() override {
        fs::current_path(puvodni);
        std::error_code chyba;
        fs::remove_all(koren, chyba);
    }

    static void Zapis(const fs::path& cesta, const std::string& obsah) {
        fs::create_directories(cesta.parent_path());
        std::ofstream(cesta, std::ios::binary | std::ios::trunc) << obsah;
    }

    static std::string Precti(const fs::path& cesta) {
        std::ifstream f(cesta, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }

    bool Priprav() {
        priprava = {};
        fs::current_path(puvodni);
        return PripravKurz(dodany, kurz, priprava);
    }

    fs::path puvodni, koren, dodany, kurz;
    CPripravaKurzu priprava;
};

TEST_F(Kurz, PrvniStartZkopirujeKurzAVstoupiDoNej) {
    // A shipped tree that happens to hold a learner's files must not hand them out.
    Zapis(dodany / "Jana.usr", "cizi profil");
    Zapis(dodany / "hiscore.hra", "cizi tabulka");

    ASSERT_TRUE(Priprav()) << priprava.Chyba;

    EXPECT_EQ(fs::current_path(), kurz);
    EXPECT_EQ(Precti(kurz / "les/lekce0.les"), "lekce 0, verze 1");
    EXPECT_EQ(Precti(kurz / "layout.key"), "rozlozeni 1");
    EXPECT_EQ(Precti(kurz / "napoveda/index.html"), "<p>napoveda</p>");
    EXPECT_FALSE(fs::exists(kurz / "Jana.usr"));
    EXPECT_FALSE(fs::exists(kurz / "hiscore.hra"));
    EXPECT_TRUE(fs::exists(kurz / kSeznamDodanych));
    EXPECT_TRUE(priprava.Ponechane.empty());
}

TEST_F(Kurz, NovaVerzeNahradiJenNezmenenePonechaSouboryUcitele) {
    ASSERT_TRUE(Priprav());
    // The learner works: profiles, a backup, high scores; a teacher edits the layout.
    Zapis(kurz / "Jana.usr", "profil Jany");
    Zapis(kurz / "Jana.usr.bak", "zaloha Jany");
    Zapis(kurz / "hiscore.hra", "tabulka");
    Zapis(kurz / "layout.key", "rozlozeni ucitele");
    // The next version of the program ships new lessons and a new layout.
    Zapis(dodany / "les/lekce0.les", "lekce 0, verze 2");
    Zapis(dodany / "les/lekce1.les", "lekce 1");
    Zapis(dodany / "layout.key", "rozlozeni 2");
    Zapis(dodany / "Jana.usr", "cizi profil");

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        ASSERT_TRUE(Priprav()) << priprava.Chyba;
        EXPECT_EQ(Precti(kurz / "les/lekce0.les"), "lekce 0, verze 2");
        EXPECT_EQ(Precti(kurz / "les/lekce1.les"), "lekce 1");
        EXPECT_EQ(Precti(kurz / "napoveda/index.html"), "<p>napoveda</p>");
        EXPECT_EQ(Precti(kurz / "layout.key"), "rozlozeni ucitele");
        EXPECT_EQ(priprava.Ponechane, std::vector<std::string>{"layout.key"});
        EXPECT_EQ(Precti(kurz / "Jana.usr"), "profil Jany");
        EXPECT_EQ(Precti(kurz / "Jana.usr.bak"), "zaloha Jany");
        EXPECT_EQ(Precti(kurz / "hiscore.hra"), "tabulka");
    }
}

TEST_F(Kurz, SouborUpravenyDoSlozkyBezZaznamuZustane) {
    // A folder filled before the program kept its record: what differs may be
    // someone's work, so it stays; what is missing arrives.
    Zapis(kurz / "layout.key", "rozlozeni ucitele");
    Zapis(kurz / "les/lekce0.les", "lekce 0, verze 1");

    ASSERT_TRUE(Priprav()) << priprava.Chyba;
    EXPECT_EQ(Precti(kurz / "layout.key"), "rozlozeni ucitele");
    EXPECT_EQ(priprava.Ponechane, std::vector<std::string>{"layout.key"});
    EXPECT_EQ(Precti(kurz / "napoveda/index.html"), "<p>napoveda</p>");

    // Once the teacher's file is gone, the shipped one comes back and is looked after.
    fs::remove(kurz / "layout.key");
    Zapis(dodany / "layout.key", "rozlozeni 2");
    ASSERT_TRUE(Priprav());
    EXPECT_EQ(Precti(kurz / "layout.key"), "rozlozeni 2");
    Zapis(dodany / "layout.key", "rozlozeni 3");
    ASSERT_TRUE(Priprav());
    EXPECT_EQ(Precti(kurz / "layout.key"), "rozlozeni 3");
    EXPECT_TRUE(priprava.Ponechane.empty());
}

TEST_F(Kurz, SlozkuNelzePouzit) {
    Zapis(koren / "soubor", "ne slozka");
    struct Pripad {
        const char* popis;
        fs::path dodany, kurz;
    } pripady[] = {
        {"course folder under a file", dodany, koren / "soubor/klavko"},
        {"course folder is a file", dodany, koren / "soubor"},
        {"nothing shipped", koren / "nic", kurz},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        fs::current_path(puvodni);
        CPripravaKurzu vysledek;
        EXPECT_FALSE(PripravKurz(p.dodany, p.kurz, vysledek));
        EXPECT_FALSE(vysledek.Chyba.empty());
        EXPECT_EQ(fs::current_path(), puvodni);
    }
    EXPECT_EQ(Precti(koren / "soubor"), "ne slozka");
}

TEST_F(Kurz, SlozkaNaMisteSouboruZustane) {
    // Whatever stands where a shipped file belongs is someone's: it stays, with a note.
    fs::create_directories(kurz / "layout.key" / "uvnitr");
    ASSERT_TRUE(Priprav()) << priprava.Chyba;
    EXPECT_TRUE(fs::is_directory(kurz / "layout.key"));
    EXPECT_EQ(priprava.Ponechane, std::vector<std::string>{"layout.key"});
}

} // namespace
