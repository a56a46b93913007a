// SPDX-License-Identifier: GPL-3.0-or-later
// The adaptive training's next exercise from a long history (10,000 exercises,
// years of daily practice), against its target: the keys' state built from
// every record, then the exercise made; and the same at the start, where the
// few words of the home row are joined by made-up ones. Reads the course in
// data/ (the word list, the layout), writes nothing.
//   klavko_bench_trenink [ROUNDS]
#include "trenink/Trenink.h"
#include "bench/Merici.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"
#include "pokrok/Uhozy.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kCil = 100; // milliseconds

struct CZaznam {
    std::vector<CZnakCviceni> Znaky;
    std::vector<CCasZnaku> Casy;
};

// n exercises of 40 keys each, typed faster and surer as the history goes on.
std::vector<CZaznam> Historie(int n, const CKlavesnice& klavesnice) {
    std::uint32_t nahoda = 12345;
    auto Nahodne = [&](int do_) {
        nahoda = nahoda * 1103515245u + 12345u;
        return static_cast<int>((nahoda >> 8) % static_cast<std::uint32_t>(do_));
    };
    const std::string_view poradi = PoradiKlaves();
    std::vector<CZaznam> zaznamy(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double msZaUhoz = 600 - 350.0 * i / n;
        for (int k = 0; k < 40; ++k) {
            const auto z = static_cast<unsigned char>(
                poradi[static_cast<std::size_t>(Nahodne(static_cast<int>(poradi.size())))]);
            const int zadano = 5 + Nahodne(30);
            const int chybne = Nahodne(200) < 200 * i / n ? 0 : Nahodne(2);
            zaznamy[static_cast<std::size_t>(i)].Znaky.push_back({KodZnaku(z), zadano, chybne});
            zaznamy[static_cast<std::size_t>(i)].Casy.push_back(
                {KodZnaku(z),
                 zadano - chybne,
                 static_cast<std::int32_t>(msZaUhoz * PocetUhozu(klavesnice, z)),
                 {0, 0}});
        }
    }
    return zaznamy;
}

} // namespace

int main(int argc, char** argv) {
    const int kol = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    NastavObsluhuZprav(
        [](const char* text, const char*, Ikona) { std::fprintf(stderr, "%s\n", text); });
    if (!ZmenAdresar(KLAVKO_DATA "/les"))
        return 2;
    const CKlavesnice klavesnice;
    using Hodiny = std::chrono::steady_clock;

    auto zacatek = Hodiny::now();
    const CSeznamSlov seznam = NactiSlova();
    const CSlovnik slovnik(seznam.Slova);
    const double nacteni = Ms(Hodiny::now() - zacatek);
    const std::vector<CZaznam> historie = Historie(10000, klavesnice);

    std::vector<double> dlouha, pocatek;
    CCviceniTreninku c;
    for (int k = 0; k < kol; ++k) {
        zacatek = Hodiny::now();
        CTrenink t(klavesnice);
        for (const CZaznam& z : historie)
            t.Pridej(z.Znaky, z.Casy);
        c = SestavTrenink(t, slovnik, static_cast<std::uint64_t>(k));
        dlouha.push_back(Ms(Hodiny::now() - zacatek));

        zacatek = Hodiny::now();
        const CTrenink novy(klavesnice);
        SestavTrenink(novy, slovnik, static_cast<std::uint64_t>(k));
        pocatek.push_back(Ms(Hodiny::now() - zacatek));
    }
    std::printf("The word list (%zu words) read and prepared once: %.1f ms\n", seznam.Slova.size(),
                nacteni);
    std::printf("%-52s %9s %9s | target\n", "ms", "median", "p99");
    bool splneno = true;
    for (const auto& [co, vzorky] :
         {std::pair{"exercise from 10,000 records (" + std::to_string(c.Odemcene.size()) +
                        " keys unlocked)",
                    dlouha},
          std::pair{std::string("exercise of a new learner (home row)"), pocatek}}) {
        const double m = MedianVzorku(vzorky);
        splneno = splneno && m < kCil;
        std::printf("%-52s %9.1f %9.1f | < %.0f %s\n", co.c_str(), m, Percentil(vzorky, 0.99), kCil,
                    m < kCil ? "met" : "MISSED");
    }
    return splneno ? 0 : 1;
}
