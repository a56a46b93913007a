// SPDX-License-Identifier: GPL-3.0-or-later
// The letter game and its table of the best, driven through the real windows.
// Ticks are called directly; the letters to type are read from the levels.
#include "app/Klavko_unit1.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/Profil.h"
#include "game/Hiscore_unit8.h"
#include "game/Hra_unit7.h"
#include "platform/qt/Text.h"
#include "profile/Profil_unit2.h"

#include <QAction>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The table file as the program writes it.
std::string Tabulka(const std::vector<std::pair<int, std::string>>& mista) {
    // Writes each given place as its score, a blank and its name with CR LF, so {{500, "Šárka"},
    // {2, "Petr"}} gives two lines and then eight "0 Anonym" lines.
    std::string s;
    for (const auto& [skore, jmeno] : mista)
        s += std::to_string(skore) + " " + jmeno + "\r\n";
    // Pads the table to ten lines. With ten or more places given, nothing is added and none are
    // cut.
    for (size_t i = mista.size(); i < 10; ++i)
        s += "0 Anonym\r\n";
    return s;
}

// What the table window showed: each line as "place. name" and the score in
// a column of its own, joined here by four blanks as the file's format has them.
struct VidenaTabulka {
    QString titulek;
    std::vector<QString> radky;
    std::vector<QRect> mista, body; // the names' and the scores' places
    // The defaults are the opposite of what a finished game shows, so a table window that never
    // opened fails the checks on play and on Start.
    bool hraje = true, start = false;
    // Whether the table window carries the close-button hint.
    bool zaviraciPole = false;
    QPoint stred, stredHry; // of the table's and the game's windows
};

// Shown after each level that is typed to its end, the last one included.
const char* const kDalsi = "Další úroveň.";
// Shown after the "next level" message once the last level is done.
const char* const kVyhra = "Gratuluji, úspěšně jste dohrál hru do konce !";

// Each test gets a course with one lesson, Jana's profile on it and three plain pictures, then a
// main window built from the course root.
class HraTest : public OknaKurz {
public:
    void SetUp() override {
        OknaKurz::SetUp();
        Zapis("lekce0.les", SouborLekce("Vítejte", "asdf", -10, 100));
        Zapis("../Jana.usr", SouborProfilu("lekce0.les"));
        // Plain colours for the three pictures, told apart by the test.
        Obrazek("../nevi.jpg", Qt::blue);
        Obrazek("../dobre.jpg", Qt::green);
        Obrazek("../spatne.jpg", Qt::red);
        VyberPrvniProfil();
        // The files above use paths relative to the les folder. The main window is made only after
        // moving to koren.
        std::filesystem::current_path(koren);
        okno = std::make_unique<TKlavkoForm>();
        // Messages from starting the main window do not count in any test.
        zpravy.clear();
    }

    void TearDown() override {
        // The game window goes first, then the main window, and only then does the base class tear
        // the course down.
        hra.reset();
        okno.reset();
        OknaKurz::TearDown();
    }

    // The game window as the menu would show it, with its clock stopped: the
    // test ticks it by hand.
    void OtevriHru() {
        // With no parent, as the menu makes it. The clock runs every 100 ms; stopping it leaves
        // Tikni as the only thing that moves time on.
        hra = std::make_unique<THraForm>(nullptr);
        ASSERT_TRUE(hra->Timer1->isActive());
        ASSERT_EQ(hra->Timer1->interval(), 100);
        hra->Timer1->stop();
        hra->show();
    }

    void Obrazek(const char* jmeno, Qt::GlobalColor barva) {
        // The picture's size matters only for the centre pixel Obrazek() samples.
        QImage obrazek(121, 169, QImage::Format_RGB32);
        obrazek.fill(barva);
        ASSERT_TRUE(obrazek.save(QString::fromStdString((koren / "les" / jmeno).string()), "JPG"));
    }

