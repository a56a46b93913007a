// SPDX-License-Identifier: GPL-3.0-or-later
// The weak spots worked out from a small history: each character's error rate
// with the "málo dat" threshold, the whole history against the last 14 days, the
// most frequent swaps, and the keys of the course's keyboard with their rates.
#include "fixtures/KurzLekci.h"
#include "pokrok/SlabaMista.h"

#include <string>
#include <vector>

namespace {

const std::int32_t kDnes = 20799; // 2026-12-12

// A history as the file holds it: an old exercise three weeks ago, one
// yesterday and one today (UTC+1, at noon).
std::vector<CZaznamCviceni> Historie() {
    const std::string radky =
        "datum\tznaky\tzameny\r\n"
        // a 30/3, ř 10/4, blank 10/0; ř typed as ž three times and as r once, a as s three times
        "2026-11-21T12:00:00+01:00\t97:30:3 345:10:4 32:10:0\t345>382:3 345>114:1 97>115:3\r\n"
        // ř 15/2, e 25/5, É 5/3, é 25/0; ř as ž twice, e as r five times
        "2026-12-11T12:00:00+01:00\t345:15:2 101:25:5 201:5:3 233:25:0\t345>382:2 101>114:5\r\n"
        // line end 5/1, z 40/0; a line end typed as a blank
        "2026-12-12T12:00:00+01:00\t10:5:1 122:40:0\t10>32:1\r\n";
    CHistorie h;
    RozeberHistorii(radky, h);
    EXPECT_EQ(h.Vynechano, 0u);
    return h.Zaznamy;
}

struct Radek {
    std::uint32_t kod;
    std::int64_t zadano, chybne;
    bool dostDat;
};

void Porovnej(const std::vector<CChybovostZnaku>& skutecne, const std::vector<Radek>& ocekavane) {
    ASSERT_EQ(skutecne.size(), ocekavane.size());
    for (std::size_t i = 0; i < ocekavane.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(skutecne[i].Kod, ocekavane[i].kod);
        EXPECT_EQ(skutecne[i].Zadano, ocekavane[i].zadano);
        EXPECT_EQ(skutecne[i].Chybne, ocekavane[i].chybne);
        EXPECT_EQ(skutecne[i].DostDat(), ocekavane[i].dostDat);
    }
}

} // namespace

// Summed over the exercises; ranked by rate, not by count: ř with 6 mistakes in
// 25 comes before a with 3 in 30; fewer than 20 asks are "málo dat", listed
// last whatever their rate (the line end's 1 in 5 is the highest of all).
TEST(SlabaMista, RatesOverTheWholeHistoryAndTheLastFourteenDays) {
    const std::vector<CZaznamCviceni> h = Historie();
    Porovnej(ChybovostZnaku(h), {{0x159, 25, 6, true},
                                 {101, 25, 5, true},
                                 {97, 30, 3, true},
                                 {122, 40, 0, true},
                                 {233, 25, 0, true},
                                 {10, 5, 1, false},
                                 {32, 10, 0, false},
                                 {201, 5, 3, false}});
    EXPECT_DOUBLE_EQ(ChybovostZnaku(h)[0].Procenta(), 24.0);
    // The exercise of three weeks ago drops out: ř has too little data left.
    const std::int32_t od = kDnes - (PoslednichDnu - 1);
    Porovnej(ChybovostZnaku(h, od), {{101, 25, 5, true},
                                     {122, 40, 0, true},
                                     {233, 25, 0, true},
                                     {10, 5, 1, false},
                                     {201, 5, 3, false},
                                     {0x159, 15, 2, false}});
    EXPECT_EQ(ZadanoCelkem(h), 165);
    EXPECT_EQ(ZadanoCelkem(h, od), 115);
    EXPECT_TRUE(ChybovostZnaku({}).empty());
}

