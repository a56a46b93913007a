// SPDX-License-Identifier: GPL-3.0-or-later
// The weak-spot window and the drill of weak keys, driven through the real main
// window: the heat map, its sentence and tooltips, the swaps, and a drill that
// runs as an exercise, is recorded as a drill and leads back to the lesson.
#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "fixtures/Lekce.h"
#include "fixtures/OknaKurz.h"
#include "fixtures/Profil.h"
#include "fixtures/Psani.h"
#include "lesson/Hodnoceni_unit4.h"
#include "platform/qt/Text.h"
#include "pokrok/Cviceni.h"
#include "pokrok/MapaChyb.h"
#include "pokrok/Procviceni.h"
#include "pokrok/SlabaMista_unit10.h"

#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolTip>

#include <cstring>
#include <ctime>
#include <string>

namespace {

// The characters of the lessons, each on a key of its own in one row.
std::string Rozlozeni() {
    std::string soubor;
    int x = 20;
    for (unsigned char c : std::string("jaksdřežirnoá ")) {
        soubor += std::to_string(c) + " " + std::to_string(x) + " 120 30 30\r\n";
        x += 34;
    }
    return soubor + "255 20 200 40 30\r\n";
}

// A record of the history file at local noon n days ago (Windows-1250 text in,
// the file's UTF-8 out).
std::string Radek(int dnuZpet, const std::string& znaky, const std::string& zameny) {
    const std::time_t cas = std::time(nullptr) - dnuZpet * 86400;
    CZaznamCviceni z;
    z.Cas = (cas / 86400) * 86400 + 12 * 3600;
    z.Posun = MistniPosun(cas);
    return DatumZaznamu(z.Cas, z.Posun) + "\tlekce1.les\t1\tlekce\t" + znaky + "\t" + zameny +
           "\r\n";
}

class SlabaMistaTest : public OknaKurz {
protected:
    // Two lessons; Jana is on lesson 1.
    void SetUp() override {
        OknaKurz::SetUp();
        Zapis("../layout.key", Rozlozeni());
        Zapis("lekce0.les", SouborLekce("Nula", "jak sad", -10, 100));
        Zapis("lekce1.les", SouborLekce("Jedna", "řeka žije ráno", 60, 50));
        Zapis("../Jana.usr", SouborProfilu("lekce1.les"));
    }

    // Jana's history: a month ago she mistyped a half of the a's; lately ř
    // a third of the time, ž 30 % (mostly as each other), a rarely, e never.
    void Historie() {
        Zapis("../Jana.his", "datum\tsoubor\tcislo\tdruh\tznaky\tzameny\r\n" +
                                 Radek(30, "97:40:20", "97>115:20") +
                                 Radek(1, "97:40:2 101:40:0 345:30:10 382:30:9 32:20:0",
                                       "345>382:6 382>345:5 345>114:4 382>122:4 97>115:2"));
    }

