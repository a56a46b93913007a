#include "lesson/Hodnoceni.h"

#include <charconv>

namespace {

// Two decimals with a point, whatever the locale.
std::string DveDesetinna(double cislo) {
    char text[64];
    auto [konec, chyba] =
        std::to_chars(text, text + sizeof text, cislo, std::chars_format::fixed, 2);
    return chyba == std::errc() ? std::string(text, konec) : std::string();
}

} // namespace

std::string PopisChybovosti(float aktualniChybovost, std::int32_t chybovost, bool sLimitem) {
    std::string popis = DveDesetinna(static_cast<double>(aktualniChybovost)) + "% chyb";
    if (sLimitem)
        popis += " z max. " + std::to_string(chybovost) + "% procent chyb";
    return popis;
}

std::int64_t UplynuleSekundy(std::int32_t cas, std::int32_t citac) {
    return cas != -10 ? static_cast<std::int64_t>(cas) - citac : citac;
}

namespace {

// The seconds the speed is measured over: never none.
float SekundyMereni(std::int32_t cas, std::int32_t citac) {
    const float t = static_cast<float>(UplynuleSekundy(cas, citac));
    return t == 0 ? 1 : t;
}

} // namespace

double ZnakuZaMinutu(std::size_t delka, std::int32_t cas, std::int32_t citac) {
    return static_cast<double>(delka) / static_cast<double>(SekundyMereni(cas, citac)) * 60.0;
}

VysledekHodnoceni Zhodnot(std::size_t delka, std::int32_t cas, std::int32_t citac,
                          std::int32_t chybovost, float aktualniChybovost) {
    VysledekHodnoceni v{{}, {}, true};

    const float t = SekundyMereni(cas, citac);
    if (static_cast<double>(cas) == static_cast<double>(t)) { // the whole limit was used
        v.Rychlost = "Nebyl splněn časový limit!";
        v.DalsiLekce = false;
    } else {
        v.Rychlost = DveDesetinna(ZnakuZaMinutu(delka, cas, citac)) + " znaků za minutu";
    }

    // Strictly below the limit; reaching it is a miss.
    if (static_cast<double>(chybovost) > static_cast<double>(aktualniChybovost)) {
        v.Chyby = DveDesetinna(static_cast<double>(aktualniChybovost)) + "%";
    } else {
        v.Chyby = "Nebyl splněn limit chybovosti!";
        v.DalsiLekce = false;
    }
    return v;
}
