// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview window, and the timed test run in the main window and
// graded in the evaluation.
#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "fixtures/Csv.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/Psani.h"
#include "fixtures/Trida.h"
#include "lesson/Hodnoceni_unit4.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"
#include "platform/qt/Plocha.h"
#include "platform/qt/Text.h"
#include "pokrok/Pokrok_unit9.h"
#include "trida/Csv.h"
#include "trida/Trida_unit11.h"

#include <QCollator>
#include <QFileDialog>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTableView>

namespace {

const std::int64_t kTed = 1797087600; // 2026-12-12T15:00:00Z

// Builds on the OknaKurz course folder (koren) and writes seven pupils' files one level above the
// current folder. Five are readable profiles, four of them with a history and Čeněk with none.
// Poškozený and Cizí cannot be read as profiles, so the overview has seven rows and two of them
// carry a warning.
class TridaOknoTest : public OknaKurz {
protected:
    // Five pupils with histories, one who never practised, and two files that
    // are no readable profiles.
    void SetUp() override {
        OknaKurz::SetUp();
        std::filesystem::copy_file(std::filesystem::path(KLAVKO_DATA) / "layout.key",
                                   koren / "layout.key");
        using V = VerdiktCviceni;
        // Each pupil is given a name, the number of the lesson the profile is at (written as
        // "lekceN.les"), and the exercise records appended to the pupil's .his file.
        const struct {
            const char* jmeno;
            int lekce;
            std::vector<CZaznamCviceni> historie;
        } zaci[] = {
            {"Adéla", 3, {CviceniZaka(kTed, 2, "lekce2.les", V::Splneno, 120)}},
            {"Bořek",
             9,
             {CviceniZaka(kTed, 30, "lekce8.les", V::Splneno, 200),
              CviceniZaka(kTed, 20, "lekce9.les", V::LimitChybovosti, 180)}},
            {"Čeněk", 1, {}},
            {"Dana",
             20,
             {CviceniZaka(kTed, 5, "lekce19.les", V::Splneno, 150),
              CviceniZaka(kTed, 1, "lekce41.les", V::Splneno, 245, DruhCviceni::Opis)}},
            {"Eva",
             5,
             {CviceniZaka(kTed, 3, "lekce4.les", V::Splneno, 90),
              CviceniZaka(kTed, 0.1, "lekce5.les", V::CasovyLimit, 95)}},
        };
        for (const auto& z : zaci) {
            // The profile's file name goes through Cp1250NaUtf8SNahradou, while the history's path
            // on the next lines uses the name as it stands.
            Zapis("../" + Cp1250NaUtf8SNahradou(z.jmeno) + ".usr", // the system's names are UTF-8
                  SouborProfilu("lekce" + std::to_string(z.lekce) + ".les"));
            for (CZaznamCviceni zaznam : z.historie) {
                // A test record (Opis) is stored graded 1, so Dana's row later shows "245 (1)":
                // her test's keystrokes, then its grade.
                if (zaznam.Druh == DruhCviceni::Opis)
                    zaznam.Znamka = 1;
                ASSERT_TRUE(PripojZaznam((std::string("../") + z.jmeno + ".his").c_str(), zaznam));
            }
        }
        // A profile that breaks off in a line that is no number, "12x". Its row must say the
        // profile was read only in part.
        Zapis("../" + Cp1250NaUtf8SNahradou("Poškozený.usr"), "0\r\n0\r\n12x\r\n");
        // Bytes that are no profile text at all give the row "Soubor není profilem Klavka." and,
        // like the damaged profile, no message box.
        Zapis("../" + Cp1250NaUtf8SNahradou("Cizí.usr"), "\x89PNG");
        Zapis("lekce0.les", "[INSTRUKCE]Nula[ZADANI]abc[CAS]-10[CHYBOVOST]100[KONEC]");
    }

    // The window gets the profile list, the fixed time kTed and a keyboard. It is shown before it
    // is returned, so sizes and visibility behave as on screen.
    std::unique_ptr<TTridaForm> Okno() {
        auto okno = std::make_unique<TTridaForm>(SeznamProfilu(), kTed, CKlavesnice());
        okno->show();
        return okno;
    }

