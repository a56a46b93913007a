// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu commands as the learner uses them: another user,
// another lesson, the statistics, the help, the About box and "Konec".
#include "app/Klavko_unit1.h"
#include "app/Napoveda.h"
#include "app/Ovladace.h"
#include "app/aboutbox_unit6.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/Profil.h"
#include "fixtures/Psani.h"
#include "game/Hra_unit7.h"
#include "lesson/Hodnoceni_unit4.h"
#include "platform/qt/Plocha.h"
#include "platform/qt/Text.h"
#include "profile/Jmeno_unit3.h"
#include "profile/Profil_unit2.h"
#include "profile/Statistiky_unit5.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>

#include <unistd.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace {

using Akce = std::function<void(QWidget*)>;

// Returns an action for the profile list. When the widget is a TUzivatelForm, it looks for exactly
// one entry whose text equals jmeno, selects it and clicks Vybrat. Any other widget is left alone.
// Only the pointer is captured, so jmeno must outlive the action, as the string literals passed
// here do.
Akce Vyber(const char* jmeno) {
    return [jmeno](QWidget* w) {
        if (auto* d = OcekavanyDialog<TUzivatelForm>(w)) {
            const auto nalez = d->SeznamUzivatelu->findItems(Text(jmeno), Qt::MatchExactly);
            // A failed ASSERT inside this void lambda returns from the lambda, so nothing is
            // selected or clicked and the message names the entry that was wanted.
            ASSERT_EQ(nalez.size(), 1) << jmeno;
            d->SeznamUzivatelu->setCurrentItem(nalez.front());
            d->Vybrat->click();
        }
    };
}

// The text that the Konec and no-user tests count to check that a failed profile save is reported
// once, or not at all.
const char* const kChybaZapisu = "Chyba při zápisu souboru";

// The desktop as the tests see it: every URL it was asked to open. A desktop
// that refuses is one whose handler cannot be called.
class Plocha : public QObject {
    Q_OBJECT
public:
    // With odmita the handler is registered under a slot name Plocha does not declare. With it
    // false, every file URL the program opens lands in Otevri.
    explicit Plocha(bool odmita) {
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this,
                                        odmita ? "neexistujici" : "Otevri");
    }
    // Unregistering in the destructor keeps the handler from outliving the Plocha, so each test
    // scope starts from the platform's own handling.
    ~Plocha() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    // URLs in the order they were handed over. Tests compare the whole list or check that it is
    // empty.
    QList<QUrl> otevreno;

public slots:
    void Otevri(const QUrl& url) { otevreno << url; }
};

// Each test gets a small course: a layout file and Jana's profile one folder up, three lessons
// beside it, and every file dialog answered by OdpovedzDialogu instead of being shown.
class MenuTest : public OknaKurz {
protected:
    void SetUp() override {
        OknaKurz::SetUp();
        // Paths are relative to the folder current after OknaKurz::SetUp. "../" resolves to koren,
        // as the later reads of koren / Jana.usr show.
        Zapis("../layout.key", "97 10 20 30 40\r\n");
        Zapis("lekce0.les", SouborLekce("Nula", "nula", -10, 100));
        Zapis("lekce1.les", SouborLekce("Jedna", "abcd", 60, 50));
        Zapis("lekce2.les", SouborLekce("Dva", "dva", -10, 100));
        // Jana's profile names lekce1.les, so the window starts on the lesson "Jedna" with the
        // text "abcd".
        Zapis("../Jana.usr", SouborProfilu("lekce1.les"));
        // The handler in force before is kept so TearDown can put it back.
        predchoziDialog = NastavObsluhuDialoguSouboru([this](QFileDialog& dialog, QString& soubor) {
            return OdpovedzDialogu(dialog, soubor);
        });
    }

    void TearDown() override {
        // The window is destroyed first, while this test's dialog handler and course files still
        // exist.
        okno.reset();
        NastavObsluhuDialoguSouboru(predchoziDialog);
        OknaKurz::TearDown();
    }

