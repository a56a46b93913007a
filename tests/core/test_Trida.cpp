// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview's rows, read from profiles and histories without writing
// anything, its medians, and its CSV.
#include "fixtures/Csv.h"
#include "fixtures/DocasnyKurz.h"
#include "fixtures/Trida.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"
#include "trida/Csv.h"
#include "trida/Trida.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <limits>
#include <thread>

namespace {

// Mid-afternoon, so that "days ago" stay on their days in any time zone.
const std::int64_t kTed = 1797087600; // 2026-12-12T15:00:00Z

class TridaTest : public DocasnyKurz {
protected:
    void SetUp() override {
        DocasnyKurz::SetUp();
        std::filesystem::copy_file(std::filesystem::path(KLAVKO_DATA) / "layout.key",
                                   koren / "layout.key");
    }
    void Historie(const std::string& jmeno, const std::vector<CZaznamCviceni>& zaznamy) {
        for (const CZaznamCviceni& z : zaznamy)
            ASSERT_TRUE(PripojZaznam(("../" + jmeno + ".his").c_str(), z));
    }
    std::vector<CZakTridy> Trida() {
        const CRozlozeniKlaves klavesy = RozlozeniKlaves(CKlavesnice());
        std::vector<CZakTridy> zaci;
        for (const std::string& p : SeznamProfilu())
            zaci.push_back(PrectiZaka(p, kTed, klavesy));
        return zaci;
    }
};

const CZakTridy* Zak(const std::vector<CZakTridy>& zaci, const std::string& jmeno) {
    for (const CZakTridy& z : zaci)
        if (z.Jmeno == jmeno)
            return &z;
    return nullptr;
}

} // namespace

TEST_F(TridaTest, ARowHoldsTheProfilesLessonAndTheHistorysFigures) {
    using V = VerdiktCviceni;
    Zapis("../Jana.usr", SouborProfilu("lekce7.les"));
    CZaznamCviceni opis2 = CviceniZaka(kTed, 3, "lekce41.les", V::Splneno, 225, DruhCviceni::Opis);
    opis2.Znamka = 2;
    CZaznamCviceni nevyhovel =
        CviceniZaka(kTed, 2.9, "lekce41.les", V::CasovyLimit, 250, DruhCviceni::Opis);
    nevyhovel.Znamka = 0;
    CZaznamCviceni nedokonceny =
        CviceniZaka(kTed, 2.8, "lekce41.les", V::Nedokonceno, 300, DruhCviceni::Opis);
    // Weak keys as the weak-spot window ranks them: a key sums its characters
    // (ř with 5, é with its own key), and many mistakes in few asks rank first.
    nedokonceny.Znaky = {{' ', 50, 0},  {'5', 10, 1},  {'a', 40, 1},  {'e', 30, 3},
                         {'k', 19, 10}, {0xE9, 20, 4}, {0x159, 10, 2}};
    nevyhovel.Znaky = {{'e', 10, 1}};
    Historie("Jana", {CviceniZaka(kTed, 20, "lekce0.les", V::Splneno, 100),
                      CviceniZaka(kTed, 10, "lekce1.les", V::Splneno, 120),
                      CviceniZaka(kTed, 9, "/jinde/les/lekce1.les", V::Splneno, 130), opis2,
                      nevyhovel, nedokonceny,
                      CviceniZaka(kTed, 1, "lekce7.les", V::LimitChybovosti, 170,
                                  DruhCviceni::Procviceni)});
    const std::vector<CZakTridy> zaci = Trida();
    ASSERT_EQ(zaci.size(), 1u);
    const CZakTridy& z = zaci[0];
    EXPECT_EQ(z.Soubor, "Jana.usr");
    EXPECT_EQ(z.Jmeno, "Jana");
    EXPECT_EQ(z.Lekce, 7);
    EXPECT_EQ(z.Splnene, 3); // lessons 0 and 1 (twice, once by a path) and the test
    EXPECT_EQ(z.Sekundy, 7 * 120);
    EXPECT_EQ(z.Sekundy7, 4 * 120);
    EXPECT_EQ(z.Naposledy, kTed - 86400);
    EXPECT_EQ(z.PosunNaposledy, 60);
    // The last five, oldest first.
    const std::vector<CTrendCviceni> trend = {
        {130, 1.25}, {225, 1.25}, {250, 1.25}, {300, 1.25}, {170, 1.25}};
    EXPECT_EQ(z.Trend, trend);
    // The best grade beats more keystrokes without one; an unfinished test has none.
    EXPECT_EQ(z.OpisZnamka, 2);
    EXPECT_EQ(z.OpisUhozy, 225);
    // K 10/19, É 4/20 on its own key, Ř 3/20; E 4/40 and A 1/40 follow.
    EXPECT_EQ(z.SlabeKlavesy, (std::vector<std::string>{"K", "É", "Ř"}));
    EXPECT_EQ(z.Stav, StavZaka::Postupuje);
    EXPECT_EQ(z.Varovani, "");
}

