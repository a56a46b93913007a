// SPDX-License-Identifier: GPL-3.0-or-later
// A class folder that every pupil may write: nothing another pupil (or bad
// luck) leaves in it can make the program write into someone else's file, wait
// for ever, or let two copies write the same file at once.
#include "fixtures/DocasnyKurz.h"
#include "fixtures/JinyProces.h"
#include "fixtures/JinyUzivatel.h"
#include "fixtures/Lekce.h"
#include "fixtures/Profil.h"
#include "fixtures/Tabulka.h"
#include "game/HiScore.h"
#include "pokrok/Cviceni.h"
#include "pokrok/Historie.h"
#include "profile/Uzivatel.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <string>

namespace {

class SdilenaTrida : public DocasnyKurz {
protected:
    void SetUp() override {
        DocasnyKurz::SetUp();
        Zapis("../layout.key", "97 1 2 3 4\r\n");
        Zapis("lekce0.les", SouborLekce("Nula", "asdf", -10, 100));
    }

    // Jana, as the program has her after her profile was chosen.
    void Jana(CUzivatel& u) {
        std::strcpy(u.Jmeno, "Jana.usr");
        u.Lekce->NactiLekci("lekce0.les");
    }
};

// What each file of a learner holds before the test: Petr's, which a link
// must never reach.
const std::string kPetr = SouborProfilu("lekce0.les", {{'p', 7}});

} // namespace

// Wherever a link in place of a learner's file leads (another pupil's file, a
// file outside the class folder, nowhere), nothing is written through it, it
// stays a link, and the message names the file.
TEST_F(SdilenaTrida, NothingIsWrittenThroughALinkInPlaceOfALearnersFile) {
    const std::string venku = koren.string() + "-venku";
    struct Soubor {
        const char* jmeno;
        std::function<void()> zapis; // what writes the file
        const char* zprava;          // the message, up to the file's name
    };
    const Soubor soubory[] = {
        {"Jana.usr",
         [this] {
             CUzivatel u;
             Jana(u);
             EXPECT_FALSE(u.UlozProfil());
         },
         "Profil nelze uložit: "},
        {"Jana.usr",
         [] {
             CUzivatel u;
             std::strcpy(u.Jmeno, "Jana.usr");
             EXPECT_FALSE(u.NactiSoubor()); // its next save would go through it
         },
         "Profil nelze otevřít: "},
        {"Jana.usr.bak",
         [this] {
             Zapis("../Jana.usr", "12x"); // read in part: kept as a copy first
             CUzivatel u;
             std::strcpy(u.Jmeno, "Jana.usr");
             EXPECT_FALSE(u.NactiSoubor());
             EXPECT_EQ(Precti("../Jana.usr"), "12x");
         },
         "Poškozený profil nelze uschovat: "},
        {"hiscore.hra", [] { EXPECT_FALSE(CHiScore().ZapisVysledek(40, "Jana.usr")); },
         "Tabulku výsledků nelze uložit: "},
        {"hiscore.hra.bak",
         [this] {
             Zapis("../hiscore.hra", "10 Ales\r\n90 Bara\r\n"); // out of order: kept first
             EXPECT_FALSE(CHiScore().ZapisVysledek(40, "Jana.usr"));
             EXPECT_EQ(Precti("../hiscore.hra"), "10 Ales\r\n90 Bara\r\n");
         },
         "Tabulku výsledků nelze uschovat: "},
        {"Jana.his",
         [this] {
             CUzivatel u;
             Jana(u);
             EXPECT_FALSE(ZapisDoHistorie(u, "asdf"));
         },
         "Cvičení nebylo zapsáno do historie: "},
    };
    struct Cil {
        const char* co;
        std::string kam; // where the link leads
        bool existuje;
    };
    const Cil cile[] = {
        {"another pupil's file", "Petr.usr", true},
        {"a file outside the class folder", venku, true},
        {"nothing", "nikdo", false},
    };
    for (const Soubor& s : soubory) {
        for (const Cil& c : cile) {
            SCOPED_TRACE(std::string(s.jmeno) + " -> " + c.co);
            for (const auto& p : std::filesystem::directory_iterator(koren))
                if (p.path().filename() != "les" && p.path().filename() != "layout.key")
                    std::filesystem::remove(p.path());
            Zapis("../Petr.usr", kPetr);
            Zapis(venku, kPetr);
            std::filesystem::create_symlink(c.kam, koren / s.jmeno);
            zpravy.clear();

            s.zapis();

            ASSERT_FALSE(zpravy.empty());
            EXPECT_EQ(zpravy.back().text,
                      std::string(s.zprava) + s.jmeno + " je odkaz na jiný soubor.");
            EXPECT_EQ(zpravy.back().ikona, Ikona::Chyba);
            EXPECT_TRUE(std::filesystem::is_symlink(koren / s.jmeno));
            EXPECT_EQ(std::filesystem::read_symlink(koren / s.jmeno), c.kam);
            EXPECT_EQ(Precti("../Petr.usr"), kPetr);
            EXPECT_EQ(Precti(venku), kPetr);
            EXPECT_FALSE(std::filesystem::exists(koren / "nikdo"));
        }
    }
    std::filesystem::remove(venku);
}

