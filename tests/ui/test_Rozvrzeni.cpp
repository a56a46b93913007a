// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on screens of any size: its design places, how it grows and
// shrinks, the keyboard picture and its markers at any size, the next character
// in the assignment, the status line, and the settings it keeps for next time.
#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/Profil.h"
#include "fixtures/Psani.h"
#include "lesson/Hodnoceni_unit4.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QTextBlock>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

namespace {

QString Stav(const char* cp1250) {
    return Text(cp1250);
}

class RozvrzeniTest : public OknaKurz {
protected:
    void SetUp() override {
        OknaKurz::SetUp();
        // "a" and Shift on keys of the picture set by the test.
        Zapis("../layout.key", "97 100 100 30 30\r\n255 300 200 40 20\r\n");
        Zapis("lekce0.les", SouborLekce("", "asdf", -10, 100));
    }

    void TearDown() override {
        okno.reset();
        OknaKurz::TearDown();
    }

    // The program in the course root with the profile Jana chosen, shown.
    void Otevri(const std::string& lekce = "lekce0.les") {
        Zapis("../Jana.usr", SouborProfilu(lekce, {}, 0));
        VyberPrvniProfil();
        std::filesystem::current_path(koren);
        okno = std::make_unique<TKlavkoForm>();
        okno->show();
        QCoreApplication::processEvents();
        zpravy.clear();
    }

    // The window resized so that the area below the menu has the size.
    void ZmenPlochu(QSize plocha) {
        okno->resize(okno->size() + plocha - okno->centralWidget()->size());
        QCoreApplication::processEvents();
    }

    // A picture with the design's geometry: white, and blue where the key of
    // "a" lies (the layout file's coordinates less the picture's place, 8,16).
    void BilyObrazekSKlavesouA() {
        QImage obrazek(529, 268, QImage::Format_RGB32);
        obrazek.fill(Qt::white);
        for (int y = 84; y < 114; ++y)
            for (int x = 92; x < 122; ++x)
                obrazek.setPixelColor(x, y, QColor(0, 0, 255));
        okno->Image1->NastavObrazek(obrazek);
    }

    std::unique_ptr<TKlavkoForm> okno;
};

} // namespace