    void Otevri() {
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

    CLekce& Lekce() { return *okno->Uzivatel->Lekce; }

    std::unique_ptr<TKlavkoForm> okno;
};

const CKlavesaChyb* KlavesaMapy(const TMapaChyb* mapa, const char* nazev) {
    for (const CKlavesaChyb& k : mapa->Klavesy())
        if (NazevKlavesy(k) == nazev)
            return &k;
    return nullptr;
}

} // namespace

// The whole history: Ř, A and Ž named and darkest in that order (A's 22 mistakes
// in 80 are surer than Ž's 9 in 30, though its rate is lower), each key's
// figures on hovering, each character's rate, and the swaps; the last 14 days
// leave the old mistakes on A out.
TEST_F(SlabaMistaTest, TheWindowShowsTheWeakestKeysTheirFiguresAndTheSwaps) {
    Historie();
    Otevri();
    PriDialozich({[](QWidget* d) {
        auto* w = OcekavanyDialog<TSlabaMistaForm>(d);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), Text("Slabá místa – Jana"));
        EXPECT_TRUE(w->CelaHistorie1->isChecked());
        EXPECT_EQ(w->Veta->text(),
                  Text("Nejvíc chybujete na klávesách Ř (33,3 %), A (27,5 %) a Ž (30,0 %)."));

        // Darker for a weaker key; E (40 asks, none wrong) lightest, the blank (20
        // asks, none wrong) and the keys without data not coloured at all.
        const QImage obraz = w->Mapa->grab().toImage();
        auto svetlost = [&](const char* nazev) {
            const CKlavesaChyb* k = KlavesaMapy(w->Mapa, nazev);
            EXPECT_NE(k, nullptr) << nazev;
            return k ? QColor(obraz.pixel(w->Mapa->Misto(*k).topLeft() + QPoint(4, 4))).lightness()
                     : 0;
        };
        EXPECT_LT(svetlost("Ř"), svetlost("A"));
        EXPECT_LT(svetlost("A"), svetlost("Ž"));
        EXPECT_LT(svetlost("Ž"), svetlost("E"));
        EXPECT_EQ(QColor(obraz.pixel(w->Mapa->Misto(*KlavesaMapy(w->Mapa, "E")).topLeft() +
                                     QPoint(4, 4))),
                  BarvaChybovosti(0));
        const CKlavesaChyb* j = KlavesaMapy(w->Mapa, "J");
        ASSERT_NE(j, nullptr);
        for (const CKlavesaChyb* bez : {j, KlavesaMapy(w->Mapa, "mezerník")})
            EXPECT_NE(QColor(obraz.pixel(w->Mapa->Misto(*bez).topLeft() + QPoint(4, 4))),
                      BarvaChybovosti(0));

        // Hovering.
        const QPoint stred = w->Mapa->Misto(*KlavesaMapy(w->Mapa, "Ř")).center();
        QHelpEvent napoveda(QEvent::ToolTip, stred, w->Mapa->mapToGlobal(stred));
        QCoreApplication::sendEvent(w->Mapa, &napoveda);
        const QString tip = QToolTip::text().replace(QChar::Nbsp, QLatin1Char(' '));
        EXPECT_TRUE(tip.contains(Text("Klávesa Ř: 33,3 % chyb"))) << tip.toStdString();
        EXPECT_EQ(TMapaChyb::Popis(*KlavesaMapy(w->Mapa, "Ř")),
                  "Klávesa Ř: 33,3 % chyb, dolní odhad 21,1 %\nzadáno 30×, chybně 10×");
        EXPECT_EQ(TMapaChyb::Popis(*KlavesaMapy(w->Mapa, "mezerník")),
                  "Klávesa mezerník: málo dat\nzadáno 20×, chybně 0×");
        EXPECT_EQ(TMapaChyb::Popis(*j), "Klávesa J: zatím nezadána");

        ASSERT_GE(w->Znaky->rowCount(), 5);
        const char* const prvni[] = {"ř", "30", "10", "33,3 %"};
        for (int s = 0; s < 4; ++s)
            EXPECT_EQ(w->Znaky->item(0, s)->text(), Text(prvni[s])) << s;
        ASSERT_EQ(w->Zameny->count(), 5);
        EXPECT_EQ(w->Zameny->item(0)->text(), Text("místo a píšete s: 22×"));
        EXPECT_EQ(w->Zameny->item(1)->text(), Text("místo ř píšete ž: 6×"));
        EXPECT_EQ(w->Zameny->item(2)->text(), Text("místo ž píšete ř: 5×"));

        w->Poslednich14->click();
        EXPECT_EQ(w->Veta->text(),
                  Text("Nejvíc chybujete na klávesách Ř (33,3 %), Ž (30,0 %) a A (5,0 %)."));
        EXPECT_EQ(w->Zameny->item(0)->text(), Text("místo ř píšete ž: 6×"));
        w->Zavrit->click();
    }});
    okno->SlabaMista1->trigger();
    EXPECT_TRUE(zpravy.empty());
}