// The most frequent first, equal counts by code point; named as the statistics
// window names the blank and the line end.
TEST(SlabaMista, TheMostFrequentSwapsAreNamedInCzech) {
    const std::vector<CZaznamCviceni> h = Historie();
    std::vector<std::string> popisy;
    for (const CZamenaZnaku& z : CasteZameny(h))
        popisy.push_back(PopisZameny(z));
    EXPECT_EQ(popisy, (std::vector<std::string>{
                          "místo e píšete r: 5×", "místo ř píšete ž: 5×", "místo a píšete s: 3×",
                          "místo konec řádky píšete mezera: 1×", "místo ř píšete r: 1×"}));
    EXPECT_EQ(CasteZameny(h, CelaHistorie, 2).size(), 2u);
    EXPECT_EQ(PopisZameny(CasteZameny(h, kDnes - 13).at(1)), "místo ř píšete ž: 2×");

    // Ten at most, out of many.
    CZaznamCviceni mnoho;
    for (std::uint32_t k = 0; k < 15; ++k)
        mnoho.Zameny.push_back({97 + k, 65 + k, static_cast<std::int32_t>(k + 1)});
    const std::vector<CZamenaZnaku> deset = CasteZameny({mnoho});
    ASSERT_EQ(deset.size(), 10u);
    EXPECT_EQ(deset.front().Pocet, 15);
    EXPECT_EQ(deset.back().Pocet, 6);
}

TEST(SlabaMista, RatesInCzech) {
    EXPECT_EQ(Procenta(24), "24,0 %");
    EXPECT_EQ(Procenta(100.0 / 3), "33,3 %");
    EXPECT_EQ(NazevZnaku(0x159), "ř");
    EXPECT_EQ(NazevZnaku(0x10FFFF), "?"); // no character of the program
}

class SlabaMistaKlavesnice : public KurzTest {};

// On the course's keyboard: É is typed with the dead key and E, so its mistakes
// count to the E key (5/25 + 3/5 = 8/30), é has a key of its own. The three
// weakest keys are named by their capitals, highest rate first.
TEST_F(SlabaMistaKlavesnice, KeysSumTheirCharactersAndTheWeakestAreNamed) {
    const CRozlozeniKlaves klavesnice = RozlozeniKlaves(CKlavesnice());
    const std::vector<CKlavesaChyb> klavesy =
        ChybovostKlaves(klavesnice, ChybovostZnaku(Historie()));
    auto klavesa = [&](unsigned char c) -> const CKlavesaChyb* {
        for (const CKlavesaChyb& k : klavesy)
            if (k.Znaky.find(static_cast<char>(c)) != std::string::npos)
                return &k;
        return nullptr;
    };
    const CKlavesaChyb* e = klavesa('e');
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e, klavesa('E'));
    EXPECT_EQ(e, klavesa(0xC9)); // É
    EXPECT_NE(e, klavesa(0xE9)); // é
    EXPECT_EQ(e->Zadano, 30);
    EXPECT_EQ(e->Chybne, 8);
    EXPECT_EQ(e->Data.size(), 2u);
    EXPECT_EQ(NazevKlavesy(*e), "E");
    EXPECT_EQ(klavesa(0xF8), klavesa('5')); // ř and 5 share a key
    EXPECT_EQ(NazevKlavesy(*klavesa(0xF8)), "Ř");
    EXPECT_EQ(NazevKlavesy(*klavesa(' ')), "mezerník");
    EXPECT_EQ(NazevKlavesy(*klavesa('\n')), "Enter");
    EXPECT_EQ(NazevKlavesy(*klavesa(',')), "„,“");
    EXPECT_EQ(klavesa(0xFF), nullptr); // entry 255 is Shift, no character's key
    // The line end's key has too little data, however high its rate.
    EXPECT_FALSE(klavesa('\n')->DostDat());

    const std::vector<std::size_t> slabe = SlabeKlavesy(klavesy);
    ASSERT_EQ(slabe.size(), 3u); // z and é have data but no mistake
    EXPECT_EQ(&klavesy[slabe[0]], e);
    EXPECT_EQ(&klavesy[slabe[1]], klavesa(0xF8));
    EXPECT_EQ(&klavesy[slabe[2]], klavesa('a'));
    EXPECT_EQ(VetaOSlabychKlavesach(klavesy),
              "Nejvíc chybujete na klávesách E (26,7 %), Ř (24,0 %) a A (10,0 %).");

    // Few data, and data without mistakes.
    EXPECT_EQ(VetaOSlabychKlavesach(ChybovostKlaves(klavesnice, {})),
              "Zatím je málo dat: klávesu hodnotíme, až ji budete mít v zadání alespoň 20krát.");
    CChybovostZnaku z;
    z.Kod = 'z';
    z.Zadano = 40;
    EXPECT_EQ(VetaOSlabychKlavesach(ChybovostKlaves(klavesnice, {z})),
              "Na klávesách, které už máte procvičené, zatím nechybujete.");
    z.Chybne = 1;
    EXPECT_EQ(VetaOSlabychKlavesach(ChybovostKlaves(klavesnice, {z})),
              "Nejvíc chybujete na klávese Z (2,5 %).");
}