// At its first start the window is as the design draws it, to the pixel.
TEST_F(RozvrzeniTest, AtTheDesignSizeEveryComponentHasItsDesignPlace) {
    Otevri();
    EXPECT_EQ(okno->centralWidget()->size(), QSize(545, 521));
    struct Pripad {
        const char* jmeno;
        const QWidget* w;
        QRect misto;
    } pripady[] = {
        {"GroupBox3", okno->GroupBox3, {0, 0, 545, 105}},
        {"ZadaniEdit", okno->ZadaniEdit, {8, 32, 529, 65}},
        {"GroupBox2", okno->GroupBox2, {0, 104, 545, 121}},
        {"NapsanoEdit", okno->NapsanoEdit, {8, 16, 529, 65}},
        {"Start", okno->Start, {152, 88, 105, 25}},
        {"GroupBox1", okno->GroupBox1, {0, 232, 545, 289}},
        {"Image1", okno->Image1, {8, 16, 529, 265}},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(p.w->geometry(), p.misto) << p.jmeno;
    EXPECT_EQ(okno->ZbyvajiciCas->pos(), QPoint(8, 88));
    EXPECT_EQ(okno->ChybovostLabel->pos(), QPoint(264, 88));
    // The key of "a" is marked where the layout file puts it: the picture's
    // pixels are the group box's less (8, 16).
    EXPECT_EQ(okno->Shape1->geometry(), QRect(100, 100, 30, 30));
    EXPECT_EQ(okno->Image1->NaObrazku(okno->Shape1->geometry()), QRect(92, 84, 30, 30));
    // The status line is below the keyboard, the window in the middle of the screen.
    EXPECT_GE(okno->statusBar()->geometry().top(), okno->centralWidget()->geometry().bottom());
    const QPoint stred = okno->screen()->availableGeometry().center();
    EXPECT_LE((okno->geometry().center() - stred).manhattanLength(), 40);
}

// Whatever the size, the parts fill the window without gaps or overlaps, the
// boxes take the width, and the picture keeps its proportions in the middle.
TEST_F(RozvrzeniTest, TheBoxesTakeTheRoomAndThePictureScalesKeepingItsProportions) {
    Otevri();
    struct Pripad {
        QSize plocha;
        int boxy;       // the least height of each text box
        double meritko; // the picture's scale, 0: not checked
    } pripady[] = {
        {{800, 700}, 77, 0},       // both: the boxes and the picture grow
        {{545, 800}, 65 + 139, 1}, // narrow: the picture cannot grow, the boxes take it all
        {{1400, 600}, 65, 0},      // wide and low: the boxes keep their share of the height
        {{545, 455}, 65, 0.75},    // the smallest: the picture alone gave up its height
        {{300, 200}, 65, 0.75},    // cannot get smaller than that
        {{545, 521}, 65, 1},       // and back to the design
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::to_string(p.plocha.width()) + "x" + std::to_string(p.plocha.height()));
        ZmenPlochu(p.plocha);
        const QSize plocha = okno->centralWidget()->size();
        EXPECT_EQ(plocha, p.plocha.expandedTo(QSize(545, 455)));
        for (const QWidget* skupina : {okno->GroupBox3, okno->GroupBox2, okno->GroupBox1})
            EXPECT_EQ(skupina->width(), plocha.width());
        for (const TRichEdit* box : {okno->ZadaniEdit, okno->NapsanoEdit}) {
            EXPECT_EQ(box->width(), plocha.width() - 16);
            EXPECT_GE(box->height(), p.boxy);
        }
        EXPECT_EQ(okno->GroupBox2->y(), okno->GroupBox3->geometry().bottom());
        EXPECT_EQ(okno->Start->y(), okno->NapsanoEdit->geometry().bottom() + 8);
        EXPECT_EQ(okno->ChybovostLabel->y(), okno->Start->y());
        EXPECT_EQ(okno->GroupBox1->y(), okno->GroupBox2->geometry().bottom() + 8);
        EXPECT_EQ(okno->GroupBox1->geometry().bottom() + 1, plocha.height());
        const QRect obrazek = okno->Image1->geometry();
        EXPECT_NEAR(obrazek.width() / 529.0, obrazek.height() / 265.0, 0.005);
        EXPECT_LE(std::abs(obrazek.left() - (okno->GroupBox1->width() - obrazek.right() - 1)), 1);
        EXPECT_EQ(okno->GroupBox1->height(), obrazek.height() + 24);
        if (p.meritko > 0) {
            EXPECT_NEAR(okno->Image1->Meritko(), p.meritko, 0.005);
        }
    }
}

// A 1280 x 800 screen at 1.5 times has 853 x 533 pixels of the program's own;
// the window fits it below a window manager's title bar.
TEST_F(RozvrzeniTest, TheSmallestWindowFitsALaptopScreenAtOneAndAHalfTimes) {
    Otevri();
    const QSize nejmensi = okno->minimumSizeHint();
    EXPECT_LE(nejmensi.width(), 853);
    EXPECT_LE(nejmensi.height(), 533 - 30);
    EXPECT_LT(nejmensi.height(), okno->sizeHint().height()); // it can shrink below the design
}

// The marker covers the key it names at any size of the picture: inside the
// key the picture shows inverted, around it as it is.
TEST_F(RozvrzeniTest, TheMarkersStayOnTheirKeysAtAnySize) {
    Otevri();
    BilyObrazekSKlavesouA();
    const QColor bila(255, 255, 255), zluta(255, 255, 0);
    for (QSize plocha : {QSize(545, 521), QSize(900, 800), QSize(1300, 1000), QSize(545, 455)}) {
        ZmenPlochu(plocha);
        const double m = okno->Image1->Meritko();
        SCOPED_TRACE(m);
        const QImage snimek = okno->Image1->grab().toImage();
        // The key's corners and middle, 2 pixels of the design inside; and
        // around it, 3 outside.
        for (auto [x, y] : {std::pair{94, 86}, {119, 86}, {94, 111}, {119, 111}, {107, 99}})
            EXPECT_EQ(snimek.pixelColor(std::lround(x * m), std::lround(y * m)), zluta)
                << x << "," << y;
        for (auto [x, y] : {std::pair{89, 99}, {125, 99}, {107, 81}, {107, 117}})
            EXPECT_EQ(snimek.pixelColor(std::lround(x * m), std::lround(y * m)), bila)
                << x << "," << y;
    }
}