// Stagnating: no new lesson passed for 14 days; passing one again is no progress.
TEST_F(TridaTest, APupilStagnatesAfterFourteenDaysWithoutANewLesson) {
    using V = VerdiktCviceni;
    const struct {
        const char* jmeno;
        std::vector<CZaznamCviceni> historie;
        StavZaka stav;
    } pripady[] = {
        {"Bez", {}, StavZaka::BezCviceni},
        {"Novy", {CviceniZaka(kTed, 5, "lekce0.les", V::LimitChybovosti)}, StavZaka::Postupuje},
        {"Zasekly",
         {CviceniZaka(kTed, 20, "lekce0.les", V::LimitChybovosti),
          CviceniZaka(kTed, 1, "lekce0.les", V::LimitChybovosti)},
         StavZaka::Stagnuje},
        {"Opakuje",
         {CviceniZaka(kTed, 15, "lekce3.les", V::Splneno),
          CviceniZaka(kTed, 2, "lekce3.les", V::Splneno)},
         StavZaka::Stagnuje},
        {"Tesne", {CviceniZaka(kTed, 13.9, "lekce3.les", V::Splneno)}, StavZaka::Postupuje},
        {"Procvicuje",
         {CviceniZaka(kTed, 30, "lekce3.les", V::Splneno),
          CviceniZaka(kTed, 1, "lekce9.les", V::Splneno, 150, DruhCviceni::Procviceni)},
         StavZaka::Stagnuje},
    };
    for (const auto& p : pripady) {
        Zapis(std::string("../") + p.jmeno + ".usr", SouborProfilu("lekce3.les"));
        Historie(p.jmeno, p.historie);
    }
    const std::vector<CZakTridy> zaci = Trida();
    for (const auto& p : pripady) {
        const CZakTridy* z = Zak(zaci, p.jmeno);
        ASSERT_NE(z, nullptr) << p.jmeno;
        EXPECT_EQ(z->Stav, p.stav) << p.jmeno;
    }
}

