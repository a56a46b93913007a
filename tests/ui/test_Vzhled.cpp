// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows look: message boxes, title-bar buttons, where dialogs open,
// group-box captions and button captions.
#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/Profil.h"
#include "fixtures/Psani.h"
#include "lesson/Hodnoceni_unit4.h"
#include "platform/Zprava.h"
#include "platform/qt/Aplikace.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"
#include "profile/Jmeno_unit3.h"
#include "profile/Profil_unit2.h"

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>

#include <cmath>

#include <functional>
#include <memory>
#include <string>

namespace {

// What a window manager is asked to draw: without CustomizeWindowHint it draws
// the type's full set of buttons.
bool NabiziMaximalizaci(const QWidget* w) {
    const Qt::WindowFlags f = w->windowFlags();
    return !(f & Qt::CustomizeWindowHint) || (f & Qt::WindowMaximizeButtonHint);
}
bool NabiziZavreni(const QWidget* w) {
    const Qt::WindowFlags f = w->windowFlags();
    return !(f & Qt::CustomizeWindowHint) || (f & Qt::WindowCloseButtonHint);
}

// Centres may differ by a pixel where a size is odd, and by the frame's
// thickness where no shown window tells how thick frames are.
void OcekavejStred(const QWidget* okno, QPoint stred, int odchylka = 2) {
    const QPoint rozdil = okno->frameGeometry().center() - stred;
    EXPECT_LE(rozdil.manhattanLength(), odchylka)
        << okno->metaObject()->className() << " at " << okno->frameGeometry().x() << ","
        << okno->frameGeometry().y();
}

// The contrast of two colours as WCAG 2 measures it: 1 (the same) to 21 (black
// on white). Text must reach 4.5.
double Kontrast(const QColor& a, const QColor& b) {
    const auto slozka = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto jas = [&](const QColor& c) {
        return 0.2126 * slozka(c.redF()) + 0.7152 * slozka(c.greenF()) + 0.0722 * slozka(c.blueF());
    };
    const double ja = jas(a), jb = jas(b);
    return (std::max(ja, jb) + 0.05) / (std::min(ja, jb) + 0.05);
}

class VzhledTest : public OknaKurz {
protected:
    void SetUp() override {
        OknaKurz::SetUp();
        Zapis("../layout.key", "97 10 20 30 40\r\n");
        Zapis("lekce0.les", SouborLekce("Nula", "ab", -10, 100));
    }

    void TearDown() override {
        okno.reset();
        OknaKurz::TearDown();
    }

    // Starts the program with the profile Jana; checks the selection dialog first.
    void Spust(std::function<void(TUzivatelForm*)> kontrola = {}) {
        Zapis("../Jana.usr", SouborProfilu("lekce0.les"));
        VyberPrvniProfil(kontrola);
        std::filesystem::current_path(koren);
        okno = std::make_unique<TKlavkoForm>();
        okno->show();
        okno->move(20, 30); // off the screen's centre
    }

    std::unique_ptr<TKlavkoForm> okno;
};

} // namespace

// Qt's message box is used here, not the recorder: what the learner sees.
TEST_F(VzhledTest, MessageBoxesShowPlainTextCentredOverTheMainWindow) {
    Spust();
    const ObsluhaZprav zaznam = NastavObsluhuZprav({});
    NastavZpravyQt();
    const QString text = Text("Znaky < a > píšeme s Shiftem.\n<b>Druhý</b> řádek");
    struct Pripad {
        const char* kdo;
        std::function<void()> ukaz;
    } pripady[] = {
        {"Zprava",
         [] {
             Zprava("Znaky < a > píšeme s Shiftem.\n<b>Druhý</b> řádek", "Instrukce",
                    Ikona::Informace);
         }},
        {"UkazVyjimku", [&] { UkazVyjimku(text); }},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.kdo);
        bool videno = false;
        PriDialozich({[&](QWidget* w) {
            videno = true;
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            auto* popis = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(popis, nullptr);
            EXPECT_EQ(popis->text(), text);
            EXPECT_EQ(popis->textFormat(), Qt::PlainText);
            EXPECT_FALSE(NabiziMaximalizaci(box));
            OcekavejStred(box, okno->frameGeometry().center());
            box->accept();
        }});
        p.ukaz();
        EXPECT_TRUE(videno);
    }
    NastavObsluhuZprav(zaznam);
}