    // Which picture the frame shows: "nevi", "dobre", "spatne", or "" when empty.
    std::string Obrazek() const {
        const QPixmap p = hra->Image1->pixmap();
        if (p.isNull())
            return "";
        // The colour thresholds leave room for what JPEG compression does to a plain fill.
        const QColor c = p.toImage().pixelColor(60, 84);
        if (c.blue() > 200 && c.red() < 60)
            return "nevi";
        if (c.green() > 200 && c.red() < 60)
            return "dobre";
        if (c.red() > 200 && c.green() < 60)
            return "spatne";
        // The frame shows a picture that is none of the three colours.
        return "?";
    }

    CUroven& Uroven() { return hra->Urovne[hra->AktualniUroven]; }
    // The letter the player must type now: the current level's letter at its position.
    char Znak() { return Uroven().Znaky[Uroven().Pozice]; }
    static char JinyPad(char c) {
        // Flips the case of a letter. The game counts the other case as a wrong key, so the tests
        // use this to make a mistake.
        return std::isupper(static_cast<unsigned char>(c)) ? std::tolower(c) : std::toupper(c);
    }

    // A key pressed and released in the input box.
    void Stiskni(char c) { QTest::keyClick(hra->Edit1, c); }
    // Calls the timer's slot directly, so each call is one 100 ms tick. Three ticks take the first
    // level from 5000 to 4700.
    void Tikni(int kolikrat) {
        for (int i = 0; i < kolikrat; ++i)
            hra->Timer1Timer();
    }
    // Types right letters until the level changes or play stops. Each right letter moves the
    // position on, so the loop ends.
    void DohrajUroven() {
        const int uroven = hra->AktualniUroven;
        while (hra->Hraje && hra->AktualniUroven == uroven)
            Stiskni(Znak());
    }

    // The displays show the game's members.
    void ZkontrolujDispleje() {
        EXPECT_EQ(hra->Label4->text(), QString::number(hra->AktualniUroven));
        EXPECT_EQ(hra->Label6->text(), QString::number(hra->Skore));
        EXPECT_EQ(hra->Label9->text(), QString::number(hra->Zivoty));
        // After a won game AktualniUroven equals PocetUrovni, and there is no level to show, so
        // only the first four displays are checked.
        if (hra->AktualniUroven < PocetUrovni) {
            EXPECT_EQ(hra->Label1->text(), QString(QLatin1Char(Znak())));
            EXPECT_EQ(hra->ProgressBar1->maximum(), static_cast<int>(Uroven().CasZnaku));
            EXPECT_EQ(hra->ProgressBar1->value(),
                      std::max(0, static_cast<int>(Uroven().ZbytekCasu)));
            // The bar counts from 0, so the first level's maximum of 10 means 11 letters.
            EXPECT_EQ(hra->ProgressBar2->maximum(), Uroven().Pocet - 1);
            EXPECT_EQ(hra->ProgressBar2->value(), Uroven().Pozice);
        }
        EXPECT_TRUE(hra->Edit1->text().isEmpty());
    }

    // Arms the answer to the table window: read it, try a tick, close it.
    std::shared_ptr<VidenaTabulka> PriTabulce() {
        auto videno = std::make_shared<VidenaTabulka>();
        // Runs inside the table window's own event loop, while the game window is still alive; the
        // fixture must outlive it.
        PriDialozich({[this, videno](QWidget* d) {
            auto* t = qobject_cast<THiScoreForm*>(d);
            ASSERT_NE(t, nullptr);
            videno->titulek = t->windowTitle();
            for (size_t k = 0; k < t->Radky.size(); ++k) {
                QLabel* jmeno = t->Radky[k];
                QLabel* body = t->Body[k];
                // Four blanks join the name and score labels, as the file's format has them.
                videno->radky.push_back(jmeno->text() + QStringLiteral("    ") + body->text());
                videno->mista.push_back(jmeno->geometry());
                videno->body.push_back(body->geometry());
                EXPECT_TRUE(body->alignment() & Qt::AlignRight);
                // The whole name and the whole score are seen, side by side.
                EXPECT_GE(jmeno->width(), jmeno->sizeHint().width());
                EXPECT_GE(body->width(), body->sizeHint().width());
                EXPECT_LT(jmeno->geometry().right(), body->x());
            }
            videno->zaviraciPole = t->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            videno->stred = t->geometry().center();
            videno->stredHry = hra->geometry().center();
            videno->hraje = hra->Hraje;
            videno->start = hra->Button1->isEnabled();
            const int zivoty = hra->Zivoty;
            // The ticks land while play is over and the table is open. Any lost life would show
            // the clock was still judging letters.
            Tikni(20); // the clock goes on inside the window, and does nothing
            EXPECT_EQ(hra->Zivoty, zivoty);
            t->close();
        }});
        // Shared with the armed handler, which fills it only when the table window really opens.
        return videno;
    }