    // The program started in the course root, Jana chosen.
    void Otevri() {
        // The answer is queued before the window is built, because constructing TKlavkoForm asks
        // for the user.
        PriDialozich({Vyber("Jana.usr")});
        // Construction starts in the course root. Afterwards the current folder is koren / "les",
        // as the failed-lesson test expects.
        std::filesystem::current_path(koren);
        okno = std::make_unique<TKlavkoForm>();
        okno->show();
        // Messages from start-up, such as the first instruction, are dropped so each test counts
        // only its own.
        zpravy.clear();
    }

    // Counts recorded messages whose text matches exactly, or 0 when there are none.
    int Zprav(const std::string& text) const {
        int n = 0;
        for (const auto& z : zpravy)
            n += z.text == text;
        return n;
    }
    // Counts instruction messages. Tests use this as the sign that the window refreshed its
    // lesson.
    int Instrukci() const {
        int n = 0;
        for (const auto& z : zpravy)
            n += z.titulek == "Instrukce";
        return n;
    }

    // Runs the program's event loop until it is told to end; false if it never is.
    bool BeziDoKonce() {
        // vcas stays true unless the 5-second guard fires. So the result is true only when the
        // program itself ended the loop with code 0 in time.
        bool vcas = true;
        QTimer pojistka;
        pojistka.setSingleShot(true);
        // Captures by reference are sound because pojistka is destroyed when this function
        // returns, before vcas is.
        QObject::connect(&pojistka, &QTimer::timeout, [&] {
            vcas = false;
            QCoreApplication::exit(1);
        });
        pojistka.start(5000);
        // Triggers posted with QTimer::singleShot(0, …) before this call fire only once this loop
        // runs. That is why Konec is posted rather than triggered directly.
        const int vysledek = QApplication::exec();
        return vcas && vysledek == 0;
    }

    // What the lesson dialog answers; an empty answer cancels it.
    QString odpoved;
    // The folder, filters and native flag of the last file dialog, and dialogu, the number of
    // dialogs shown, are all set by OdpovedzDialogu.
    QString adresarDialogu;
    QStringList filtryDialogu;
    bool nativni = true;
    int dialogu = 0;
    std::unique_ptr<TKlavkoForm> okno;

private:
    // Records how the program set up the dialog, then answers without showing it. soubor receives
    // odpoved, and the return value is true only for a non-empty answer. Example: with odpoved
    // empty, dialogu goes up by one and false comes back.
    bool OdpovedzDialogu(QFileDialog& dialog, QString& soubor) {
        ++dialogu;
        adresarDialogu = dialog.directory().absolutePath();
        filtryDialogu = dialog.nameFilters();
        // false means the program asked for Qt's own dialog rather than the platform's.
        nativni = !dialog.testOption(QFileDialog::DontUseNativeDialog);
        soubor = odpoved;
        return !odpoved.isEmpty();
    }
    ObsluhaDialoguSouboru predchoziDialog;
};

// Petr's profile holds 4 errors on 'x'. Jana mistypes one character in a running exercise before
// the switch, which gives the one carried-over error checked at the end.
TEST_F(MenuTest, AnotherUserIsLoadedWithHisLessonAndTheWindowRefreshed) {
    Zapis("../Petr.usr", SouborProfilu("lekce2.les", {{'x', 4}}));
    Otevri();
    okno->Start->click();
    Napis(okno->NapsanoEdit, "x");
    ASSERT_EQ(okno->Uzivatel->PocetChyb, 1);

    PriDialozich({Vyber("Petr.usr")});
    // Uivatelskprofil1 opens the profile list, answered by the action queued just before.
    okno->Uivatelskprofil1->trigger();
    const CUzivatel& u = *okno->Uzivatel;
    EXPECT_STREQ(u.Jmeno, "Petr.usr");
    EXPECT_EQ(u.ChybyZnaku['x'], 4);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce2.les"));
    EXPECT_EQ(Instrukci(), 1);
    EXPECT_EQ(zpravy.back().text, "Dva");
    // The run ended without an evaluation; its error count carries over.
    EXPECT_FALSE(u.Lekce->Probiha);
    EXPECT_EQ(okno->Start->text(), QStringLiteral("Start"));
    EXPECT_EQ(u.PocetChyb, 1);
    // Precti is compared with freshly built profile text, so any write to Jana's file would show.
    EXPECT_EQ(Precti("../Jana.usr"), SouborProfilu("lekce1.les")); // nothing saved on the way
}

