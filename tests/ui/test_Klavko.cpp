// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/Psani.h"
#include "lesson/Hodnoceni_unit4.h"
#include "platform/qt/Text.h"
#include "pokrok/Historie.h"
#include "platform/qt/Zvuk.h"
#include "profile/Profil_unit2.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QClipboard>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <cstdint>
#include <fstream>
#include <functional>

namespace {

std::string Profil(const std::string& lekce, int zvuky = 1, int vyska = -15) {
    std::string s;
    for (int i = 0; i < 256; ++i)
        s += "0\r\n";
    return s + std::to_string(zvuky) + "\r\n" + std::to_string(vyska) + "\r\n" + lekce + "\r\n";
}

// The colour of each typed character; line breaks are left out.
std::vector<QColor> Barvy(const QTextEdit* box) {
    std::vector<QColor> barvy;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            for (int i = 0; i < it.fragment().length(); ++i) {
                QTextCharFormat f = it.fragment().charFormat();
                barvy.push_back(f.hasProperty(QTextFormat::ForegroundBrush)
                                    ? f.foreground().color()
                                    : box->palette().color(QPalette::Active, QPalette::Text));
            }
    return barvy;
}

// Which typed characters are underlined; line breaks are left out.
std::vector<bool> Podtrzeni(const QTextEdit* box) {
    std::vector<bool> podtrzeni;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            podtrzeni.insert(podtrzeni.end(), it.fragment().length(),
                             it.fragment().charFormat().fontUnderline());
    return podtrzeni;
}

// A wrong character on the white of the typed box: dark enough to read there.
const QColor kCervena(0xC0, 0x00, 0x00);

// Line n (from 1) of a profile file.
std::string Radek(const std::string& soubor, int n) {
    size_t zacatek = 0;
    for (int i = 1; i < n; ++i)
        zacatek = soubor.find("\r\n", zacatek) + 2;
    return soubor.substr(zacatek, soubor.find("\r\n", zacatek) - zacatek);
}

class HlavniOknoTest : public OknaKurz {
protected:
    void SetUp() override {
        OknaKurz::SetUp();
        Zapis("../layout.key", "97 10 20 30 40\r\n255 1 2 3 4\r\n");
        Zapis("lekce0.les", SouborLekce("Vítejte", "asdf", -10, 100));
    }

    // Starts the program in the course root with the profile ../Jana.usr chosen.
    void Otevri(const std::string& profil) {
        Zapis("../Jana.usr", profil);
        VyberPrvniProfil();
        std::filesystem::current_path(koren);
        okno = std::make_unique<TKlavkoForm>();
        okno->show();
        zpravy.clear();
    }

    // The evaluation: the check runs inside it, then it is closed with a button.
    void PriHodnoceni(std::function<void(THodnoceniForm*)> kontrola, bool dalsi = false) {
        PriDialozich({[kontrola, dalsi](QWidget* w) {
            auto* d = qobject_cast<THodnoceniForm*>(w);
            ASSERT_NE(d, nullptr);
            kontrola(d);
            (dalsi ? d->Button1 : d->Button2)->click();
        }});
    }

    void Start() {
        okno->Start->click();
        ASSERT_TRUE(okno->NapsanoEdit->isEnabled());
    }

    int Instrukci() const {
        int n = 0;
        for (const auto& z : zpravy)
            n += z.titulek == "Instrukce";
        return n;
    }

    std::unique_ptr<TKlavkoForm> okno;
};

} // namespace

TEST_F(HlavniOknoTest, RefreshShowsTheLessonItsLimitsAndTheSettings) {
    struct Pripad {
        int cas, chybovost, zvuky, vyska;
        const char* chybovostText;
        const char* casText;
    } pripady[] = {
        {60, 100, 1, -15, "0% chyb", "60 sekund"},
        {-10, 99, 0, -17, "0% chyb z max. 99% procent chyb", ""},
        {0, 5, 1, -15, "0% chyb z max. 5% procent chyb", "0 sekund"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.chybovostText);
        Zapis("lekce2.les",
              SouborLekce("Pozor:\r\nnové písmeno", "ťuk\r\nžal", p.cas, p.chybovost));
        Otevri(Profil("lekce2.les", p.zvuky, p.vyska));
        okno->ZobrazLekci();
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_EQ(zpravy[0].text, "Pozor:\r\nnové písmeno");
        EXPECT_EQ(zpravy[0].titulek, "Instrukce");
        EXPECT_EQ(zpravy[0].ikona, Ikona::Informace);
        EXPECT_EQ(okno->ZadaniEdit->toPlainText(), Text("ťuk\nžal"));
        EXPECT_EQ(okno->ChybovostLabel->text(), QString::fromLatin1(p.chybovostText));
        EXPECT_EQ(okno->ZbyvajiciCas->text(), QString::fromLatin1(p.casText));
        EXPECT_EQ(okno->Zvuky1->isChecked(), p.zvuky != 0);
        EXPECT_EQ(okno->ZadaniEdit->font().pixelSize(), -p.vyska);
        EXPECT_EQ(okno->NapsanoEdit->font().pixelSize(), -p.vyska);
        EXPECT_EQ(okno->Normalni->isChecked(), p.vyska == -15); // the menu shows what is in effect
        EXPECT_EQ(okno->Vetsi->isChecked(), p.vyska == -17);
        EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce2.les"));
        EXPECT_EQ(okno->Start->text(), QStringLiteral("Start"));
        EXPECT_FALSE(okno->NapsanoEdit->isEnabled());
        okno.reset();
    }
}

TEST_F(HlavniOknoTest, StartUpOrderAndTheMainWindowsParts) {
    Otevri(Profil("lekce0.les"));
    EXPECT_EQ(std::filesystem::current_path(), koren / "les");
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce0.les"));
    EXPECT_TRUE(okno->Start->hasFocus() || !okno->isActiveWindow());
    EXPECT_EQ(okno->centralWidget()->size(), QSize(545, 521));
    EXPECT_EQ(okno->GroupBox2->geometry(), QRect(0, 104, 545, 121));
    EXPECT_EQ(okno->NapsanoEdit->geometry(), QRect(8, 16, 529, 65));
    EXPECT_EQ(okno->font().pixelSize(), 11);
    EXPECT_TRUE(okno->ChybovostLabel->font().bold());
    EXPECT_TRUE(okno->Timer1->isActive());
    EXPECT_EQ(okno->Timer1->interval(), 1000);
    EXPECT_TRUE(okno->Zvuky1->isCheckable());
    EXPECT_TRUE(okno->Vetsi->isCheckable());
}