    // Reads through Razeni, the sorting model, so the row numbers follow the table's current order
    // and not the order of the files.
    static QString Bunka(const TTridaForm& o, int radek, int sloupec) {
        return o.Razeni->index(radek, sloupec).data().toString();
    }
};

} // namespace

// Every column sorts both ways by what it shows; the medians stay in sight under the table.
TEST_F(TridaOknoTest, EveryColumnSortsAndTheMediansStayInSight) {
    const auto okno = Okno();
    const int radku = okno->Razeni->rowCount();
    ASSERT_EQ(radku, 7);
    ASSERT_EQ(okno->Median->model()->rowCount(), 1);
    const QCollator cesky{QLocale(QLocale::Czech)};
    // Seven rows: the two warnings are Poškozený and Cizí.
    EXPECT_EQ(okno->Souhrn->text(), Text("Žáků: 7, s upozorněním: 2"));
    for (int sloupec = 0; sloupec < PocetSloupcuTridy; ++sloupec) {
        for (Qt::SortOrder poradi : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // Column 3 descending traces as 31, because poradi is 0 ascending and 1 descending.
            SCOPED_TRACE(sloupec * 10 + poradi);
            okno->Tabulka->horizontalHeader()->setSortIndicator(sloupec, poradi);
            EXPECT_EQ(okno->Median->model()->index(0, SJmeno).data().toString(),
                      Text("Medián třídy"));
            for (int r = 0; r + 1 < radku; ++r) {
                // Rows are compared by their Qt::UserRole value, the sort key, rather than by the
                // shown text.
                const QVariant a = okno->Razeni->index(r, sloupec).data(Qt::UserRole);
                const QVariant b = okno->Razeni->index(r + 1, sloupec).data(Qt::UserRole);
                // Strings use Czech collation, and a descending order flips the comparison's sign.
                // Other values use QVariant::compare with the pair swapped, so each adjacent pair
                // may be equal but never out of order.
                const bool spravne =
                    a.userType() == QMetaType::QString
                        ? cesky.compare(a.toString(), b.toString()) * (poradi ? -1 : 1) <= 0
                        : QVariant::compare(poradi ? b : a, poradi ? a : b) !=
                              QPartialOrdering::Greater;
                EXPECT_TRUE(spravne) << "rows " << r << " and " << r + 1;
            }
        }
    }
    // By name: Czech order, the warning rows among them.
    okno->Tabulka->sortByColumn(SJmeno, Qt::AscendingOrder);
    QStringList jmena;
    for (int r = 0; r < radku; ++r)
        jmena << Bunka(*okno, r, SJmeno);
    // Czech collation puts Cizí before Čeněk, so C and Č are not sorted by their code points.
    EXPECT_EQ(jmena, Text("Adéla Bořek Cizí Čeněk Dana Eva Poškozený").split(QLatin1Char(' ')));
    // The footer's columns follow the table's.
    okno->Tabulka->setColumnWidth(SLekce, 123);
    // The median row lives in its own view, Median, below the table, and its column widths must
    // follow the table's.
    EXPECT_EQ(okno->Median->columnWidth(SLekce), 123);
    // 5 is the middle of the lessons 1, 3, 5, 9 and 20 of the five readable pupils.
    EXPECT_EQ(okno->Median->model()->index(0, SLekce).data().toString(), QStringLiteral("5"));
}