TEST_F(MenuTest, ClosingTheProfileListKeepsTheActiveUser) {
    Otevri();
    // The close box instead of Vybrat: the list is dismissed with no choice.
    PriDialozich({[](QWidget* w) { w->close(); }});
    okno->Uivatelskprofil1->trigger();
    EXPECT_STREQ(okno->Uzivatel->Jmeno, "Jana.usr");
    EXPECT_EQ(Instrukci(), 1);
    EXPECT_FALSE(UkonceniPozadano());
}

// "Nový uživatel", "Storno", then the close box: no user, so the program ends,
// without the close handler's save under an empty name.
TEST_F(MenuTest, NoUserLeftEndsTheProgramWithoutSaving) {
    Otevri();
    PriDialozich({[](QWidget* w) {
                      if (auto* d = OcekavanyDialog<TUzivatelForm>(w))
                          d->NovyUzivatel->click();
                  },
                  [](QWidget* w) {
                      if (auto* d = OcekavanyDialog<TJmenoForm>(w))
                          d->StornoJmeno->click();
                  },
                  [](QWidget* w) { w->close(); }});
    okno->Uivatelskprofil1->trigger();
    // The request to end is checked first. BeziDoKonce then shows that the loop really ends with
    // code 0.
    ASSERT_TRUE(UkonceniPozadano());
    EXPECT_EQ(Instrukci(), 0);
    EXPECT_TRUE(BeziDoKonce());
    EXPECT_EQ(Zprav(kChybaZapisu), 0);
    // Jana's file is byte for byte what SetUp wrote.
    EXPECT_EQ(Precti("../Jana.usr"), SouborProfilu("lekce1.les"));
}

TEST_F(MenuTest, KonecSavesOnceAndEndsWithoutTheCloseHandler) {
    Otevri();
    // Zvuky is set to 0 so the saved profile differs from SetUp's. The search string expects that
    // 0 just before the lines -15 and lekce1.les.
    okno->Uzivatel->Zvuky = 0;
    // Konec ends the event loop, so it is posted to run inside BeziDoKonce.
    QTimer::singleShot(0, okno->Konec1, &QAction::trigger);
    EXPECT_TRUE(BeziDoKonce());
    EXPECT_EQ(Precti("../Jana.usr").find("0\r\n-15\r\nlekce1.les\r\n") != std::string::npos, true);

    // A save that fails is reported once: the close handler does not save again.
    std::strcpy(okno->Uzivatel->Jmeno, "chybi/Jana.usr");
    QTimer::singleShot(0, okno->Konec1, &QAction::trigger);
    EXPECT_TRUE(BeziDoKonce());
    EXPECT_EQ(Zprav(kChybaZapisu), 1);
    // The window stays shown: Konec ended the loop without closing it, so no close handler ran.
    EXPECT_TRUE(okno->isVisible());
}

// LekceOpenDialog1 is null until the first use, then reused. Its folder is read at each showing.
TEST_F(MenuTest, TheLessonDialogIsMadeOnFirstUseAndOpensInTheCurrentFolder) {
    Otevri();
    EXPECT_EQ(okno->LekceOpenDialog1, nullptr);
    // odpoved is still empty, so the handler reports the dialog as cancelled.
    okno->Lekci1->trigger(); // cancelled: nothing happens
    EXPECT_EQ(dialogu, 1);
    EXPECT_EQ(Instrukci(), 0);
    EXPECT_EQ(adresarDialogu, QDir::currentPath());
    EXPECT_EQ(filtryDialogu, QStringList(Text("Soubory s lekcí (*.les)")));
    // The program set DontUseNativeDialog on the lesson dialog.
    EXPECT_FALSE(nativni);
    QFileDialog* prvni = okno->LekceOpenDialog1;
    ASSERT_NE(prvni, nullptr);

    // The first showing was in koren / "les". Moving to koren shows that the reused dialog follows
    // the current folder.
    std::filesystem::current_path(koren);
    okno->Lekci1->trigger();
    EXPECT_EQ(adresarDialogu, QDir::currentPath()); // the folder of the moment it is shown
    EXPECT_EQ(okno->LekceOpenDialog1, prvni);
}