    std::unique_ptr<TKlavkoForm> okno;
    std::unique_ptr<THraForm> hra;
};

} // namespace

TEST_F(HraTest, BeforeStartNothingIsPlayedAndStartShowsAFreshGame) {
    OtevriHru();
    // Before Start the displays show placeholders: "?" for the letter and 1 for the level.
    EXPECT_EQ(hra->Label1->text(), QStringLiteral("?"));
    EXPECT_EQ(hra->Label4->text(), QStringLiteral("1"));
    EXPECT_EQ(hra->Label9->text(), QStringLiteral("10"));
    EXPECT_EQ(Obrazek(), "nevi");
    Stiskni('a');
    Tikni(100);
    EXPECT_EQ(hra->Label9->text(), QStringLiteral("10"));
    EXPECT_TRUE(hra->Edit1->text().isEmpty());
    EXPECT_EQ(Obrazek(), "nevi");

    // Start resets everything to level 0, 10 lives and a full 5000 of time. The progress maximum
    // is 10 for the 11 letters of the first level.
    hra->Button1->click();
    EXPECT_TRUE(hra->Hraje);
    EXPECT_EQ(hra->Label4->text(), QStringLiteral("0"));
    EXPECT_EQ(hra->Label6->text(), QStringLiteral("0"));
    EXPECT_EQ(hra->Label9->text(), QStringLiteral("10"));
    EXPECT_EQ(hra->ProgressBar1->maximum(), 5000);
    EXPECT_EQ(hra->ProgressBar1->value(), 5000);
    EXPECT_EQ(hra->ProgressBar2->maximum(), 10);
    EXPECT_EQ(hra->ProgressBar2->value(), 0);
    EXPECT_FALSE(hra->Button1->isEnabled());
    EXPECT_EQ(hra->focusWidget(), hra->Edit1);
    EXPECT_EQ(Obrazek(), "nevi");
    ZkontrolujDispleje();
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(HraTest, EachLetterAndTickOfTheFirstLevel) {
    struct Ocekavani {
        int uroven, pozice, skore, zivoty;
        float cas;
        const char* obrazek;
        std::vector<std::string> zpravy;
    };
    struct Pripad {
        const char* co;
        std::function<void(HraTest&)> hraj;
        Ocekavani po;
    };
    // clang-format off
    const Pripad pripady[] = {
        {"a right letter", [](HraTest& t) { t.Stiskni(t.Znak()); },
         {0, 1, 1, 10, 5000, "dobre", {}}},
        {"the other case is wrong and the letter stays",
         [](HraTest& t) { t.Stiskni(JinyPad(t.Znak())); },
         {0, 0, 0, 9, 5000, "spatne", {}}},
        {"a Czech letter is wrong",
         [](HraTest& t) {
             // keyClick takes only a Latin-1 character, so the key event carries "ž" as its text
             // with no key code.
             QTest::sendKeyEvent(QTest::Click, t.hra->Edit1, Qt::Key_unknown,
                                 QStringLiteral("\u017E"), Qt::NoModifier);
         },
         {0, 0, 0, 9, 5000, "spatne", {}}},
        {"a wrong letter does not restart the time",
         [](HraTest& t) { t.Tikni(3); t.Stiskni(JinyPad(t.Znak())); },
         {0, 0, 0, 9, 4700, "spatne", {}}},
        {"a right letter restarts the time",
         [](HraTest& t) { t.Tikni(3); t.Stiskni(t.Znak()); },
         {0, 1, 1, 10, 5000, "dobre", {}}},
        {"50 ticks use up the time", [](HraTest& t) { t.Tikni(50); },
         {0, 0, 0, 10, 0, "nevi", {}}},
        {"the 51st tick costs a life, the time starts again, the letter stays",
         [](HraTest& t) { t.Tikni(51); },
         {0, 0, 0, 9, 5000, "spatne", {}}},
        {"two letters before a key release are judged once each",
         [](HraTest& t) {
             // Two presses before one release: each press is judged on its own, giving position 2
             // and score 2.
             QTest::keyPress(t.hra->Edit1, t.Znak());
             QTest::keyPress(t.hra->Edit1, t.hra->Urovne[0].Znaky[1]);
             QTest::keyRelease(t.hra->Edit1, t.hra->Urovne[0].Znaky[1]);
         },
         {0, 2, 2, 10, 5000, "dobre", {}}},
        {"a right and a wrong letter before a key release",
         [](HraTest& t) {
             // The right letter counts, the wrong one costs a life, and the position stays at 1.
             QTest::keyPress(t.hra->Edit1, t.Znak());
             QTest::keyPress(t.hra->Edit1, JinyPad(t.hra->Urovne[0].Znaky[1]));
             QTest::keyRelease(t.hra->Edit1, JinyPad(t.hra->Urovne[0].Znaky[1]));
         },
         {0, 1, 1, 9, 5000, "spatne", {}}},
        {"a key with no character does nothing",
         [](HraTest& t) { QTest::keyClick(t.hra->Edit1, Qt::Key_Shift); },
         {0, 0, 0, 10, 5000, "nevi", {}}},
        {"the eleventh right letter ends the level, worth 10 points",
         [](HraTest& t) { t.DohrajUroven(); },
         {1, 0, 10, 10, 2000, "nevi", {kDalsi}}},
    };
    // clang-format on
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        OtevriHru(); // a game in play cannot be started again
        // The main window's messages from earlier cases would otherwise mix into this case's list.
        zpravy.clear();
        hra->Button1->click();
        p.hraj(*this);
        EXPECT_TRUE(hra->Hraje);
        EXPECT_EQ(hra->AktualniUroven, p.po.uroven);
        EXPECT_EQ(Uroven().Pozice, p.po.pozice);
        EXPECT_EQ(hra->Skore, p.po.skore);
        EXPECT_EQ(hra->Zivoty, p.po.zivoty);
        // Float comparison with a tolerance, since the remaining time is kept as a float.
        EXPECT_FLOAT_EQ(Uroven().ZbytekCasu, p.po.cas);
        EXPECT_EQ(Obrazek(), p.po.obrazek);
        std::vector<std::string> texty;
        for (const auto& z : zpravy) {
            texty.push_back(z.text);
            EXPECT_EQ(z.titulek, ":-)");
            EXPECT_EQ(z.ikona, Ikona::Informace);
        }
        EXPECT_EQ(texty, p.po.zpravy);
        ZkontrolujDispleje();
    }
}

