// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/Hodnoceni.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

// Returns an empty string when std::to_chars fails, for example when the fixed form of a very
// large value does not fit the 64 characters.
std::string DveDesetinna(double cislo) {
    char text[64];
    auto [konec, chyba] =
        std::to_chars(text, text + sizeof text, cislo, std::chars_format::fixed, 2);
    return chyba == std::errc() ? std::string(text, konec) : std::string();
}

std::string Procenta(double procenta, int mist) {
    char text[32];
    // Formats with a point and then turns each point into a comma; for example, 14.286 with mist 1
    // gives "14.3 %", which becomes "14,3 %".
    std::snprintf(text, sizeof text, "%.*f %%", mist, procenta);
    std::string s = text;
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string PopisZastaveni(std::int64_t chyby, float aktualniChybovost, std::int32_t chybovost) {
    // Only exactly one error takes the singular "chybě"; zero and two or more take "chybách".
    return "Zastaveno po " + std::to_string(chyby) + (chyby == 1 ? " chybě: " : " chybách: ") +
           Procenta(static_cast<double>(aktualniChybovost), 2) + " (limit " +
           std::to_string(chybovost) + " %)";
}

std::string PopisChybovosti(float aktualniChybovost, std::int32_t chybovost, bool sLimitem) {
    std::string popis = DveDesetinna(static_cast<double>(aktualniChybovost)) + "% chyb";
    if (sLimitem)
        popis += " z max. " + std::to_string(chybovost) + "% procent chyb";
    return popis;
}

std::int64_t UplynuleSekundy(std::int32_t cas, std::int32_t citac) {
    // A lesson's cas of -10 means there is no time limit, and citac counts up from zero. Otherwise
    // citac counts down from cas, so cas 300 with citac 120 gives 180 seconds used.
    return cas != -10 ? static_cast<std::int64_t>(cas) - citac : citac;
}

VysledekHodnoceni Zhodnot(std::size_t delka, std::int32_t cas, std::int32_t citac,
                          std::int32_t chybovost, float aktualniChybovost, std::size_t misto,
                          std::size_t zadani) {
    VysledekHodnoceni v{};
    v.Verdikt = VerdiktCviceni::Splneno;

    const float t = SekundyCviceni(cas, citac);

    // t equals cas only when the countdown has reached zero.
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
        // The error-limit verdict never replaces an earlier time-limit verdict, so when both
        // limits are missed the result is CasovyLimit.
        if (v.Verdikt == VerdiktCviceni::Splneno)
            v.Verdikt = VerdiktCviceni::LimitChybovosti;
    }

    // Both limits met, yet the learner's place is not at the end: no pass.
    if (v.Verdikt == VerdiktCviceni::Splneno && misto < zadani) {
        v.Dokonceni = "Lekce nebyla dokončena.";
        v.Verdikt = VerdiktCviceni::Nedokonceno;
    }
    return v;
}

float SekundyCviceni(std::int32_t cas, std::int32_t citac) {
    const float t = static_cast<float>(UplynuleSekundy(cas, citac));
    // A run under one second counts as one second, so ZnakuZaMinutu never divides by zero.
    return t == 0 ? 1 : t;
}

double ZnakuZaMinutu(std::size_t delka, float sekundy) {
    // For example, 150 characters in 60 seconds gives 150 / 60 * 60 = 150 characters per minute.
    return static_cast<double>(delka) / static_cast<double>(sekundy) * 60.0;
}

namespace {

// The Czech norms: net keystrokes per minute and errors in hundredths of a percent.
struct NormaOpisu {
    std::int32_t Znamka;
    std::int64_t CisteUhozy;
    std::int64_t SetinyProcenta;
};
// The norms are ordered from the best grade, so ZnamkaOpisu returns the highest grade whose norms
// are met.
constexpr NormaOpisu kNormy[] = {{1, 240, 15}, {2, 220, 30}, {3, 200, 50}};

} // namespace

std::int32_t ZnamkaOpisu(std::int64_t cisteUhozy, std::int64_t chyby, std::int64_t napsano) {
    // Multiplying instead of dividing avoids rounding. For example, 3 errors in 2000 characters
    // gives 30000 <= 15 * 2000, which is exactly 0.15 % and earns grade 1. With nothing typed,
    // only zero errors passes the check.
    for (const NormaOpisu& n : kNormy) // exactly, in whole numbers: chyby / napsano <= n %
        if (cisteUhozy >= n.CisteUhozy && chyby * 10000 <= n.SetinyProcenta * napsano)
            return n.Znamka;
    return 0;
}

std::string NazevZnamky(std::int32_t znamka) {
    switch (znamka) {
    case 1:
        return "1 (výborně)";
    case 2:
        return "2 (chvalitebně)";
    case 3:
        return "3 (dobře)";
    }
    return "nevyhověl";
}

double ChybovostOpisu(std::int64_t chyby, std::size_t napsano) {
    // With zero characters typed, the error rate is 0 % rather than a division by zero.
    return napsano ? static_cast<double>(chyby) / static_cast<double>(napsano) * 100.0 : 0.0;
}

VysledekHodnoceni HodnotOpis(std::size_t delka, std::int32_t cas, std::int32_t citac,
                             std::int64_t chyby, std::size_t napsano, std::int64_t cisteUhozy) {
    VysledekHodnoceni v{};
    v.Rychlost =
        DveDesetinna(ZnakuZaMinutu(delka, SekundyCviceni(cas, citac))) + " znaků za minutu";
    const double chybovost = ChybovostOpisu(chyby, napsano);
    v.Chyby = DveDesetinna(chybovost) + "%";
    v.Presnost = "Přesnost: " + DveDesetinna(100.0 - chybovost) + "%";
    // Speed and accuracy are filled in even for an unfinished test, but no grade is given.
    if (citac > 0) { // ended with "Konec" before its time
        v.Dokonceni = "Opis nebyl dokončen, a proto není hodnocen.";
        v.Verdikt = VerdiktCviceni::Nedokonceno;
        return v;
    }
    const std::int32_t znamka = ZnamkaOpisu(cisteUhozy, chyby, static_cast<std::int64_t>(napsano));
    v.Znamka = znamka;
    v.Hodnoceni = "Známka: " + NazevZnamky(znamka);
    // When no grade is earned, fewer net keystrokes than the lowest norm of 200 counts as a missed
    // time limit, even if the errors are also over their limit. Only a test fast enough for grade
    // 3 is put down to its errors.
    v.Verdikt = znamka                              ? VerdiktCviceni::Splneno
                : cisteUhozy < kNormy[2].CisteUhozy ? VerdiktCviceni::CasovyLimit
                                                    : VerdiktCviceni::LimitChybovosti;
    return v;
}
