// SPDX-License-Identifier: GPL-3.0-or-later
// The history file: its line format, the reader's tolerance of what a crash, a
// spreadsheet or a later version leaves in it, and appending that never loses
// or rewrites what is there.
#include "fixtures/DocasnyKurz.h"
#include "fixtures/JinyProces.h"
#include "fixtures/PlnyDisk.h"
#include "pokrok/Historie.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace {

const char* const kHlavicka = "datum\tsoubor\tcislo\tdruh\tzadani\tnapsano\tchyby\tsekundy\t"
                              "znaku_min\tchybovost\tuhozy\tciste_uhozy_min\tverdikt\tznaky\t"
                              "zameny\tznamka\r\n";

// 2026-12-12 22:30:05 in Prague's winter time.
CZaznamCviceni Zaznam(std::int32_t cislo = 3) {
    CZaznamCviceni z;
    z.Cas = 1797111005; // 2026-12-12T21:30:05Z
    z.Posun = 60;
    z.Soubor = "lekce" + std::to_string(cislo) + ".les";
    z.Cislo = cislo;
    z.Druh = DruhCviceni::Lekce;
    z.Zadani = 120;
    z.Napsano = 118;
    z.Chyby = 2;
    z.Sekundy = 45;
    z.ZnakuZaMinutu = 160.0;
    z.Chybovost = 1.67;
    z.Uhozy = 131;
    z.CisteUhozy = 148;
    z.Verdikt = VerdiktCviceni::Splneno;
    z.Znaky = {{32, 20, 0}, {97, 12, 1}, {345, 3, 1}};
    z.Zameny = {{97, 115, 1}, {345, 382, 1}};
    return z;
}

const char* const kRadek = "2026-12-12T22:30:05+01:00\tlekce3.les\t3\tlekce\t120\t118\t2\t45\t"
                           "160.00\t1.67\t131\t148\tsplneno\t32:20:0 97:12:1 345:3:1\t"
                           "97>115:1 345>382:1\t\r\n";

CHistorie Rozeber(const std::string& obsah) {
    CHistorie h;
    RozeberHistorii(obsah, h);
    return h;
}

class HistorieTest : public DocasnyKurz {};

} // namespace

TEST(Historie, HeaderAndRecordAreOneTabSeparatedLineEach) {
    EXPECT_EQ(HlavickaHistorie(), kHlavicka);
    EXPECT_EQ(RadekZaznamu(Zaznam()), kRadek);

    // What the record does not know stays empty; a tab or a line break in the
    // lesson's path would split the record.
    // The figures have two decimals, as the evaluation shows them.
    CZaznamCviceni z = Zaznam();
    z.Chybovost = 1.6666666f;
    EXPECT_EQ(RadekZaznamu(z), kRadek);
    z.Druh.reset();
    z.Verdikt.reset();
    z.Znaky.clear();
    z.Zameny.clear();
    z.Soubor = "/home/jana/můj\tkurz/les\r\n/lekce3.les";
    EXPECT_EQ(RadekZaznamu(z), "2026-12-12T22:30:05+01:00\t/home/jana/můj kurz/les  /lekce3.les\t"
                               "3\t\t120\t118\t2\t45\t160.00\t1.67\t131\t148\t\t\t\t\r\n");
}

TEST(Historie, DatesCarryTheirOffsetAndTheLocalDay) {
    struct {
        std::int64_t cas;
        std::int32_t posun;
        const char* text;
        std::int32_t den;
    } const pripady[] = {
        {1797111005, 60, "2026-12-12T22:30:05+01:00", 20799},
        {1797111005, 180, "2026-12-13T00:30:05+03:00", 20800}, // the next local day
        {1797111005, -330, "2026-12-12T16:00:05-05:30", 20799},
        {1771891199, 0, "2026-02-23T23:59:59+00:00", 20507},
        {951782400, 60, "2000-02-29T01:00:00+01:00", 11016}, // a leap day
        {-1, 0, "1969-12-31T23:59:59+00:00", -1},
    };
    for (const auto& p : pripady) {
        EXPECT_EQ(DatumZaznamu(p.cas, p.posun), p.text);
        CZaznamCviceni z = Zaznam();
        z.Cas = p.cas;
        z.Posun = p.posun;
        EXPECT_EQ(z.Den(), p.den) << p.text;
        const CHistorie h = Rozeber(RadekZaznamu(z));
        ASSERT_EQ(h.Zaznamy.size(), 1u) << p.text;
        EXPECT_EQ(h.Zaznamy[0], z) << p.text;
    }
    // UTC written as Z reads too.
    const CHistorie h = Rozeber("datum\tsoubor\r\n2026-12-12T21:30:05Z\tlekce3.les\r\n");
    ASSERT_EQ(h.Zaznamy.size(), 1u);
    EXPECT_EQ(h.Zaznamy[0].Cas, 1797111005);
    EXPECT_EQ(h.Zaznamy[0].Posun, 0);
}