TEST_F(HraTest, NothingIsPlayedWhileTheLevelMessageIsOpen) {
    OtevriHru();
    struct Videno {
        bool hraje;
        float cas;
    };
    std::vector<Videno> videno;
    // Replaces the message handler. While the level message is up, ten ticks are tried and what
    // they changed is recorded. The handler is a replacement, so it pushes to zpravy itself.
    const ObsluhaZprav zaznam = NastavObsluhuZprav([&](const char* text, const char*, Ikona) {
        const float cas = Uroven().ZbytekCasu;
        Tikni(10);
        videno.push_back({hra->Hraje, Uroven().ZbytekCasu - cas});
        zpravy.push_back({text, "", Ikona::Informace});
    });
    hra->Button1->click();
    Tikni(5);
    DohrajUroven();
    // Puts back the handler NastavObsluhuZprav returned, so later messages are recorded as usual.
    NastavObsluhuZprav(zaznam);
    ASSERT_EQ(videno.size(), 1u);
    EXPECT_FALSE(videno[0].hraje);
    // Ten ticks during the message took no time at all, so the clock is idle while the message is
    // open.
    EXPECT_EQ(videno[0].cas, 0.0f);
    // Play goes on at the next level with its own time.
    EXPECT_TRUE(hra->Hraje);
    EXPECT_EQ(hra->AktualniUroven, 1);
    Tikni(1);
    // One tick from level 1's 2000 gives 1900. Level 0's position and time have been reset for the
    // next game.
    EXPECT_FLOAT_EQ(Uroven().ZbytekCasu, 1900.0f);
    EXPECT_EQ(hra->Urovne[0].Pozice, 0);
    EXPECT_EQ(hra->Urovne[0].ZbytekCasu, hra->Urovne[0].CasZnaku);
}