// The history's readers do not follow a link either: the progress window, the
// drill and the overview would show another pupil's exercises as Jana's.
TEST_F(SdilenaTrida, AHistoryThatIsALinkIsNotRead) {
    CZaznamCviceni z;
    z.Cas = 1797111005;
    z.Druh = DruhCviceni::Lekce;
    ASSERT_TRUE(PripojZaznam("../Petr.his", z));
    std::filesystem::create_symlink("Petr.his", koren / "Jana.his");
    const CHistorie h = NactiHistorii("../Jana.his");
    EXPECT_TRUE(h.Zaznamy.empty());
    EXPECT_EQ(h.Varovani,
              "Soubor Jana.his je odkaz na jiný soubor: historie cvičení z něj není čtena.");
    EXPECT_EQ(NactiHistorii("../Petr.his").Zaznamy.size(), 1u);
}

// Anyone who holds the lock of a pupil's history (flock, for as long as they
// like) costs the end of an exercise no more than the wait it states: the
// record is kept, the learner told once, and it is written with the next one.
TEST_F(SdilenaTrida, AHeldHistoryLockCostsTheStatedWaitAndLosesNoRecord) {
    CUzivatel u;
    Jana(u);
    ASSERT_TRUE(ZapisDoHistorie(u, "asdf"));
    JinyProces drzi([] {
        const int fd = open("../Jana.his", O_RDONLY | O_CLOEXEC);
        return fd >= 0 && flock(fd, LOCK_EX) == 0 ? '1' : '0';
    });
    ASSERT_EQ(drzi.Vysledek, '1');

    const auto zacatek = std::chrono::steady_clock::now();
    EXPECT_FALSE(ZapisDoHistorie(u, "asdx"));
    const auto trvalo = std::chrono::steady_clock::now() - zacatek;
    EXPECT_GE(trvalo, CekaniNaZamek);
    EXPECT_LT(trvalo, CekaniNaZamek + std::chrono::seconds(2));
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Cvičení nebylo zapsáno do historie: soubor je zamčený.");
    EXPECT_EQ(zpravy[0].titulek, "Chyba");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Chyba);
    EXPECT_EQ(NactiHistorii("../Jana.his").Zaznamy.size(), 1u);

    // The lock let go, the next exercise's end writes both.
    drzi.Ukonci();
    zpravy.clear();
    EXPECT_TRUE(ZapisDoHistorie(u, "asdf"));
    EXPECT_TRUE(zpravy.empty());
    const CHistorie h = NactiHistorii("../Jana.his");
    ASSERT_EQ(h.Zaznamy.size(), 3u);
    EXPECT_EQ(h.Zaznamy[1].Napsano, 4);
    EXPECT_EQ(h.Zaznamy[1].Chyby, u.PocetChyb);
    EXPECT_EQ(h.Varovani, "");
}

// A record that a kill cut short is reported by the append that fences it
// off, once: the readers after it say nothing of it.
TEST_F(SdilenaTrida, ARecordCutShortIsReportedOnce) {
    CUzivatel u;
    Jana(u);
    ASSERT_TRUE(ZapisDoHistorie(u, "asdf"));
    Zapis("../Jana.his", Precti("../Jana.his") + "2026-12-12T22:30:05+01:00\tlekce0.l");
    EXPECT_TRUE(ZapisDoHistorie(u, "asdf"));
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Poslední záznam v historii Jana.his byl neúplný (program byl při "
                              "jeho zápisu přerušen), a proto je vynechán.");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Varovani);
    zpravy.clear();
    EXPECT_TRUE(ZapisDoHistorie(u, "asdf"));
    EXPECT_TRUE(zpravy.empty());
    const CHistorie h = NactiHistorii("../Jana.his");
    EXPECT_EQ(h.Zaznamy.size(), 3u);
    EXPECT_EQ(h.Varovani, "");
}

// A lock file that serves no lock keeps a learner's profile from being taken
// and names the file; where no lock can be had at all (a course folder that
// may not be written, so nothing of it can be either), the profile is taken
// after a warning, as before.
TEST_F(SdilenaTrida, TheProfilesLockRefusesWhatServesNoLock) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to act as another user";
    std::filesystem::permissions(koren, std::filesystem::perms::all);
    Zapis("../Jana.usr", SouborProfilu("lekce0.les"));
    Zapis("../Jana.usr.lock", ""); // a teacher's, whose umask is 077
    chmod("../Jana.usr.lock", 0600);
    const std::filesystem::path jenCteni = koren / "jen-cteni";
    std::filesystem::create_directories(jenCteni / "les");
    Zapis((jenCteni / "Petr.usr").string(), SouborProfilu("lekce0.les"));
    chmod(jenCteni.c_str(), 0555);
    const std::string vysledek = JakoJinyUzivatel([&] {
        std::string s;
        CUzivatel u;
        CZamek zamek;
        std::strcpy(u.Jmeno, "Jana.usr");
        s += u.ZamkniProfil(zamek) ? '1' : '0';
        s += zamek.Zamceno() ? '1' : '0';
        std::filesystem::current_path(jenCteni / "les");
        std::strcpy(u.Jmeno, "Petr.usr");
        s += u.ZamkniProfil(zamek) ? '1' : '0';
        for (const auto& z : zpravy)
            s += '|' + z.text;
        return s;
    });
    chmod(jenCteni.c_str(), 0755);
    EXPECT_EQ(vysledek, "001|Uživatele Jana nelze zamknout: soubor Jana.usr.lock nelze otevřít "
                        "(chybí oprávnění).\nSoubor zámku je třeba smazat; program si pak "
                        "udělá nový.|Uživatelský profil nelze zamknout: do jeho složky nelze "
                        "zapisovat, nebo složka zámky nepodporuje.\nNeotevírejte ho proto "
                        "zároveň v jiném okně.");
}