TEST_F(TridaOknoTest, ARowShowsThePupilsFiguresAndAWarningRowSaysWhy) {
    const auto okno = Okno();
    okno->Tabulka->sortByColumn(SJmeno, Qt::AscendingOrder);
    // Finds a pupil's row in the sorted model. A missing name fails the test and falls back to row
    // 0, so the checks after it still run.
    auto radek = [&](const char* jmeno) {
        for (int r = 0; r < okno->Razeni->rowCount(); ++r)
            if (Bunka(*okno, r, SJmeno) == Text(jmeno))
                return r;
        ADD_FAILURE() << jmeno;
        return 0;
    };
    const int dana = radek("Dana");
    EXPECT_EQ(Bunka(*okno, dana, SLekce), QStringLiteral("20"));
    EXPECT_EQ(Bunka(*okno, dana, SSplnene), QStringLiteral("2"));
    // The column shows 2 because Dana has two Splneno records.
    EXPECT_EQ(Bunka(*okno, dana, SMinuty), QStringLiteral("4"));
    // The trend runs from Dana's first record, 150 keystrokes, to her last, 245.
    const QString trend = QString::fromUtf8(u8"↗ 150 → 245 · 1,25 % → 1,25 %");
    EXPECT_EQ(Bunka(*okno, dana, STrend), trend);
    EXPECT_EQ(Bunka(*okno, dana, SOpis), QStringLiteral("245 (1)"));
    EXPECT_EQ(Bunka(*okno, dana, SStagnuje), QString());
    EXPECT_EQ(Bunka(*okno, radek("Bořek"), SStagnuje), Text("stagnuje"));
    EXPECT_EQ(Bunka(*okno, radek("Čeněk"), SStagnuje), Text("bez cvičení"));
    const int poskozeny = radek("Poškozený");
    EXPECT_EQ(Bunka(*okno, poskozeny, SUpozorneni),
              Text("Profil je poškozen, přečten jen zčásti."));
    // Only warning rows carry an icon in the name column.
    EXPECT_FALSE(okno->Razeni->index(poskozeny, SJmeno).data(Qt::DecorationRole).isNull());
    EXPECT_TRUE(okno->Razeni->index(dana, SJmeno).data(Qt::DecorationRole).isNull());
    EXPECT_EQ(Bunka(*okno, radek("Cizí"), SUpozorneni), Text("Soubor není profilem Klavka."));
    EXPECT_TRUE(zpravy.empty()); // no message box for a file
}

// A double click shows the pupil's progress, where nothing can be opened.
TEST_F(TridaOknoTest, ADoubleClickShowsThePupilsProgressReadOnly) {
    const auto okno = Okno();
    okno->Tabulka->sortByColumn(SJmeno, Qt::AscendingOrder);
    // PriDialozich takes the handler for the next dialog that opens, here the progress window.
    PriDialozich({[](QWidget* d) {
        auto* p = OcekavanyDialog<TPokrokForm>(d);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->windowTitle(), Text("Pokrok – Bořek"));
        ASSERT_NE(p->GrafRychlosti, nullptr);
        // A double click on a lesson chooses nothing, so the pupil's progress cannot be used to
        // open a lesson.
        p->SeznamLekciDoubleClick(0);
        EXPECT_TRUE(p->VybranaLekce.isEmpty());
        p->Zavrit->click();
    }});
    // After sorting by name, row 1 is Bořek, since Adéla is row 0.
    okno->TabulkaDoubleClick(okno->Razeni->index(1, SLekce));
}