// A lesson from another course: that folder becomes current, so "Další lekci"
// looks for the next lesson there. The digits of the folders (a class folder
// trida2, a home zak01) do not count: the lesson's number is the file's.
TEST_F(MenuTest, ALessonFromAnotherFolderAndTheNextOneFromThere) {
    // The process ID keeps parallel runs apart. trida2 and kurz01 give the path the digits the
    // lesson number must ignore.
    const std::string jiny = (std::filesystem::temp_directory_path() /
                              ("klavko-trida2-" + std::to_string(::getpid())) / "kurz01")
                                 .string();
    std::filesystem::create_directories(jiny + "/les");
    Zapis(jiny + "/les/lekce5.les", SouborLekce("Pet", "pet", -10, 100));
    Zapis(jiny + "/les/lekce6.les", SouborLekce("Sest", "sest", -10, 100));

    Otevri();
    okno->Start->click();
    // A mistyped x leaves PocetChyb at 1, so the zeros after loading show a reset.
    Napis(okno->NapsanoEdit, "x");
    // An absolute path, handed over as the chosen file by the dialog handler.
    odpoved = QString::fromStdString(jiny + "/les/lekce5.les");
    okno->Lekci1->trigger();
    const CUzivatel& u = *okno->Uzivatel;
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(jiny + "/les"));
    EXPECT_STREQ(u.Lekce->Soubor, (jiny + "/les/lekce5.les").c_str());
    // Cislo 5 comes from lekce5 in the file name, not from the 2 or 01 in the folders.
    EXPECT_EQ(u.Lekce->Cislo, 5);
    EXPECT_EQ(u.PocetChyb, 0);
    EXPECT_EQ(u.AktualniChybovost, 0.0f);
    EXPECT_FALSE(u.Lekce->Probiha);
    // The title carries the path exactly as chosen.
    EXPECT_EQ(okno->windowTitle(), Text("Klavko - ") + odpoved);
    EXPECT_EQ(zpravy.back().text, "Pet");

    okno->Start->click();
    // The evaluation shown at the end of the lesson is answered with Button1.
    PriDialozich({[](QWidget* w) {
        if (auto* d = OcekavanyDialog<THodnoceniForm>(w))
            d->Button1->click();
    }});
    // Finishing "pet" moves on to lekce6.les, found in the new current folder and held by its bare
    // name.
    Napis(okno->NapsanoEdit, "pet");
    EXPECT_STREQ(u.Lekce->Soubor, "lekce6.les");
    EXPECT_STREQ(u.Lekce->Zadani.get(), "sest");
    // Leave the folder before deleting it. remove_all takes the per-process parent too.
    std::filesystem::current_path(koren);
    std::filesystem::remove_all(std::filesystem::path(jiny).parent_path());
}

TEST_F(MenuTest, ALessonThatCannotBeLoadedKeepsTheCounters) {
    // The file opens a section with no end, which the loader rejects as badly formed.
    Zapis("vadna.les", "[INSTRUKCE]bez konce");
    Otevri();
    okno->Start->click();
    Napis(okno->NapsanoEdit, "x");
    odpoved = QDir::current().absoluteFilePath(QStringLiteral("vadna.les"));
    okno->Lekci1->trigger();
    EXPECT_EQ(Zprav("Soubor s lekcí nemá správný formát."), 1);
    // The error typed before the failed load is still counted, and the old lesson stays loaded.
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 1);
    EXPECT_STREQ(okno->Uzivatel->Lekce->Soubor, "lekce1.les");
    EXPECT_EQ(Instrukci(), 1); // refreshed all the same

    // A path the lesson's Windows-1250 name cannot hold: the open error, nothing else.
    zpravy.clear();
    odpoved = QDir::current().absoluteFilePath(QString::fromUtf8("\xe5\xad\x97.les"));
    okno->Lekci1->trigger();
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Chyba pri otvirani souboru s lekci");
    EXPECT_EQ(zpravy[0].titulek, "Chyba");
    // The failed open leaves the current folder where Otevri put it.
    EXPECT_EQ(std::filesystem::current_path(), koren / "les");
    EXPECT_EQ(okno->Uzivatel->PocetChyb, 1);
}