// Typed without a mistake to its end: the drill is recorded as a drill of
// lesson 1, "Další lekci" is lesson 1 again, and the profile never left it.
TEST_F(SlabaMistaTest, ADrillRunsAsAnExerciseAndLeadsBackToTheLesson) {
    Historie();
    Otevri();
    okno->Procvicit1->trigger();
    ASSERT_TRUE(Lekce().Procviceni);
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].titulek, "Instrukce");
    EXPECT_TRUE(zpravy[0].text.starts_with("Procvičení slabých míst\r\n\r\nSlova z probraných "
                                           "lekcí s klávesami, na kterých nejčastěji chybujete: "
                                           "Ř, A a Ž."))
        << zpravy[0].text;
    const std::string drill = Lekce().Zadani.get();
    EXPECT_GE(drill.size(), DelkaProcviceni);
    EXPECT_EQ(drill.find_first_not_of("jaksdřežirnoá "), std::string::npos) << drill;
    EXPECT_STREQ(Lekce().Soubor, "lekce1.les");
    EXPECT_EQ(Lekce().Cislo, 1);
    EXPECT_EQ(Lekce().Chybovost, 50);
    // The lesson's 60 seconds for its 14 characters, at the same speed.
    EXPECT_EQ(Lekce().Cas, static_cast<int>((60 * drill.size() + 13) / 14));
    EXPECT_EQ(okno->ZadaniEdit->toPlainText(), Text(drill));
    EXPECT_EQ(okno->windowTitle(), Text("Klavko - lekce1.les - procvičení slabých míst"));

    PriDialozich({[](QWidget* d) {
        auto* h = OcekavanyDialog<THodnoceniForm>(d);
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->Button1->isEnabled());
        h->Button1->click();
    }});
    okno->Start->click();
    Napis(okno->NapsanoEdit, Text(drill));
    EXPECT_FALSE(Lekce().Procviceni);
    EXPECT_STREQ(Lekce().Zadani.get(), "řeka žije ráno");
    EXPECT_EQ(Lekce().Cas, 60);
    EXPECT_EQ(okno->ZadaniEdit->toPlainText(), Text("řeka žije ráno"));
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Klavko - lekce1.les"));

    const CHistorie h = NactiHistorii("../Jana.his");
    ASSERT_EQ(h.Zaznamy.size(), 3u);
    const CZaznamCviceni& z = h.Zaznamy.back();
    EXPECT_EQ(z.Druh, DruhCviceni::Procviceni);
    EXPECT_EQ(z.Soubor, "lekce1.les");
    EXPECT_EQ(z.Cislo, 1);
    EXPECT_EQ(z.Zadani, static_cast<std::int64_t>(drill.size()));
    EXPECT_EQ(z.Chyby, 0);
    EXPECT_EQ(z.Verdikt, VerdiktCviceni::Splneno);
    const std::string profil = Precti("../Jana.usr");
    EXPECT_TRUE(profil.ends_with("\r\nlekce1.les\r\n"));
}

// Ended early: the drill still leads back to the course; "Opakovat" gives the
// same drill again, and a new drill is made from the lesson's own limits.
TEST_F(SlabaMistaTest, AnUnfinishedDrillCanBeRepeatedOrLeft) {
    Historie();
    Otevri();
    okno->Procvicit1->trigger();
    const std::string drill = Lekce().Zadani.get();
    PriDialozich({[](QWidget* d) {
        auto* h = OcekavanyDialog<THodnoceniForm>(d);
        ASSERT_NE(h, nullptr);
        EXPECT_TRUE(h->Button1->isEnabled());
        h->Button2->click();
    }});
    okno->Start->click();
    Napis(okno->NapsanoEdit, QStringLiteral("xx"));
    okno->Start->click();
    EXPECT_TRUE(Lekce().Procviceni);
    EXPECT_EQ(Lekce().Zadani.get(), drill);
    EXPECT_EQ(NactiHistorii("../Jana.his").Zaznamy.back().Druh, DruhCviceni::Procviceni);

    // A running drill ends without an evaluation; the new one's limit is
    // worked out from the lesson's, not from the drill's.
    okno->Start->click();
    okno->Procvicit1->trigger();
    EXPECT_FALSE(Lekce().Probiha);
    EXPECT_TRUE(Lekce().Procviceni);
    EXPECT_EQ(Lekce().Cas, static_cast<int>((60 * std::strlen(Lekce().Zadani.get()) + 13) / 14));
    EXPECT_EQ(NactiHistorii("../Jana.his").Zaznamy.size(), 3u);
}