TEST_F(HlavniOknoTest, ExerciseTypedToItsEndWithOneMistake) {
    Zapis("lekce1.les", SouborLekce("Jedna", "ahoj", 60, 50));
    Zapis("lekce2.les", SouborLekce("Dva", "dalsi", 60, 50));
    Otevri(Profil("lekce1.les"));
    Start();
    EXPECT_EQ(okno->Start->text(), QStringLiteral("Konec"));
    Napis(okno->NapsanoEdit, "ahx");
    EXPECT_EQ(okno->Uzivatel->ChybyZnaku['o'], 1);
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 1); // the colouring did not count it again
    EXPECT_EQ(okno->ChybovostLabel->text(), QStringLiteral("25.00% chyb z max. 50% procent chyb"));
    EXPECT_EQ(zvuky, (std::vector<std::string>{"../Type.wav", "../Type.wav", "../Mistake.wav"}));

    PriHodnoceni(
        [&](THodnoceniForm* d) {
            const QColor cerna =
                okno->NapsanoEdit->palette().color(QPalette::Active, QPalette::Text);
            EXPECT_EQ(Barvy(okno->NapsanoEdit),
                      (std::vector<QColor>{cerna, cerna, kCervena, cerna}));
            EXPECT_EQ(Podtrzeni(okno->NapsanoEdit), (std::vector<bool>{false, false, true, false}));
            EXPECT_FALSE(okno->Uzivatel->Lekce->Probiha);
            EXPECT_EQ(d->LabelChyby->text(), QStringLiteral("25.00%"));
            // the profile is saved before the evaluation, with the lesson practised
            const std::string soubor = Precti("../Jana.usr");
            EXPECT_EQ(Radek(soubor, 'o' + 1), "1");
            EXPECT_EQ(Radek(soubor, 259), "lekce1.les");
        },
        true);
    Napis(okno->NapsanoEdit, "j");
    ASSERT_EQ(zvuky.size(), 3u);                // no sound for the end
    EXPECT_EQ(okno->Uzivatel->Lekce->Cislo, 2); // "Další lekci"
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 0);
    EXPECT_EQ(okno->Uzivatel->AktualniChybovost, 0.0f);
    EXPECT_EQ(okno->NapsanoEdit->toPlainText(), QString());
    EXPECT_FALSE(okno->NapsanoEdit->isEnabled());
    EXPECT_EQ(okno->Start->text(), QStringLiteral("Start"));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce2.les"));
    EXPECT_EQ(Instrukci(), 1);
    EXPECT_EQ(okno->ChybovostLabel->text(), QStringLiteral("0% chyb z max. 50% procent chyb"));
}

// A letter left out is one error: the markers, the assignment's caret and the
// evaluation follow the learner's real place, and nothing typed right is red.
TEST_F(HlavniOknoTest, ALeftOutLetterIsOneErrorAndTheWindowFollowsTheLearner) {
    Zapis("../layout.key", "108 1 1 5 5\r\n105 2 2 5 5\r\n32 3 3 5 5\r\n");
    Zapis("lekce1.les", SouborLekce("", "kreslil nese", 60, 10));
    Zapis("lekce2.les", SouborLekce("", "dalsi", 60, 10));
    Otevri(Profil("lekce1.les"));
    Start();
    Napis(okno->NapsanoEdit, "kresi"); // the first "l" left out
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 1);
    EXPECT_EQ(okno->Uzivatel->ChybyZnaku['l'], 1);
    EXPECT_EQ(okno->ZadaniEdit->textCursor().position(), 6);
    EXPECT_EQ(okno->Shape1->geometry(), QRect(1, 1, 5, 5)); // the second "l" is next
    Napis(okno->NapsanoEdit, "l");
    EXPECT_EQ(okno->Shape1->geometry(), QRect(3, 3, 5, 5)); // then the blank
    EXPECT_EQ(okno->ZadaniEdit->textCursor().position(), 7);
    PriHodnoceni(
        [&](THodnoceniForm* d) {
            const QColor cerna =
                okno->NapsanoEdit->palette().color(QPalette::Active, QPalette::Text);
            EXPECT_EQ(Barvy(okno->NapsanoEdit), std::vector<QColor>(11, cerna));
            std::vector<bool> podtrzeni(11, false);
            podtrzeni[4] = true; // "i": the place of the gap
            EXPECT_EQ(Podtrzeni(okno->NapsanoEdit), podtrzeni);
            EXPECT_EQ(d->LabelChyby->text(), QStringLiteral("8.33%"));
            EXPECT_TRUE(d->LabelDokonceni->isHidden());
            EXPECT_TRUE(d->Button1->isEnabled());
        },
        true);
    Napis(okno->NapsanoEdit, " nese");
    EXPECT_EQ(okno->Uzivatel->Lekce->Cislo, 2);
    const CHistorie h = NactiHistorii("../Jana.his");
    ASSERT_EQ(h.Zaznamy.size(), 1u);
    EXPECT_EQ(h.Zaznamy[0].Verdikt, VerdiktCviceni::Splneno);
    EXPECT_EQ(h.Zaznamy[0].Chyby, 1);
}

// "Konec" while a slip is still being read: the slip takes its likeliest reading,
// and every error is charged to a character before the profile is saved.
TEST_F(HlavniOknoTest, KonecSettlesASlipStillBeingRead) {
    Zapis("lekce1.les", SouborLekce("", "kreslil nese", -10, 100));
    Otevri(Profil("lekce1.les"));
    Start();
    Napis(okno->NapsanoEdit, "kre12"); // two wrong keys, read together
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 2);
    EXPECT_EQ(okno->Uzivatel->ChybyZnaku['s'], 1); // the slip's own, at once
    PriHodnoceni([&](THodnoceniForm*) {
        EXPECT_EQ(Radek(Precti("../Jana.usr"), 's' + 1), "1");
        EXPECT_EQ(Radek(Precti("../Jana.usr"), 'l' + 1), "1");
    });
    okno->Start->click();
    EXPECT_EQ(okno->Uzivatel->ChybyZnaku['l'], 1);
}

