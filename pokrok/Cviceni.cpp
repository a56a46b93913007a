#include "pokrok/Cviceni.h"

#include "platform/Kodovani.h"

#include <algorithm>
#include <array>
#include <map>
#include <utility>

namespace {

std::uint32_t KodUtf8(std::string_view utf8) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
    if (utf8.size() == 1)
        return b(0);
    if (utf8.size() == 2)
        return (b(0) & 0x1Fu) << 6 | (b(1) & 0x3Fu);
    if (utf8.size() == 3)
        return (b(0) & 0x0Fu) << 12 | (b(1) & 0x3Fu) << 6 | (b(2) & 0x3Fu);
    return 0xFFFD;
}

} // namespace

std::uint32_t KodZnaku(unsigned char znak) {
    static const std::array<std::uint32_t, 256> kody = [] {
        std::array<std::uint32_t, 256> k{};
        for (int c = 0; c < 256; ++c)
            k[c] = KodUtf8(Cp1250NaUtf8SNahradou(std::string(1, static_cast<char>(c))));
        return k;
    }();
    return kody[znak];
}

void SpocitejZnaky(std::string_view zadani, std::string_view napsano, CZaznamCviceni& z) {
    z.Zadani = static_cast<std::int64_t>(zadani.size());
    z.Napsano = static_cast<std::int64_t>(napsano.size());
    std::array<std::int32_t, 256> zadano{}, chybne{};
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::int32_t> zameny;
    // What was typed beyond the assignment's end was checked against nothing.
    const std::size_t n = std::min(zadani.size(), napsano.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto chtel = static_cast<unsigned char>(zadani[i]);
        const auto psal = static_cast<unsigned char>(napsano[i]);
        ++zadano[chtel];
        if (chtel != psal) {
            ++chybne[chtel];
            ++zameny[{KodZnaku(chtel), KodZnaku(psal)}];
        }
    }
    // By code point; the five undefined bytes share U+FFFD and one entry.
    std::map<std::uint32_t, CZnakCviceni> znaky;
    for (int c = 0; c < 256; ++c) {
        if (zadano[c] == 0)
            continue;
        CZnakCviceni& znak = znaky[KodZnaku(static_cast<unsigned char>(c))];
        znak.Kod = KodZnaku(static_cast<unsigned char>(c));
        znak.Zadano += zadano[c];
        znak.Chybne += chybne[c];
    }
    z.Znaky.clear();
    for (const auto& [kod, znak] : znaky)
        z.Znaky.push_back(znak);
    z.Zameny.clear();
    for (const auto& [dvojice, pocet] : zameny)
        z.Zameny.push_back({dvojice.first, dvojice.second, pocet});
}