// A lesson from a folder named in Greek, chosen in the dialog itself: the folder
// is entered by its system name and the lesson is held by its file's name, which
// the profile stores. The next start on that folder opens the lesson again.
TEST_F(MenuTest, ALessonFromAFolderNamedInGreekThroughTheDialog) {
    // A second course under a Greek-named folder, with its own Jana.usr pointing at lekce0.les and
    // with lessons 0 and 5.
    const std::filesystem::path recky = koren / reinterpret_cast<const char*>(u8"Μαθήματα");
    std::filesystem::create_directories(recky / "les");
    Zapis((recky / "les/lekce5.les").string(), SouborLekce("Pet", "pet", -10, 100));
    Zapis((recky / "Jana.usr").string(), SouborProfilu("lekce0.les"));
    Zapis((recky / "les/lekce0.les").string(), SouborLekce("Nula", "nula", -10, 100));
    Otevri();
    // An empty handler lets the program show a real QFileDialog, which the queued action then
    // fills in.
    NastavObsluhuDialoguSouboru({}); // the real dialog, answered as a learner would
    PriDialozich({[&](QWidget* w) {
        if (auto* d = OcekavanyDialog<QFileDialog>(w)) {
            // decodeName turns the path's bytes into the QString the dialog needs to enter that
            // folder.
            d->setDirectory(QFile::decodeName(QByteArray::fromStdString((recky / "les").string())));
            // fileNameEdit is the object name of QFileDialog's own file-name line edit. The test
            // stops if it is missing.
            auto* jmeno = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(jmeno, nullptr);
            QTest::keyClicks(jmeno, QStringLiteral("lekce5.les"));
            // Typing the bare name and pressing Return accepts the dialog as a learner would.
            QTest::keyClick(jmeno, Qt::Key_Return);
        }
    }});
    okno->Lekci1->trigger();
    EXPECT_EQ(std::filesystem::current_path(), recky / "les");
    // Here the lesson is held by its bare name, unlike the absolute path kept when the handler
    // answered.
    EXPECT_STREQ(okno->Uzivatel->Lekce->Soubor, "lekce5.les");
    EXPECT_STREQ(okno->Uzivatel->Lekce->Zadani.get(), "pet");
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce5.les"));
    ASSERT_FALSE(zpravy.empty());
    EXPECT_EQ(zpravy.back().text, "Pet");

    okno->close(); // saves the profile "../Jana.usr", beside the folder now current
    okno.reset();
    // The Greek folder's profile now names lekce5.les.
    EXPECT_EQ(Precti((recky / "Jana.usr").string()), SouborProfilu("lekce5.les"));
    EXPECT_EQ(Precti((koren / "Jana.usr").string()),
              SouborProfilu("lekce1.les")); // the course's own stays

    PriDialozich({Vyber("Jana.usr")});
    std::filesystem::current_path(recky); // klavko --kurz on that folder
    okno = std::make_unique<TKlavkoForm>();
    // The new window loads the lesson named in the Greek folder's profile, by the same bare name.
    EXPECT_STREQ(okno->Uzivatel->Lekce->Zadani.get(), "pet");
    EXPECT_STREQ(okno->Uzivatel->Lekce->Soubor, "lekce5.les");
}

// One row of the statistics window: the label's text and vertical position, and its bar's value
// and maximum.
struct RadekStatistik {
    QString text;
    int top, hodnota, maximum;
};

// Reads the statistics window through the menu and records what it shows, row by row.
class StatistikyTest : public MenuTest {
protected:
    // Opens the statistics from the menu and reads what the window shows.
    void Zobraz() {
        radky.clear();
        PriDialozich({[this](QWidget* w) {
            auto* d = OcekavanyDialog<TStatistikyForm>(w);
            if (!d)
                return;
            // True only while shown: the dialog has no parent, and the user's StatistikyDlg points
            // at it.
            bezVlastnika = d->parentWidget() == nullptr && okno->Uzivatel->StatistikyDlg == d;
            titulek = d->Label2->text();
            // isVisibleTo(d) asks whether Label1 would show with the dialog, even before the
            // dialog is on screen.
            prazdno = d->Label1->isVisibleTo(d);
            // Rows are read until the first null label, at most 256, one per character code.
            for (int i = 0; i < 256 && d->Popisky[i]; ++i)
                radky.push_back({d->Popisky[i]->text(), d->Popisky[i]->y(),
                                 d->Ukazatele[i]->value(), d->Ukazatele[i]->maximum()});
            // A maximum of 0 means the scroll area needs no scrolling.
            posuv = d->Posuvnik->verticalScrollBar()->maximum();
            velikost = d->size();
            d->close();
        }});
        okno->Statistiky2->trigger();
        // After closing, the user's pointer to the dialog is cleared.
        EXPECT_EQ(okno->Uzivatel->StatistikyDlg, nullptr);
    }