TEST_F(HlavniOknoTest, CzechLettersAndALineBreakAreTypedLikeAnyOther) {
    Zapis("lekce1.les", SouborLekce("", "ťó\r\nŽ", -10, 0));
    Otevri(Profil("lekce1.les"));
    Start();
    bool hodnoceno = false;
    PriHodnoceni([&](THodnoceniForm* d) {
        hodnoceno = true;
        EXPECT_EQ(okno->Uzivatel->PocetChyb, 0);
        EXPECT_EQ(okno->TextBoxu(okno->NapsanoEdit), "ťó\r\nŽ");
        EXPECT_EQ(d->LabelChyby->text(), Text("Nebyl splněn limit chybovosti!"));
    });
    Napis(okno->NapsanoEdit, Text("ťó\nŽ"));
    EXPECT_TRUE(hodnoceno);
    EXPECT_EQ(zvuky.size(), 3u);
}

TEST_F(HlavniOknoTest, WrongKeyAtALineBreakCountsForTheLineFeed) {
    Zapis("lekce1.les", SouborLekce("", "a\r\nb", -10, 100));
    Otevri(Profil("lekce1.les"));
    Start();
    Napis(okno->NapsanoEdit, "ax");
    EXPECT_EQ(okno->Uzivatel->ChybyZnaku[10], 1);
    EXPECT_EQ(okno->ChybovostLabel->text(), QStringLiteral("33.33% chyb"));
}

TEST_F(HlavniOknoTest, ErrorLimitEndsTheExerciseAtOnce) {
    Zapis("lekce1.les", SouborLekce("", "abcdefghijklmnopqrst", 60, 5));
    Otevri(Profil("lekce1.les"));
    Start();
    Napis(okno->NapsanoEdit, "x");
    EXPECT_EQ(okno->ChybovostLabel->text(), QStringLiteral("5.00% chyb z max. 5% procent chyb"));
    PriHodnoceni([&](THodnoceniForm* d) {
        EXPECT_EQ(okno->ChybovostLabel->text(),
                  QStringLiteral("10.00% chyb z max. 5% procent chyb"));
        EXPECT_FALSE(d->Button1->isEnabled());
    });
    Napis(okno->NapsanoEdit, "bx");
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 0);
    EXPECT_EQ(okno->Uzivatel->ChybyZnaku['a'], 1);
    EXPECT_EQ(okno->Uzivatel->ChybyZnaku['c'], 1);
    EXPECT_EQ(Radek(Precti("../Jana.usr"), 'c' + 1), "1");
    EXPECT_EQ(okno->NapsanoEdit->toPlainText(), QString());
}

TEST_F(HlavniOknoTest, TimeRunsDownAndEndsTheExercise) {
    Zapis("lekce1.les", SouborLekce("", "abc", 3, 100));
    Otevri(Profil("lekce1.les"));
    Start();
    Napis(okno->NapsanoEdit, "a");
    for (const char* text : {"2 sekund", "1 sekund", "0 sekund"}) {
        okno->Timer1Timer();
        EXPECT_EQ(okno->ZbyvajiciCas->text(), QString::fromLatin1(text));
    }
    EXPECT_TRUE(okno->Uzivatel->Lekce->Probiha);
    PriHodnoceni([&](THodnoceniForm* d) {
        EXPECT_EQ(d->LabelRychlost->text(), Text("Nebyl splněn časový limit!"));
        okno->Timer1Timer(); // the timer keeps ticking inside the dialog and does nothing
    });
    okno->Timer1Timer();
    EXPECT_FALSE(okno->Uzivatel->Lekce->Probiha);
    EXPECT_EQ(okno->ZbyvajiciCas->text(), QStringLiteral("3 sekund"));
    EXPECT_EQ(Radek(Precti("../Jana.usr"), 259), "lekce1.les");
}

TEST_F(HlavniOknoTest, WithoutALimitTheSecondsAreCountedUp) {
    Zapis("lekce1.les", SouborLekce("", "abc", -10, 100));
    Otevri(Profil("lekce1.les"));
    Start();
    for (int i = 0; i < 5; ++i)
        okno->Timer1Timer();
    EXPECT_EQ(okno->Uzivatel->Lekce->Citac, 5);
    EXPECT_EQ(okno->ZbyvajiciCas->text(), QString());
}

// An exercise ended before its end is evaluated with its true figures, but is
// no pass: "Lekce nebyla dokončena." and no next lesson. Repeating it works.
TEST_F(HlavniOknoTest, KonecEndsTheExerciseEarly) {
    Zapis("lekce1.les", SouborLekce("", "abcd", -10, 100));
    Otevri(Profil("lekce1.les"));
    Start();
    Napis(okno->NapsanoEdit, "ax");
    PriHodnoceni([&](THodnoceniForm* d) {
        EXPECT_EQ(d->LabelChyby->text(), QStringLiteral("25.00%"));
        EXPECT_EQ(d->LabelRychlost->text(), Text("120.00 znaků za minutu"));
        EXPECT_TRUE(d->LabelDokonceni->isVisible());
        EXPECT_EQ(d->LabelDokonceni->text(), Text("Lekce nebyla dokončena."));
        EXPECT_FALSE(d->Button1->isEnabled());
        EXPECT_TRUE(d->Button2->isEnabled());
        EXPECT_EQ(d->focusWidget(), d->Button2);
        // The line is a row of its own under the two, inside the box.
        EXPECT_GT(d->LabelDokonceni->y(), d->LabelRychlost->y());
        EXPECT_LE(d->LabelDokonceni->geometry().bottom(), d->GroupBox1->contentsRect().bottom());
        EXPECT_LE(d->GroupBox1->geometry().bottom(), d->height());
    });
    okno->Start->click();
    EXPECT_FALSE(okno->Uzivatel->Lekce->Probiha);
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 0);
    EXPECT_EQ(okno->Start->text(), QStringLiteral("Start"));
    EXPECT_EQ(okno->NapsanoEdit->toPlainText(), QString());
    EXPECT_EQ(Radek(Precti("../Jana.usr"), 'b' + 1), "1");
}

