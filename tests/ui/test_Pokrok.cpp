// SPDX-License-Identifier: GPL-3.0-or-later
// The history written at the end of every exercise, and the progress window,
// driven through the real main window.
#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/Profil.h"
#include "fixtures/Psani.h"
#include "lesson/Hodnoceni_unit4.h"
#include "platform/qt/Text.h"
#include "pokrok/Grafy.h"
#include "pokrok/Pokrok_unit9.h"

#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>

#include <algorithm>
#include <string>

namespace {

std::size_t Radku(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

class PokrokTest : public OknaKurz {
protected:
    // Three lessons; Jana is on lesson 1.
    void SetUp() override {
        OknaKurz::SetUp();
        Zapis("lekce0.les", SouborLekce("Nula\r\nzákladní řada", "nula", -10, 100));
        Zapis("lekce1.les", SouborLekce("Jedna", "xy", -10, 50));
        Zapis("lekce2.les", SouborLekce("Dva", "dva", 60, 5));
        Zapis("../Jana.usr", SouborProfilu("lekce1.les"));
        VyberPrvniProfil();
        std::filesystem::current_path(koren); // the program starts above les/
        okno = std::make_unique<TKlavkoForm>();
        okno->show();
        zpravy.clear();
    }

    void TearDown() override {
        okno.reset();
        OknaKurz::TearDown();
    }

    // The evaluation is closed with "Opakovat lekci znovu"; it finds the record
    // of its exercise already written.
    void PriHodnoceni(std::size_t zaznamu) {
        PriDialozich({[this, zaznamu](QWidget* d) {
            auto* h = OcekavanyDialog<THodnoceniForm>(d);
            ASSERT_NE(h, nullptr);
            EXPECT_EQ(Radku(Precti("../Jana.his")), zaznamu + 1);
            // The third row shows the net keystrokes the record keeps.
            const CHistorie historie = NactiHistorii("../Jana.his");
            ASSERT_FALSE(historie.Zaznamy.empty());
            EXPECT_EQ(h->LabelUhozy->text(),
                      Text("Čisté úhozy za minutu: " +
                           std::to_string(historie.Zaznamy.back().CisteUhozy)));
            EXPECT_TRUE(h->LabelUhozy->isVisible());
            EXPECT_GT(h->LabelUhozy->y(), h->LabelRychlost->y());
            h->Button2->click();
        }});
    }

    CLekce& Lekce() { return *okno->Uzivatel->Lekce; }

    std::unique_ptr<TKlavkoForm> okno;
};

QLineSeries* Rada(QChartView* graf, const char* nazev) {
    for (QAbstractSeries* s : graf->chart()->series())
        if (s->name() == Text(nazev))
            return qobject_cast<QLineSeries*>(s);
    return nullptr;
}

} // namespace

// Typed to the end, stopped by the error limit, ended with "Konec", run out of
// time: each end adds its record, after the profile's save and before the
// evaluation, with the verdict the evaluation gives.
TEST_F(PokrokTest, EveryEndOfAnExerciseAddsOneRecord) {
    struct {
        const char* popis;
        std::function<void()> cviceni;
        VerdiktCviceni verdikt;
        std::int64_t napsano, chyby;
    } const pripady[] = {
        {"typed right to the end",
         [&] {
             okno->Start->click();
             Napis(okno->NapsanoEdit, "xy");
         },
         VerdiktCviceni::Splneno, 2, 0},
        {"a wrong last letter at the error limit",
         [&] {
             okno->Start->click();
             Napis(okno->NapsanoEdit, QStringLiteral("x\u017D"));
         },
         VerdiktCviceni::LimitChybovosti, 2, 1},
        {"ended early with Konec",
         [&] {
             okno->Start->click();
             Napis(okno->NapsanoEdit, "x");
             okno->Start->click();
         },
         VerdiktCviceni::Nedokonceno, 1, 0},
        {"the time ran out",
         [&] {
             Lekce().Cas = 1;
             okno->Start->click();
             Napis(okno->NapsanoEdit, "x");
             okno->Timer1Timer(); // 0 sekund
             okno->Timer1Timer(); // the time is up
         },
         VerdiktCviceni::CasovyLimit, 1, 0},
    };
    std::size_t zaznamu = 0;
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.popis);
        PriHodnoceni(++zaznamu);
        p.cviceni();
        EXPECT_FALSE(Lekce().Probiha);
    }
    const std::string soubor = Precti("../Jana.his");
    EXPECT_EQ(soubor.substr(0, soubor.find('\n') + 1), HlavickaHistorie());
    const CHistorie h = NactiHistorii("../Jana.his");
    ASSERT_EQ(h.Zaznamy.size(), std::size(pripady));
    for (std::size_t i = 0; i < std::size(pripady); ++i) {
        const CZaznamCviceni& z = h.Zaznamy[i];
        SCOPED_TRACE(pripady[i].popis);
        EXPECT_EQ(z.Verdikt, pripady[i].verdikt);
        EXPECT_EQ(z.Napsano, pripady[i].napsano);
        EXPECT_EQ(z.Chyby, pripady[i].chyby);
        EXPECT_EQ(z.Soubor, "lekce1.les");
        EXPECT_EQ(z.Cislo, 1);
        EXPECT_EQ(z.Druh, DruhCviceni::Lekce);
        EXPECT_EQ(z.Zadani, 2);
        EXPECT_EQ(z.Sekundy, 1);
        EXPECT_LE(std::abs(z.Cas - std::time(nullptr)), 60);
    }
    // Ž is the háček with Shift, then Shift and Z: five keystrokes with the x,
    // less ten for the error.
    EXPECT_EQ(h.Zaznamy[1].Uhozy, 5);
    EXPECT_EQ(h.Zaznamy[1].CisteUhozy, 0);
    EXPECT_EQ(h.Zaznamy[0].CisteUhozy, 120);
    EXPECT_EQ(h.Zaznamy[1].Zameny, (std::vector<CZamenaZnaku>{{121, 381, 1}}));
    for (const ZaznamZpravy& z : zpravy)
        EXPECT_EQ(z.text, "Jedna"); // the instructions after each end, nothing else
}