// Opening, exporting and printing write only the files the teacher chose,
// outside the class folder: every file in it keeps its bytes and its time.
TEST_F(TridaOknoTest, NothingInTheFolderChangesAndTheExportsAreWhereChosen) {
    // A sibling folder outside the class folder, for the exports and the settings.
    const std::filesystem::path jinam = koren.string() + "-vystup";
    std::filesystem::create_directory(jinam);
    // The desktop's settings (the file dialog keeps its folder there) are the
    // teacher's own, far from the class folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString((jinam / "nastaveni").string()));
    const SnimekSlozky pred = Snimek(koren);
    {
        const auto okno = Okno();
        okno->Tabulka->sortByColumn(SJmeno, Qt::AscendingOrder);
        // First over a pupil's files of the class folder: refused, and named.
        QStringList soubory = {QString::fromStdString((koren / "Borek.usr").string()),
                               QString::fromStdString((jinam / "trida.csv").string()),
                               QString::fromStdString((koren / "Borek.his").string()),
                               QString::fromStdString((jinam / "Borek.pdf").string())};
        const auto predchozi = NastavObsluhuDialoguSouboru([&](QFileDialog& d, QString& soubor) {
            EXPECT_EQ(d.acceptMode(), QFileDialog::AcceptSave);
            soubor = soubory.takeFirst();
            return true;
        });
        zpravy.clear();
        okno->ExportCsvClick();
        okno->ExportCsvClick();
        // The PDF report is for the selected row, Bořek.
        okno->Tabulka->selectRow(1);
        okno->TiskPdfClick();
        okno->TiskPdfClick();
        NastavObsluhuDialoguSouboru(predchozi);
        // An empty list proves that the save dialog opened all four times.
        EXPECT_TRUE(soubory.isEmpty());
        ASSERT_EQ(zpravy.size(), 2u);
        EXPECT_EQ(zpravy[0].text,
                  "Přehled nelze uložit přes soubor žáka: " + (koren / "Borek.usr").string());
        EXPECT_EQ(zpravy[1].text,
                  "Zprávu nelze uložit přes soubor žáka: " + (koren / "Borek.his").string());
        EXPECT_EQ(zpravy[1].ikona, Ikona::Chyba);
        PriDialozich({[](QWidget* d) { d->close(); }});
        // The progress window is opened too, so it also falls under the unchanged-folder check
        // below.
        okno->TabulkaDoubleClick(okno->Razeni->index(0, 0)); // and the progress window
    }
    EXPECT_EQ(Snimek(koren), pred);

    const std::string csv = Precti((jinam / "trida.csv").string());
    const auto radky = RozeberCsv(csv);
    // Nine rows: the header, the seven pupils in table order and the median row.
    ASSERT_EQ(radky.size(), 9u); // the header, seven pupils, the medians
    // In the table's order, Czech: C, then Č.
    EXPECT_EQ(radky[1][0], "Ad\xC3\xA9la");
    EXPECT_EQ(radky[3][0], "Ciz\xC3\xAD");
    EXPECT_EQ(radky[4][0], "\xC4\x8C"
                           "en\xC4\x9Bk");
    EXPECT_EQ(radky[8][0], "Medi\xC3\xA1n t\xC5\x99\xC3\xAD"
                           "dy");
    const std::string pdf = Precti((jinam / "Borek.pdf").string());
    EXPECT_TRUE(pdf.starts_with("%PDF-")) << pdf.substr(0, 20);
    // A PDF this large shows that the chart was drawn into it.
    EXPECT_GT(pdf.size(), 5000u); // the chart is in it
    std::filesystem::remove_all(jinam);
}

namespace {

// The course's own 3-minute test, taken by Jana in the main window.
class OpisOknoTest : public OknaKurz {
protected:
    // Puts lessons 41 and 42 and the layout into the course and gives Jana a profile at lesson 41.
    // It then opens the main window in the course folder and drops any start-up messages.
    void SetUp() override {
        OknaKurz::SetUp();
        const std::filesystem::path data = KLAVKO_DATA;
        for (const char* lekce : {"lekce41.les", "lekce42.les"})
            std::filesystem::copy_file(data / "les" / lekce, koren / "les" / lekce);
        std::filesystem::copy_file(data / "layout.key", koren / "layout.key");
        Zapis("../Jana.usr", SouborProfilu("lekce41.les"));
        VyberPrvniProfil();
        std::filesystem::current_path(koren);
        okno = std::make_unique<TKlavkoForm>();
        okno->show();
        zpravy.clear();
    }
    void TearDown() override {
        // The window goes before the base fixture's cleanup runs.
        okno.reset();
        OknaKurz::TearDown();
    }
    std::unique_ptr<TKlavkoForm> okno;
};

} // namespace

