// How the windows look: message boxes, title-bar buttons, where dialogs open,
// group-box captions and button captions.
#include "app/Klavko_unit1.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "lesson/Hodnoceni_unit4.h"
#include "platform/Zprava.h"
#include "platform/qt/Aplikace.h"
#include "platform/qt/Text.h"
#include "profile/Jmeno_unit3.h"
#include "profile/Profil_unit2.h"

#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>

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
        std::string profil;
        for (int i = 0; i < 256; ++i)
            profil += "0\r\n";
        Zapis("../Jana.usr", profil + "1\r\n-15\r\nlekce0.les\r\n");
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
        bool zavreni;
    } pripady[] = {
        {okno.get(), true}, // fixed size: minimize and close
        {&vyber, true},     // a dialog border with its close box
        {&jmeno, false},    // left only through OK or "Storno"
        {&hodnoceni, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.okno->metaObject()->className());
        EXPECT_FALSE(NabiziMaximalizaci(p.okno));
        EXPECT_EQ(NabiziZavreni(p.okno), p.zavreni);
    }
    EXPECT_TRUE(okno->windowFlags() & Qt::WindowMinimizeButtonHint);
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