// Whatever lies in the folder, each profile is a row; what cannot be read is
// said in the row, never in a message, and no file is written (no .bak).
TEST_F(TridaTest, DamagedUnreadableAndForeignFilesAreRowsWithAWarning) {
    const std::string venku = koren.string() + "-venku";
    Zapis(venku, SouborProfilu("lekce9.les"));
    Zapis("../Petr.usr", SouborProfilu("lekce7.les"));
    // A link to another pupil's profile, to a file outside the class folder, a
    // FIFO, and profiles whose histories are such links.
    std::filesystem::create_symlink("Petr.usr", koren / "Odkaz.usr");
    std::filesystem::create_symlink(venku, koren / "Venku.usr");
    ASSERT_EQ(mkfifo("../Roura.usr", 0666), 0);
    Historie("Petr", {CviceniZaka(kTed, 1, "lekce7.les", VerdiktCviceni::Splneno)});
    Zapis("../Hana.usr", SouborProfilu("lekce1.les"));
    std::filesystem::create_symlink("Petr.his", koren / "Hana.his");
    Zapis("../Ivan.usr", SouborProfilu("lekce1.les"));
    std::filesystem::create_symlink(venku, koren / "Ivan.his");
    // A history an old Mac editor saved, with CR line ends.
    Zapis("../Mac.usr", SouborProfilu("lekce2.les"));
    std::string mac = HlavickaHistorie() +
                      RadekZaznamu(CviceniZaka(kTed, 1, "lekce2.les", VerdiktCviceni::Splneno));
    std::erase(mac, '\n');
    Zapis("../Mac.his", mac);
    Zapis("../Cely.usr", SouborProfilu("lekce2.les"));
    Zapis("../Prazdny.usr", "");
    Zapis("../Obrazek.usr", "\x89PNG\r\n\x1a\n binary");
    Zapis("../Useknuty.usr", "0\r\n0\r\n12x\r\n");
    Zapis("../Velky.usr", std::string(NejvetsiSoubor + 10, '7'));
    std::filesystem::create_directory(koren / "Slozka.usr");
    Zapis("../Nectitelny.usr", SouborProfilu("lekce1.les"));
    std::filesystem::permissions(koren / "Nectitelny.usr", std::filesystem::perms::none);
    Zapis("../Cely.his",
          HlavickaHistorie() + "rozbity radek\r\n" +
              RadekZaznamu(CviceniZaka(kTed, 1, "lekce2.les", VerdiktCviceni::Splneno)));
    const SnimekSlozky pred = Snimek(koren);

    const std::vector<CZakTridy> zaci = Trida();
    const struct {
        const char* jmeno;
        std::optional<std::int32_t> lekce;
        const char* varovani;
    } ocekavano[] = {
        {"Cely", 2, "Některé řádky souboru Cely.his nelze přečíst, a proto byly vynechány (1)."},
        {"Hana", 1, "Soubor Hana.his je odkaz na jiný soubor: historie cvičení z něj není čtena."},
        {"Ivan", 1, "Soubor Ivan.his je odkaz na jiný soubor: historie cvičení z něj není čtena."},
        {"Mac", 2, ""},
        {"Odkaz", std::nullopt, "Profil je odkaz na jiný soubor, a proto není čten."},
        {"Roura", std::nullopt, "Profil není soubor."},
        {"Venku", std::nullopt, "Profil je odkaz na jiný soubor, a proto není čten."},
        {"Obrazek", std::nullopt, "Soubor není profilem Klavka."},
        {"Prazdny", std::nullopt, "Soubor není profilem Klavka."},
        {"Slozka", std::nullopt, "Profil zmizel, nebo to není soubor."},
        {"Useknuty", std::nullopt,
         "Profil je poškozen, přečten jen zčásti."}, // its lesson line: "x"
        {"Velky", std::nullopt, "Soubor není profilem Klavka."},
    };
    for (const auto& o : ocekavano) {
        const CZakTridy* z = Zak(zaci, o.jmeno);
        ASSERT_NE(z, nullptr) << o.jmeno;
        EXPECT_EQ(z->Lekce, o.lekce) << o.jmeno;
        EXPECT_EQ(z->Varovani, o.varovani) << o.jmeno;
    }
    EXPECT_EQ(Zak(zaci, "Cely")->Splnene, 1); // the good lines still count
    EXPECT_EQ(Zak(zaci, "Mac")->Splnene, 1);
    for (const char* nikoho : {"Hana", "Ivan", "Odkaz"}) // nothing of Petr's, nothing from outside
        EXPECT_FALSE(Zak(zaci, nikoho)->Naposledy) << nikoho;
    if (geteuid() != 0) { // root reads it all the same
        ASSERT_NE(Zak(zaci, "Nectitelny"), nullptr);
        EXPECT_EQ(Zak(zaci, "Nectitelny")->Varovani, "Profil nelze přečíst (chybí oprávnění).");
    }
    EXPECT_TRUE(zpravy.empty());
    EXPECT_EQ(Snimek(koren), pred);
    std::filesystem::permissions(koren / "Nectitelny.usr", std::filesystem::perms::owner_all);
    std::filesystem::remove(venku);
}