TEST_F(HlavniOknoTest, NothingChangesTheTypedTextBehindTheChecksBack) {
    Zapis("lekce1.les", SouborLekce("", "abcdef", -10, 100));
    Otevri(Profil("lekce1.les"));
    Start();
    Napis(okno->NapsanoEdit, "ab");
    QApplication::clipboard()->setText(QStringLiteral("cdef"));
    QTest::keyClick(okno->NapsanoEdit, Qt::Key_Insert, Qt::ShiftModifier); // paste
    QTest::keyClick(okno->NapsanoEdit, Qt::Key_Backspace);
    QTest::keyClick(okno->NapsanoEdit, Qt::Key_Left);
    QTest::keyClick(okno->NapsanoEdit, Qt::Key_Z, Qt::ControlModifier); // undo
    EXPECT_EQ(okno->NapsanoEdit->toPlainText(), QStringLiteral("ab"));
    QTest::keyClick(okno->NapsanoEdit, Qt::Key_Home);
    Napis(okno->NapsanoEdit, "c"); // goes to the end all the same
    EXPECT_EQ(okno->NapsanoEdit->toPlainText(), QStringLiteral("abc"));
    QTest::keyPress(okno->NapsanoEdit, Qt::Key_Control);
    EXPECT_EQ(QApplication::clipboard()->text(), QString());
    QTest::keyRelease(okno->NapsanoEdit, Qt::Key_Control);
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 0);
    EXPECT_EQ(okno->NapsanoEdit->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(okno->NapsanoEdit->acceptDrops());
    QTest::keyClick(okno->ZadaniEdit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(okno->ZadaniEdit->textCursor().hasSelection());
}

TEST_F(HlavniOknoTest, NoSoundsWhenTheyAreOff) {
    Zapis("lekce1.les", SouborLekce("", "abc", -10, 100));
    Otevri(Profil("lekce1.les", 0));
    Start();
    Napis(okno->NapsanoEdit, "ax");
    EXPECT_TRUE(zvuky.empty());
}

TEST_F(HlavniOknoTest, RefreshWhileRunningKeepsTheRunAndChecksTheEmptyBoxOnce) {
    Zapis("lekce1.les", SouborLekce("", "abcd", 60, 100));
    Otevri(Profil("lekce1.les"));
    Start();
    Napis(okno->NapsanoEdit, "ax");
    okno->ZobrazLekci();
    okno->ZobrazLekci();
    EXPECT_EQ(Instrukci(), 2);
    EXPECT_TRUE(okno->Uzivatel->Lekce->Probiha);
    EXPECT_EQ(okno->Start->text(), QStringLiteral("Konec"));
    EXPECT_TRUE(okno->NapsanoEdit->isEnabled());
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 1); // the empty box counted nothing
    EXPECT_EQ(zvuky.size(), 2u);             // and made no sound
    // the key marker went back to the first character, a
    EXPECT_EQ(okno->Shape1->geometry(), QRect(10, 20, 30, 40));
}

TEST_F(HlavniOknoTest, KeyMarkersFollowTheNextCharacter) {
    Zapis("../layout.key", "116 1 1 5 5\r\n61 2 2 5 5\r\n255 3 3 5 5\r\n111 4 4 5 5\r\n"
                           "49 5 5 5 5\r\n97 6 6 5 5\r\n");
    Zapis("lekce1.les", SouborLekce("", "aťó1", -10, 100));
    Otevri(Profil("lekce1.les"));
    Start();
    struct Krok {
        const char* napsat;
        QRect s1, s2, s3;
    } kroky[] = {
        {"a", {1, 1, 5, 5}, {2, 2, 5, 5}, {3, 3, 5, 5}}, // next ť: t, accent key, Shift
        {"ť", {4, 4, 5, 5}, {2, 2, 5, 5}, {3, 3, 0, 0}}, // next ó: o, accent key
        {"ó", {5, 5, 5, 5}, {2, 2, 0, 0}, {3, 3, 5, 5}}, // next 1: the digit and Shift
    };
    for (const Krok& k : kroky) {
        Napis(okno->NapsanoEdit, Text(k.napsat));
        EXPECT_EQ(okno->Shape1->geometry(), k.s1) << k.napsat;
        EXPECT_EQ(okno->Shape2->geometry(), k.s2) << k.napsat;
        EXPECT_EQ(okno->Shape3->geometry(), k.s3) << k.napsat;
    }
}

// A marker shows the picture under it inverted; where two overlap, and where one
// has moved away from, the picture shows as it is.
TEST_F(HlavniOknoTest, KeyMarkersInvertThePictureUnderThem) {
    Zapis("../layout.key", "116 20 30 10 10\r\n61 25 30 10 10\r\n255 100 100 10 10\r\n"
                           "97 200 100 10 10\r\n");
    Zapis("lekce1.les", SouborLekce("", "aťa", -10, 100));
    Otevri(Profil("lekce1.les"));
    QImage obrazek(529, 265, QImage::Format_RGB32);
    obrazek.fill(QColor(10, 200, 30));
    okno->Image1->NastavObrazek(obrazek);
    Start();
    const QColor puvodni(10, 200, 30), obracena(245, 55, 225);
    struct Bod {
        int x, y;
        QColor barva;
    };
    const auto Over = [&](const char* napsano, std::initializer_list<Bod> body) {
        const QImage snimek = okno->GroupBox1->grab().toImage();
        for (const Bod& b : body)
            EXPECT_EQ(snimek.pixelColor(b.x, b.y), b.barva) << napsano << " " << b.x << "," << b.y;
    };
    Napis(okno->NapsanoEdit, "a"); // next ť: t, the accent key beside it, Shift
    Over("a", {{22, 32, obracena},
               {27, 32, puvodni},
               {33, 32, obracena},
               {102, 102, obracena},
               {202, 102, puvodni}});
    Napis(okno->NapsanoEdit, Text("ť")); // next a: its key only
    Over("ť", {{22, 32, puvodni},
               {27, 32, puvodni},
               {33, 32, puvodni},
               {102, 102, puvodni},
               {202, 102, obracena}});
}