TEST(Historie, RecordsReadBackAsWritten) {
    CZaznamCviceni procviceni = Zaznam(7);
    procviceni.Druh = DruhCviceni::Procviceni;
    procviceni.Verdikt = VerdiktCviceni::Nedokonceno;
    procviceni.Chybovost = 0;
    procviceni.Zameny.clear();
    // Timed tests with their grades, a pass and a fail.
    CZaznamCviceni opis = Zaznam(41), nevyhovel = Zaznam(42);
    opis.Druh = nevyhovel.Druh = DruhCviceni::Opis;
    opis.Znamka = 2;
    nevyhovel.Znamka = 0;
    EXPECT_TRUE(RadekZaznamu(opis).ends_with("\t2\r\n"));
    EXPECT_TRUE(RadekZaznamu(nevyhovel).ends_with("\tnevyhovel\r\n"));
    const CHistorie h =
        Rozeber(std::string(kHlavicka) + RadekZaznamu(Zaznam()) + RadekZaznamu(procviceni) +
                RadekZaznamu(opis) + RadekZaznamu(nevyhovel));
    ASSERT_EQ(h.Zaznamy.size(), 4u);
    EXPECT_EQ(h.Zaznamy[0], Zaznam());
    EXPECT_EQ(h.Zaznamy[1], procviceni);
    EXPECT_EQ(h.Zaznamy[2], opis);
    EXPECT_EQ(h.Zaznamy[3], nevyhovel);
    EXPECT_EQ(h.Vynechano, 0u);
    // A grade out of the scale is no grade the program gave.
    EXPECT_EQ(Rozeber("datum\tznamka\r\n2026-12-12T21:30:05Z\t4\r\n").Vynechano, 1u);
}

// The header names the fields: a later version may add fields or a spreadsheet
// reorder them, and a header further down (two files joined) takes over.
TEST(Historie, FieldsAreFoundByTheHeadersNames) {
    const std::string obsah = "\xEF\xBB\xBF" // saved by a spreadsheet, with a byte-order mark
                              "chyby\tnova_vec\tdatum\tcislo\tverdikt\tznamka\n"
                              "4\tcokoli\t2026-12-12T22:30:05+01:00\t9\tchyby\t1\n"
                              "\n"
                              "datum\tdruh\tciste_uhozy_min\r\n"
                              "2026-12-13T08:00:00+01:00\topis\t231\textra\r\n"
                              "2026-12-13T09:00:00+01:00\tnovy_druh\t\r\n";
    const CHistorie h = Rozeber(obsah);
    ASSERT_EQ(h.Zaznamy.size(), 3u);
    EXPECT_EQ(h.Vynechano, 0u);
    EXPECT_EQ(h.Zaznamy[0].Chyby, 4);
    EXPECT_EQ(h.Zaznamy[0].Cislo, 9);
    EXPECT_EQ(h.Zaznamy[0].Verdikt, VerdiktCviceni::LimitChybovosti);
    EXPECT_EQ(h.Zaznamy[0].Druh, std::nullopt); // no such field in that header
    EXPECT_EQ(h.Zaznamy[1].Druh, DruhCviceni::Opis);
    EXPECT_EQ(h.Zaznamy[1].CisteUhozy, 231);
    EXPECT_EQ(h.Zaznamy[1].Chyby, 0);           // missing: empty
    EXPECT_EQ(h.Zaznamy[2].Druh, std::nullopt); // a kind this version does not know
}

