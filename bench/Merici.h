// SPDX-License-Identifier: GPL-3.0-or-later
// Figures of a benchmark: medians and the 99th percentile of samples taken side
// by side, printed as ratios beside their targets; and the files a benchmark
// writes for itself.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// The file made anew with exactly these bytes.
inline void Zapis(const std::filesystem::path& cesta, const std::string& obsah) {
    std::ofstream(cesta, std::ios::binary | std::ios::trunc) << obsah;
}

inline double Ms(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

inline double Percentil(std::vector<double> vzorky, double podil) {
    if (vzorky.empty())
        return 0;
    std::sort(vzorky.begin(), vzorky.end());
    const auto i = static_cast<size_t>(std::ceil(podil * static_cast<double>(vzorky.size())));
    return vzorky[std::clamp<size_t>(i, 1, vzorky.size()) - 1];
}

// One of the samples, the middle one (the lower of two): the benches that start
// no more than a bare window have no core to link.
inline double MedianVzorku(const std::vector<double>& vzorky) {
    return Percentil(vzorky, 0.5);
}

// One line: what was measured, its medians and 99th percentiles, the ratio of the
// medians, and the target for that ratio (0: no target). True when it is met.
inline bool Radek(const std::string& co, const std::vector<double>& nase,
                  const std::vector<double>& vzor, double cil) {
    const double m = MedianVzorku(nase), mv = MedianVzorku(vzor);
    const double p = Percentil(nase, 0.99), pv = Percentil(vzor, 0.99);
    const double pomer = m / mv;
    const bool splneno = cil <= 0 || pomer <= cil;
    char cilText[32] = "-";
    if (cil > 0)
        std::snprintf(cilText, sizeof cilText, "<= %.2fx %s", cil, splneno ? "met" : "MISSED");
    std::printf("%-44s %9.1f %9.1f %6.2fx | %9.1f %9.1f %6.2fx | %s\n", co.c_str(), m, mv, pomer, p,
                pv, p / pv, cilText);
    return splneno;
}

inline void Hlavicka(const char* nadpis, const char* jednotka, const char* nase, const char* vzor) {
    std::printf("\n%s\n%-44s %9s %9s %7s | %9s %9s %7s | target\n", nadpis, jednotka, nase, vzor,
                "ratio", "p99", "p99", "ratio");
}