// The program's keyboard, drawn from its SVG at any size, has its keys where the
// shipped layout file says: a key's face under the middle of its rectangle, the
// dark gaps between keys just outside it.
TEST(KlavesniceSvg, TheProgramsPictureFitsTheShippedLayoutFileAtAnySize) {
    Q_INIT_RESOURCE(klavko);
    std::ifstream soubor(std::string(KLAVKO_ZDROJOVA_DATA) + "/layout.key");
    std::map<int, QRect> klavesy;
    for (int kod, x, y, w, h; soubor >> kod >> x >> y >> w >> h;)
        if (kod >= 'a' && kod <= 'z')
            klavesy[kod] = QRect(x, y, w, h);
    ASSERT_EQ(klavesy.size(), 26u);
    for (const char* svg : {":/klavesnice.svg", ":/klavesnice-prsty.svg"})
        for (double m : {1.0, 1.7, 0.75}) {
            SCOPED_TRACE(std::string(svg) + " " + std::to_string(m));
            QWidget rodic;
            TZnacky obrazek(&rodic, QRect(8, 16, 529, 265));
            ASSERT_TRUE(obrazek.NactiObrazek(QString::fromLatin1(svg)));
            obrazek.resize(QSize(529, 265) * m);
            const QImage snimek = obrazek.grab().toImage();
            for (const auto& [kod, r] : klavesy) {
                const QRect misto = obrazek.NaObrazku(r);
                // A key's face is light; the gap of 3 units left of it, dark.
                const int mezera = std::max(1, static_cast<int>(m * 1.5));
                const QPoint vMezere(misto.left() - mezera, misto.center().y());
                EXPECT_GT(snimek.pixelColor(misto.center()).lightness(), 170) << char(kod);
                EXPECT_LT(snimek.pixelColor(vMezere).lightness(), 130) << char(kod);
            }
        }
}

// The picture is the program's SVG unless the course brings its own beside its
// layout file; a course picture that cannot be read leaves the program's.
TEST_F(RozvrzeniTest, TheCoursesOwnKeyboardPictureIsShownInsteadOfTheProgramsOwn) {
    const auto Barva = [&](QPoint bod) { return okno->Image1->grab().toImage().pixelColor(bod); };
    const QPoint klavesaQ(60, 80); // the face of the Q key in the program's picture

    Otevri();
    QTest::qWait(50); // the picture is loaded once the first window is up
    const QColor vlastni = Barva(klavesaQ);
    EXPECT_GT(vlastni.lightness(), 200);
    EXPECT_TRUE(okno->BarvyPrstu1->isEnabled());
    okno.reset();

    QImage kurzu(529, 268, QImage::Format_RGB32);
    kurzu.fill(QColor(0, 128, 0));
    ASSERT_TRUE(kurzu.save(QString::fromStdString((koren / "klavesnice.jpg").string())));
    Otevri();
    QTest::qWait(50);
    EXPECT_LT(std::abs(Barva(klavesaQ).green() - 128), 8);
    EXPECT_FALSE(okno->BarvyPrstu1->isEnabled()); // its keys are not the program's
    okno.reset();

    Zapis("../klavesnice.svg", "<svg>this is no picture");
    std::filesystem::remove(koren / "klavesnice.jpg");
    Otevri();
    QTest::qWait(50);
    EXPECT_EQ(Barva(klavesaQ), vlastni);
}

// "Zobrazit → Barvy prstů" colours the keys; the choice holds for the next start.
TEST_F(RozvrzeniTest, FingerColoursAreACheckItemRememberedForTheNextStart) {
    Otevri();
    QTest::qWait(50);
    const QPoint klavesaA(75, 120); // the face of the A key: the left little finger's
    const auto Barva = [&] { return okno->Image1->grab().toImage().pixelColor(klavesaA); };
    EXPECT_TRUE(okno->BarvyPrstu1->isCheckable());
    EXPECT_FALSE(okno->BarvyPrstu1->isChecked());
    EXPECT_EQ(okno->BarvyPrstu1->text(), Text("&Barvy prstů"));
    EXPECT_TRUE(okno->Zobrazit1->actions().contains(okno->BarvyPrstu1));
    const QColor seda = Barva();
    EXPECT_LT(std::abs(seda.red() - seda.blue()), 12);

    okno->BarvyPrstu1->trigger();
    const QColor ruzova = Barva();
    EXPECT_GT(ruzova.red() - ruzova.blue(), 20);
    okno.reset();

    Otevri();
    QTest::qWait(50);
    EXPECT_TRUE(okno->BarvyPrstu1->isChecked());
    EXPECT_EQ(Barva(), ruzova);
    const std::string profil = Precti("../Jana.usr");
    EXPECT_EQ(profil, SouborProfilu("lekce0.les", {}, 0)); // not a line more in the profile
}