// A text taller than the screen, in many lines or in one word of a lesson's
// size, scrolls in a box that fits the screen, with the icon and OK of a message.
TEST_F(VzhledTest, LongTextsScrollInABoxThatFitsTheScreen) {
    Spust();
    const ObsluhaZprav zaznam = NastavObsluhuZprav({});
    NastavZpravyQt();
    std::string radky;
    for (int i = 0; i < 200; ++i)
        radky += "Řádek " + std::to_string(i) + " <b>\r\n";
    const std::string texty[] = {radky, std::string(1 << 20, 'a')};
    for (const std::string& text : texty) {
        bool videno = false;
        PriDialozich({[&](QWidget* w) {
            videno = true;
            EXPECT_EQ(qobject_cast<QMessageBox*>(w), nullptr);
            EXPECT_EQ(w->windowTitle(), QStringLiteral("Instrukce"));
            EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
            auto* pole = w->findChild<QTextEdit*>();
            ASSERT_NE(pole, nullptr);
            EXPECT_EQ(pole->toPlainText(), Text(text).replace(QStringLiteral("\r\n"), "\n"));
            EXPECT_TRUE(pole->isReadOnly());
            EXPECT_GT(pole->verticalScrollBar()->maximum(), 0);
            EXPECT_FALSE(NabiziMaximalizaci(w));
            QPushButton* ok = w->findChild<QPushButton*>();
            ASSERT_NE(ok, nullptr);
            ok->click();
        }});
        Zprava(text.c_str(), "Instrukce", Ikona::Informace);
        EXPECT_TRUE(videno);
    }
    NastavObsluhuZprav(zaznam);
}

TEST_F(VzhledTest, DialogsOpenCentredOverTheMainWindowOrAtStartUpTheScreen) {
    const QPoint stredObrazovky = QGuiApplication::primaryScreen()->availableGeometry().center();
    Spust([&](TUzivatelForm* d) {
        const QSize ramecek = d->frameGeometry().size() - d->size();
        OcekavejStred(d, stredObrazovky, 2 + ramecek.width() + ramecek.height());
    });
    okno->Start->click();
    PriDialozich({[&](QWidget* w) {
        ASSERT_NE(qobject_cast<THodnoceniForm*>(w), nullptr);
        OcekavejStred(w, okno->frameGeometry().center());
        static_cast<THodnoceniForm*>(w)->Button2->click();
    }});
    okno->Start->click(); // "Konec"
}

TEST_F(VzhledTest, TitleBarButtons) {
    Spust();
    TUzivatelForm vyber;
    TJmenoForm jmeno;
    THodnoceniForm hodnoceni;
    struct Pripad {
        const QWidget* okno;
        bool maximalizace, zavreni;
    } pripady[] = {
        {okno.get(), true, true}, // resizable: maximize, minimize and close
        {&vyber, false, true},    // a dialog border with its close box
        {&jmeno, false, false},   // left only through OK or "Storno"
        {&hodnoceni, false, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.okno->metaObject()->className());
        EXPECT_EQ(NabiziMaximalizaci(p.okno), p.maximalizace);
        EXPECT_EQ(NabiziZavreni(p.okno), p.zavreni);
    }
}

// Every button's caption fits with room to spare on both sides.
TEST_F(VzhledTest, ButtonCaptionsFitTheirButtons) {
    Spust();
    TUzivatelForm vyber;
    TJmenoForm jmeno;
    THodnoceniForm hodnoceni;
    for (const QWidget* formular :
         std::initializer_list<const QWidget*>{okno.get(), &vyber, &jmeno, &hodnoceni})
        for (const QPushButton* b : formular->findChildren<QPushButton*>()) {
            SCOPED_TRACE(b->text().toStdString());
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 2 * 6, b->width());
        }
}

// The caption stands in the frame's top line, which breaks for it, and ends
// above the place where the forms put the group's contents (16 pixels down).
TEST(Vzhled, GroupBoxCaptionSitsInTheTopLineOfItsFrame) {
    QGroupBox skupina(Text("Zadání"));
    skupina.setFont(PismoFormulare());
    skupina.resize(200, 60);
    const QImage obraz = skupina.grab().toImage();
    const QColor pozadi = skupina.palette().color(QPalette::Window);
    auto jeKresba = [&](int x, int y) {
        const QColor c = obraz.pixelColor(x, y);
        return std::abs(c.lightness() - pozadi.lightness()) > 30;
    };
    const int sirkaTitulku = skupina.fontMetrics().horizontalAdvance(skupina.title());

    int cara = -1; // the frame's top line, right of the caption
    for (int y = 0; y < 30 && cara < 0; ++y) {
        int kresby = 0;
        for (int x = 100; x < 190; ++x)
            kresby += jeKresba(x, y);
        if (kresby > 80)
            cara = y;
    }
    int textOd = -1, textDo = -1; // the caption's rows
    for (int y = 0; y < 30; ++y)
        for (int x = 8; x < 8 + sirkaTitulku; ++x)
            if (jeKresba(x, y)) {
                if (textOd < 0)
                    textOd = y;
                textDo = y;
            }
    ASSERT_GE(cara, 0);
    ASSERT_GE(textOd, 0);
    EXPECT_LT(textOd, cara);
    EXPECT_GT(textDo, cara);
    EXPECT_LT(textDo, 16);
    EXPECT_TRUE(jeKresba(0, 40)); // the frame's left line
}