// Figures from a file can be anything: sums stop at their limit instead of
// overflowing, and a date far from today (a computer with a wrong clock) is
// only a date.
TEST_F(TridaTest, HugeFiguresAndFarDatesBreakNoRow) {
    Zapis("../Jana.usr", SouborProfilu("lekce2.les"));
    CZaznamCviceni velky = CviceniZaka(kTed, 1, "lekce2.les", VerdiktCviceni::Splneno);
    velky.Sekundy = std::numeric_limits<std::int64_t>::max();
    CZaznamCviceni daleko = velky;
    daleko.Cas = 253402257600; // 9999-12-31T12:00:00Z
    Historie("Jana", {velky, velky, daleko});
    const std::vector<CZakTridy> zaci = Trida();
    const CZakTridy* z = Zak(zaci, "Jana");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Sekundy, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(z->Sekundy7, std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(z->Naposledy, daleko.Cas);
    EXPECT_EQ(z->Varovani, "");
    const auto radky = RozeberCsv(CsvTridy({*z}, MedianTridy({*z})));
    ASSERT_EQ(radky.size(), 3u);
    EXPECT_EQ(radky[1][5], "9999-12-31 13:00");
}

TEST(Trida, TheMediansAreOfThePupilsThatHaveTheFigure) {
    auto zak = [](std::optional<std::int32_t> lekce, std::int64_t minut,
                  std::vector<CTrendCviceni> trend, std::optional<std::int64_t> opis) {
        CZakTridy z;
        z.Lekce = lekce;
        z.Sekundy = minut * 60;
        z.Splnene = lekce.value_or(0);
        z.Trend = std::move(trend);
        if (!z.Trend.empty())
            z.Naposledy = 1;
        z.OpisUhozy = opis;
        return z;
    };
    const std::vector<CZakTridy> zaci = {
        zak(4, 30, {{100, 2}, {140, 1}}, 230),
        zak(10, 90, {{200, 0.5}}, std::nullopt),
        zak(1, 0, {}, std::nullopt),            // never practised: counts with 0 minutes
        zak(std::nullopt, 0, {}, std::nullopt), // nothing readable: counts nowhere
        zak(7, 45, {{150, 3}}, 210),
    };
    const CMedianTridy m = MedianTridy(zaci);
    EXPECT_EQ(m.Lekce, 5.5);
    EXPECT_EQ(m.Splnene, 5.5);
    EXPECT_EQ(m.Minuty, 37.5);
    EXPECT_EQ(m.Uhozy, 150); // of the last exercises
    EXPECT_EQ(m.Chybovost, 1);
    EXPECT_EQ(m.OpisUhozy, 220);
    EXPECT_EQ(MedianTridy({}), CMedianTridy{});
}

// The file a Czech spreadsheet opens as it stands, and that reads back into the
// table's rows field for field.
TEST_F(TridaTest, TheCsvReadsBackAsTheSameRows) {
    CZakTridy jana;
    jana.Jmeno = "Jana Nováková";
    jana.Lekce = 12;
    jana.Splnene = 11;
    jana.Sekundy = 5430; // 90.5 minutes: 91
    jana.Sekundy7 = 600;
    jana.Naposledy = kTed;
    jana.PosunNaposledy = 60;
    jana.Trend = {{142, 2.5}, {168, 1.4}};
    jana.OpisUhozy = 231;
    jana.OpisZnamka = 2;
    jana.SlabeKlavesy = {"Ř", "Ž", "mezerník"};
    jana.Stav = StavZaka::Postupuje;
    CZakTridy divny;
    divny.Jmeno = "=HYPERLINK(\"x\";\"y\")";
    divny.Varovani = "Profil je poškozen; přečten jen \"zčásti\".";
    divny.OpisUhozy = 190;
    divny.OpisZnamka = 0;
    divny.Stav = StavZaka::Stagnuje;
    CZakTridy novy;
    novy.Jmeno = "Petr;Pavel";
    const std::vector<CZakTridy> zaci = {jana, divny, novy};
    const std::string csv = CsvTridy(zaci, MedianTridy(zaci));

    ASSERT_TRUE(csv.starts_with("\xEF\xBB\xBF"));
    bool viceBajtove = false;
    EXPECT_TRUE(PlatneUtf8(csv.substr(3), viceBajtove));
    EXPECT_EQ(csv.find('\n'), csv.find("\r\n") + 1);
    EXPECT_TRUE(csv.ends_with("\r\n"));

    const auto radky = RozeberCsv(csv);
    auto utf8 = [](const char* cp1250) { return Cp1250NaUtf8SNahradou(cp1250); };
    const std::vector<std::vector<std::string>> ocekavano = {
        {utf8("Jméno"), "Lekce", utf8("Splněné lekce"), "Minuty celkem", utf8("Minuty za 7 dní"),
         "Naposledy", utf8("Úhozy na začátku trendu"), utf8("Úhozy naposledy"),
         utf8("Chyby % na začátku trendu"), "Chyby % naposledy", utf8("Nejlepší opis (úhozy)"),
         utf8("Známka z opisu"), utf8("Nejslabší klávesy"), "Stagnuje", utf8("Upozornění")},
        {utf8("Jana Nováková"), "12", "11", "91", "10", "2026-12-12 16:00", "142", "168", "2,5",
         "1,4", "231", "2", utf8("Ř Ž mezerník"), "ne", ""},
        {"'=HYPERLINK(\"x\";\"y\")", "", "0", "0", "0", "", "", "", "", "", "190",
         utf8("nevyhověl"), "", "ano", utf8("Profil je poškozen; přečten jen \"zčásti\".")},
        {"Petr;Pavel", "", "0", "0", "0", "", "", "", "", "", "", "", "", utf8("bez cvičení"), ""},
        // Of Jana alone: nothing of the other two could be read.
        {utf8("Medián třídy"), "12", "11", "90,5", "10", "", "", "168", "", "1,4", "231", "", "",
         "", ""},
    };
    ASSERT_EQ(radky.size(), ocekavano.size());
    for (std::size_t i = 0; i < radky.size(); ++i)
        EXPECT_EQ(radky[i], ocekavano[i]) << "row " << i;
}

TEST_F(TridaTest, TheExportReadsTheFolderAndSaysWhyItCannot) {
    Zapis("../Jana.usr", SouborProfilu("lekce3.les"));
    const std::string kurz = koren.string(),
                      vystup = (koren.parent_path() / "csv-test.csv").string();
    std::filesystem::current_path(koren.parent_path());
    std::string chyba;
    ASSERT_EQ(ExportTridy(kurz, "csv-test.csv", chyba), 0) << chyba;
    EXPECT_EQ(std::filesystem::current_path(), koren / "les");
    const auto radky = RozeberCsv(Precti(vystup));
    ASSERT_EQ(radky.size(), 3u);
    EXPECT_EQ(radky[1][0], "Jana");
    EXPECT_EQ(radky[1][1], "3");
    std::filesystem::remove(vystup);

    EXPECT_EQ(ExportTridy((koren / "nic").string(), "-", chyba), 2);
    EXPECT_EQ(chyba, "Složku třídy nelze přečíst: " + (koren / "nic").string());
    EXPECT_EQ(ExportTridy(kurz, (koren / "nic" / "x.csv").string(), chyba), 1);
    EXPECT_EQ(chyba, "Do souboru nelze zapsat: " + (koren / "nic" / "x.csv").string());
    EXPECT_TRUE(zpravy.empty());
}

// The export replaces only what is a file of its own: a new or a regular file
// (through a link, the file it leads to). A stream is written into (a FIFO, a
// pipe, standard output, a process substitution); a folder, a device, a link
// that leads nowhere and every pupil's file of the class folder are refused
// with a message, and stay as they were.
TEST_F(TridaTest, TheExportReplacesOnlyAFileOfItsOwn) {
    Zapis("../Jana.usr", SouborProfilu("lekce3.les"));
    Historie("Jana", {CviceniZaka(kTed, 1, "lekce3.les", VerdiktCviceni::Splneno)});
    Zapis("../hiscore.hra", "5 Jana\r\n");
    Zapis("../Jana.usr.lock", "");
    const std::string kurz = koren.string(), venku = koren.string() + "-export";
    std::filesystem::create_directory(venku);
    Zapis(venku + "/stary.csv", "stary");
    Zapis(venku + "/cil.csv", "stary");
    std::filesystem::create_symlink(venku + "/cil.csv", venku + "/odkaz.csv");
    std::filesystem::create_symlink(kurz + "/Jana.usr", venku + "/na-zaka.csv");
    std::filesystem::create_symlink(venku + "/nikde/x.csv", venku + "/nikam.csv");
    auto Jana = [](const std::string& csv) {
        const auto radky = RozeberCsv(csv);
        return radky.size() == 3 && radky[1][0] == "Jana";
    };
    struct Pripad {
        std::string cesta;
        int stav;
        std::string chyba;
        std::string zapsano; // the file that holds the export; empty: none
    } const pripady[] = {
        {venku + "/novy.csv", 0, "", venku + "/novy.csv"},
        {venku + "/stary.csv", 0, "", venku + "/stary.csv"},
        {venku + "/odkaz.csv", 0, "", venku + "/cil.csv"},
        {kurz + "/Jana.usr", 1, "Přehled nelze uložit přes soubor žáka: " + kurz + "/Jana.usr", ""},
        {kurz + "/les/../Jana.his", 1,
         "Přehled nelze uložit přes soubor žáka: " + kurz + "/les/../Jana.his", ""},
        {kurz + "/hiscore.hra", 1,
         "Přehled nelze uložit přes soubor žáka: " + kurz + "/hiscore.hra", ""},
        {kurz + "/Jana.usr.lock", 1,
         "Přehled nelze uložit přes soubor žáka: " + kurz + "/Jana.usr.lock", ""},
        {kurz + "/Petr.usr", 1, "Přehled nelze uložit přes soubor žáka: " + kurz + "/Petr.usr", ""},
        {venku + "/na-zaka.csv", 1,
         "Přehled nelze uložit přes soubor žáka: " + venku + "/na-zaka.csv", ""},
        {venku, 1, "Přehled nelze uložit do složky: " + venku, ""},
        {"/dev/null", 1, "Přehled nelze uložit do zařízení: /dev/null", ""},
        {venku + "/nikam.csv", 1, "Do souboru nelze zapsat: " + venku + "/nikam.csv", ""},
    };
    const std::string profil = Precti("../Jana.usr"), historie = Precti("../Jana.his");
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.cesta);
        std::string chyba;
        EXPECT_EQ(ExportTridy(kurz, p.cesta, chyba), p.stav);
        EXPECT_EQ(chyba, p.chyba);
        if (!p.zapsano.empty()) {
            EXPECT_TRUE(Jana(Precti(p.zapsano)));
        }
    }
    EXPECT_EQ(Precti("../Jana.usr"), profil);
    EXPECT_EQ(Precti("../Jana.his"), historie);
    EXPECT_EQ(Precti("../hiscore.hra"), "5 Jana\r\n");
    EXPECT_FALSE(std::filesystem::exists(kurz + "/Petr.usr"));
    EXPECT_TRUE(std::filesystem::is_symlink(venku + "/odkaz.csv"));
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
    EXPECT_TRUE(std::filesystem::is_symlink(venku + "/nikam.csv"));
    EXPECT_FALSE(std::filesystem::exists(venku + "/nikde"));

    // A FIFO with its reader, a pipe as a process substitution names it, and
    // standard output by its name: written into, and left as they are.
    const std::string fronta = venku + "/fronta";
    ASSERT_EQ(mkfifo(fronta.c_str(), 0666), 0);
    std::string precteno;
    std::thread ctenar([&] { precteno = Precti(fronta); });
    std::string chyba;
    EXPECT_EQ(ExportTridy(kurz, fronta, chyba), 0) << chyba;
    ctenar.join();
    EXPECT_TRUE(Jana(precteno));
    EXPECT_TRUE(std::filesystem::is_fifo(fronta));

    int roura[2];
    ASSERT_EQ(pipe(roura), 0);
    EXPECT_EQ(ExportTridy(kurz, "/dev/fd/" + std::to_string(roura[1]), chyba), 0) << chyba;
    close(roura[1]);
    auto Vyprazdni = [](int fd) {
        std::string obsah;
        char blok[4096];
        for (ssize_t n; (n = read(fd, blok, sizeof blok)) > 0;)
            obsah.append(blok, static_cast<std::size_t>(n));
        close(fd);
        return obsah;
    };
    EXPECT_TRUE(Jana(Vyprazdni(roura[0])));

    ASSERT_EQ(pipe(roura), 0);
    std::fflush(stdout);
    const int vystup = dup(STDOUT_FILENO);
    dup2(roura[1], STDOUT_FILENO);
    close(roura[1]);
    const int stav = ExportTridy(kurz, "/dev/stdout", chyba);
    dup2(vystup, STDOUT_FILENO);
    close(vystup);
    EXPECT_EQ(stav, 0) << chyba;
    EXPECT_TRUE(Jana(Vyprazdni(roura[0])));
    EXPECT_TRUE(zpravy.empty());
    std::filesystem::remove_all(venku);
}

