// SPDX-License-Identifier: GPL-3.0-or-later
// One learner, one window: a profile active in one copy of the program cannot be
// chosen in another until that copy lets it go, by changing the user, by ending,
// or by dying. A lock file that serves no lock keeps the profile out too.
#include "app/Klavko_unit1.h"
#include "fixtures/JinyProces.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/Profil.h"
#include "platform/Zamek.h"
#include "profile/Jmeno_unit3.h"

#include <QLineEdit>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

const char* const kObsazeno = "Uživatel Jana je právě přihlášen v jiném okně.";
const std::string kJana = SouborProfilu("lekce0.les", {{'a', 5}});

// Whether anyone holds the profile's lock: this process's windows count as
// holders too, since each lock is taken through a file of its own.
bool Zamcen(const char* profil) {
    CZamek zkouska;
    return zkouska.Zkus((std::string("../") + profil + ".lock").c_str()) == Zamceni::DrziJiny;
}

class ZamekProfiluTest : public OknaKurz {
protected:
    void SetUp() override {
        OknaKurz::SetUp();
        Zapis("../layout.key", "97 10 20 30 40\r\n");
        Zapis("lekce0.les", SouborLekce("Instrukce 0", "zadani nula", -10, 100));
    }

    void TearDown() override {
        okno.reset();
        OknaKurz::TearDown();
    }

    void Spust() {
        okno.reset();
        std::filesystem::current_path(koren);
        okno = std::make_unique<TKlavkoForm>();
    }

    // The new-user name dialog: the name typed and confirmed.
    void NapisJmeno(const char* jmeno) {
        PriDialozich({[jmeno](QWidget* w) {
            if (auto* d = OcekavanyDialog<TJmenoForm>(w)) {
                d->Edit1->setText(QString::fromLatin1(jmeno));
                d->OkJmeno->click();
            }
        }});
    }

    std::unique_ptr<TKlavkoForm> okno;
};

} // namespace

TEST_F(ZamekProfiluTest, AProfileActiveInAnotherCopyIsRefusedUntilThatCopyDies) {
    Zapis("../Jana.usr", kJana);
    Zapis("../Petr.usr", SouborProfilu("lekce0.les"));
    // Another copy of the program with Jana active.
    JinyProces jiny([] {
        static CZamek zamek;
        return zamek.Zkus("../Jana.usr.lock") == Zamceni::Zamceno ? '1' : '0';
    });
    ASSERT_EQ(jiny.Vysledek, '1');

    // At start-up the list comes again after the message.
    VyberProfil("Jana.usr");
    VyberProfil("Petr.usr");
    Spust();
    ASSERT_FALSE(zpravy.empty());
    EXPECT_EQ(zpravy[0].text, kObsazeno);
    EXPECT_EQ(zpravy[0].titulek, "Pozor");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Informace);
    EXPECT_STREQ(okno->Uzivatel->Jmeno, "Petr.usr");
    EXPECT_TRUE(Zamcen("Petr.usr"));

    // At a change of user too; closing the list then keeps the active user.
    zpravy.clear();
    VyberProfil("Jana.usr");
    PriDialozich({[](QWidget* w) { w->close(); }});
    okno->Uivatelskprofil1->trigger();
    ASSERT_FALSE(zpravy.empty());
    EXPECT_EQ(zpravy[0].text, kObsazeno);
    EXPECT_STREQ(okno->Uzivatel->Jmeno, "Petr.usr");
    EXPECT_EQ(okno->Uzivatel->ChybyZnaku['a'], 0);
    EXPECT_EQ(Precti("../Jana.usr"), kJana);

    // kill -9 takes the other copy's lock with it.
    jiny.Zabij();
    zpravy.clear();
    VyberProfil("Jana.usr");
    okno->Uivatelskprofil1->trigger();
    EXPECT_STREQ(okno->Uzivatel->Jmeno, "Jana.usr");
    EXPECT_EQ(okno->Uzivatel->ChybyZnaku['a'], 5);
    EXPECT_TRUE(Zamcen("Jana.usr"));
    EXPECT_FALSE(Zamcen("Petr.usr")); // let go with the change of user

    okno.reset(); // the end of the program lets go too
    EXPECT_FALSE(Zamcen("Jana.usr"));
}

