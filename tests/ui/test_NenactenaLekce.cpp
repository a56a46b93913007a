// SPDX-License-Identifier: GPL-3.0-or-later
// A lesson that the profile names but that cannot be loaded: the learner works
// on lesson 0 for the session, and the profile keeps its lesson line until an
// exercise is finished or another lesson is opened. A change of user never
// carries one learner's lesson into another's file, and with no lesson at all
// there is no exercise to start.
#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/Profil.h"
#include "fixtures/Psani.h"
#include "lesson/Lekce.h"
#include "platform/qt/Plocha.h"
#include "profile/Jmeno_unit3.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::string kJana = SouborProfilu("lekce3.les", {{'a', 5}});
const std::string kPetr = SouborProfilu("lekce7.les", {{'b', 4}}, 0, -17);

const char* const kFormat = "Soubor s lekcí nemá správný formát.";
const char* const kOtevreni = "Chyba pri otvirani souboru s lekci";

// The ways lekce7.les can fail to load, and the message each gives.
struct Druh {
    const char* popis;
    std::function<void()> vytvor; // makes lekce7.les so
    std::string zprava;
};

std::vector<Druh> Druhy() {
    std::vector<Druh> druhy = {
        {"no [KONEC]",
         [] { std::ofstream("lekce7.les", std::ios::binary) << "[INSTRUKCE]i[ZADANI]z[CAS]1"; },
         kFormat},
        {"over the size limit",
         [] {
             std::ofstream("lekce7.les", std::ios::binary)
                 << SouborLekce("i", std::string(NejvetsiLekce, 'a'), -10, 100);
         },
         "Soubor s lekcí je příliš velký."},
        {"a paragraph over its limit",
         [] {
             std::ofstream("lekce7.les", std::ios::binary)
                 << SouborLekce("i", std::string(NejdelsiOdstavecZadani + 1, 'a'), -10, 100);
         },
         "Zadání lekce má příliš dlouhý odstavec.\n"
         "Jeden odstavec zadání smí mít nejvýš " +
             std::to_string(NejdelsiOdstavecZadani) + " znaků."},
        {"a FIFO", [] { ASSERT_EQ(mkfifo("lekce7.les", 0666), 0); }, kOtevreni},
        {"missing", [] {},
         "Chyba pri zjištění velikosti souboru s lekcí.\n"
         "Pravděpodobně neexistuje žádný další soubor s lekcí."},
    };
    if (geteuid() != 0) // root reads the file all the same
        druhy.push_back({"no permission",
                         [] {
                             std::ofstream("lekce7.les") << SouborLekce("i", "z", -10, 100);
                             std::filesystem::permissions("lekce7.les",
                                                          std::filesystem::perms::none);
                         },
                         kOtevreni});
    return druhy;
}

class NenactenaLekceTest : public OknaKurz {
protected:
    void SetUp() override {
        OknaKurz::SetUp();
        Zapis("../layout.key", "97 10 20 30 40\r\n");
        Zapis("lekce0.les", SouborLekce("Instrukce 0", "zadani nula", -10, 100));
        Zapis("lekce3.les", SouborLekce("Instrukce 3", "zadani tri", 60, 5));
        Zapis("../Jana.usr", kJana);
        Zapis("../Petr.usr", kPetr);
        predchoziDialog = NastavObsluhuDialoguSouboru([this](QFileDialog&, QString& soubor) {
            soubor = odpoved;
            return !soubor.isEmpty();
        });
    }

    void TearDown() override {
        okno.reset();
        NastavObsluhuDialoguSouboru(predchoziDialog);
        OknaKurz::TearDown();
    }

    void Vytvor(const Druh& druh) {
        std::filesystem::remove("lekce7.les");
        druh.vytvor();
    }

    // The program started in the course root with this profile chosen.
    void Spust(const char* profil) {
        okno.reset();
        VyberProfil(profil);
        zpravy.clear();
        std::filesystem::current_path(koren);
        okno = std::make_unique<TKlavkoForm>();
        okno->show();
    }

    void ZmenUzivatele(const char* profil) {
        VyberProfil(profil);
        zpravy.clear();
        okno->Uivatelskprofil1->trigger();
    }

    // What the window shows of its lesson.
    void OcekavejLekci(const char* soubor, const char* zadani, bool start) {
        EXPECT_EQ(okno->windowTitle(), Text("Klavko - ") + Text(soubor));
        EXPECT_EQ(okno->ZadaniEdit->toPlainText(), Text(zadani));
        EXPECT_EQ(okno->Start->isEnabled(), start);
    }

    bool Hlaseno(const std::string& text) const {
        for (const ZaznamZpravy& z : zpravy)
            if (z.text == text)
                return true;
        return false;
    }

    // The lesson line of a profile file.
    std::string LekceVSouboru(const char* profil) {
        std::string obsah = Precti(profil);
        obsah.resize(obsah.size() - 2); // its CR LF
        return obsah.substr(obsah.rfind('\n') + 1);
    }

    std::unique_ptr<TKlavkoForm> okno;
    QString odpoved; // the lesson dialog's answer
    ObsluhaDialoguSouboru predchoziDialog;
};

} // namespace