// Every profile of the folder is a row, also one whose name Windows-1250
// cannot hold (Cyrillic, or bytes of no encoding): its name as the file system
// has it, and a warning, since the program cannot open its files.
TEST_F(TridaTest, EveryProfileOfTheFolderIsARow) {
    Zapis("../Jana.usr", SouborProfilu("lekce3.les"));
    const std::string cyrilice = "\xD0\x96\xD0\xB0\xD0\xBD\xD0\xBD\xD0\xB0"; // Жанна
    Zapis((koren / (cyrilice + ".usr")).string(), SouborProfilu("lekce4.les"));
    Zapis((koren / "Ren\xE9.usr").string(), SouborProfilu("lekce5.les")); // Latin-1
    const std::string vystup = koren.string() + "-prehled.csv";
    std::string chyba;
    ASSERT_EQ(ExportTridy(koren.string(), vystup, chyba), 0) << chyba;
    const auto radky = RozeberCsv(Precti(vystup));
    std::filesystem::remove(vystup);
    ASSERT_EQ(radky.size(), 5u);
    const std::string varovani = Cp1250NaUtf8SNahradou(
        "Jméno souboru obsahuje znaky mimo středoevropskou latinku: program jeho profil ani "
        "historii nečte.");
    EXPECT_EQ(radky[1][0], "Jana");
    EXPECT_EQ(radky[1][14], "");
    EXPECT_EQ(radky[2][0], "Ren\xEF\xBF\xBD");
    EXPECT_EQ(radky[2][14], varovani);
    EXPECT_EQ(radky[3][0], cyrilice);
    EXPECT_EQ(radky[3][1], "");
    EXPECT_EQ(radky[3][14], varovani);
}