// Two windows of one process are two holders as well: the second cannot take
// the first one's learner.
TEST_F(ZamekProfiluTest, ASecondWindowCannotTakeTheFirstOnesLearner) {
    Zapis("../Jana.usr", kJana);
    Zapis("../Petr.usr", SouborProfilu("lekce0.les"));
    VyberProfil("Jana.usr");
    Spust();
    std::unique_ptr<TKlavkoForm> prvni = std::move(okno);

    zpravy.clear();
    VyberProfil("Jana.usr");
    VyberProfil("Petr.usr");
    okno = std::make_unique<TKlavkoForm>();
    ASSERT_FALSE(zpravy.empty());
    EXPECT_EQ(zpravy[0].text, kObsazeno);
    EXPECT_STREQ(okno->Uzivatel->Jmeno, "Petr.usr");
    EXPECT_STREQ(prvni->Uzivatel->Jmeno, "Jana.usr");
}

TEST_F(ZamekProfiluTest, TheFirstUserAndANewUserAreLockedFromTheStart) {
    NapisJmeno("Jana");
    Spust();
    EXPECT_STREQ(okno->Uzivatel->Jmeno, "Jana.usr");
    EXPECT_TRUE(Zamcen("Jana.usr"));

    PriDialozich({[](QWidget* w) {
        if (auto* d = OcekavanyDialog<TUzivatelForm>(w))
            d->NovyUzivatel->click();
    }});
    NapisJmeno("Petr");
    okno->Uivatelskprofil1->trigger();
    EXPECT_STREQ(okno->Uzivatel->Jmeno, "Petr.usr");
    EXPECT_TRUE(Zamcen("Petr.usr"));
    EXPECT_FALSE(Zamcen("Jana.usr"));
}

// A lock file that is there but serves no lock (a folder, a FIFO or a link in
// its place) could hide another copy that holds the learner: the profile is
// not taken, the message names the file, and the list comes again.
TEST_F(ZamekProfiluTest, ALockFileThatServesNoLockKeepsTheProfileOut) {
    struct Pripad {
        const char* co;
        std::function<void()> priprav;
        const char* duvod;
    } const pripady[] = {
        {"folder", [] { std::filesystem::create_directory("../Jana.usr.lock"); },
         "Jana.usr.lock je složka, ne soubor"},
        {"FIFO", [] { ASSERT_EQ(mkfifo("../Jana.usr.lock", 0666), 0); },
         "Jana.usr.lock není soubor"},
        {"link", [] { std::filesystem::create_symlink("Petr.usr", "../Jana.usr.lock"); },
         "Jana.usr.lock je odkaz na jiný soubor"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        std::filesystem::remove_all("../Jana.usr.lock");
        Zapis("../Jana.usr", kJana);
        Zapis("../Petr.usr", SouborProfilu("lekce0.les"));
        p.priprav();
        zpravy.clear();
        VyberProfil("Jana.usr");
        VyberProfil("Petr.usr");
        Spust();
        ASSERT_FALSE(zpravy.empty());
        EXPECT_EQ(zpravy[0].text,
                  std::string("Uživatele Jana nelze zamknout: ") + p.duvod +
                      ".\nSoubor zámku je třeba smazat; program si pak udělá nový.");
        EXPECT_EQ(zpravy[0].titulek, "Chyba");
        EXPECT_EQ(zpravy[0].ikona, Ikona::Chyba);
        EXPECT_STREQ(okno->Uzivatel->Jmeno, "Petr.usr");
        EXPECT_EQ(Precti("../Jana.usr"), kJana);
        EXPECT_EQ(Precti("../Petr.usr"), SouborProfilu("lekce0.les"));
        okno.reset();
    }
}