TEST_F(HraTest, GameOverEntersTheTableAndStartBeginsAfresh) {
    Zapis("../hiscore.hra", Tabulka({{500, "Šárka"}, {2, "Petr"}}));
    OtevriHru();
    hra->Button1->click();
    for (int i = 0; i < 3; ++i)
        Stiskni(Znak());
    // Three right letters give score 3. Nine wrong ones leave 1 life of 10.
    for (int i = 0; i < 9; ++i)
        Stiskni(JinyPad(Znak()));
    Tikni(20);
    EXPECT_EQ(hra->Zivoty, 1);
    const std::string pismena(hra->Urovne[0].Znaky.get(), hra->Urovne[0].Pocet);
    // The last right letter restarted 5000, and 20 ticks took 2000. The wrong letters after it did
    // not restart the time.
    EXPECT_FLOAT_EQ(Uroven().ZbytekCasu, 3000.0f); // wrong letters left the time running

    const auto tabulka = PriTabulce();
    // Thirty ticks use the remaining 3000, and the 31st costs the last life, which ends the game.
    Tikni(31); // the last life runs out
    EXPECT_EQ(tabulka->titulek, QStringLiteral("HiScore"));
    const std::vector<QString> radky = {
        QStringLiteral("1. Šárka    500"), QStringLiteral("2. Jana    3"),
        QStringLiteral("3. Petr    2"),    QStringLiteral("4. Anonym    0"),
        QStringLiteral("5. Anonym    0"),  QStringLiteral("6. Anonym    0"),
        QStringLiteral("7. Anonym    0"),  QStringLiteral("8. Anonym    0"),
        QStringLiteral("9. Anonym    0"),  QStringLiteral("10. Anonym    0"),
    };
    // Jana's 3 goes between Šárka's 500 and Petr's 2. Every place below moves down one line.
    EXPECT_EQ(tabulka->radky, radky);
    // Two columns: the names from the left margin, the scores ending at one right edge.
    for (int k = 0; k < 10; ++k) {
        // Each row is 20 pixels below the one before, starting 10 pixels from the top-left corner.
        EXPECT_EQ(tabulka->mista[k].topLeft(), QPoint(10, 10 + 20 * k));
        EXPECT_EQ(tabulka->body[k].top(), 10 + 20 * k);
        EXPECT_EQ(tabulka->body[k].right(), tabulka->body[0].right());
        EXPECT_LE(tabulka->mista[k].height(), 20);
    }
    EXPECT_LE(tabulka->body[0].right(), 237 - 10);
    EXPECT_TRUE(tabulka->zaviraciPole);
    // The table window is centred on the game window, within two pixels.
    EXPECT_LE((tabulka->stred - tabulka->stredHry).manhattanLength(), 2);
    EXPECT_FALSE(tabulka->hraje);
    EXPECT_TRUE(tabulka->start);
    EXPECT_EQ(Precti("../hiscore.hra"), Tabulka({{500, "Šárka"}, {3, "Jana"}, {2, "Petr"}}));

    // Idle: the displays keep the end of the game.
    EXPECT_FALSE(hra->Hraje);
    EXPECT_TRUE(hra->Button1->isEnabled());
    EXPECT_EQ(hra->Label9->text(), QStringLiteral("0"));
    EXPECT_EQ(hra->Label6->text(), QStringLiteral("3"));
    EXPECT_EQ(Obrazek(), "spatne");
    EXPECT_EQ(hra->Urovne[0].Pozice, 0);
    EXPECT_EQ(hra->Urovne[0].ZbytekCasu, hra->Urovne[0].CasZnaku);
    EXPECT_TRUE(zpravy.empty());

    hra->Button1->click();
    EXPECT_TRUE(hra->Hraje);
    EXPECT_EQ(hra->AktualniUroven, 0);
    EXPECT_EQ(hra->Skore, 0);
    EXPECT_EQ(hra->Zivoty, 10);
    // The letters are saved before the end, so this shows a new game draws its own letters.
    EXPECT_NE(std::string(hra->Urovne[0].Znaky.get(), hra->Urovne[0].Pocet), pismena);
    EXPECT_EQ(Obrazek(), "nevi");
    ZkontrolujDispleje();
}

