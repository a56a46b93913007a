// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation after an exercise, driven through the real main window and dialog.
#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/Profil.h"
#include "fixtures/Psani.h"
#include "lesson/Hodnoceni_unit4.h"
#include "platform/qt/Text.h"
#include "pokrok/Historie.h"
#include "profile/Profil_unit2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>
#include <QTextEdit>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

const char* const kVelikost = "Chyba pri zjištění velikosti souboru s lekcí.\nPravděpodobně "
                              "neexistuje žádný další soubor s lekcí.";

// What the learner sees in the dialog.
struct Videno {
    std::string rychlost, chyby, dokonceni; // dokonceni: empty when the line is not shown
    bool dalsi = false, opakovat = false;
};

std::string Cp(const QString& text) {
    std::string cp1250;
    Cp1250(text, cp1250);
    return cp1250;
}

class HodnoceniTest : public OknaKurz {
protected:
    // Three lessons; Jana is on lesson 1, chosen in the profile selection.
    void SetUp() override {
        OknaKurz::SetUp();
        Zapis("lekce0.les", SouborLekce("Nula", "nula", -10, 100));
        Zapis("lekce1.les", SouborLekce("Jedna", "xy", -10, 50));
        Zapis("lekce2.les", SouborLekce("Dva", "dva", 60, 5));
        Zapis("../Jana.usr", SouborProfilu("lekce1.les"));
        PriDialozich({[](QWidget* d) {
            auto* vyber = qobject_cast<TUzivatelForm*>(d);
            ASSERT_NE(vyber, nullptr);
            const auto jana =
                vyber->SeznamUzivatelu->findItems(QStringLiteral("Jana.usr"), Qt::MatchExactly);
            ASSERT_EQ(jana.size(), 1);
            vyber->SeznamUzivatelu->setCurrentItem(jana.front());
            vyber->Vybrat->click();
        }});
        std::filesystem::current_path(koren); // the program starts above les/
        okno = std::make_unique<TKlavkoForm>();
        ASSERT_STREQ(Lekce().Soubor, "lekce1.les");
        okno->show();
        zpravy.clear();
    }

    void TearDown() override {
        okno.reset();
        OknaKurz::TearDown();
    }

    CLekce& Lekce() { return *okno->Uzivatel->Lekce; }

    // Arms the answer to the next evaluation: read it, then close it with `zavri`.
    std::shared_ptr<Videno> PriHodnoceni(std::function<void(THodnoceniForm*)> zavri) {
        auto videno = std::make_shared<Videno>();
        PriDialozich({[videno, zavri](QWidget* d) {
            auto* h = qobject_cast<THodnoceniForm*>(d);
            ASSERT_NE(h, nullptr);
            *videno = {Cp(h->LabelRychlost->text()), Cp(h->LabelChyby->text()),
                       h->LabelDokonceni->isVisible() ? Cp(h->LabelDokonceni->text()) : "",
                       h->Button1->isEnabled(), h->Button2->isEnabled()};
            zavri(h);
        }});
        return videno;
    }

    // The typed box as an exercise leaves it, without running the typing check.
    void Napsano(const QString& text) {
        QSignalBlocker ticho(okno->NapsanoEdit);
        okno->NapsanoEdit->setPlainText(text);
    }

    // The learner starts the exercise and types it to its end.
    void Opis(const char* text) {
        okno->Start->click();
        QTest::keyClicks(okno->NapsanoEdit, QString::fromLatin1(text));
    }

    std::unique_ptr<TKlavkoForm> okno;
};

// Keys reach the dialog's buttons once it has been up for its first second.
void PoPrvniSekunde() {
    QTest::qWait(THodnoceniForm::kBezKlaves + 50);
}

const auto kDalsi = [](THodnoceniForm* h) { h->Button1->click(); };
const auto kOpakovat = [](THodnoceniForm* h) { h->Button2->click(); };

} // namespace