    std::vector<RadekStatistik> radky;
    QString titulek;
    bool prazdno = false, bezVlastnika = false;
    int posuv = -1;
    QSize velikost;
};

TEST_F(StatistikyTest, OneRowPerMistypedCharacterInCodeOrder) {
    // Codes 'a'=97, ' '=32, '\n'=10 and 0x9A=154 sort to newline, space, a, 0x9A. So the rows sit
    // at tops 40, 60, 80 and 100, 20 apart, and each bar's maximum is the largest count, 5.
    Zapis("../Jana.usr", SouborProfilu("lekce1.les", {{'a', 3}, {' ', 1}, {'\n', 5}, {0x9A, 2}}));
    Otevri();
    Zobraz();
    EXPECT_TRUE(bezVlastnika);
    EXPECT_EQ(titulek, QStringLiteral("Jana"));
    EXPECT_FALSE(prazdno);
    ASSERT_EQ(radky.size(), 4u);
    const RadekStatistik ocekavane[] = {
        {Text("konec řádky : 5 chyb"), 40, 5, 5},
        {QStringLiteral("mezera : 1 chyb"), 60, 1, 5},
        {QStringLiteral("a : 3 chyb"), 80, 3, 5},
        {Text("š : 2 chyb"), 100, 2, 5},
    };
    for (size_t i = 0; i < radky.size(); ++i) {
        EXPECT_EQ(radky[i].text, ocekavane[i].text) << i;
        EXPECT_EQ(radky[i].top, ocekavane[i].top) << i;
        EXPECT_EQ(radky[i].hodnota, ocekavane[i].hodnota) << i;
        EXPECT_EQ(radky[i].maximum, ocekavane[i].maximum) << i;
    }
    // The window's fixed size with four rows.
    EXPECT_EQ(velikost, QSize(544, 375));
    EXPECT_EQ(posuv, 0); // four rows fit
}

TEST_F(StatistikyTest, NoErrorsYet) {
    Otevri();
    Zobraz();
    EXPECT_TRUE(radky.empty());
    EXPECT_TRUE(prazdno);
    EXPECT_EQ(titulek, QStringLiteral("Jana"));
}

TEST_F(StatistikyTest, ErrorsOfTheRunningExerciseAndMoreRowsThanFit) {
    std::map<int, int> chyby;
    for (int kod = 'A'; kod <= 'Z'; ++kod)
        chyby[kod] = kod - 'A' + 1;
    Zapis("../Jana.usr", SouborProfilu("lekce1.les", chyby));
    Otevri();
    okno->Start->click();
    // Typing x where the lesson expects a counts the error against 'a', code 97. It sorts after
    // 'Z' (90) as the 27th row, at 40 + 20 × 26 = 560.
    Napis(okno->NapsanoEdit, "x");
    Zobraz();
    ASSERT_EQ(radky.size(), 27u);
    EXPECT_EQ(radky.back().text, QStringLiteral("a : 1 chyb")); // just mistyped
    EXPECT_EQ(radky.back().top, 40 + 20 * 26);
    // 27 rows at 20 pixels each overflow the scroll area.
    EXPECT_GT(posuv, 0);
}

// Only a hand-edited profile has negative counts: a row with an empty bar, and
// the bars' scale from the positive counts alone.
TEST_F(StatistikyTest, ANegativeCountHasAnEmptyBar) {
    Zapis("../Jana.usr", SouborProfilu("lekce1.les", {{'a', -7}, {'b', 4}}));
    Otevri();
    Zobraz();
    ASSERT_EQ(radky.size(), 2u);
    EXPECT_EQ(radky[0].text, QStringLiteral("a : -7 chyb"));
    EXPECT_EQ(radky[0].hodnota, 0);
    EXPECT_EQ(radky[1].hodnota, 4);
    // The maximum is 4, the largest positive count. The -7 does not widen the scale.
    EXPECT_EQ(radky[1].maximum, 4);
}

