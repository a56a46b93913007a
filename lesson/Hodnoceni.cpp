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

VysledekHodnoceni Zhodnot(std::size_t delka, std::int32_t cas, std::int32_t citac,
                          std::int32_t chybovost, float aktualniChybovost, std::size_t napsano,
                          std::size_t zadani) {
    VysledekHodnoceni v{{}, {}, {}, VerdiktCviceni::Splneno};

    const float t = SekundyCviceni(cas, citac);

    if (static_cast<double>(cas) == static_cast<double>(t)) { // the whole limit was used
        v.Rychlost = "Nebyl splněn časový limit!";
        v.Verdikt = VerdiktCviceni::CasovyLimit;
    } else {
        v.Rychlost = DveDesetinna(ZnakuZaMinutu(delka, t)) + " znaků za minutu";
    }

    // Strictly below the limit; reaching it is a miss.
    if (static_cast<double>(chybovost) > static_cast<double>(aktualniChybovost)) {
        v.Chyby = DveDesetinna(static_cast<double>(aktualniChybovost)) + "%";
    } else {
        v.Chyby = "Nebyl splněn limit chybovosti!";
        if (v.Verdikt == VerdiktCviceni::Splneno)
            v.Verdikt = VerdiktCviceni::LimitChybovosti;
    }

    // Both limits met, yet the text was not typed to its end: no pass.
    if (v.Verdikt == VerdiktCviceni::Splneno && napsano < zadani) {
        v.Dokonceni = "Lekce nebyla dokončena.";
        v.Verdikt = VerdiktCviceni::Nedokonceno;
    }
    return v;
}

float SekundyCviceni(std::int32_t cas, std::int32_t citac) {
    const float t = static_cast<float>(UplynuleSekundy(cas, citac));
    return t == 0 ? 1 : t;
}

double ZnakuZaMinutu(std::size_t delka, float sekundy) {
    return static_cast<double>(delka) / static_cast<double>(sekundy) * 60.0;
}