TEST_F(HraTest, AWonGameEntersItsScoreAndAllowsANewStart) {
    OtevriHru();
    hra->Button1->click();
    // The wrong letter costs the one life that is still missing at the end.
    Stiskni(JinyPad(Znak())); // one life lost on the way
    const auto tabulka = PriTabulce();
    for (int uroven = 0; uroven < PocetUrovni; ++uroven) {
        SCOPED_TRACE(uroven);
        ASSERT_TRUE(hra->Hraje);
        EXPECT_EQ(hra->AktualniUroven, uroven);
        ZkontrolujDispleje();
        Tikni(3); // every level leaves time to type
        EXPECT_EQ(hra->Zivoty, 9);
        DohrajUroven();
    }
    EXPECT_EQ(hra->Skore, 5060);
    std::vector<std::pair<std::string, std::string>> videno;
    for (const auto& z : zpravy) {
        videno.emplace_back(z.text, z.titulek);
        EXPECT_EQ(z.ikona, Ikona::Informace);
    }
    // One "next level" message for each of the 11 levels, then the win message with its own title.
    std::vector<std::pair<std::string, std::string>> ocekavane(11, {kDalsi, ":-)"});
    ocekavane.emplace_back(kVyhra, ":-O");
    EXPECT_EQ(videno, ocekavane);
    EXPECT_EQ(tabulka->radky.at(0), QStringLiteral("1. Jana    5060"));
    // No table file existed before, so the new one holds Jana alone and nine "Anonym" places.
    EXPECT_EQ(Precti("../hiscore.hra"), Tabulka({{5060, "Jana"}}));
    EXPECT_FALSE(hra->Hraje);
    EXPECT_TRUE(hra->Button1->isEnabled());
    Stiskni('a'); // after the game letters do nothing
    Tikni(10);
    EXPECT_EQ(hra->Zivoty, 9);

    hra->Button1->click();
    EXPECT_EQ(hra->AktualniUroven, 0);
    EXPECT_EQ(hra->Zivoty, 10);
    ZkontrolujDispleje();
}

