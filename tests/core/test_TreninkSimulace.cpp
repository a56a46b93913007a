// SPDX-License-Identifier: GPL-3.0-or-later
// A simulated learner through the adaptive training, on the course's keyboard
// and word list: each key starts at its own speed and error rate and improves
// with every time it is typed; one key is slow to learn and one is mistyped
// often. Every text keeps to the unlocked keys and aims at the focus; the slow
// key and the error-prone key are the focus while they are the least sure; no
// key unlocks while an unlocked key is below the targets; and every key of the
// course unlocks in the end.
#include "fixtures/KurzTreninku.h"
#include "platform/Kodovani.h"
#include "pokrok/Uhozy.h"
#include "trenink/Trenink.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <random>

namespace {

// A key of the simulated learner: times per keystroke and error rates that move
// from their start to their end as the key is practised.
struct CUcenaKlavesa {
    double CasOd, CasDo;         // ms per keystroke
    double ChybaOd, ChybaDo;     // the share of mistyped
    double UceniCasu, UceniChyb; // times typed for two thirds of the way
    std::int64_t Napsano = 0;

    double Cas() const {
        return CasDo + (CasOd - CasDo) * std::exp(-static_cast<double>(Napsano) / UceniCasu);
    }
    double Chyba() const {
        return ChybaDo + (ChybaOd - ChybaDo) * std::exp(-static_cast<double>(Napsano) / UceniChyb);
    }
};

class Nahodne {
public:
    explicit Nahodne(std::uint64_t seme) : Generator(seme) {}
    // From od to do, evenly.
    double Mezi(double od, double po) {
        return od + (po - od) * static_cast<double>(Generator() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 Generator;
};

const unsigned char kPomala = 'k';     // a key of the home row, slow to learn
const unsigned char kChybova = '\xF8'; // ř, mistyped a quarter of the time at first

} // namespace

TEST_F(KurzTreninku, ASimulatedLearnerUnlocksEveryKeyOfTheCourseOnlyWhenTheUnlockedAreSure) {
    const CKlavesnice klavesnice;
    const CSeznamSlov seznam = NactiSlova();
    ASSERT_TRUE(seznam.Varovani.empty()) << seznam.Varovani;
    const CSlovnik slovnik(seznam.Slova);
    const CCileTreninku cile;
    CTrenink trenink(klavesnice, cile);

    Nahodne nahoda(2026);
    std::map<unsigned char, CUcenaKlavesa> zak;
    for (const char c : PoradiKlaves()) {
        const auto z = static_cast<unsigned char>(c);
        zak[z] = {nahoda.Mezi(500, 900),
                  nahoda.Mezi(220, 320),
                  nahoda.Mezi(0.005, 0.025),
                  nahoda.Mezi(0.001, 0.004),
                  60,
                  50};
    }
    zak[kPomala] = {2000, 330, 0.02, 0.002, 600, 50};
    zak[kChybova] = {700, 260, 0.25, 0.005, 60, 200};

    CMereniCasu mereni(klavesnice);
    int fokusPomale = 0, fokusChybove = 0, cviceni = 0, odemykani = 0;
    // When the small letters and when the capitals were all unlocked.
    const std::size_t velka = PoradiKlaves().find('P'), cislice = PoradiKlaves().find('1');
    int malaOdemcena = 0, velkaOdemcena = 0;
    const int kNejvic = 2000;
    for (; cviceni < kNejvic && trenink.Odemceno() < PoradiKlaves().size(); ++cviceni) {
        SCOPED_TRACE("exercise " + std::to_string(cviceni));
        const CCviceniTreninku c = SestavTrenink(trenink, slovnik, cviceni);
        ASSERT_FALSE(c.Zadani.empty());

        // Only unlocked keys; the focus in a third of the words at least.
        for (const char z : c.Zadani)
            ASSERT_TRUE(trenink.Odemcena(static_cast<unsigned char>(z)))
                << "locked key " << static_cast<int>(static_cast<unsigned char>(z)) << " in "
                << c.Zadani;
        const std::vector<std::string> slova = SlovaTextu(c.Zadani);
        const auto sFokusem = std::count_if(slova.begin(), slova.end(), [&](const std::string& s) {
            return c.Fokus == ' ' || s.find(static_cast<char>(c.Fokus)) != std::string::npos;
        });
        ASSERT_GE(sFokusem * 3, static_cast<std::ptrdiff_t>(slova.size())) << c.Zadani;

        // The focus is the least sure unlocked key.
        const std::vector<CStavKlavesy>& klavesy = trenink.Klavesy();
        for (std::size_t i = 0; i < trenink.Odemceno(); ++i)
            ASSERT_GE(klavesy[i].Duvera, klavesy[trenink.Fokus()].Duvera);
        ASSERT_EQ(c.Fokus, klavesy[trenink.Fokus()].Znak);
        fokusPomale += c.Fokus == kPomala;
        fokusChybove += c.Fokus == kChybova;

        // The learner types it: a keystroke's time varies by 15 % either way.
        std::map<unsigned char, CZnakCviceni> pocty;
        mereni.Zacni();
        bool prvni = true;
        for (const char znak : c.Zadani) {
            const auto z = static_cast<unsigned char>(znak);
            CUcenaKlavesa& k = zak[z];
            const bool chyba = nahoda.Mezi(0, 1) < k.Chyba();
            const double cas = k.Cas() * nahoda.Mezi(0.85, 1.15);
            const int kroku = klavesnice.Uhozy(z).Pocet;
            // The dead key's share of the time: its keystrokes of the character's.
            const int uhozu = PocetUhozu(klavesnice, z);
            const int mrtva = kroku == 2 ? (klavesnice.Uhozy(z).Kroky[0].Shift >= 0 ? 2 : 1) : 0;
            if (kroku == 2)
                mereni.Uhoz(z, 0, prvni ? -1 : std::llround(cas * mrtva), true);
            mereni.Uhoz(z, kroku - 1,
                        prvni && kroku == 1 ? -1 : std::llround(cas * (uhozu - mrtva)), !chyba);
            prvni = false;
            CZnakCviceni& p = pocty[z];
            p.Kod = KodZnaku(z);
            ++p.Zadano;
            p.Chybne += chyba;
            ++k.Napsano;
        }
        std::vector<CZnakCviceni> znaky;
        for (const auto& [z, p] : pocty)
            znaky.push_back(p);
        // The times go through the history's column, as the program keeps them.
        std::vector<CCasZnaku> casy;
        ASSERT_TRUE(CtiCasy(ZapisCasy(mereni.Casy()), casy));

        const std::size_t pred = trenink.Odemceno();
        trenink.Pridej(znaky, casy);
        ASSERT_LE(trenink.Odemceno(), pred + 1) << "no history besides the training's own";
        if (trenink.Odemceno() == pred)
            continue;
        // An unlock: every key unlocked before is at the targets by the figures,
        // and by the simulated learner's own speed and error rate.
        ++odemykani;
        malaOdemcena = trenink.Odemceno() > velka && !malaOdemcena ? cviceni + 1 : malaOdemcena;
        velkaOdemcena =
            trenink.Odemceno() > cislice && !velkaOdemcena ? cviceni + 1 : velkaOdemcena;
        for (std::size_t i = 0; i < pred; ++i) {
            const CStavKlavesy& k = trenink.Klavesy()[i];
            const CUcenaKlavesa& u = zak[k.Znak];
            SCOPED_TRACE(std::string("key ") + static_cast<char>(k.Znak));
            EXPECT_GE(k.Rychlost, cile.Rychlost);
            EXPECT_GE(k.Presnost, cile.Presnost);
            EXPECT_GE(UhozyZaMinutu(1, u.Cas()), 0.95 * cile.Rychlost);
            EXPECT_LE(u.Chyba(), 1 - cile.Presnost / 100);
        }
    }
    std::printf("Simulated learner: the small letters unlocked after %d exercises, the capitals "
                "after %d, all %zu keys after %d (%d unlocks); the slow key the focus of %d, the "
                "error-prone key of %d.\n",
                malaOdemcena, velkaOdemcena, PoradiKlaves().size(), cviceni, odemykani, fokusPomale,
                fokusChybove);
    RecordProperty("exercises", cviceni);
    EXPECT_EQ(trenink.Odemceno(), PoradiKlaves().size());
    EXPECT_GE(fokusPomale, 5);
    EXPECT_GE(fokusChybove, 5);
}