// Opens the About box twice and checks that the same instance comes back both times, the global
// AboutBox.
TEST_F(MenuTest, TheAboutBoxIsOneInstanceAndNamesTheCourseFolder) {
    Otevri();
    std::vector<QWidget*> videno;
    QString verze, slozka;
    for (int i = 0; i < 2; ++i) {
        PriDialozich({[&](QWidget* w) {
            auto* d = OcekavanyDialog<TAboutBox>(w);
            if (!d)
                return;
            videno.push_back(d);
            EXPECT_EQ(d->windowTitle(), QStringLiteral("O Programu"));
            EXPECT_EQ(d->size(), QSize(298, 213));
            EXPECT_EQ(d->OKButton->geometry(), QRect(111, 180, 75, 25));
            EXPECT_TRUE(d->OKButton->isDefault());
            EXPECT_EQ(d->ProductName->text(), QStringLiteral("Klavko"));
            verze = d->Version->text();
            // Zero-width spaces (U+200B) are removed so the folder text can be matched as a plain
            // path.
            slozka = d->Label1->text().remove(QChar(0x200B));
            d->OKButton->click();
        }});
        okno->OProgramu1->trigger();
    }
    ASSERT_EQ(videno.size(), 2u);
    EXPECT_EQ(videno[0], videno[1]);
    EXPECT_EQ(videno[0], AboutBox);
    EXPECT_EQ(verze, Text("Verze ") + QStringLiteral(KLAVKO_VERZE));
    // Label1 ends with the course root, the folder the program started in.
    EXPECT_TRUE(slozka.endsWith(QString::fromStdString(koren.string()))) << slozka.toStdString();
}

class NapovedaTest : public MenuTest {
protected:
    // Adds a help folder in the course root. Its index links to a second page.
    void SetUp() override {
        MenuTest::SetUp();
        std::filesystem::create_directory(koren / "napoveda");
        Zapis("../napoveda/index.html", "<html><body><h1>Obsah</h1>"
                                        "<a href=\"prsty.html\">Prsty</a></body></html>");
        Zapis("../napoveda/prsty.html", "<html><body>Prsty</body></html>");
    }
    // A file URL under the course root, matching what the program opens.
    QUrl Soubor(const char* jmeno) {
        return QUrl::fromLocalFile(QString::fromStdString((koren / jmeno).string()));
    }
};

TEST_F(NapovedaTest, TheCoursesOwnCompiledHelpComesFirst) {
    // A stub compiled help in the course root. With an accepting desktop it is the only thing
    // handed over.
    Zapis("../hlp.chm", "ITSF");
    Otevri();
    Plocha plocha(false);
    okno->Jakpst1->trigger();
    EXPECT_EQ(plocha.otevreno, QList<QUrl>{Soubor("hlp.chm")});
}

// The HTML pages never go to the desktop, which may have no browser: they open
// in the program's own window, which follows their links. So does a compiled
// help that the desktop cannot open.
TEST_F(NapovedaTest, TheHtmlPagesOpenInTheProgramsOwnWindow) {
    struct Pripad {
        const char* popis;
        bool chm, plochaOdmita;
    } pripady[] = {
        {"a desktop that would open them", false, false},
        {"a desktop without any handler", false, true},
        {"a compiled help the desktop cannot open", true, true},
    };
    // Case order matters: the first two cases run before hlp.chm is written, and the third leaves
    // it in place.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        if (p.chm)
            Zapis("../hlp.chm", "ITSF");
        Otevri();
        Plocha plocha(p.plochaOdmita);
        okno->Jakpst1->trigger();
        EXPECT_TRUE(plocha.otevreno.isEmpty());
        ASSERT_NE(NapovedaForm, nullptr);
        EXPECT_TRUE(NapovedaForm->isVisible());
        EXPECT_EQ(NapovedaForm->Prohlizec->source(), Soubor("napoveda/index.html"));
        // The help window and main window are removed so the next case opens new ones.
        delete NapovedaForm;
        okno.reset();
    }
    // No case raised any message.
    EXPECT_TRUE(zpravy.empty());
}

