// SPDX-License-Identifier: GPL-3.0-or-later
// The main window against damaged data: a time limit out of range, and what
// killed saves left behind.
#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/Profil.h"
#include "lesson/Hodnoceni_unit4.h"
#include "platform/Zprava.h"
#include "profile/Profil_unit2.h"

#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

#include <sys/time.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class OdolnostTest : public OknaKurz {
protected:
    void SetUp() override {
        OknaKurz::SetUp();
        Zapis("../layout.key", "97 10 20 30 40\r\n");
        Zapis("lekce0.les", SouborLekce("", "asdf", -10, 100));
    }

    void TearDown() override {
        okno.reset();
        OknaKurz::TearDown();
    }

    // Starts the program in the course root with the profile ../Jana.usr chosen.
    void Otevri(const std::string& profil) {
        okno.reset(); // a window still open would hold Jana's profile
        Zapis("../Jana.usr", profil);
        VyberPrvniProfil();
        std::filesystem::current_path(koren);
        okno = std::make_unique<TKlavkoForm>();
        zpravy.clear();
    }

    std::unique_ptr<TKlavkoForm> okno;
};

} // namespace

// A negative time limit other than "none" has run out: the first tick ends the
// exercise, and the countdown never goes below the smallest integer.
TEST_F(OdolnostTest, NegativeTimeLimitEndsAtTheFirstTick) {
    for (int cas : {INT_MIN, -11, -1}) {
        SCOPED_TRACE(cas);
        Zapis("lekce1.les", SouborLekce("", "abc", cas, 100));
        Otevri(SouborProfilu("lekce1.les"));
        okno->Start->click();
        ASSERT_TRUE(okno->Uzivatel->Lekce->Probiha);
        bool hodnoceni = false;
        PriDialozich({[&](QWidget* w) {
            hodnoceni = qobject_cast<THodnoceniForm*>(w) != nullptr;
            w->close();
        }});
        okno->Timer1Timer();
        EXPECT_TRUE(hodnoceni);
        EXPECT_FALSE(okno->Uzivatel->Lekce->Probiha);
        EXPECT_EQ(okno->Uzivatel->Lekce->Citac, cas);
    }
}

// Temporary files of saves killed half-way are gone after the next start, once
// they are an hour old.
TEST_F(OdolnostTest, StartRemovesOldTemporaryFiles) {
    auto Docasny = [this](const char* jmeno, std::time_t stari) {
        Zapis(std::string("../") + jmeno, "x");
        const timeval cas[2] = {{std::time(nullptr) - stari, 0}, {std::time(nullptr) - stari, 0}};
        utimes((std::string("../") + jmeno).c_str(), cas);
    };
    Docasny(".klavko-Ab12Cd", 7200);
    Docasny(".klavko-Xy34Zw", 60);
    Otevri(SouborProfilu("lekce0.les"));
    EXPECT_FALSE(std::filesystem::exists("../.klavko-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists("../.klavko-Xy34Zw"));
}

// A course without a usable layout file, on a computer with or without a sound
// device: the layout's message is the first window, and the notice about the
// missing device may come while any start-up message is open, before the profile
// exists. The program shows the message, starts, and says the notice in the
// typed box once the lesson is there.
TEST_F(OdolnostTest, StartWithoutALayoutFileWithAndWithoutSound) {
    const struct {
        const char* nazev;
        const char* obsah; // nullptr: no file
        const char* zprava;
    } rozlozeni[] = {
        {"missing", nullptr,
         "Chyba při nahrávání rozložení znaků klávesnice.\nSoubor layout.key chybí."},
        {"empty", "", "Chyba při nahrávání rozložení znaků klávesnice.\nŠpatně zadaná data."},
        {"damaged", "97 10 x\r\n",
         "Chyba při nahrávání rozložení znaků klávesnice.\nŠpatně zadaná data."},
    };
    for (const auto& r : rozlozeni) {
        for (const bool zvuk : {true, false}) {
            SCOPED_TRACE(std::string(r.nazev) + (zvuk ? ", with sound" : ", without sound"));
            std::filesystem::remove("../layout.key");
            if (r.obsah)
                Zapis("../layout.key", r.obsah);
            std::vector<std::string> zaznam;
            const ObsluhaZprav predchozi =
                NastavObsluhuZprav([&](const char* text, const char*, Ikona) {
                    zaznam.push_back(text);
                    if (!zvuk && KlavkoForm) // the device is found missing meanwhile
                        KlavkoForm->ZvukyNelzePrehrat();
                });
            Otevri(SouborProfilu("lekce0.les"));
            NastavObsluhuZprav(predchozi);
            ASSERT_FALSE(zaznam.empty());
            EXPECT_EQ(zaznam.front(), r.zprava);
            EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce0.les"));
            EXPECT_EQ(okno->ZadaniEdit->toPlainText(), QStringLiteral("asdf"));
            EXPECT_EQ(okno->NapsanoEdit->placeholderText().startsWith(Text("Zvuky nelze přehrát")),
                      !zvuk);
        }
    }
}