// It runs exactly its three minutes, with only the count of errors shown, and is
// graded 1: about 270 net keystrokes per minute and 1 error in 760 characters,
// whether the one slip is a wrong, a left-out or an extra letter.
TEST_F(OpisOknoTest, TheShippedThreeMinuteTestRunsItsTimeAndIsGraded) {
    enum Chyba { Spatne, Vynechane, Navic };
    for (const Chyba chyba : {Spatne, Vynechane, Navic}) {
        SCOPED_TRACE(chyba);
        // For each later kind of slip, the history is removed and the profile rewritten, so the
        // learner is back at the start of lesson 41 with no records.
        if (chyba != Spatne) { // the learner starts the test again
            okno.reset();
            std::filesystem::remove("../Jana.his");
            Zapis("../Jana.usr", SouborProfilu("lekce41.les"));
            VyberPrvniProfil();
            okno = std::make_unique<TKlavkoForm>();
            okno->show();
        }
        CLekce& lekce = *okno->Uzivatel->Lekce;
        // Opis 3 marks the three-minute test.
        ASSERT_EQ(lekce.Opis, 3);
        okno->Start->click();
        std::string text;
        // The text skips CR, so typing it gives exactly what the box keeps. It is cut at 760
        // characters.
        for (const char* z = lekce.Zadani.get(); text.size() < 760; ++z)
            if (*z != '\r')
                text += *z;
        // The character used is always different from the one at 100, so each case makes exactly
        // one error. The typed lengths are 760, 759 and 761.
        const char jiny = text[100] == 'x' ? 'y' : 'x';
        if (chyba == Spatne)
            text[100] = jiny;
        else if (chyba == Vynechane)
            text.erase(100, 1);
        else
            text.insert(100, 1, jiny);
        Napis(okno->NapsanoEdit, Text(text));
        EXPECT_EQ(okno->ChybovostLabel->text(), Text("Chyby: 1"));

        // The handler runs when the evaluation opens at the 180th tick. Button1 then moves the
        // learner on.
        PriDialozich({[this](QWidget* d) {
            auto* h = OcekavanyDialog<THodnoceniForm>(d);
            ASSERT_NE(h, nullptr);
            // Under the evaluation the window shows the test's whole time.
            EXPECT_EQ(okno->ZbyvajiciCas->text(), QStringLiteral("0 sekund"));
            EXPECT_TRUE(okno->StavovyRadek->text().contains(Text("Čas: 3:00")))
                << okno->StavovyRadek->text().toStdString();
            // 1 error in 760 characters is 0.1316%, shown as 0.13%. The 759 and 761 cases round
            // the same.
            EXPECT_EQ(h->LabelChyby->text(), QStringLiteral("0.13%"));
            EXPECT_EQ(h->LabelPresnost->text(), Text("Přesnost: 99.87%"));
            EXPECT_EQ(h->LabelZnamka->text(), Text("Známka: 1 (výborně)"));
            EXPECT_TRUE(h->LabelZnamka->isVisible());
            EXPECT_GT(h->LabelZnamka->y(), h->LabelUhozy->y());
            EXPECT_TRUE(h->Button1->isEnabled());
            h->Button1->click(); // on to the 10-minute test
        }});
        // Each call counts one second, so 179 calls leave 1 second of the 180.
        for (int s = 0; s < 179; ++s)
            okno->Timer1Timer();
        EXPECT_TRUE(lekce.Probiha);
        EXPECT_EQ(okno->ZbyvajiciCas->text(), QStringLiteral("1 sekund"));
        okno->Timer1Timer(); // the 180th second ends it
        EXPECT_FALSE(lekce.Probiha);

        const CHistorie h = NactiHistorii("../Jana.his");
        ASSERT_EQ(h.Zaznamy.size(), 1u);
        const CZaznamCviceni& z = h.Zaznamy[0];
        EXPECT_EQ(z.Druh, DruhCviceni::Opis);
        EXPECT_EQ(z.Znamka, 1);
        EXPECT_EQ(z.Verdikt, VerdiktCviceni::Splneno);
        EXPECT_EQ(z.Sekundy, 180);
        EXPECT_EQ(z.Napsano, static_cast<std::int64_t>(text.size()));
        EXPECT_EQ(z.Chyby, 1);
        EXPECT_NEAR(z.Chybovost, 100.0 / static_cast<double>(text.size()), 0.01);
        // Net keystrokes are (Uhozy − 10) / 3, with a remainder of 2 rounding up. For example,
        // Uhozy 820 gives 270, and 822 gives 812 / 3 = 270 remainder 2, so 271.
        EXPECT_EQ(z.CisteUhozy, (z.Uhozy - 10) / 3 + ((z.Uhozy - 10) % 3 >= 2));
        EXPECT_GE(z.CisteUhozy, 240);
        // After the evaluation, the lesson is the 10-minute test: 600 seconds and an error count
        // of 0.
        EXPECT_EQ(lekce.Opis, 10);
        EXPECT_EQ(okno->ZbyvajiciCas->text(), QStringLiteral("600 sekund"));
        EXPECT_EQ(okno->ChybovostLabel->text(), Text("Chyby: 0"));
    }
}