TEST_F(HistorieTest, LinesThatCannotBeReadAreSkippedWithOneWarning) {
    const char* const spatne[] = {
        "12.12.2026 22:30\tlekce3.les",               // not ISO 8601
        "2026-02-30T10:00:00+01:00\tlekce3.les",      // no such day
        "2026-12-12T24:00:00+01:00\tlekce3.les",      // no such hour
        "2026-12-12T22:30:05+01:00\tx\t3\tlekce\t-5", // a count below zero
        "2026-12-12T22:30:05+01:00\tx\tIII",          // not a number
        "2026-12-12T22:30:05+01:00\tx\t3\tlekce\t1\t1\t0\t9\tnan",
        "2026-12-12T22:30:05+01:00\tx\t3\tlekce\t1\t1\t0\t9\t1,5",
        "2026-12-12T22:30:05+01:00\tx\t3\tlekce\t1\t1\t0\t9\t1\t0\t1\t1\tsplneno\t97:1:2", // wrong
                                                                                           // >
                                                                                           // asked
        "2026-12-12T22:30:05+01:00\tx\t3\tlekce\t1\t1\t0\t9\t1\t0\t1\t1\tsplneno\t97:1",
        "2026-12-12T22:30:05+01:00\tx\t3\tlekce\t1\t1\t0\t9\t1\t0\t1\t1\tsplneno\t\t97>98:0",
        "2026-12-12T22:30:05+01:00\tx\t3\tlekce\t1\t1\t0\t9\t1\t0\t1\t1\tsplneno\t\t97>:1",
        "\tlekce3.les\t3",                           // no date
        "2026-12-12T22:30:05+01:00\tlekce3\x18.les", // a control character
    };
    std::string obsah = kHlavicka;
    obsah += kRadek;
    for (const char* radek : spatne) {
        EXPECT_TRUE(Rozeber(std::string(kHlavicka) + radek + "\r\n").Zaznamy.empty()) << radek;
        obsah += radek;
        obsah += "\r\n";
    }
    obsah += kRadek;
    {
        const CHistorie h = Rozeber(obsah);
        EXPECT_EQ(h.Zaznamy.size(), 2u);
        EXPECT_EQ(h.Vynechano, std::size(spatne));
    }

    Zapis("../Jana.his", obsah);
    const CHistorie h = NactiHistorii("../Jana.his");
    EXPECT_EQ(h.Zaznamy.size(), 2u);
    EXPECT_EQ(h.Varovani, "Některé řádky souboru Jana.his nelze přečíst, a proto byly vynechány (" +
                              std::to_string(std::size(spatne)) + ").");
    EXPECT_TRUE(zpravy.empty()); // the reader reports nothing itself; its caller does, once
}

// A crash in the middle of an append leaves the last line without its end.
// (Cut between its CR and its LF, the record is whole, and read: a CR alone
// ends a line too.)
TEST_F(HistorieTest, ALastLineCutShortIsIgnoredQuietly) {
    const std::string cely = std::string(kHlavicka) + kRadek;
    for (std::size_t delka : {std::size_t{1}, std::size_t{40}, std::strlen(kRadek) - 2}) {
        Zapis("../Jana.his", cely + std::string(kRadek).substr(0, delka));
        const CHistorie h = NactiHistorii("../Jana.his");
        EXPECT_EQ(h.Zaznamy.size(), 1u) << delka;
        EXPECT_EQ(h.Varovani, "") << delka;
    }
    // A header cut short reads as no history at all.
    Zapis("../Jana.his", std::string(kHlavicka).substr(0, 20));
    EXPECT_TRUE(NactiHistorii("../Jana.his").Zaznamy.empty());
}