TEST_F(HraTest, MissingOrDamagedPicturesLeaveTheFrameEmptyAndAreReportedOnce) {
    std::filesystem::remove("../spatne.jpg");
    // Bytes that start like a JPEG header but are no picture.
    Zapis("../nevi.jpg", "\xFF\xD8\xFF\xE0 no picture here");
    // Static because a handler converted to a plain function pointer cannot capture.
    static std::vector<QString> varovani;
    varovani.clear();
    const QtMessageHandler predchozi =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            varovani.push_back(text);
        });
    OtevriHru();
    hra->Button1->click();
    // The "nevi" picture failed to load, so the frame starts empty.
    EXPECT_EQ(Obrazek(), "");
    Stiskni(Znak());
    EXPECT_EQ(Obrazek(), "dobre");
    std::filesystem::remove("../dobre.jpg"); // read once: no longer needed
    for (int i = 0; i < 3; ++i) {
        // A wrong letter wants "spatne", which was deleted, so the frame is left empty.
        Stiskni(JinyPad(Znak()));
        EXPECT_EQ(Obrazek(), "");
        Stiskni(Znak());
        // "dobre" still shows after its file is gone, so it is not read from disk again.
        EXPECT_EQ(Obrazek(), "dobre");
    }
    // The 51st tick costs a life and also wants the missing "spatne".
    Tikni(51);
    EXPECT_EQ(Obrazek(), "");
    qInstallMessageHandler(predchozi);

    // Three wrong letters and one tick out of time give 10 - 4 = 6 lives. One right letter plus
    // three more give score 4.
    EXPECT_EQ(hra->Zivoty, 6);
    EXPECT_EQ(hra->Skore, 4);
    EXPECT_TRUE(hra->Hraje);
    // Once per picture, whatever the image decoder itself says.
    for (const char* jmeno : {"../nevi.jpg", "../spatne.jpg", "../dobre.jpg"}) {
        SCOPED_TRACE(jmeno);
        const auto kolik = std::count_if(varovani.begin(), varovani.end(), [&](const QString& v) {
            return v.contains(QLatin1String(jmeno));
        });
        // "nevi" and "spatne" are each warned about once, though each is wanted several times.
        // "dobre" loaded and is never warned about.
        EXPECT_EQ(kolik, std::string(jmeno) == "../dobre.jpg" ? 0 : 1);
    }
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(HraTest, ATableThatCannotBeWrittenIsReportedAndShownAndPlayComesBackToIdle) {
    // A folder in place of the table file makes writing it fail.
    std::filesystem::create_directory("../hiscore.hra");
    OtevriHru();
    hra->Button1->click();
    Stiskni(Znak());
    // Starts at 99 so a table window that never opened fails the count check.
    size_t zpravPredTabulkou = 99;
    PriDialozich({[&](QWidget* d) {
        zpravPredTabulkou = zpravy.size();
        auto* t = qobject_cast<THiScoreForm*>(d);
        ASSERT_NE(t, nullptr);
        // The table is shown with the new score even though it could not be saved.
        EXPECT_EQ(t->Radky[0]->text(), QStringLiteral("1. Jana"));
        EXPECT_EQ(t->Body[0]->text(), QStringLiteral("1"));
        t->close();
    }});
    for (int i = 0; i < 10; ++i)
        Stiskni(JinyPad(Znak()));
    // When the table window opened, the error message had already been shown.
    EXPECT_EQ(zpravPredTabulkou, 1u);
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Tabulku výsledků nelze uložit: hiscore.hra je složka.");
    EXPECT_EQ(zpravy[0].titulek, "Chyba");
    EXPECT_FALSE(hra->Hraje);
    EXPECT_TRUE(hra->Button1->isEnabled());
    EXPECT_TRUE(std::filesystem::is_directory("../hiscore.hra"));
}

