// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Uroven.h"

#include <cstdlib>

namespace {

// 1000 * (10 / (n / 5)) ms, in whole seconds; from the count 55 on that is 0 s,
// a life lost on every tick, so those levels get 50000 / n ms instead.
float CasNaZnak(std::int32_t n) {
    const std::int32_t sekundy = 10 / (n / 5);
    return sekundy > 0 ? static_cast<float>(1000 * sekundy) : static_cast<float>(50000.0 / n);
}

} // namespace

CUroven::CUroven(std::int32_t n)
    : CasZnaku(CasNaZnak(n)), ZbytekCasu(CasZnaku), Pocet(n + 1), Pozice(0), Body(n / 10),
      Znaky(std::make_unique<char[]>(static_cast<std::size_t>(Pocet))) {}

void CUroven::Generuj() {
    // Never seeded: every run of the program draws the same letters.
    for (std::int32_t i = 0; i < Pocet; ++i) {
        bool velke = std::rand() % 2 == 1;
        int r = std::rand();
        Znaky[i] = static_cast<char>((velke ? 'A' : 'a') + r % 26);
    }
}

std::string CUroven::AktualniZnak() const {
    if (Pozice < 0 || Pozice >= Pocet)
        return {};
    return std::string(1, Znaky[Pozice]);
}
