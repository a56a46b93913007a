// SPDX-License-Identifier: GPL-3.0-or-later
#include "trenink/Prognoza.h"

#include <cmath>

std::optional<std::int32_t> CviceniDoCile(const std::vector<double>& hodnoty, double cil) {
    // Only the newest CviceniPrognozy values count: with 40 values, od is 10 and n is 30.
    const std::size_t od = hodnoty.size() > CviceniPrognozy ? hodnoty.size() - CviceniPrognozy : 0;
    const auto n = static_cast<double>(hodnoty.size() - od);
    if (hodnoty.size() - od < NejmeneCviceniPrognozy)
        return std::nullopt;
    // The line y = a + b x through the points (0, y0) ... (n - 1, yn-1).
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (std::size_t i = od; i < hodnoty.size(); ++i) {
        // x counts from od, so it runs from 0 to n - 1.
        const auto x = static_cast<double>(i - od);
        sx += x;
        sy += hodnoty[i];
        sxx += x * x;
        sxy += x * hodnoty[i];
    }
    // The least-squares slope; with at least NejmeneCviceniPrognozy distinct x the denominator is
    // above 0.
    const double b = (n * sxy - sx * sy) / (n * sxx - sx * sx);
    const double a = (sy - b * sx) / n;
    // The line's value at the last exercise, not the last measured value.
    const double posledni = a + b * (n - 1);
    if (!std::isfinite(posledni) || !std::isfinite(b))
        return std::nullopt;
    if (posledni >= cil)
        return 0;
    if (b <= 0)
        return std::nullopt;
    // For example, posledni 100, cil 150 and b 2 give 25 more exercises.
    const double zbyva = std::ceil((cil - posledni) / b);
    // Written negated so that NaN also gives no forecast.
    if (!(zbyva <= NejdelsiPrognoza))
        return std::nullopt;
    return static_cast<std::int32_t>(zbyva);
}

std::vector<double> RychlostiCviceni(const std::vector<CZaznamCviceni>& zaznamy) {
    std::vector<double> rychlosti;
    rychlosti.reserve(zaznamy.size());
    for (const CZaznamCviceni& z : zaznamy)
        if (z.Sekundy > 0 && z.Uhozy > 0)
            rychlosti.push_back(static_cast<double>(z.Uhozy) * 60.0 /
                                static_cast<double>(z.Sekundy));
    return rychlosti;
}