// The size and place of the window are kept for the next start, in the
// desktop's settings.
TEST_F(RozvrzeniTest, TheWindowComesBackWhereItWasLeft) {
    Otevri();
    ZmenPlochu(QSize(700, 600));
    okno->move(30, 40);
    QCoreApplication::processEvents();
    const QRect misto = okno->geometry();
    okno->close();
    okno.reset();
    EXPECT_TRUE(std::filesystem::exists(koren / "nastaveni" / "klavko" / "klavko.conf"));

    Otevri();
    EXPECT_EQ(okno->geometry(), misto);
    EXPECT_EQ(okno->centralWidget()->size(), QSize(700, 600));
    okno->showMaximized();
    QCoreApplication::processEvents();
    okno->close();
    okno.reset();

    Otevri();
    EXPECT_TRUE(okno->isMaximized());
}

// The assignment box as the screen shows it, and the characters there that
// stand on the highlight's background (with light text on it). What the screen
// shows must be what the box paints afresh.
class ZvyrazneniTest : public RozvrzeniTest {
protected:
    QImage NaObrazovce() {
        QCoreApplication::processEvents();
        QWidget* plocha = okno->ZadaniEdit->viewport();
        const QPoint roh = plocha->mapTo(okno.get(), QPoint());
        return okno->screen()
            ->grabWindow(okno->winId(), roh.x(), roh.y(), plocha->width(), plocha->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    // A character is highlighted where its place shows the highlight's background
    // and nowhere the box's own.
    std::vector<int> Zvyraznene() {
        const QImage snimek = NaObrazovce();
        EXPECT_EQ(snimek, okno->ZadaniEdit->viewport()->grab().toImage().convertToFormat(
                              QImage::Format_RGB32));
        const QColor box = okno->ZadaniEdit->palette().color(QPalette::Base);
        const BarvyZvyrazneni barvy = BarvyDalsihoZnaku(box);
        QTextDocument* text = okno->ZadaniEdit->document();
        std::vector<int> zvyraznene;
        for (int pozice = 0; pozice + 1 < text->characterCount(); ++pozice) {
            QTextCursor c(text);
            c.setPosition(pozice);
            const QRect od = okno->ZadaniEdit->cursorRect(c);
            c.setPosition(pozice + 1);
            const QRect po = okno->ZadaniEdit->cursorRect(c);
            // The last character of a line shows as a little room after it.
            const int sirka = po.top() == od.top() ? po.left() - od.left() : 4;
            int zvyraznenych = 0, bezne = 0, nejsvetlejsi = 0;
            for (int y = od.top(); y <= od.bottom(); ++y)
                for (int x = od.left(); x < od.left() + sirka; ++x)
                    if (snimek.valid(x, y)) {
                        const QColor barva = snimek.pixelColor(x, y);
                        zvyraznenych += barva == barvy.Pozadi;
                        bezne += barva == box;
                        nejsvetlejsi = std::max(nejsvetlejsi, barva.lightness());
                    }
            if (zvyraznenych > 0 && bezne == 0) {
                zvyraznene.push_back(pozice);
                if (sirka > 4 && text->characterAt(pozice) != QLatin1Char(' ')) {
                    EXPECT_GT(nejsvetlejsi, 200) << pozice; // light text on it
                }
            }
        }
        return zvyraznene;
    }
};

// The character to type next stands on the highlight's background, moved by
// every keystroke and every refresh; once the whole assignment is typed, none.
TEST_F(ZvyrazneniTest, TheNextCharacterIsShownInTheAssignment) {
    Zapis("lekce1.les", SouborLekce("", "abc\r\ndef", -10, 100));
    Otevri("lekce1.les");
    EXPECT_EQ(Zvyraznene(), std::vector<int>{0}); // before anything is typed
    okno->StartClick();
    struct Krok {
        const char* napsat;
        int dalsi;
    } kroky[] = {
        {"a", 1},  {"x", 2}, // a wrong key moves it on all the same
        {"c", 3},            // to the line break
        {"\n", 4}, {"d", 5},
    };
    for (const Krok& k : kroky) {
        Napis(okno->NapsanoEdit, k.napsat);
        EXPECT_EQ(Zvyraznene(), std::vector<int>{k.dalsi}) << k.napsat;
    }
    okno->ZobrazLekci(); // a refresh starts from the beginning
    EXPECT_EQ(Zvyraznene(), std::vector<int>{0});
    bool hodnoceno = false;
    PriDialozich({[&](QWidget* w) {
        hodnoceno = true;
        EXPECT_EQ(Zvyraznene(), std::vector<int>{}); // typed to the end: nothing marked
        OcekavanyDialog<THodnoceniForm>(w)->Button2->click();
    }});
    Napis(okno->NapsanoEdit, "abc\ndef");
    EXPECT_TRUE(hodnoceno);
    EXPECT_EQ(Zvyraznene(), std::vector<int>{0});
}

// Through lines that wrap, a line break and the scrolling of the box, and in a
// box made wider meanwhile, the highlight is always on the next character alone.
TEST_F(ZvyrazneniTest, TheHighlightFollowsThroughWrappedLinesAndScrolling) {
    std::string zadani;
    for (int i = 0; i < 6; ++i)
        zadani += "fg jh gf hj ha sad hlad klas lak dal jas hala skla ";
    zadani += "\r\nkonec";
    Zapis("lekce1.les", SouborLekce("", zadani, -10, 100));
    Otevri("lekce1.les");
    okno->StartClick();
    const QString text = okno->ZadaniEdit->toPlainText();
    PriDialozich({[](QWidget* w) { OcekavanyDialog<THodnoceniForm>(w)->Button2->click(); }});
    for (int n = 0; n < text.size(); ++n) {
        SCOPED_TRACE(n);
        if (n == text.size() / 2)
            ZmenPlochu(QSize(700, 600));
        ASSERT_EQ(Zvyraznene(), std::vector<int>{n});
        Napis(okno->NapsanoEdit, text.mid(n, 1));
    }
    EXPECT_EQ(Zvyraznene(), std::vector<int>{0}); // and from the start again
}

// The status line: who types which lesson, for how long, and how fast by the
// evaluation's measure (line ends count as two characters), every second.
TEST_F(RozvrzeniTest, TheStatusLineShowsTheLearnerTheLessonTheTimeAndTheSpeed) {
    Zapis("lekce7.les", SouborLekce("", "ab\r\ncdefgh", 70, 100));
    Otevri("lekce7.les");
    EXPECT_EQ(okno->StavovyRadek->text(),
              Stav("Uživatel: Jana · Lekce: 7 · Čas: 0:00 · Rychlost: 0 znaků za minutu"));
    okno->StartClick();
    Napis(okno->NapsanoEdit, "ab\nc"); // 5 characters as the evaluation counts them
    EXPECT_EQ(okno->StavovyRadek->text(),
              Stav("Uživatel: Jana · Lekce: 7 · Čas: 0:00 · Rychlost: 0 znaků za minutu"));
    okno->Timer1Timer();
    EXPECT_EQ(okno->StavovyRadek->text(),
              Stav("Uživatel: Jana · Lekce: 7 · Čas: 0:01 · Rychlost: 300 znaků za minutu"));
    for (int i = 0; i < 61; ++i)
        okno->Timer1Timer();
    EXPECT_EQ(okno->StavovyRadek->text(),
              Stav("Uživatel: Jana · Lekce: 7 · Čas: 1:02 · Rychlost: 5 znaků za minutu"));
    PriDialozich({[&](QWidget* w) {
        auto* d = OcekavanyDialog<THodnoceniForm>(w);
        EXPECT_EQ(d->LabelRychlost->text(), Text("4.84 znaků za minutu"));
        d->Button2->click();
    }});
    okno->StartClick(); // "Konec"
    EXPECT_EQ(okno->StavovyRadek->text(),
              Stav("Uživatel: Jana · Lekce: 7 · Čas: 0:00 · Rychlost: 0 znaků za minutu"));
}