TEST_F(PokrokTest, TheProgressWindowShowsTheHistoryAndOpensALesson) {
    struct {
        const char* soubor;
        std::int64_t ciste;
        double chybovost;
        VerdiktCviceni verdikt;
    } const cviceni[] = {
        {"lekce0.les", 150, 1.5, VerdiktCviceni::Splneno},
        {"lekce1.les", 90, 12.5, VerdiktCviceni::LimitChybovosti},
        {"lekce1.les", 110, 0, VerdiktCviceni::Nedokonceno},
    };
    // Three records of one day (their offset is 0: a day of UTC), whatever the hour.
    const std::int64_t ted = std::time(nullptr);
    std::int64_t cas = std::max(ted - ted % 86400, ted - 3 * 3600);
    for (const auto& c : cviceni) {
        CZaznamCviceni z;
        z.Cas = cas += 600;
        z.Soubor = c.soubor;
        z.Druh = DruhCviceni::Lekce;
        z.Sekundy = 90;
        z.CisteUhozy = c.ciste;
        z.Chybovost = c.chybovost;
        z.Verdikt = c.verdikt;
        ASSERT_TRUE(PripojZaznam("../Jana.his", z));
    }

    PriDialozich({[](QWidget* d) {
        auto* p = OcekavanyDialog<TPokrokForm>(d);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->windowTitle(), Text("Pokrok – Jana"));
        EXPECT_EQ(p->Prazdna, nullptr);
        ASSERT_NE(p->GrafRychlosti, nullptr);
        QLineSeries* uhozy = Rada(p->GrafRychlosti, "Čisté úhozy za minutu");
        ASSERT_NE(uhozy, nullptr);
        ASSERT_EQ(uhozy->count(), 3);
        EXPECT_EQ(uhozy->at(1).y(), 90);
        ASSERT_NE(Rada(p->GrafRychlosti, "Chybovost (%)"), nullptr);
        EXPECT_EQ(Rada(p->GrafRychlosti, "Chybovost (%)")->at(1).y(), 12.5);
        ASSERT_NE(Rada(p->GrafRychlosti, "Denní medián"), nullptr);
        EXPECT_EQ(Rada(p->GrafRychlosti, "Denní medián")->count(), 1);

        QTableWidget* t = p->SeznamLekci;
        ASSERT_EQ(t->rowCount(), 3);
        const char* const ocekavano[3][7] = {
            {"0", "Nula", "1", "150", "1.50%", "150", "1.50%"},
            {"1", "Jedna", "2", "110", "0.00%", "110", "0.00%"},
            {"2", "Dva", "0", "", "", "", ""},
        };
        for (int r = 0; r < 3; ++r) {
            for (int s = 0; s < 7; ++s)
                EXPECT_EQ(t->item(r, s)->text(), Text(ocekavano[r][s])) << r << ", " << s;
            // A tick for the passed lesson only.
            EXPECT_EQ(t->item(r, 7)->text(), r == 0 ? QString(QChar(0x2713)) : QString()) << r;
        }
        // A double click on lesson 2 opens it.
        emit t->cellDoubleClicked(2, 1);
    }});
    okno->Pokrok1->trigger();

    const QString cesta = QDir::current().absoluteFilePath(QStringLiteral("lekce2.les"));
    EXPECT_EQ(Text(Lekce().Soubor), cesta);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - ") + cesta);
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Dva");
}