namespace {

// What the typed box gets around a dead key, as measured under X11 with the
// Czech layout: the compose step takes the presses of the dead key and of the
// letter, so the box gets their releases and the finished letter from the input
// method; a press it does get has ended a compose. The keys go by their X11
// codes, as the releases name them.
enum KodX11 : quint32 { kAE12 = 21, kD = 40, kO = 32, kT = 28, kLeva = 113 };

void PosliKlavesu(QWidget* box, QEvent::Type typ, Qt::Key klavesa, quint32 kod) {
    QKeyEvent udalost(typ, klavesa, Qt::NoModifier, kod, 0, 0, QString());
    QCoreApplication::sendEvent(box, &udalost);
}

// An input method's event: pre-edit text, and text it commits.
void VstupniMetoda(QWidget* box, const QString& predpis, const QString& vlozit = QString()) {
    QInputMethodEvent udalost(predpis, {});
    udalost.setCommitString(vlozit);
    QCoreApplication::sendEvent(box, &udalost);
}

} // namespace

// The markers show the dead key, then the letter once the dead key is down; a
// second dead key or a key that completes nothing puts them back. The dead keys
// type nothing and count no error.
TEST_F(HlavniOknoTest, AfterADeadKeyTheMarkersMoveToItsLetter) {
    Zapis("../layout.key", "2 1 1 5 5\r\n1 2 2 5 5\r\n100 3 3 5 5\r\n111 4 4 5 5\r\n"
                           "116 5 5 5 5\r\n255 9 9 5 5\r\n");
    Zapis("lekce1.les", SouborLekce("", "ďóťďo", -10, 100));
    Otevri(Profil("lekce1.les"));
    Start();
    const QRect hacek(1, 1, 5, 5), carka(2, 2, 5, 5), d(3, 3, 5, 5), o(4, 4, 5, 5);
    TRichEdit* box = okno->NapsanoEdit;
    auto Pusteno = [&](Qt::Key klavesa, quint32 kod) {
        return [=] { PosliKlavesu(box, QEvent::KeyRelease, klavesa, kod); };
    };
    auto Stisknuto = [&](Qt::Key klavesa, quint32 kod) {
        return [=] { PosliKlavesu(box, QEvent::KeyPress, klavesa, kod); };
    };
    auto Vlozeno = [&](const char* znak) { return [=] { VstupniMetoda(box, "", Text(znak)); }; };
    struct Krok {
        const char* co;
        std::function<void()> udalost;
        QRect znak;
        bool shift;
    } kroky[] = {
        {"at the start", [] {}, hacek, true}, // ď: Shift and the háček first
        {"háček let go", Pusteno(Qt::Key_Dead_Caron, kAE12), d, false},
        {"ď committed", Vlozeno("ď"), carka, false},
        {"d let go", Pusteno(Qt::Key_D, kD), carka, false},
        {"čárka let go", Pusteno(Qt::Key_Dead_Acute, kAE12), o, false},
        {"háček ends the compose", Stisknuto(Qt::Key_Dead_Caron, kAE12), carka, false},
        {"and is let go", Pusteno(Qt::Key_Dead_Caron, kAE12), carka, false},
        {"čárka let go", Pusteno(Qt::Key_Dead_Acute, kAE12), o, false},
        {"Left completes nothing", Stisknuto(Qt::Key_Left, kLeva), carka, false},
        {"čárka let go", Pusteno(Qt::Key_Dead_Acute, kAE12), o, false},
        {"ó committed", Vlozeno("ó"), hacek, true},
        // t pressed before the háček is let go.
        {"ť committed", Vlozeno("ť"), hacek, true},
        {"háček of ť let go", Pusteno(Qt::Key_Dead_Acute, kAE12), hacek, true},
        {"t let go", Pusteno(Qt::Key_T, kT), hacek, true},
        {"háček of ď let go", Pusteno(Qt::Key_Dead_Caron, kAE12), d, false},
        {"ď committed", Vlozeno("ď"), o, false},
    };
    for (const Krok& k : kroky) {
        k.udalost();
        EXPECT_EQ(okno->Shape1->geometry(), k.znak) << k.co;
        EXPECT_EQ(okno->Shape3->geometry(), k.shift ? QRect(9, 9, 5, 5) : QRect(9, 9, 0, 0))
            << k.co;
    }
    EXPECT_EQ(box->toPlainText(), Text("ďóťď"));
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 0);
    EXPECT_EQ(zvuky, std::vector<std::string>(4, "../Type.wav"));
}

// An input method (IBus, Wayland's text input) shows the dead key as pre-edit
// text in the box: the markers move to the letter, and back if it is given up.
TEST_F(HlavniOknoTest, PreEditTextMovesTheMarkersToTheLetter) {
    Zapis("../layout.key", "2 1 1 5 5\r\n100 3 3 5 5\r\n97 6 6 5 5\r\n255 9 9 5 5\r\n");
    Zapis("lekce1.les", SouborLekce("", "ďa", -10, 100));
    Otevri(Profil("lekce1.les"));
    Start();
    TRichEdit* box = okno->NapsanoEdit;
    VstupniMetoda(box, Text("ˇ"));
    EXPECT_EQ(okno->Shape1->geometry(), QRect(3, 3, 5, 5)); // d
    EXPECT_EQ(okno->Shape3->size(), QSize(0, 0));
    VstupniMetoda(box, "");
    EXPECT_EQ(okno->Shape1->geometry(), QRect(1, 1, 5, 5)); // the háček again
    EXPECT_EQ(okno->Shape3->geometry(), QRect(9, 9, 5, 5));
    EXPECT_EQ(box->toPlainText(), QString());
    EXPECT_TRUE(zvuky.empty());
    VstupniMetoda(box, Text("ˇ"));
    VstupniMetoda(box, "", Text("ď"));
    EXPECT_EQ(okno->Shape1->geometry(), QRect(6, 6, 5, 5)); // a
    EXPECT_EQ(box->toPlainText(), Text("ď"));
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 0);
    EXPECT_EQ(zvuky, std::vector<std::string>{"../Type.wav"});
}