TEST(Vzhled, ContrastIsMeasuredAsWcagDefinesIt) {
    EXPECT_NEAR(Kontrast(Qt::black, Qt::white), 21, 0.01);
    EXPECT_NEAR(Kontrast(Qt::white, Qt::black), 21, 0.01);
    EXPECT_NEAR(Kontrast(QColor(255, 0, 0), Qt::white), 4.0, 0.01); // why pure red went
    EXPECT_NEAR(Kontrast(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(Kontrast(QColor(0x80, 0x80, 0x80), QColor(0x80, 0x80, 0x80)), 1, 0.001);
}

// Every text of the main window against what is behind it, as the window shows
// them: a wrong character, the next character of the assignment, the labels and
// the status line. The next character's background also stands out from the
// assignment's (3 : 1, as for anything that is not text).
TEST_F(VzhledTest, EveryTextOfTheMainWindowReadsAtFourAndAHalfToOne) {
    Spust();
    okno->Start->click();
    Napis(okno->NapsanoEdit, "x"); // "a" expected
    QTextCursor kurzor(okno->NapsanoEdit->document());
    kurzor.setPosition(1);
    const QColor chyba = kurzor.charFormat().foreground().color();
    const BarvyZvyrazneni dalsi =
        BarvyDalsihoZnaku(okno->ZadaniEdit->palette().color(QPalette::Active, QPalette::Base));
    const auto Barva = [](const QWidget* w, QPalette::ColorRole role) {
        return w->palette().color(QPalette::Active, role);
    };
    struct Pripad {
        const char* co;
        QColor text, pozadi;
        double nejmene;
    } pripady[] = {
        {"typed text", Barva(okno->NapsanoEdit, QPalette::Text),
         Barva(okno->NapsanoEdit, QPalette::Base), 4.5},
        {"wrong character", chyba, Barva(okno->NapsanoEdit, QPalette::Base), 4.5},
        {"assignment", Barva(okno->ZadaniEdit, QPalette::Text),
         Barva(okno->ZadaniEdit, QPalette::Base), 4.5},
        {"next character", dalsi.Text, dalsi.Pozadi, 4.5},
        {"next character's background", dalsi.Pozadi, Barva(okno->ZadaniEdit, QPalette::Base), 3},
        {"status line", Barva(okno->StavovyRadek, QPalette::WindowText),
         Barva(okno->statusBar(), QPalette::Window), 4.5},
        {"time label", Barva(okno->ZbyvajiciCas, QPalette::WindowText),
         Barva(okno->GroupBox2, QPalette::Window), 4.5},
        {"error label", Barva(okno->ChybovostLabel, QPalette::WindowText),
         Barva(okno->GroupBox2, QPalette::Window), 4.5},
        {"group caption", Barva(okno->GroupBox1, QPalette::WindowText),
         Barva(okno->GroupBox1, QPalette::Window), 4.5},
        {"button", Barva(okno->Start, QPalette::ButtonText), Barva(okno->Start, QPalette::Button),
         4.5},
    };
    EXPECT_EQ(chyba, QColor(0xC0, 0x00, 0x00)); // on the white of the typed box
    EXPECT_TRUE(kurzor.charFormat().fontUnderline());
    for (const Pripad& p : pripady)
        EXPECT_GE(Kontrast(p.text, p.pozadi), p.nejmene)
            << p.co << ": " << p.text.name().toStdString() << " on "
            << p.pozadi.name().toStdString();
}

// On a dark desktop the red and the highlight turn light, and still read: the
// text boxes' backgrounds of light and dark desktop themes.
TEST(Vzhled, TheProgramsOwnColoursReadOnLightAndDarkBackgrounds) {
    for (QColor pozadi : {QColor(Qt::white), QColor(0xef, 0xef, 0xef), QColor(0xdc, 0xdc, 0xdc),
                          QColor(0x2a, 0x2e, 0x32), QColor(0x1b, 0x1e, 0x20), QColor(Qt::black)}) {
        SCOPED_TRACE(pozadi.name().toStdString());
        EXPECT_GE(Kontrast(BarvaChyby(pozadi), pozadi), 4.5);
        const BarvyZvyrazneni z = BarvyDalsihoZnaku(pozadi);
        EXPECT_GE(Kontrast(z.Text, z.Pozadi), 4.5);
        EXPECT_GE(Kontrast(z.Pozadi, pozadi), 3);
    }
}
