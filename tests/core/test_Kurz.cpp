// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's course folder made and brought up to date from the shipped course.
#include "fixtures/JinyUzivatel.h"
#include "fixtures/PlnyDisk.h"
#include "platform/Kurz.h"
#include "platform/Soubory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class Kurz : public ::testing::Test {
public: // the table of obstacles below works on the fixture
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

    // Ships a version: its files, and the list of every version shipped so far,
    // as tools/gen-otisky keeps it.
    void Dodej(const std::map<std::string, std::string>& soubory) {
        for (const auto& [cesta, obsah] : soubory) {
            Zapis(dodany / cesta, obsah);
            dodane.insert(OtiskSouboru(obsah) + " " + cesta);
        }
        std::string seznam;
        for (const std::string& radek : dodane)
            seznam += radek + "\n";
        Zapis(dodany / kOtiskyKurzu, seznam);
    }

    // Every file of the folder an amount of hours older, as after days of use.
    static void Zestarni(const fs::path& slozka, std::chrono::hours o) {
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(slozka))
            if (!e.is_symlink())
                fs::last_write_time(e.path(), fs::last_write_time(e.path()) - o);
    }

    // What a start does to the folder before the window: the preparation, then
    // the cleanup of temporary files from les/.
    bool Start() {
        const bool pripraveno = Priprav();
        if (pripraveno) {
            fs::current_path(kurz / "les");
            OdstranStareDocasne("..");
        }
        fs::current_path(puvodni);
        return pripraveno;
    }

    fs::path puvodni, koren, dodany, kurz;
    CPripravaKurzu priprava;
    std::set<std::string> dodane;
};

TEST_F(Kurz, PrvniStartZkopirujeKurzAVstoupiDoNej) {
    // A shipped tree that happens to hold a learner's files must not hand them out.
    Zapis(dodany / "Jana.usr", "cizi profil");
    Zapis(dodany / "Jana.his", "cizi historie");
    Zapis(dodany / "hiscore.hra", "cizi tabulka");
    Zapis(dodany / kOtiskyKurzu, "");

    ASSERT_TRUE(Priprav()) << priprava.Chyba;

    EXPECT_EQ(fs::current_path(), kurz);
    EXPECT_EQ(Precti(kurz / "les/lekce0.les"), "lekce 0, verze 1");
    EXPECT_EQ(Precti(kurz / "layout.key"), "rozlozeni 1");
    EXPECT_EQ(Precti(kurz / "napoveda/index.html"), "<p>napoveda</p>");
    EXPECT_FALSE(fs::exists(kurz / "Jana.usr"));
    EXPECT_FALSE(fs::exists(kurz / "hiscore.hra"));
    EXPECT_FALSE(fs::exists(kurz / kOtiskyKurzu));
    EXPECT_TRUE(fs::exists(kurz / kSeznamDodanych));
    EXPECT_TRUE(priprava.Ponechane.empty());
    EXPECT_TRUE(priprava.Nezapsane.empty());
}

TEST_F(Kurz, NovaVerzeNahradiJenNezmenenePonechaSouboryUcitele) {
    ASSERT_TRUE(Priprav());
    // The learner works: profiles, a backup, high scores; a teacher edits the layout.
    Zapis(kurz / "Jana.usr", "profil Jany");
    Zapis(kurz / "Jana.usr.bak", "zaloha Jany");
    Zapis(kurz / "Jana.his", "historie Jany");
    Zapis(kurz / "Jana.usr.lock", "");
    Zapis(kurz / "hiscore.hra", "tabulka");
    Zapis(kurz / "layout.key", "rozlozeni ucitele");
    // The next version of the program ships new lessons and a new layout.
    Zapis(dodany / "les/lekce0.les", "lekce 0, verze 2");
    Zapis(dodany / "les/lekce1.les", "lekce 1");
    Zapis(dodany / "layout.key", "rozlozeni 2");
    Zapis(dodany / "Jana.usr", "cizi profil");
    Zapis(dodany / "Jana.his", "cizi historie");
    Zapis(dodany / "Jana.usr.lock", "cizi zamek");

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
        EXPECT_EQ(Precti(kurz / "Jana.his"), "historie Jany");
        EXPECT_EQ(Precti(kurz / "Jana.usr.lock"), "");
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

    // A first start on a full disk: nothing to start on.
    {
        PlnyDisk plny(4);
        EXPECT_FALSE(Priprav());
    }
    EXPECT_NE(priprava.Chyba.find("nejsou žádné lekce"), std::string::npos) << priprava.Chyba;
    EXPECT_EQ(fs::current_path(), puvodni);

    // Without the shipped course, a folder prepared before is used as it is.
    fs::remove_all(kurz);
    ASSERT_TRUE(Priprav());
    fs::remove_all(dodany);
    ASSERT_TRUE(Priprav()) << priprava.Chyba;
    EXPECT_TRUE(priprava.BezDodanehoKurzu);
    EXPECT_EQ(fs::current_path(), kurz);
}