// Fewer than 20 characters in the history: a message says so, and the lesson
// is offered again with its instructions.
TEST_F(SlabaMistaTest, WithTooLittleDataTheLessonIsOfferedInstead) {
    Zapis("../Jana.his", "datum\tsoubor\tcislo\tdruh\tznaky\tzameny\r\n" + Radek(0, "97:12:5", ""));
    Otevri();
    okno->Procvicit1->trigger();
    EXPECT_FALSE(Lekce().Procviceni);
    EXPECT_STREQ(Lekce().Zadani.get(), "řeka žije ráno");
    ASSERT_EQ(zpravy.size(), 2u);
    EXPECT_EQ(zpravy[0].text, "Na procvičení slabých míst je zatím málo dat.\nZapsaných znaků v "
                              "historii: 12, potřeba je alespoň 20.\n\nPokračujte zatím aktuální "
                              "lekcí.");
    EXPECT_EQ(zpravy[0].titulek, "Zpráva");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Informace);
    EXPECT_EQ(zpravy[1].text, "Jedna");
}

// A profile whose lesson cannot be loaded has lesson 0 in its place for the
// session: a drill finished on it does not make lesson 0 the learner's place.
TEST_F(SlabaMistaTest, ADrillKeepsALessonThatStandsInFromBecomingTheLearnersPlace) {
    Zapis("../Jana.usr", SouborProfilu("lekce9.les"));
    Historie();
    Otevri();
    ASSERT_STREQ(Lekce().Soubor, "lekce0.les");
    okno->Procvicit1->trigger();
    ASSERT_TRUE(Lekce().Procviceni);
    const std::string drill = Lekce().Zadani.get();
    PriDialozich({[](QWidget* d) {
        auto* h = OcekavanyDialog<THodnoceniForm>(d);
        ASSERT_NE(h, nullptr);
        h->Button1->click();
    }});
    okno->Start->click();
    Napis(okno->NapsanoEdit, Text(drill));
    EXPECT_STREQ(Lekce().Zadani.get(), "jak sad");
    EXPECT_TRUE(Precti("../Jana.usr").ends_with("\r\nlekce9.les\r\n"));
    okno->Konec1->trigger();
    EXPECT_TRUE(Precti("../Jana.usr").ends_with("\r\nlekce9.les\r\n"));
}

// The shipped course: a pupil on lesson 3 who missed ů 10 times of 16 and a few
// keys now and then sees Ů named first, and the drill names it first and holds it.
TEST_F(SlabaMistaTest, AKeyMissedTenTimesOfSixteenIsNamedFirstAndDrilled) {
    const std::filesystem::path data = KLAVKO_DATA;
    std::filesystem::copy_file(data / "layout.key", koren / "layout.key",
                               std::filesystem::copy_options::overwrite_existing);
    for (int n = 0; n <= 3; ++n) {
        const std::string lekce = "lekce" + std::to_string(n) + ".les";
        std::filesystem::copy_file(data / "les" / lekce, koren / "les" / lekce,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    Zapis("../Jana.usr", SouborProfilu("lekce3.les"));
    Zapis("../Jana.his", "datum\tsoubor\tcislo\tdruh\tznaky\tzameny\r\n" +
                             Radek(1,
                                   "32:300:0 97:200:4 100:150:1 102:150:3 106:200:2 107:150:1 "
                                   "108:150:2 115:200:2 367:16:10",
                                   "367>117:10"));
    Otevri();
    PriDialozich({[](QWidget* d) {
        auto* w = OcekavanyDialog<TSlabaMistaForm>(d);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->Veta->text().startsWith(Text("Nejvíc chybujete na klávesách Ů (62,5 %), ")))
            << w->Veta->text().toStdString();
        EXPECT_EQ(w->Zameny->item(0)->text(), Text("místo ů píšete u: 10×"));
        w->Zavrit->click();
    }});
    okno->SlabaMista1->trigger();
    okno->Procvicit1->trigger();
    ASSERT_TRUE(Lekce().Procviceni);
    ASSERT_FALSE(zpravy.empty());
    const std::string uvod = "Slova z probraných lekcí s klávesami, na kterých nejčastěji "
                             "chybujete: Ů, ";
    EXPECT_NE(zpravy.back().text.find(uvod), std::string::npos) << zpravy.back().text;
    const std::string drill = Lekce().Zadani.get();
    EXPECT_NE(drill.find("ů"), std::string::npos) << drill;
}