TEST_F(HistorieTest, MissingUnreadableAndHugeFiles) {
    CHistorie h = NactiHistorii("../Nikdo.his");
    EXPECT_TRUE(h.Zaznamy.empty());
    EXPECT_EQ(h.Varovani, "");

    ASSERT_EQ(mkfifo("../Roura.his", 0600), 0); // never waits for a writer
    h = NactiHistorii("../Roura.his");
    EXPECT_EQ(h.Varovani, "Historii cvičení ze souboru Roura.his nelze přečíst.");

    // Reading stops at the limit; what lies before it is read.
    std::string obsah = kHlavicka;
    while (obsah.size() < 4096)
        obsah += kRadek;
    Zapis("../Jana.his", obsah);
    h = NactiHistorii("../Jana.his", 1000);
    EXPECT_TRUE(h.Useknuta);
    EXPECT_EQ(h.Zaznamy.size(), (1000 - std::strlen(kHlavicka)) / std::strlen(kRadek));
    EXPECT_EQ(h.Varovani,
              "Soubor Jana.his je větší než 1000 bajtů: historie cvičení je přečtena jen po "
              "tuto mez.");
    EXPECT_EQ(NactiHistorii("../Jana.his", obsah.size()).Varovani, "");
    EXPECT_EQ(NactiHistorii("../Jana.his", std::size_t{64} << 20).Varovani, "");
}