TEST_F(HlavniOknoTest, TimerTickDuringTheStartUpMessagesDoesNothing) {
    std::filesystem::remove("../layout.key"); // its message comes while the profile is built
    Zapis("../Jana.usr", Profil("lekce0.les"));
    bool tiknuto = false;
    ObsluhaZprav zaznam = NastavObsluhuZprav({});
    NastavObsluhuZprav([&](const char* text, const char* titulek, Ikona ikona) {
        KlavkoForm->Timer1Timer(); // a second passes while the box is open
        tiknuto = true;
        zaznam(text, titulek, ikona);
    });
    Otevri(Profil("lekce0.les"));
    NastavObsluhuZprav(zaznam);
    EXPECT_TRUE(tiknuto);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce0.les"));
}

TEST_F(HlavniOknoTest, SoundAndFontSizeFromTheMenu) {
    Zapis("lekce1.les", SouborLekce("Jedna", "abc", -10, 100));
    Otevri(Profil("lekce1.les"));
    okno->Vetsi->trigger();
    EXPECT_EQ(okno->Uzivatel->VyskaPisma, -17);
    EXPECT_EQ(okno->NapsanoEdit->font().pixelSize(), 17);
    EXPECT_FALSE(okno->Normalni->isChecked());
    okno->Normalni->trigger();
    EXPECT_EQ(okno->ZadaniEdit->font().pixelSize(), 15);
    EXPECT_EQ(Instrukci(), 2); // each click shows the instructions again
    okno->Zvuky1->trigger();
    EXPECT_EQ(okno->Uzivatel->Zvuky, 0);
    okno->Zvuky1->trigger();
    EXPECT_EQ(okno->Uzivatel->Zvuky, 1);
    okno->Instrukce1->trigger();
    EXPECT_EQ(zpravy.back().text, "Jedna");
    EXPECT_EQ(Instrukci(), 3);
}

// Without a device for the sounds, the empty typed box says so while they are on,
// until the first exercise starts; then never again in this run.
TEST_F(HlavniOknoTest, WithoutASoundDeviceTheTypedBoxSaysSoOnce) {
    Zapis("lekce1.les", SouborLekce("", "ab", -10, 100));
    const auto rika = [this] {
        return okno->NapsanoEdit->placeholderText().startsWith(Text("Zvuky nelze přehrát"));
    };
    Otevri(Profil("lekce1.les", 0));
    okno->ZvukyNelzePrehrat();
    EXPECT_FALSE(rika()) << "sounds off";
    okno->Zvuky1->trigger();
    EXPECT_TRUE(rika()) << "sounds turned on";
    okno->Zvuky1->trigger();
    EXPECT_FALSE(rika()) << "sounds turned off";
    okno->Zvuky1->trigger();

    Start();
    EXPECT_FALSE(rika()) << "the exercise started";
    PriHodnoceni([](THodnoceniForm*) {});
    Napis(okno->NapsanoEdit, "ab");
    EXPECT_FALSE(okno->Uzivatel->Lekce->Probiha);
    EXPECT_FALSE(rika()) << "after the exercise";
    okno->Zvuky1->trigger();
    okno->Zvuky1->trigger();
    EXPECT_FALSE(rika()) << "sounds off and on again";
}

// The sounds' module is loaded after the first window, for a profile with
// sounds on: not for one with sounds off, until the learner turns them on. A
// sound server is named, so that the module is worth loading; none answers.
TEST_F(HlavniOknoTest, TheSoundsAreLoadedOnlyForAProfileWithSoundsOn) {
    const auto nacten = [] {
        std::ifstream mapy("/proc/self/maps");
        for (std::string radek; std::getline(mapy, radek);)
            if (radek.ends_with("/libklavko_zvuky.so"))
                return true;
        return false;
    };
    if (ZvukyHledany())
        GTEST_SKIP() << "a test before, in this process, has looked for the module";
    qputenv("PULSE_SERVER", QByteArray("unix:") + (koren / "zadny-server").c_str());
    Zapis("lekce1.les", SouborLekce("", "ab", -10, 100));
    Otevri(Profil("lekce1.les", 0));
    QTest::qWait(100); // the first window's work is done
    EXPECT_FALSE(nacten()) << "sounds off";
    okno->Zvuky1->trigger();
    EXPECT_TRUE(nacten()) << "sounds turned on";
    qunsetenv("PULSE_SERVER");
}

TEST_F(HlavniOknoTest, ANonBreakingSpaceIsTypedAsItself) {
    Zapis("lekce1.les", SouborLekce("",
                                    "a\xA0"
                                    "b",
                                    -10, 100));
    Otevri(Profil("lekce1.les"));
    Start();
    Napis(okno->NapsanoEdit, QString(QChar(0xA0)));
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 1); // "a" expected
    Napis(okno->NapsanoEdit, QString(QChar(0xA0)));
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 1);
    PriHodnoceni([](THodnoceniForm*) {});
    Napis(okno->NapsanoEdit, QString(QChar(0x2190))); // a character the course cannot hold
    EXPECT_EQ(okno->Uzivatel->ChybyZnaku['b'], 1);
}

// A hand-edited height: the window uses the normal font, the menu says so, and
// the profile is saved with the value as it was read.
TEST_F(HlavniOknoTest, DamagedFontHeightShowsTheNormalFontAndIsKept) {
    Zapis("lekce1.les", SouborLekce("", "abc", -10, 100));
    struct Pripad {
        int vyska;
        int pixely;
        bool normalni;
    } pripady[] = {
        {INT32_MIN, 15, true}, {0, 15, true},      {11, 15, true},
        {-201, 15, true},      {-200, 200, false}, {-1, 1, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.vyska);
        Otevri(Profil("lekce1.les", 1, p.vyska));
        EXPECT_EQ(okno->ZadaniEdit->font().pixelSize(), p.pixely);
        EXPECT_EQ(okno->NapsanoEdit->font().pixelSize(), p.pixely);
        EXPECT_EQ(okno->Normalni->isChecked(), p.normalni);
        EXPECT_FALSE(okno->Vetsi->isChecked());
        okno->close(); // saves the profile
        EXPECT_EQ(Radek(Precti("../Jana.usr"), 258), std::to_string(p.vyska));
        okno.reset();
    }
}