TEST_F(HodnoceniTest, VerdictsAndButtons) {
    const char* casMinul = "Nebyl splněn časový limit!";
    const char* chybyMinuly = "Nebyl splněn limit chybovosti!";
    struct Pripad {
        const char* popis;
        QString napsano;
        int cas, citac, chybovost;
        float chybovostCviceni;
        const char* rychlost;
        const char* chyby;
        bool dalsi;
        bool nedokonceno = false; // "Lekce nebyla dokončena."
        std::string zadani = "xy";
    } pripady[] = {
        {"typed to the end with time left", QString(150, 'a'), 60, 30, 5, 2.0f,
         "300.00 znaků za minutu", "2.00%", true},
        {"time ran out", QString(40, 'a'), 60, 0, 5, 3.75f, casMinul, "3.75%", false},
        {"no limit, 45 s counted", QString(90, 'a'), -10, 45, 100, 0.0f, "120.00 znaků za minutu",
         "0.00%", true},
        {"no limit, before the first tick", QString(12, 'a'), -10, 0, 100, 0.0f,
         "720.00 znaků za minutu", "0.00%", true},
        {"1 s limit, before the first tick", QString(3, 'a'), 1, 1, 5, 0.0f, casMinul, "0.00%",
         false},
        {"percentage exactly at the limit", QString(20, 'a'), 60, 30, 5, 5.0f,
         "40.00 znaků za minutu", chybyMinuly, false},
        {"error limit exceeded mid-way", QString(5, 'a'), 60, 50, 5, 10.0f, "30.00 znaků za minutu",
         chybyMinuly, false},
        {"both limits missed", QString(10, 'a'), 60, 0, 5, 5.0f, casMinul, chybyMinuly, false},
        {"limit 0 without any error", QString(10, 'a'), -10, 10, 0, 0.0f, "60.00 znaků za minutu",
         chybyMinuly, false},
        {"a third, rounded", QString(7, 'a'), -10, 3, 50, 100.0f / 3.0f, "140.00 znaků za minutu",
         "33.33%", true},
        {"a line break counts CR and LF", QStringLiteral("ab\ncd"), -10, 6, 100, 0.0f,
         "60.00 znaků za minutu", "0.00%", true},
        {"a Czech letter is one character", QStringLiteral("\u017E\u00E1k"), -10, 3, 100, 0.0f,
         "60.00 znaků za minutu", "0.00%", true},
        // Ended with "Konec" before the end of the assignment.
        {"ended early with time left", QStringLiteral("x"), 60, 30, 5, 0.0f, "2.00 znaků za minutu",
         "0.00%", false, true},
        {"ended early without a limit", QStringLiteral("x"), -10, 3, 100, 0.0f,
         "20.00 znaků za minutu", "0.00%", false, true},
        {"a line break is one character to type", QStringLiteral("\n"), -10, 3, 100, 0.0f,
         "40.00 znaků za minutu", "0.00%", false, true},
        {"nothing typed", QString(), -10, 0, 100, 0.0f, "0.00 znaků za minutu", "0.00%", false,
         true},
        {"ended early, the time ran out", QStringLiteral("x"), 60, 0, 5, 0.0f, casMinul, "0.00%",
         false},
        {"ended early, over the error limit", QStringLiteral("x"), -10, 5, 5, 50.0f,
         "12.00 znaků za minutu", chybyMinuly, false},
        {"typed to the end of CR LF lines", QStringLiteral("ab\ncd"), -10, 6, 100, 0.0f,
         "60.00 znaků za minutu", "0.00%", true, false, "ab\r\ncd"},
        {"one line of two typed", QStringLiteral("ab"), -10, 6, 100, 0.0f, "20.00 znaků za minutu",
         "0.00%", false, true, "ab\r\ncd"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        Lekce().Cas = p.cas;
        Lekce().Citac = p.citac;
        Lekce().Chybovost = p.chybovost;
        okno->Uzivatel->AktualniChybovost = p.chybovostCviceni;
        Lekce().Zadani = std::make_unique<char[]>(p.zadani.size() + 1);
        std::copy(p.zadani.begin(), p.zadani.end() + 1, Lekce().Zadani.get());
        Napsano(p.napsano);
        const auto videno = PriHodnoceni(kOpakovat);
        okno->Uzivatel->ZobrazHodnoceni();
        EXPECT_EQ(videno->rychlost, p.rychlost);
        EXPECT_EQ(videno->chyby, p.chyby);
        EXPECT_EQ(videno->dokonceni, p.nedokonceno ? "Lekce nebyla dokončena." : "");
        EXPECT_EQ(videno->dalsi, p.dalsi);
        EXPECT_TRUE(videno->opakovat);
    }
    EXPECT_STREQ(Lekce().Soubor, "lekce1.les");
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(HodnoceniTest, NextLessonThenPastTheLastOne) {
    // Lesson 1 typed right to its end: the next lesson is shown.
    const auto prvni = PriHodnoceni(kDalsi);
    Opis("xy");
    EXPECT_TRUE(prvni->dalsi);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce2.les"));
    EXPECT_EQ(okno->ZadaniEdit->toPlainText(), QStringLiteral("dva"));
    EXPECT_EQ(Lekce().Cislo, 2);
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Dva");
    // The profile keeps the lesson that was practised until the next save.
    EXPECT_EQ(Precti("../Jana.usr"), SouborProfilu("lekce1.les"));

    // Lesson 2 is the last: past it the course starts again from lesson 0.
    zpravy.clear();
    const auto druhy = PriHodnoceni(kDalsi);
    Opis("dva");
    EXPECT_TRUE(druhy->dalsi);
    ASSERT_EQ(zpravy.size(), 2u);
    EXPECT_EQ(zpravy[0].text, kVelikost);
    EXPECT_EQ(zpravy[0].titulek, "Chyba");
    EXPECT_EQ(zpravy[1].text, "Nula");
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce0.les"));
    EXPECT_EQ(okno->ZadaniEdit->toPlainText(), QStringLiteral("nula"));
    EXPECT_EQ(Lekce().Cislo, 0);
    EXPECT_EQ(Precti("../Jana.usr"), SouborProfilu("lekce2.les"));
}

TEST_F(HodnoceniTest, EveryOtherCloseRepeatsTheLesson) {
    struct Zpusob {
        const char* popis;
        std::function<void(THodnoceniForm*)> zavri;
    } zpusoby[] = {
        {"Opakovat lekci znovu", kOpakovat},
        {"Escape",
         [](THodnoceniForm* h) {
             PoPrvniSekunde();
             QTest::keyClick(h, Qt::Key_Escape);
         }},
        {"the window manager", [](THodnoceniForm* h) { h->close(); }},
    };
    for (const Zpusob& z : zpusoby) {
        SCOPED_TRACE(z.popis);
        const auto videno = PriHodnoceni(z.zavri);
        Opis("xy");
        EXPECT_TRUE(videno->dalsi); // the next lesson was offered, and not taken
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce1.les"));
        EXPECT_EQ(Lekce().Cislo, 1);
        EXPECT_TRUE(okno->NapsanoEdit->toPlainText().isEmpty());
        EXPECT_EQ(okno->Start->text(), QStringLiteral("Start"));
    }
    EXPECT_EQ(zpravy.size(), 3u); // the instructions of lesson 1 after each exercise
    for (const auto& z : zpravy)
        EXPECT_EQ(z.text, "Jedna");
}

// "Další lekci" has the focus when it is offered, and Enter takes it; otherwise
// the focus is on "Opakovat lekci znovu", and Enter repeats the lesson.
TEST_F(HodnoceniTest, EnterTakesTheFocusedButton) {
    std::string fokus;
    const auto enter = [&fokus](Qt::Key klavesa) {
        return [&fokus, klavesa](THodnoceniForm* h) {
            auto* tlacitko = qobject_cast<QPushButton*>(h->focusWidget());
            ASSERT_NE(tlacitko, nullptr);
            fokus = Cp(tlacitko->text());
            PoPrvniSekunde();
            QTest::keyClick(tlacitko, klavesa);
        };
    };
    PriHodnoceni(enter(Qt::Key_Return));
    Opis("xy");
    EXPECT_EQ(fokus, "Další lekci");
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce2.les"));

    PriHodnoceni(enter(Qt::Key_Enter));
    okno->Start->click();
    okno->Start->click(); // "Konec" at once: not finished, no next lesson
    EXPECT_EQ(fokus, "Opakovat lekci znovu");
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce2.les"));
    EXPECT_TRUE(okno->NapsanoEdit->toPlainText().isEmpty());
}

// The error limit ends the exercise while the learner is still typing: keys of
// the dialog's first second, a key held from then and every auto-repeat press
// nothing; after it Space presses the focused button as always. The dialog says
// how far the errors went, and the history holds the one exercise.
TEST_F(HodnoceniTest, TypingOnAfterTheErrorLimitPressesNothing) {
    Lekce().Dalsi(); // lesson 2: "dva", at most 5 % errors
    okno->ZobrazLekci();
    bool videno = false;
    PriDialozich({[&](QWidget* d) {
        auto* h = qobject_cast<THodnoceniForm*>(d);
        ASSERT_NE(h, nullptr);
        videno = true;
        EXPECT_EQ(Cp(h->LabelChyby->text()), "Nebyl splněn limit chybovosti!");
        EXPECT_EQ(Cp(h->LabelZastaveni->text()), "Zastaveno po 1 chybě: 33,33 % (limit 5 %)");
        EXPECT_TRUE(h->LabelZastaveni->isVisible());
        EXPECT_GT(h->LabelZastaveni->y(), h->LabelRychlost->y());
        EXPECT_LT(h->LabelZastaveni->y(), h->LabelUhozy->y());
        QWidget* tlacitko = h->focusWidget();
        ASSERT_EQ(tlacitko, h->Button2);
        // The learner types on: the next letters, a blank, Enter, Escape.
        for (const Qt::Key klavesa : {Qt::Key_A, Qt::Key_Space, Qt::Key_Return, Qt::Key_Escape})
            QTest::keyClick(tlacitko, klavesa);
        QTest::keyPress(tlacitko, Qt::Key_Space); // and holds the blank down
        EXPECT_TRUE(h->isVisible());
        PoPrvniSekunde();
        QKeyEvent opakovani(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                            true);
        QCoreApplication::sendEvent(tlacitko, &opakovani);
        QTest::keyRelease(tlacitko, Qt::Key_Space);
        QKeyEvent drzenyEnter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QCoreApplication::sendEvent(tlacitko, &drzenyEnter);
        EXPECT_TRUE(h->isVisible());
        QTest::keyClick(tlacitko, Qt::Key_Space); // now a press of its own
        EXPECT_FALSE(h->isVisible());
    }});
    okno->Start->click();
    Napis(okno->NapsanoEdit, QStringLiteral("x"));
    EXPECT_TRUE(videno);
    EXPECT_EQ(Lekce().Cislo, 2); // "Opakovat lekci znovu"
    EXPECT_EQ(okno->Start->text(), QStringLiteral("Start"));
    const CHistorie historie = NactiHistorii("../Jana.his");
    ASSERT_EQ(historie.Zaznamy.size(), 1u);
    EXPECT_EQ(historie.Zaznamy[0].Verdikt, VerdiktCviceni::LimitChybovosti);
    EXPECT_EQ(historie.Zaznamy[0].Chyby, 1);
}