TEST_F(NenactenaLekceTest, AtStartUpLessonZeroStandsInAndTheProfileKeepsItsLine) {
    for (const Druh& druh : Druhy()) {
        SCOPED_TRACE(druh.popis);
        Vytvor(druh);
        Spust("Petr.usr");
        ASSERT_FALSE(zpravy.empty());
        EXPECT_EQ(zpravy.front().text, druh.zprava);
        EXPECT_EQ(zpravy.back().text, "Instrukce 0");
        OcekavejLekci("lekce0.les", "zadani nula", true);
        EXPECT_EQ(okno->Uzivatel->ChybyZnaku['b'], 4);

        okno->close();
        EXPECT_EQ(Precti("../Petr.usr"), kPetr);
    }
}

TEST_F(NenactenaLekceTest, AtAChangeOfUserNothingOfThePreviousUserComesAlong) {
    for (const Druh& druh : Druhy()) {
        SCOPED_TRACE(druh.popis);
        Vytvor(druh);
        Spust("Jana.usr");
        OcekavejLekci("lekce3.les", "zadani tri", true);

        ZmenUzivatele("Petr.usr");
        EXPECT_TRUE(Hlaseno(druh.zprava));
        EXPECT_STREQ(okno->Uzivatel->Jmeno, "Petr.usr");
        OcekavejLekci("lekce0.les", "zadani nula", true);
        EXPECT_EQ(okno->Uzivatel->Lekce->Cas, -10); // lesson 0's limits, not lesson 3's
        EXPECT_EQ(okno->Uzivatel->ChybyZnaku['a'], 0);

        okno->close();
        EXPECT_EQ(Precti("../Petr.usr"), kPetr);
        EXPECT_EQ(Precti("../Jana.usr"), kJana);
    }
}

// The learner's place moves on only by the learner's own step: an exercise
// finished, or another lesson opened. A lesson that fails to open is no step.
TEST_F(NenactenaLekceTest, ThePlaceMovesOnWhenAnExerciseEndsOrAnotherLessonOpens) {
    Vytvor(Druhy().front());
    Zapis("vadna.les", "[INSTRUKCE]bez konce");

    Spust("Petr.usr");
    zpravy.clear();
    odpoved = QDir::current().absoluteFilePath(QStringLiteral("vadna.les"));
    okno->Lekci1->trigger();
    EXPECT_TRUE(Hlaseno(kFormat));
    ASSERT_TRUE(okno->Uzivatel->UlozProfil());
    EXPECT_EQ(LekceVSouboru("../Petr.usr"), "lekce7.les");

    odpoved = QDir::current().absoluteFilePath(QStringLiteral("lekce3.les"));
    okno->Lekci1->trigger();
    okno->close();
    const std::string lekce = LekceVSouboru("../Petr.usr");
    EXPECT_TRUE(lekce.ends_with("lekce3.les")) << lekce;

    Zapis("../Petr.usr", kPetr);
    Spust("Petr.usr");
    okno->Start->click();
    PriDialozich({[](QWidget* w) { w->close(); }}); // the evaluation
    Napis(okno->NapsanoEdit, QStringLiteral("zadani nula"));
    EXPECT_FALSE(okno->Uzivatel->Lekce->Probiha);
    EXPECT_EQ(LekceVSouboru("../Petr.usr"), "lekce0.les");
}

// With lesson 0 unloadable too there is nothing to practise: no assignment (not
// even the previous user's) and no Start, and the profile's line stays.
TEST_F(NenactenaLekceTest, WithNoLessonAtAllStartIsDisabled) {
    Vytvor(Druhy().front());
    Zapis("lekce0.les", "[INSTRUKCE]bez konce");

    Spust("Petr.usr");
    OcekavejLekci("lekce0.les", "", false);
    okno->StartClick();
    EXPECT_FALSE(okno->Uzivatel->Lekce->Probiha);
    okno->close();
    EXPECT_EQ(Precti("../Petr.usr"), kPetr);

    Spust("Jana.usr");
    OcekavejLekci("lekce3.les", "zadani tri", true);
    ZmenUzivatele("Petr.usr");
    OcekavejLekci("lekce0.les", "", false);
    EXPECT_EQ(okno->Uzivatel->Lekce->Instrukce, nullptr);
    okno->close();
    EXPECT_EQ(Precti("../Petr.usr"), kPetr);
    EXPECT_EQ(Precti("../Jana.usr"), kJana);
}

// A new user is written with lesson 0 and zero counters at once, never with the
// active user's lesson; the active user's file keeps its line.
TEST_F(NenactenaLekceTest, ANewUserNeverTakesTheActiveUsersLesson) {
    Vytvor(Druhy().front());
    Spust("Petr.usr");
    PriDialozich({[](QWidget* w) {
                      if (auto* d = OcekavanyDialog<TUzivatelForm>(w))
                          d->NovyUzivatel->click();
                  },
                  [](QWidget* w) {
                      if (auto* d = OcekavanyDialog<TJmenoForm>(w)) {
                          d->Edit1->setText(QStringLiteral("Eva"));
                          d->OkJmeno->click();
                      }
                  }});
    okno->Uivatelskprofil1->trigger();
    EXPECT_STREQ(okno->Uzivatel->Jmeno, "Eva.usr");
    const std::string eva = SouborProfilu("lekce0.les", {}, 0, -17); // Petr's settings
    EXPECT_EQ(Precti("../Eva.usr"), eva);
    okno->close();
    EXPECT_EQ(Precti("../Eva.usr"), eva);
    EXPECT_EQ(Precti("../Petr.usr"), kPetr);
}