TEST_F(HlavniOknoTest, EnterOnTheStartButtonStartsTheExercise) {
    for (Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Enter}) {
        Otevri(Profil("lekce0.les"));
        okno->Start->setFocus();
        QTest::keyClick(okno->Start, klavesa);
        EXPECT_TRUE(okno->Uzivatel->Lekce->Probiha) << klavesa;
        EXPECT_TRUE(okno->NapsanoEdit->isEnabled());
        okno.reset();
    }
}

// During an exercise the keys reach the typed box: Tab goes from Start to it and
// no further, and a click into the assignment leaves the focus where it is.
TEST_F(HlavniOknoTest, TheTypedBoxKeepsTheFocusDuringAnExercise) {
    Zapis("lekce1.les", SouborLekce("", "abcd", -10, 100));
    Otevri(Profil("lekce1.les"));
    QApplication::setActiveWindow(okno.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    Start();
    okno->Start->setFocus();
    QTest::keyClick(okno->Start, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), okno->NapsanoEdit);

    for (Qt::Key klavesa : {Qt::Key_Tab, Qt::Key_Backtab})
        QTest::keyClick(okno->NapsanoEdit, klavesa);
    EXPECT_EQ(QApplication::focusWidget(), okno->NapsanoEdit);
    QTest::mouseClick(okno->ZadaniEdit->viewport(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), okno->NapsanoEdit);
    Napis(QApplication::focusWidget(), " ");
    EXPECT_EQ(okno->NapsanoEdit->toPlainText(), QStringLiteral(" ")); // no tab went in
    EXPECT_TRUE(okno->Uzivatel->Lekce->Probiha);
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 1);
}

TEST_F(HlavniOknoTest, TheFirstKeyIsMarkedBeforeAnythingIsTyped) {
    Otevri(Profil("lekce0.les")); // "asdf"
    EXPECT_EQ(okno->Shape1->geometry(), QRect(10, 20, 30, 40));
    EXPECT_EQ(okno->Shape3->size(), QSize(0, 0));
}

// An undefined byte is one replacement character; the Czech letters around it
// stay right, and so do the key markers that read the assignment box.
TEST_F(HlavniOknoTest, AnUndefinedByteInALessonGarblesNothingElse) {
    Zapis("../layout.key", "158 1 1 5 5\r\n97 2 2 5 5\r\n");
    Zapis("lekce1.les", SouborLekce("Pozor\x90 řeč", "\x81žluťa", -10, 100));
    Otevri(Profil("lekce1.les"));
    EXPECT_EQ(okno->ZadaniEdit->toPlainText(), QChar(0xFFFD) + Text("žluťa"));
    EXPECT_EQ(Text("Pozor\x90 řeč"), Text("Pozor") + QChar(0xFFFD) + Text(" řeč"));
    Start();
    Napis(okno->NapsanoEdit, "x");
    EXPECT_EQ(okno->Shape1->geometry(), QRect(1, 1, 5, 5)); // ž
    Napis(okno->NapsanoEdit, Text("žluť"));
    EXPECT_EQ(okno->Shape1->geometry(), QRect(2, 2, 5, 5)); // a
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 1);
}

// A lesson saved by a Linux editor, UTF-8 with LF: the Czech letters show and
// are typed as in any lesson, each line break with Enter, to a pass.
TEST_F(HlavniOknoTest, AUtf8LessonWithLfIsShownAndTypedLikeAnyOther) {
    Zapis("lekce1.les", reinterpret_cast<const char*>(
                            u8"[INSTRUKCE]Piš pečlivě.\n[ZADANI]Žluťoučký kůň\núpěl[CAS]-10\n"
                            u8"[CHYBOVOST]5\n[KONEC]\n"));
    Zapis("lekce2.les", SouborLekce("Dva", "dva", -10, 100));
    Otevri(Profil("lekce1.les"));
    okno->Instrukce1->trigger();
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Piš pečlivě.\n");
    EXPECT_EQ(okno->ZadaniEdit->toPlainText(), Text("Žluťoučký kůň\núpěl"));
    Start();
    bool dalsi = false;
    PriHodnoceni(
        [&](THodnoceniForm* d) {
            dalsi = d->Button1->isEnabled();
            EXPECT_FALSE(d->LabelDokonceni->isVisible());
        },
        true);
    Napis(okno->NapsanoEdit, Text("Žluťoučký kůň\núpěl"));
    EXPECT_TRUE(dalsi);
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 0);
    EXPECT_STREQ(okno->Uzivatel->Lekce->Soubor, "lekce2.les");
}

// The lines of a box as the learner sees them: where each one starts.
std::vector<int> ZacatkyRadku(const QTextEdit* box) {
    std::vector<int> zacatky;
    for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next()) {
        box->document()->documentLayout()->blockBoundingRect(b); // lays the block out
        for (int i = 0; i < b.layout()->lineCount(); ++i)
            zacatky.push_back(b.position() + b.layout()->lineAt(i).textStart());
    }
    return zacatky;
}

TEST_F(HlavniOknoTest, BothBoxesBreakTheirLinesAtTheSameWords) {
    const std::string zadani = "fg jh fg jh gf hj ha ha sad hlad klas lak dal lhal jas hala skla "
                               "had kasa jak dlaha sklad lhala dala jasa kasal hladila lak";
    Zapis("lekce1.les", SouborLekce("", zadani, -10, 100));
    for (int vyska : {-15, -17}) {
        SCOPED_TRACE(vyska);
        Otevri(Profil("lekce1.les", 0, vyska));
        Start();
        Napis(okno->NapsanoEdit, QString::fromLatin1(zadani.c_str()).chopped(1));
        const std::vector<int> radky = ZacatkyRadku(okno->ZadaniEdit);
        EXPECT_GT(radky.size(), 1u); // the text wraps
        EXPECT_EQ(ZacatkyRadku(okno->NapsanoEdit), radky);
        okno.reset();
    }
}

