// SPDX-License-Identifier: GPL-3.0-or-later
// The weak spots worked out from a small history: each character's error rate
// and its ranking by the rate's lower bound, with the "málo dat" threshold, the whole history
// against the last 14 days, the most frequent swaps, and the keys of the course's keyboard with
// their rates.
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

// Summed over the exercises; ranked by the lower bound of the rate, so that a
// rate over few asks counts less: É with 3 mistakes in 5 comes first, but the
// line end's 1 in 5 comes after e's 5 in 25. A character with a mistake is
// always ranked; one without any has "málo dat" below 25 asks (the blank's 10),
// listed last.
TEST(SlabaMista, RatesOverTheWholeHistoryAndTheLastFourteenDays) {
    const std::vector<CZaznamCviceni> h = Historie();
    Porovnej(ChybovostZnaku(h), {{201, 5, 3, true},
                                 {0x159, 25, 6, true},
                                 {101, 25, 5, true},
                                 {10, 5, 1, true},
                                 {97, 30, 3, true},
                                 {122, 40, 0, true},
                                 {233, 25, 0, true},
                                 {32, 10, 0, false}});
    EXPECT_DOUBLE_EQ(ChybovostZnaku(h)[1].Procenta(), 24.0);
    // The exercise of three weeks ago drops out: ř's 2 in 15 falls behind.
    const std::int32_t od = kDnes - (PoslednichDnu - 1);
    Porovnej(ChybovostZnaku(h, od), {{201, 5, 3, true},
                                     {101, 25, 5, true},
                                     {10, 5, 1, true},
                                     {0x159, 15, 2, true},
                                     {122, 40, 0, true},
                                     {233, 25, 0, true}});
    EXPECT_EQ(ZadanoCelkem(h), 165);
    EXPECT_EQ(ZadanoCelkem(h, od), 115);
    EXPECT_TRUE(ChybovostZnaku({}).empty());
}

// The bound: 10 mistakes in 16 rank far above 1 in 2, which ranks above 5 in
// 100; no mistake, no weakness, however few the asks.
TEST(SlabaMista, TheLowerBoundRanksByRateAndByHowMuchIsKnown) {
    const struct {
        std::int64_t zadano, chybne;
        double mez;
    } pripady[] = {{16, 10, 0.4219}, {2, 1, 0.1209}, {100, 5, 0.0245},
                   {5, 0, 0},        {0, 0, 0},      {30, 30, 0.9173}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(std::to_string(p.chybne) + " of " + std::to_string(p.zadano));
        CChybovost c;
        c.Zadano = p.zadano;
        c.Chybne = p.chybne;
        EXPECT_NEAR(c.DolniMez(), p.mez, 0.0001);
    }
    CChybovost bezChyb;
    bezChyb.Zadano = ZadaniBezChyb - 1;
    EXPECT_FALSE(bezChyb.DostDat());
    bezChyb.Zadano = ZadaniBezChyb;
    EXPECT_TRUE(bezChyb.DostDat());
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
    // The line end's key has few asks, yet a mistake: it is ranked, below Ř.
    EXPECT_TRUE(klavesa('\n')->DostDat());

    const std::vector<std::size_t> slabe = SlabeKlavesy(klavesy);
    ASSERT_EQ(slabe.size(), 4u); // z and é have data but no mistake
    EXPECT_EQ(&klavesy[slabe[0]], e);
    EXPECT_EQ(&klavesy[slabe[1]], klavesa(0xF8));
    EXPECT_EQ(&klavesy[slabe[2]], klavesa('\n'));
    EXPECT_EQ(&klavesy[slabe[3]], klavesa('a'));
    EXPECT_EQ(VetaOSlabychKlavesach(klavesy),
              "Nejvíc chybujete na klávesách E (26,7 %), Ř (24,0 %) a Enter (20,0 %).");

    // Few data, and data without mistakes.
    EXPECT_EQ(VetaOSlabychKlavesach(ChybovostKlaves(klavesnice, {})),
              "Zatím je málo dat: klávesu bez chyb hodnotíme, až ji budete mít v zadání alespoň "
              "25krát.");
    CChybovostZnaku z;
    z.Kod = 'z';
    z.Zadano = 40;
    EXPECT_EQ(VetaOSlabychKlavesach(ChybovostKlaves(klavesnice, {z})),
              "Na klávesách, které už máte procvičené, zatím nechybujete.");
    z.Chybne = 1;
    EXPECT_EQ(VetaOSlabychKlavesach(ChybovostKlaves(klavesnice, {z})),
              "Nejvíc chybujete na klávese Z (2,5 %).");
    // A mistake on a character the picture has no key for is not hidden.
    CChybovostZnaku mimo;
    mimo.Kod = 0x2026; // …
    mimo.Zadano = 3;
    mimo.Chybne = 1;
    z.Chybne = 0;
    EXPECT_EQ(VetaOSlabychKlavesach(ChybovostKlaves(klavesnice, {z, mimo}), {z, mimo}),
              "Chybujete zatím jen u znaků, které na obrázku klávesnice nejsou.");
}

// A learner who missed ů 10 times of 16 sees Ů named first, before a key with 1
// mistake in 2 and one with 5 in 100, and a key with 3 asks and no mistake has
// too little data.
TEST_F(SlabaMistaKlavesnice, AFewAsksWithManyMistakesShowAtOnce) {
    const CRozlozeniKlaves klavesnice = RozlozeniKlaves(CKlavesnice());
    CZaznamCviceni z;
    z.Znaky = {{'a', 2, 1}, {'d', 3, 0}, {'e', 100, 5}, {'s', 30, 0}, {0x16F, 16, 10}};
    const std::vector<CKlavesaChyb> klavesy = ChybovostKlaves(klavesnice, ChybovostZnaku({z}));
    EXPECT_EQ(VetaOSlabychKlavesach(klavesy),
              "Nejvíc chybujete na klávesách Ů (62,5 %), A (50,0 %) a E (5,0 %).");
    for (const CKlavesaChyb& k : klavesy) {
        if (k.Znaky.find('d') != std::string::npos) {
            EXPECT_FALSE(k.DostDat());
        }
    }
}