// A year of starts: between them every file grows hours older (the cleanup of
// temporary files runs at each start), and each time a new version is shipped it
// arrives, whatever became of the record. A teacher's change stays throughout.
TEST_F(Kurz, KazdaNovaVerzeDorazi) {
    struct Pripad {
        const char* popis;
        bool seznam; // the shipped list of every version
        std::function<void(const fs::path&)> zaznam;
    } pripady[] = {
        {"record kept, no shipped list", false, [](const fs::path&) {}},
        {"record under its earlier name, no shipped list", false,
         [](const fs::path& z) { fs::rename(z, z.parent_path() / kDrivejsiSeznamDodanych); }},
        {"record removed", true, [](const fs::path& z) { fs::remove(z); }},
        {"record damaged", true,
         [](const fs::path& z) {
             using namespace std::string_literals;
             Zapis(z, "\0\xff\xfe nic\r\n0123456789abcdef les/lekce0.les\r\nzz layout.key\r\n"s);
         }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        fs::remove_all(kurz);
        fs::remove_all(dodany);
        dodane.clear();
        auto verze = [&](int n) {
            const std::string v = std::to_string(n);
            Dodej({{"les/lekce0.les", "lekce 0, verze " + v}, {"layout.key", "rozlozeni " + v}});
            if (!p.seznam)
                fs::remove(dodany / kOtiskyKurzu);
        };
        verze(1);
        Zapis(dodany / "napoveda/index.html", "<p>napoveda</p>");
        ASSERT_TRUE(Start()) << priprava.Chyba;
        Zapis(kurz / "napoveda/index.html", "<p>ucitel</p>");

        for (int n = 2; n <= 6; ++n) {
            SCOPED_TRACE(n);
            Zestarni(kurz, std::chrono::hours(n * 13));
            p.zaznam(kurz / kSeznamDodanych);
            verze(n);
            ASSERT_TRUE(Start()) << priprava.Chyba;
            EXPECT_EQ(Precti(kurz / "les/lekce0.les"), "lekce 0, verze " + std::to_string(n));
            EXPECT_EQ(Precti(kurz / "layout.key"), "rozlozeni " + std::to_string(n));
            EXPECT_EQ(Precti(kurz / "napoveda/index.html"), "<p>ucitel</p>");
            EXPECT_EQ(priprava.Ponechane, std::vector<std::string>{"napoveda/index.html"});
            EXPECT_TRUE(priprava.Nezapsane.empty());
            EXPECT_TRUE(fs::exists(kurz / kSeznamDodanych));
            EXPECT_FALSE(fs::exists(kurz / kDrivejsiSeznamDodanych));
        }
    }
}

// A version that cannot be written is left for the next start, which goes on
// on the course as it is; once the obstacle is gone, the version arrives.
TEST_F(Kurz, NovaVerzeKterouNelzeZapsatPockaNaDalsiStart) {
    const std::string v1 = "lekce 0, verze 1", v2 = "lekce 0, verze 2 s delsim textem";
    struct Pripad {
        const char* popis;
        std::function<bool(Kurz&)> priprav; // the start with the obstacle
        std::function<void(Kurz&)> uvolni;
        std::vector<std::string> nezapsane;
    } pripady[] = {
        {"protected lesson",
         [](Kurz& t) {
             chmod((t.kurz / "les/lekce0.les").c_str(), 0444);
             return t.Priprav();
         },
         [](Kurz& t) { chmod((t.kurz / "les/lekce0.les").c_str(), 0644); },
         {"les/lekce0.les"}},
        {"full disk",
         [](Kurz& t) {
             PlnyDisk plny;
             return t.Priprav();
         },
         [](Kurz&) {},
         {"layout.key", "les/lekce0.les", kSeznamDodanych}},
        {"read-only folder",
         [](Kurz& t) {
             // Root writes anywhere: another user meets the folder as read-only.
             fs::permissions(t.koren, fs::perms::all);
             if (geteuid() != 0)
                 for (const char* s : {"", "les", "napoveda"})
                     chmod((t.kurz / s).c_str(), 0555);
             std::stringstream vysledek(JakoJinyUzivatel([&] {
                 CPripravaKurzu jinde;
                 std::string s = PripravKurz(t.dodany, t.kurz, jinde) ? "1" : "0";
                 for (const std::string& n : jinde.Nezapsane)
                     s += "\n" + n;
                 return s;
             }));
             std::string pripraveno, radek;
             std::getline(vysledek, pripraveno);
             while (std::getline(vysledek, radek))
                 t.priprava.Nezapsane.push_back(radek);
             return pripraveno == "1";
         },
         [](Kurz& t) {
             for (const char* s : {"", "les", "napoveda"})
                 chmod((t.kurz / s).c_str(), 0755);
         },
         {"layout.key", "les/lekce0.les", kSeznamDodanych}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        fs::remove_all(kurz);
        Dodej({{"les/lekce0.les", v1}, {"layout.key", "rozlozeni 1"}});
        ASSERT_TRUE(Priprav());
        Dodej({{"les/lekce0.les", v2}, {"layout.key", "rozlozeni 2 s delsim textem"}});
        fs::remove(kurz / kSeznamDodanych); // the list alone must carry the update over

        priprava = {};
        EXPECT_TRUE(p.priprav(*this)) << priprava.Chyba;
        EXPECT_EQ(priprava.Nezapsane, p.nezapsane);
        EXPECT_TRUE(priprava.Ponechane.empty());
        EXPECT_EQ(Precti(kurz / "les/lekce0.les"), v1);

        p.uvolni(*this);
        ASSERT_TRUE(Priprav()) << priprava.Chyba;
        EXPECT_EQ(Precti(kurz / "les/lekce0.les"), v2);
        EXPECT_EQ(Precti(kurz / "layout.key"), "rozlozeni 2 s delsim textem");
        EXPECT_TRUE(priprava.Nezapsane.empty());
        EXPECT_TRUE(priprava.Ponechane.empty());
    }
}

// The course the program ships knows the fingerprint of each of its files:
// otherwise the next version would take the learner's copy for the learner's work.
TEST(DodanyKurz, SeznamOtiskuZnaKazdySoubor) {
    const fs::path data = KLAVKO_DATA;
    std::set<std::string> seznam;
    std::ifstream f(data / kOtiskyKurzu);
    for (std::string radek; std::getline(f, radek);)
        seznam.insert(radek);
    ASSERT_FALSE(seznam.empty());
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(data)) {
        const fs::path cesta = e.path().lexically_relative(data);
        if (!e.is_regular_file() || SouborUzivatele(cesta) || cesta == kOtiskyKurzu)
            continue;
        std::ifstream soubor(e.path(), std::ios::binary);
        const std::string obsah(std::istreambuf_iterator<char>(soubor), {});
        EXPECT_TRUE(seznam.contains(OtiskSouboru(obsah) + " " + cesta.generic_string()))
            << "data/" << cesta.generic_string() << " is missing from data/" << kOtiskyKurzu
            << ": run tools/gen-otisky";
    }
}

TEST_F(Kurz, SlozkaNaMisteSouboruZustane) {
    // Whatever stands where a shipped file belongs is someone's: it stays, with a note.
    fs::create_directories(kurz / "layout.key" / "uvnitr");
    ASSERT_TRUE(Priprav()) << priprava.Chyba;
    EXPECT_TRUE(fs::is_directory(kurz / "layout.key"));
    EXPECT_EQ(priprava.Ponechane, std::vector<std::string>{"layout.key"});
}

} // namespace
