// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StavovyRadek.h"
#include "fixtures/DocasnyKurz.h"

#include <cstring>

namespace {

class StavovyRadekTest : public DocasnyKurz {
protected:
    void SetUp() override {
        DocasnyKurz::SetUp();
        // A one-line keyboard layout file is written to the parent directory after the base
        // fixture's set-up, which has to run first.
        Zapis("../layout.key", "97 1 2 3 4\r\n");
    }
};

} // namespace

TEST_F(StavovyRadekTest, NameLessonTimeUsedAndSpeed) {
    struct Pripad {
        const char* jmeno;
        // A positive cas reads as a limit counted down: 60 with citac 20 shows 0:40 used, and 80
        // characters in 40 s give 120 a minute. A negative cas counts up: 3725 s show 62:05, and
        // 6000 · 60 / 3725 ≈ 96.6 rounds to 97.
        int cislo, cas, citac;
        bool probiha;
        size_t napsano;
        const char* radek;
    } pripady[] = {
        {"Jana.usr", 3, 60, 20, false, 0,
         "Uživatel: Jana · Lekce: 3 · Čas: 0:00 · Rychlost: 0 znaků za minutu"},
        {"Jana.usr", 3, 60, 20, true, 80, // 40 seconds of the limit used
         "Uživatel: Jana · Lekce: 3 · Čas: 0:40 · Rychlost: 120 znaků za minutu"},
        {"Petr Novák.usr", 12, -10, 3725, true, 6000, // counted up, past the hour
         "Uživatel: Petr Novák · Lekce: 12 · Čas: 62:05 · Rychlost: 97 znaků za minutu"},
        {"usr", 0, -10, 0, true, 7, // the first second counts as one, as in the evaluation
         "Uživatel: usr · Lekce: 0 · Čas: 0:00 · Rychlost: 420 znaků za minutu"},
    };
    for (const Pripad& p : pripady) {
        CUzivatel u;
        // The expected line drops the ".usr" ending, yet a bare "usr" stays whole.
        std::strcpy(u.Jmeno, p.jmeno);
        u.Lekce->Cislo = p.cislo;
        u.Lekce->Cas = p.cas;
        u.Lekce->Citac = p.citac;
        u.Lekce->Probiha = p.probiha;
        EXPECT_EQ(TextStavovehoRadku(u, p.napsano), p.radek);
    }
}
