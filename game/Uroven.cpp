#include "game/Uroven.h"

#include <cstdlib>

// 10 s for the first five letters of the count, shrinking with every five more:
// 1000 * (10 / (n / 5)) ms, without dropping remainders, so no level gets 0 ms.
CUroven::CUroven(std::int32_t n)
    : CasZnaku(static_cast<float>(50000.0 / n)), ZbytekCasu(CasZnaku), Pocet(n + 1), Pozice(0),
      Body(n / 10), Znaky(std::make_unique<char[]>(static_cast<std::size_t>(Pocet))) {}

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