TEST_F(PokrokTest, AnEmptyHistorySaysWhatWillAppear) {
    TPokrokForm p("../Jana.his", "Jana", ".", true);
    ASSERT_NE(p.Prazdna, nullptr);
    EXPECT_EQ(p.Prazdna->text(),
              Text("Až dokončíte první cvičení, uvidíte zde graf čistých úhozů za minutu a "
                   "chybovosti, minuty procvičování za posledních 30 dní a své výsledky v lekcích "
                   "kurzu."));
    EXPECT_EQ(p.GrafRychlosti, nullptr);
    EXPECT_EQ(p.GrafMinut, nullptr);
    EXPECT_EQ(p.SeznamLekci->rowCount(), 3);
    EXPECT_EQ(p.SeznamLekci->item(0, 1)->text(), QStringLiteral("Nula"));
}

// As another window shows a pupil's progress: nothing can be opened from it,
// and what could not be read is said once.
TEST_F(PokrokTest, ReadOnlyWindowOpensNothingAndWarnsOnce) {
    Zapis("../Petr.his", HlavickaHistorie() + "vadny radek\r\n" +
                             "2026-12-12T10:00:00+01:00\tlekce0.les\t0\tlekce\r\n" +
                             "taky vadny\r\n");
    TPokrokForm p("../Petr.his", "Petr", ".", false);
    p.show();
    QTRY_COMPARE(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text,
              "Některé řádky souboru Petr.his nelze přečíst, a proto byly vynechány (2).");
    EXPECT_EQ(zpravy[0].titulek, "Chyba");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Varovani);
    p.SeznamLekciDoubleClick(0);
    EXPECT_TRUE(p.VybranaLekce.isEmpty());
    EXPECT_TRUE(p.isVisible());
    p.hide();
    p.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(zpravy.size(), 1u);
}

// The time axis never labels two of its ticks alike: one exercise, a morning, a
// few days, a term.
TEST(PokrokGraf, TheTimeAxisLabelsEveryTickDifferently) {
    const std::int64_t zacatek = 1797087600 + 37; // not on a whole minute
    for (const std::int64_t rozpeti :
         {0LL, 240LL, 3 * 3600LL, 20 * 3600LL, 4 * 86400LL, 5 * 86400LL, 120 * 86400LL}) {
        CPokrok pokrok;
        pokrok.Dnes = static_cast<std::int32_t>((zacatek + rozpeti) / 86400);
        for (const std::int64_t cas : {zacatek, zacatek + rozpeti}) {
            CZaznamCviceni z;
            z.Cas = cas;
            z.CisteUhozy = 150;
            pokrok.Historie.Zaznamy.push_back(z);
        }
        std::unique_ptr<QChartView> graf(GrafRychlosti(pokrok, nullptr));
        const auto osy = graf->chart()->axes(Qt::Horizontal);
        ASSERT_EQ(osy.size(), 1);
        const auto* osa = qobject_cast<const QDateTimeAxis*>(osy.front());
        ASSERT_NE(osa, nullptr);
        const qint64 od = osa->min().toMSecsSinceEpoch(), po = osa->max().toMSecsSinceEpoch();
        QStringList popisky;
        for (int i = 0; i < osa->tickCount(); ++i)
            popisky << QDateTime::fromMSecsSinceEpoch(od + (po - od) * i / (osa->tickCount() - 1))
                           .toString(osa->format());
        EXPECT_EQ(popisky.size(), QSet<QString>(popisky.begin(), popisky.end()).size())
            << rozpeti << ": " << popisky.join(QStringLiteral(", ")).toStdString();
    }
}

// An exercise dated by a wrong clock (9999, 1988) leaves the time axis on the
// real exercises.
TEST(PokrokGraf, AnImpossibleDateDoesNotStretchTheTimeAxis) {
    const std::int64_t ted = 1797087600;
    CPokrok pokrok;
    pokrok.Dnes = static_cast<std::int32_t>(ted / 86400);
    for (const std::int64_t cas :
         {ted - 86400, std::int64_t{253402257600}, std::int64_t{567993600}, ted}) {
        CZaznamCviceni z;
        z.Cas = cas;
        z.CisteUhozy = 150;
        pokrok.Historie.Zaznamy.push_back(z);
    }
    std::unique_ptr<QChartView> graf(GrafRychlosti(pokrok, nullptr));
    const auto* osa =
        qobject_cast<const QDateTimeAxis*>(graf->chart()->axes(Qt::Horizontal).front());
    ASSERT_NE(osa, nullptr);
    EXPECT_LT(osa->max().toSecsSinceEpoch(), ted + 86400);
    EXPECT_GT(osa->min().toSecsSinceEpoch(), ted - 2 * 86400);
}