// Whatever saved it (this program, a spreadsheet, an old Mac editor) and
// whatever a crash left in it, a history reads its records and warns only of
// lines it cannot read.
TEST_F(HistorieTest, HistoryFilesOfEveryShapeReadTheirRecords) {
    const std::string r = kRadek;
    const std::string bezKonce = r.substr(0, r.size() - 2);
    const std::string h = kHlavicka;
    const std::string hBezKonce = h.substr(0, h.size() - 2);
    struct Pripad {
        const char* co;
        std::string obsah;
        std::size_t zaznamu;
        std::size_t vynechano;
    } const pripady[] = {
        {"CR LF", h + r + r, 2, 0},
        {"LF alone", hBezKonce + "\n" + bezKonce + "\n" + bezKonce + "\n", 2, 0},
        {"CR alone", hBezKonce + "\r" + bezKonce + "\r" + bezKonce + "\r", 2, 0},
        {"CR alone, byte-order mark", "\xEF\xBB\xBF" + hBezKonce + "\r" + bezKonce + "\r", 1, 0},
        {"CR alone, the last line cut short", hBezKonce + "\r" + bezKonce + "\r" + bezKonce, 1, 0},
        {"mixed", h + bezKonce + "\r" + bezKonce + "\n" + r, 3, 0},
        {"a record cut short, fenced off", h + r + bezKonce.substr(0, 30) + "\x18\r\n" + r, 2, 0},
        {"a line that is no record", h + r + "rozbity radek\r\n" + r, 2, 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        Zapis("../Jana.his", p.obsah);
        const CHistorie historie = NactiHistorii("../Jana.his");
        ASSERT_EQ(historie.Zaznamy.size(), p.zaznamu);
        for (const CZaznamCviceni& z : historie.Zaznamy)
            EXPECT_EQ(z, Zaznam());
        EXPECT_EQ(historie.Vynechano, p.vynechano);
        EXPECT_EQ(historie.Varovani.empty(), p.vynechano == 0);
    }

    // A CR LF split between two blocks of the reading is one line end.
    std::string obsah = kHlavicka;
    std::size_t zaznamu = 0;
    constexpr std::size_t kBlok = std::size_t{1} << 20;
    for (; obsah.size() + 2 * r.size() < kBlok; ++zaznamu)
        obsah += r;
    CZaznamCviceni dlouhy = Zaznam();
    dlouhy.Soubor.resize(kBlok + 1 - obsah.size() - (r.size() - dlouhy.Soubor.size()), 'x');
    obsah += RadekZaznamu(dlouhy) + r;
    ASSERT_EQ(obsah.substr(kBlok - 1, 2), "\r\n");
    Zapis("../Jana.his", obsah);
    const CHistorie historie = NactiHistorii("../Jana.his");
    ASSERT_EQ(historie.Zaznamy.size(), zaznamu + 2);
    EXPECT_EQ(historie.Zaznamy[zaznamu], dlouhy);
    EXPECT_EQ(historie.Vynechano, 0u);
}

// An append looks for the header its record falls under only in the file's
// last HledaniHlavicky bytes, so that it costs the same at any length; beyond
// them it gives the header again, which readers take like the first.
TEST_F(HistorieTest, AnAppendReadsOnlyTheEndOfTheFile) {
    std::string obsah = kHlavicka;
    std::size_t zaznamu = 0;
    for (; obsah.size() <= HledaniHlavicky + std::strlen(kRadek); ++zaznamu)
        obsah += kRadek;
    Zapis("../Jana.his", obsah);
    ASSERT_TRUE(PripojZaznam("../Jana.his", Zaznam(5)));
    ASSERT_TRUE(PripojZaznam("../Jana.his", Zaznam(6)));
    EXPECT_EQ(Precti("../Jana.his"),
              obsah + kHlavicka + RadekZaznamu(Zaznam(5)) + RadekZaznamu(Zaznam(6)));
    const CHistorie h = NactiHistorii("../Jana.his");
    ASSERT_EQ(h.Zaznamy.size(), zaznamu + 2);
    EXPECT_EQ(h.Zaznamy.back(), Zaznam(6));
    EXPECT_EQ(h.Varovani, "");
}

// A history never grows past its cap: the full file becomes the newest older
// part (Jana.1.his, Jana.2.his, ...) and a new one begins, so that the newest
// records are always read. Readers take the parts in order as far as their
// own limit reaches, the newest first.
TEST_F(HistorieTest, AtItsCapAHistoryGoesOnInANewPartAndItsNewestRecordsAreRead) {
    const std::size_t radek = std::strlen(kRadek), hlavicka = std::strlen(kHlavicka);
    const std::size_t cast = hlavicka + 4 * radek; // four records to a part
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(PripojZaznam("../Jana.his", Zaznam(i), nullptr, cast));
    auto Radky = [](int od, int po) {
        std::string s = kHlavicka;
        for (int i = od; i <= po; ++i)
            s += RadekZaznamu(Zaznam(i));
        return s;
    };
    EXPECT_EQ(Precti("../Jana.1.his"), Radky(0, 3));
    EXPECT_EQ(Precti("../Jana.2.his"), Radky(4, 7));
    EXPECT_EQ(Precti("../Jana.his"), Radky(8, 9));
    EXPECT_FALSE(std::filesystem::exists("../Jana.3.his"));
    CHistorie h = NactiHistorii("../Jana.his");
    ASSERT_EQ(h.Zaznamy.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(h.Zaznamy[static_cast<std::size_t>(i)], Zaznam(i));
    EXPECT_EQ(h.Varovani, "");

    // A reader's limit that holds the newest part and the one before it.
    h = NactiHistorii("../Jana.his", 2 * cast);
    ASSERT_EQ(h.Zaznamy.size(), 6u);
    EXPECT_EQ(h.Zaznamy.front(), Zaznam(4));
    EXPECT_EQ(h.Zaznamy.back(), Zaznam(9));
    EXPECT_TRUE(h.Useknuta);
    EXPECT_EQ(h.Varovani, "Historie cvičení je větší než " + std::to_string(2 * cast) +
                              " bajtů: cvičení ze souboru Jana.1.his a starších nejsou přečtena.");

    // A file that an earlier version let grow past the cap: the next record
    // begins a new part, and is read, however much of the old one is not.
    std::string stary = kHlavicka;
    for (int i = 0; i < 12; ++i)
        stary += kRadek;
    Zapis("../Petr.his", stary);
    ASSERT_TRUE(PripojZaznam("../Petr.his", Zaznam(99), nullptr, cast));
    EXPECT_EQ(Precti("../Petr.1.his"), stary);
    EXPECT_EQ(Precti("../Petr.his"), Radky(99, 99));
    h = NactiHistorii("../Petr.his", cast);
    ASSERT_EQ(h.Zaznamy.size(), 1u);
    EXPECT_EQ(h.Zaznamy[0], Zaznam(99));
    EXPECT_TRUE(h.Useknuta);
}

TEST(Historie, ItsPathIsTheProfilesWithAnotherExtension) {
    struct {
        const char* profil;
        const char* historie;
    } const pripady[] = {
        {"Jana.usr", "../Jana.his"},
        {"Petr Novák.usr", "../Petr Novák.his"},
        {"a.b.usr", "../a.b.his"},
        {"Jana", ""},        // no profile's name
        {".usr", ""},        // nothing before the extension
        {"../Jana.usr", ""}, // never a folder
        {"", ""},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(CestaHistorie(p.profil), p.historie) << p.profil;
}

TEST_F(HistorieTest, AppendingAddsTheHeaderOnceAndRewritesNothing) {
    ASSERT_TRUE(PripojZaznam("../Jana.his", Zaznam(1)));
    EXPECT_EQ(Precti("../Jana.his"), kHlavicka + RadekZaznamu(Zaznam(1)));
    ASSERT_TRUE(PripojZaznam("../Jana.his", Zaznam(2)));
    EXPECT_EQ(Precti("../Jana.his"), kHlavicka + RadekZaznamu(Zaznam(1)) + RadekZaznamu(Zaznam(2)));

    // A file emptied by hand gets its header again.
    Zapis("../Jana.his", "");
    ASSERT_TRUE(PripojZaznam("../Jana.his", Zaznam(3)));
    EXPECT_EQ(Precti("../Jana.his"), kHlavicka + RadekZaznamu(Zaznam(3)));

    // A spreadsheet saved it with two columns swapped: the records below that
    // header keep it, the new ones come under ours, given once.
    const std::string prohozene = "soubor\tdatum\r\nlekce9.les\t2026-12-01T10:00:00+01:00\r\n";
    Zapis("../Jana.his", prohozene);
    ASSERT_TRUE(PripojZaznam("../Jana.his", Zaznam(4)));
    ASSERT_TRUE(PripojZaznam("../Jana.his", Zaznam(5)));
    EXPECT_EQ(Precti("../Jana.his"),
              prohozene + kHlavicka + RadekZaznamu(Zaznam(4)) + RadekZaznamu(Zaznam(5)));
    const CHistorie h = NactiHistorii("../Jana.his");
    ASSERT_EQ(h.Zaznamy.size(), 3u);
    EXPECT_EQ(h.Zaznamy[0].Soubor, "lekce9.les");
    EXPECT_EQ(h.Zaznamy[2], Zaznam(5));
}

// The fragment a crash left stays as it is, ended by a CAN on a line of its
// own that readers skip: it may well look like a record with a number cut
// short. The records before and after it read whole. The append that fences
// it says so, once; the readers after it pass over it without a word.
TEST_F(HistorieTest, AnAppendAfterACrashStartsOnANewLine) {
    const std::string zlomek = RadekZaznamu(Zaznam(2)).substr(0, 30);
    const std::string pred = kHlavicka + RadekZaznamu(Zaznam(1)) + zlomek;
    Zapis("../Jana.his", pred);
    CZapisHistorie zapis;
    ASSERT_TRUE(PripojZaznam("../Jana.his", Zaznam(3), &zapis));
    EXPECT_TRUE(zapis.Oploceno);
    EXPECT_EQ(Precti("../Jana.his"), pred + "\x18\r\n" + RadekZaznamu(Zaznam(3)));
    for (int cteni = 0; cteni < 2; ++cteni) {
        const CHistorie h = NactiHistorii("../Jana.his");
        ASSERT_EQ(h.Zaznamy.size(), 2u);
        EXPECT_EQ(h.Zaznamy[0].Cislo, 1);
        EXPECT_EQ(h.Zaznamy[1].Cislo, 3);
        EXPECT_EQ(h.Vynechano, 0u);
        EXPECT_EQ(h.Varovani, "");
    }
    ASSERT_TRUE(PripojZaznam("../Jana.his", Zaznam(4), &zapis));
    EXPECT_FALSE(zapis.Oploceno);

    // The very first write cut short, even inside the header: the header comes
    // again, on a line of its own.
    const std::string zlomekHlavicky = std::string(kHlavicka).substr(0, 12);
    Zapis("../Petr.his", zlomekHlavicky);
    ASSERT_TRUE(PripojZaznam("../Petr.his", Zaznam(4)));
    EXPECT_EQ(Precti("../Petr.his"),
              zlomekHlavicky + "\x18\r\n" + kHlavicka + RadekZaznamu(Zaznam(4)));
    const CHistorie p = NactiHistorii("../Petr.his");
    ASSERT_EQ(p.Zaznamy.size(), 1u);
    EXPECT_EQ(p.Zaznamy[0], Zaznam(4));
    EXPECT_EQ(p.Vynechano, 0u);
    EXPECT_EQ(p.Varovani, "");
}

// A full disk takes back what the append wrote of its record, so that no
// record cut short stays in the file; the record is kept and written before
// the next one, once there is room.
TEST_F(HistorieTest, AFullDiskLosesNoRecord) {
    ASSERT_TRUE(PripojZaznam("../Jana.his", Zaznam(1)));
    const std::string pred = Precti("../Jana.his");
    {
        PlnyDisk disk(pred.size() + 50); // room for part of the next record only
        CZapisHistorie zapis;
        EXPECT_FALSE(PripojZaznam("../Jana.his", Zaznam(2), &zapis));
        EXPECT_EQ(zapis.Stav, StavZapisu::Chyba);
        EXPECT_EQ(zapis.Odlozene, 1u);
    }
    EXPECT_EQ(Precti("../Jana.his"), pred);
    EXPECT_EQ(NactiHistorii("../Jana.his").Varovani, "");
    CZapisHistorie zapis;
    ASSERT_TRUE(PripojZaznam("../Jana.his", Zaznam(3), &zapis));
    EXPECT_FALSE(zapis.Oploceno);
    EXPECT_EQ(zapis.Odlozene, 0u);
    EXPECT_EQ(Precti("../Jana.his"), pred + RadekZaznamu(Zaznam(2)) + RadekZaznamu(Zaznam(3)));
    const CHistorie h = NactiHistorii("../Jana.his");
    ASSERT_EQ(h.Zaznamy.size(), 3u);
    EXPECT_EQ(h.Zaznamy[0].Cislo, 1);
    EXPECT_EQ(h.Zaznamy[2].Cislo, 3);

    // A folder that cannot hold the file: nothing written, and no crash.
    EXPECT_FALSE(PripojZaznam("../chybi/Jana.his", Zaznam(4)));
    std::filesystem::create_directory(koren / "Slozka.his");
    EXPECT_FALSE(PripojZaznam("../Slozka.his", Zaznam(4)));
}

// Another copy of the program appends records in a loop and is killed with
// SIGKILL again and again, at random moments. Every record it had finished is
// there, whole and in order; a kill costs at most the record it was writing.
TEST_F(HistorieTest, KilledWhileAppendingLosesAtMostTheRecordItWasWriting) {
    const int kol = 25;
    std::size_t potvrzeno = 0; // records whose append had returned before a kill
    for (int kolo = 0; kolo < kol; ++kolo) {
        const std::size_t od = NactiHistorii("../Jana.his").Zaznamy.size();
        const PrerusenaPrace prace = ZabijUprostred(
            [od](int i) {
                return PripojZaznam("../Jana.his", Zaznam(static_cast<std::int32_t>(od) + i));
            },
            static_cast<useconds_t>(kolo * 397 % 5000), true);
        ASSERT_GE(prace.Hotovo, 1); // it had begun
        potvrzeno = od + static_cast<std::size_t>(prace.Hotovo);

        const CHistorie h = NactiHistorii("../Jana.his");
        ASSERT_GE(h.Zaznamy.size(), potvrzeno) << "round " << kolo;
        ASSERT_LE(h.Zaznamy.size(), potvrzeno + 1) << "round " << kolo;
        for (std::size_t i = 0; i < h.Zaznamy.size(); ++i)
            ASSERT_EQ(h.Zaznamy[i], Zaznam(static_cast<std::int32_t>(i))) << "round " << kolo;
        EXPECT_LE(h.Vynechano, static_cast<std::size_t>(kolo + 1));
    }
    EXPECT_GT(potvrzeno, static_cast<std::size_t>(kol));
}