TEST_F(NapovedaTest, TheProgramsOwnWindowFollowsTheLinks) {
    Otevri();
    {
        // The refusing desktop lives only for the trigger. The links are followed with no file
        // handler registered.
        Plocha plocha(true);
        okno->Jakpst1->trigger();
    }
    ASSERT_NE(NapovedaForm, nullptr);
    EXPECT_TRUE(NapovedaForm->isVisible());
    EXPECT_EQ(NapovedaForm->Prohlizec->source(), Soubor("napoveda/index.html"));
    EXPECT_TRUE(NapovedaForm->Prohlizec->toPlainText().contains(QStringLiteral("Obsah")));
    // Tab moves focus to the single link, and Return follows it inside the same browser.
    QTest::keyClick(NapovedaForm->Prohlizec, Qt::Key_Tab); // to the link
    QTest::keyClick(NapovedaForm->Prohlizec, Qt::Key_Return);
    EXPECT_EQ(NapovedaForm->Prohlizec->source(), Soubor("napoveda/prsty.html"));
    EXPECT_TRUE(zpravy.empty());
}

// The keys of the menu: F1 is the help, Ctrl+Q "Konec", and every menu has
// Alt letters, none twice in one menu.
TEST_F(NapovedaTest, KeysOfTheMenu) {
    Otevri();
    // Declared as std::function so the lambda can call itself for submenus, each with a fresh set
    // of letters. Every non-separator item needs a character after its first '&'. Letters compare
    // in lower case, so "&A" and "&a" clash.
    std::function<void(const QList<QAction*>&, const QString&)> zkontroluj =
        [&](const QList<QAction*>& polozky, const QString& nabidka) {
            QSet<QChar> pismena;
            for (QAction* a : polozky) {
                if (a->isSeparator())
                    continue;
                const QString text = a->text();
                const qsizetype amp = text.indexOf(QLatin1Char('&'));
                ASSERT_TRUE(amp >= 0 && amp + 1 < text.size())
                    << nabidka.toStdString() << ": " << text.toStdString();
                const QChar pismeno = text[amp + 1].toLower();
                EXPECT_FALSE(pismena.contains(pismeno))
                    << nabidka.toStdString() << ": " << text.toStdString();
                pismena.insert(pismeno);
                if (a->menu())
                    zkontroluj(a->menu()->actions(), text);
            }
        };
    zkontroluj(okno->MainMenu1->actions(), QStringLiteral("menu bar"));

    // Key events reach shortcuts only in the active window, so activation is awaited before each
    // key.
    QApplication::setActiveWindow(okno.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    Plocha plocha(false);
    // With no compiled help in this course, F1 opens the internal help window.
    QTest::keyClick(okno.get(), Qt::Key_F1);
    ASSERT_NE(NapovedaForm, nullptr);
    EXPECT_TRUE(NapovedaForm->isVisible());
    NapovedaForm->close();

    // Alt with a letter: "Hra" is a command on the menu bar itself.
    QApplication::setActiveWindow(okno.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    bool hra = false;
    // Whatever window Alt+H opens is recorded as a THraForm or not, then closed.
    PriDialozich({[&hra](QWidget* w) {
        hra = qobject_cast<THraForm*>(w) != nullptr;
        w->close();
    }});
    QTest::keyClick(okno.get(), Qt::Key_H, Qt::AltModifier);
    EXPECT_TRUE(hra);

    okno->Uzivatel->Zvuky = 0;
    QApplication::setActiveWindow(okno.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    // Ctrl+Q ends the loop, so it is posted to run inside BeziDoKonce. The same saved lines as in
    // the Konec test are expected.
    QTimer::singleShot(0, okno.get(),
                       [this] { QTest::keyClick(okno.get(), Qt::Key_Q, Qt::ControlModifier); });
    EXPECT_TRUE(BeziDoKonce());
    EXPECT_NE(Precti("../Jana.usr").find("0\r\n-15\r\nlekce1.les\r\n"), std::string::npos);
}

// Without a help folder or compiled help, nothing goes to the desktop. A single warning titled
// "Chyba" is raised.
TEST_F(MenuTest, NoHelpAtAllIsSaidAloud) {
    Otevri();
    Plocha plocha(false);
    okno->Jakpst1->trigger();
    EXPECT_TRUE(plocha.otevreno.isEmpty());
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].titulek, "Chyba");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Varovani);
}

} // namespace

#include "test_Menu.moc"