TEST_F(HraTest, TheMenuOpensAFreshModalGameAndClosingItRecordsNothing) {
    // Becomes null when the game window is destroyed, which the test uses to see that closing
    // deletes it.
    QPointer<THraForm> otevrena;
    PriDialozich({[&](QWidget* d) {
        otevrena = qobject_cast<THraForm*>(d);
        ASSERT_FALSE(otevrena.isNull());
        EXPECT_EQ(otevrena->parent(), nullptr);
        EXPECT_TRUE(otevrena->isModal());
        EXPECT_EQ(otevrena->windowTitle(), QStringLiteral("Hra"));
        EXPECT_EQ(okno->Uzivatel->HraDlg, otevrena.data());
        otevrena->Button1->click();
        CUroven& prvni = otevrena->Urovne[0];
        QTest::keyClick(otevrena->Edit1, prvni.Znaky[0]);
        // Escape does not end the game.
        QTest::keyClick(otevrena->Edit1, Qt::Key_Escape); // not a way out
        EXPECT_TRUE(otevrena->isVisible());
        for (int i = 0; i < 9; ++i)
            QTest::keyClick(otevrena->Edit1, JinyPad(prvni.Znaky[1]));
        // One right letter and nine wrong ones leave 1 life. The game is still in play when it is
        // closed.
        EXPECT_EQ(otevrena->Zivoty, 1);
        otevrena->close();
    }});
    okno->Hra1->trigger();
    EXPECT_TRUE(otevrena.isNull()); // destroyed once closed
    EXPECT_EQ(okno->Uzivatel->HraDlg, nullptr);
    // Closing mid-game never reaches the table, so no file is written.
    EXPECT_FALSE(std::filesystem::exists("../hiscore.hra"));
    EXPECT_TRUE(zpravy.empty());
}

// The rules box shows its whole text, with no scroll bar to hide a line, and
// its frame ends above the letter and the displays.
TEST_F(HraTest, TheRulesAreShownWhole) {
    OtevriHru();
    QPlainTextEdit* pravidla = hra->Memo1;
    // A scroll maximum of 0 means the whole text fits the viewport.
    EXPECT_EQ(pravidla->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(pravidla->verticalScrollBar()->isVisible());
    EXPECT_FALSE(pravidla->horizontalScrollBar()->isVisible());
    QTextCursor posledni(pravidla->document());
    posledni.movePosition(QTextCursor::End);
    // The end of the last line lies within the visible area.
    EXPECT_LE(pravidla->cursorRect(posledni).bottom(), pravidla->viewport()->height());
    EXPECT_TRUE(pravidla->toPlainText().endsWith(Text("Ve hře je celkem 11 úrovní.")));
    EXPECT_LE(pravidla->geometry().bottom(), hra->GroupBox1->geometry().bottom());
    for (QWidget* pod : {static_cast<QWidget*>(hra->Bevel1), static_cast<QWidget*>(hra->GroupBox2)})
        EXPECT_LT(hra->GroupBox1->geometry().bottom(), pod->y());
}

// Enter or Space on the focused "Start" starts a game; Enter in the input box
// never does, also once the game is over; Escape does not end a game.
TEST_F(HraTest, EnterOnStartStartsAndNothingElse) {
    OtevriHru();
    // A fresh game window has the focus on Start.
    EXPECT_EQ(hra->focusWidget(), hra->Button1);
    QTest::keyClick(hra->Button1, Qt::Key_Return);
    ASSERT_TRUE(hra->Hraje);
    QTest::keyClick(hra->Edit1, Qt::Key_Escape);
    QTest::keyClick(hra.get(), Qt::Key_Escape);
    EXPECT_TRUE(hra->isVisible());
    EXPECT_TRUE(hra->Hraje);
    QTest::keyClick(hra->Edit1, Qt::Key_Return);
    // Return in the input box is not judged as a letter, so no life is lost.
    EXPECT_EQ(hra->Zivoty, 10); // Enter is no letter

    // Armed so the table window that the game's end opens is closed; what it shows is not checked
    // here.
    PriTabulce();
    for (int i = 0; i < 10; ++i)
        Stiskni(JinyPad(Znak()));
    ASSERT_FALSE(hra->Hraje);
    ASSERT_TRUE(hra->Button1->isEnabled());
    for (Qt::Key klavesa : {Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(hra->Edit1, klavesa);
    EXPECT_FALSE(hra->Hraje);
    // Enter on the focused Start begins a fresh game with all 10 lives.
    QTest::keyClick(hra->Button1, Qt::Key_Enter);
    EXPECT_TRUE(hra->Hraje);
    EXPECT_EQ(hra->Zivoty, 10);
}