// A word longer than a thousand letters breaks anywhere, in both boxes alike (Qt
// would take a time in the square of its length to break it between words);
// the next lesson breaks between words again.
TEST_F(HlavniOknoTest, AWordLongerThanAThousandLettersBreaksAnywhereInBothBoxes) {
    const std::string slova = "fg jh fg jh gf hj ha ha sad hlad klas lak dal lhal jas hala skla "
                              "had kasa jak dlaha sklad lhala dala jasa kasal hladila lak";
    const std::string zadani = "fg jh " + std::string(1500, 'a') + " had kasa";
    Zapis("lekce1.les", SouborLekce("", zadani, -10, 100));
    Zapis("lekce2.les", SouborLekce("", slova, -10, 100));
    Otevri(Profil("lekce1.les", 0));
    Start();
    Napis(okno->NapsanoEdit, QString::fromLatin1(zadani.c_str()).chopped(1));
    const std::vector<int> radky = ZacatkyRadku(okno->ZadaniEdit);
    EXPECT_GT(radky.size(), 10u);
    EXPECT_EQ(ZacatkyRadku(okno->NapsanoEdit), radky);
    EXPECT_GT(radky[1], 6); // the long word begins on the first line, broken anywhere

    ASSERT_TRUE(okno->Uzivatel->Lekce->NactiLekci("lekce2.les"));
    okno->ZobrazLekci();
    const std::vector<int> slovaRadky = ZacatkyRadku(okno->ZadaniEdit);
    ASSERT_GT(slovaRadky.size(), 1u);
    for (size_t i = 1; i < slovaRadky.size(); ++i)
        EXPECT_EQ(slova[static_cast<size_t>(slovaRadky[i]) - 1], ' ') << slovaRadky[i];
    Start();
    Napis(okno->NapsanoEdit, QString::fromLatin1(slova.c_str()).chopped(1));
    EXPECT_EQ(ZacatkyRadku(okno->NapsanoEdit), slovaRadky);
}

// Every typed character ends with the colour its check gave it, whether the key
// brought it or an input method committed it (which gives no key to look at first).
TEST_F(HlavniOknoTest, EachCharacterKeepsTheColourOfItsCheck) {
    Zapis("lekce1.les", SouborLekce("", "abcdef", -10, 100));
    Otevri(Profil("lekce1.les", 0));
    Start();
    auto vlozeni = [&](const QString& text) {
        QInputMethodEvent udalost(QString(), {});
        udalost.setCommitString(text);
        QCoreApplication::sendEvent(okno->NapsanoEdit, &udalost);
    };
    Napis(okno->NapsanoEdit, "xb");
    vlozeni(QStringLiteral("x"));
    vlozeni(QStringLiteral("d"));
    Napis(okno->NapsanoEdit, "x");
    const QColor cerna = okno->NapsanoEdit->palette().color(QPalette::Active, QPalette::Text);
    EXPECT_EQ(okno->NapsanoEdit->toPlainText(), QStringLiteral("xbxdx"));
    EXPECT_EQ(Barvy(okno->NapsanoEdit),
              (std::vector<QColor>{kCervena, cerna, kCervena, cerna, kCervena}));
    EXPECT_EQ(Podtrzeni(okno->NapsanoEdit), (std::vector<bool>{true, false, true, false, true}));
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 3);
}

// The typed box repaints only down to its text, yet what is on screen is always
// what the box shows: when a line wraps, and when a longer text is cleared.
TEST_F(HlavniOknoTest, TheTypedBoxOnScreenIsAlwaysWhatItShows) {
    Zapis("lekce1.les", SouborLekce("", std::string(200, 'a') + "\r\nkonec", -10, 100));
    Otevri(Profil("lekce1.les"));
    Start();
    QWidget* plocha = okno->NapsanoEdit->viewport();
    // The box as painted for the screen, and as it paints itself afresh.
    const auto NaObrazovce = [&] {
        QCoreApplication::processEvents();
        const QPoint roh = plocha->mapTo(okno.get(), QPoint());
        return okno->screen()
            ->grabWindow(okno->winId(), roh.x(), roh.y(), plocha->width(), plocha->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const auto Znovu = [&] {
        return plocha->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto Vyska = [&] {
        return okno->NapsanoEdit->document()->documentLayout()->documentSize().height();
    };
    const qreal jedenRadek = Vyska();
    while (Vyska() == jedenRadek && okno->NapsanoEdit->toPlainText().size() < 150)
        Napis(okno->NapsanoEdit, "a");
    ASSERT_GT(Vyska(), jedenRadek);
    EXPECT_EQ(NaObrazovce(), Znovu()) << "wrapped";
    okno->NapsanoEdit->clear();
    EXPECT_EQ(NaObrazovce(), Znovu()) << "cleared";
}

// The assignment box's caret follows the typing, and the box scrolls with it.
TEST_F(HlavniOknoTest, TheAssignmentFollowsTheTyping) {
    std::string zadani;
    for (int i = 0; i < 12; ++i)
        zadani += "radek\r\n";
    Zapis("lekce1.les", SouborLekce("", zadani + "konec", -10, 100));
    Otevri(Profil("lekce1.les", 0));
    Start();
    EXPECT_EQ(okno->ZadaniEdit->verticalScrollBar()->value(), 0);
    QString napsano;
    for (int i = 0; i < 10; ++i)
        napsano += QStringLiteral("radek\n");
    Napis(okno->NapsanoEdit, napsano + QStringLiteral("k"));
    EXPECT_EQ(okno->ZadaniEdit->textCursor().position(), 61);
    EXPECT_GT(okno->ZadaniEdit->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(okno->ZadaniEdit->viewport()->rect().contains(okno->ZadaniEdit->cursorRect()));
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 1); // "r" was expected
}
