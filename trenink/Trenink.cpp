// SPDX-License-Identifier: GPL-3.0-or-later
#include "trenink/Trenink.h"

#include "platform/Kodovani.h"
#include "pokrok/Uhozy.h"

#include <algorithm>
#include <cmath>

namespace {

// Each byte beyond ASCII stands alone, so that no letter runs into a hex escape.
constexpr std::string_view kPoradi =
    // a s d f j k l ů and the space
    "asdfjkl"
    "\xF9"
    " "
    // o e n t v i r p m u í z á c y h b ě é ř ý ž č š ú g x ň ť ó ď w q
    "oentvirpmu"
    "\xED"
    "z"
    "\xE1"
    "cyhb"
    "\xEC\xE9\xF8\xFD\x9E\xE8\x9A\xFA"
    "gx"
    "\xF2\x9D\xF3\xEF"
    "wq"
    // P V S N K J M T D B H O L R Z A C Č E F I U Ř G Š Ž Ú Y X W Q Á É Í Ó Ď Ť Ň Ý Ě Ů
    "PVSNKJMTDBHOLRZAC"
    "\xC8"
    "EFIU"
    "\xD8"
    "G"
    "\x8A\x8E\xDA"
    "YXWQ"
    "\xC1\xC9\xCD\xD3\xCF\x8D\xD2\xDD\xCC\xD9"
    // the digits, the punctuation
    "1205349867"
    ".,-?!:;\")(/%+";

// Wilson's bound at 90 %: the normal quantile of 95 %.
constexpr double kZ = 1.6448536269514722;

} // namespace

std::string_view PoradiKlaves() {
    return kPoradi;
}

double UhozyZaMinutu(int uhozu, double ms) {
    return ms > 0 ? uhozu * 60000.0 / ms : 0;
}

double DolniMezWilson(double spravne, double pokusy) {
    if (!(pokusy > 0))
        return 0;
    const double p = std::clamp(spravne / pokusy, 0.0, 1.0), z2 = kZ * kZ;
    const double stred = p + z2 / (2 * pokusy);
    const double odchylka = kZ * std::sqrt(p * (1 - p) / pokusy + z2 / (4 * pokusy * pokusy));
    return std::max(0.0, (stred - odchylka) / (1 + z2 / pokusy));
}

void CTrenink::COkno::Pridej(std::int32_t pocet, std::int32_t hodnota, std::int64_t meze) {
    Polozky.emplace_back(pocet, hodnota);
    Pocet += pocet;
    Soucet += hodnota;
    // The oldest exercise goes once the others hold enough without it.
    while (Pocet - Polozky.front().first >= meze) {
        Pocet -= Polozky.front().first;
        Soucet -= Polozky.front().second;
        Polozky.pop_front();
    }
}

CTrenink::CTrenink(const CKlavesnice& klavesnice, const CCileTreninku& cile)
    : CileTreninku(cile), Presnost(kPoradi.size()), Rychlost(kPoradi.size()) {
    IndexZnaku.fill(-1);
    IndexKodu.fill(-1);
    for (std::size_t i = 0; i < kPoradi.size(); ++i) {
        CStavKlavesy k;
        k.Znak = static_cast<unsigned char>(kPoradi[i]);
        k.Uhozu = PocetUhozu(klavesnice, k.Znak);
        IndexZnaku[k.Znak] = static_cast<std::int16_t>(i);
        if (const std::uint32_t kod = KodZnaku(k.Znak); kod < IndexKodu.size())
            IndexKodu[kod] = static_cast<std::int16_t>(i);
        Stav.push_back(k);
    }
    Dotcene.reserve(kPoradi.size());
    Dotcena.assign(kPoradi.size(), false);
}

bool CTrenink::Odemcena(unsigned char znak) const {
    return IndexZnaku[znak] >= 0 && static_cast<std::size_t>(IndexZnaku[znak]) < Odemcenych;
}

void CTrenink::Spocitej(std::size_t i) {
    CStavKlavesy& k = Stav[i];
    const COkno& p = Presnost[i];
    k.Zadano = p.Pocet;
    k.Chybne = p.Soucet;
    k.Presnost =
        100 * DolniMezWilson(static_cast<double>(p.Pocet - p.Soucet), static_cast<double>(p.Pocet));
    // The typical time: the median of the exercises' medians, each counted as
    // many times as it was measured.
    const COkno& r = Rychlost[i];
    k.Mereno = r.Pocet;
    // The window holds fewer exercises than OknoRychlosti + 1: each has a time.
    std::pair<std::int32_t, std::int32_t> casy[OknoRychlosti + 1];
    std::size_t n = 0;
    for (const auto& [pocet, median] : r.Polozky)
        casy[n++] = {median, pocet};
    std::sort(casy, casy + n);
    std::int64_t dosud = 0;
    k.Cas = 0;
    for (std::size_t j = 0; j < n && k.Cas == 0; ++j) {
        dosud += casy[j].second;
        if (2 * dosud >= r.Pocet)
            k.Cas = casy[j].first;
    }
    k.Rychlost = UhozyZaMinutu(k.Uhozu, k.Cas);
    k.Duvera = std::min(k.Rychlost / CileTreninku.Rychlost, k.Presnost / CileTreninku.Presnost);
}

void CTrenink::Pridej(const std::vector<CZnakCviceni>& znaky, const std::vector<CCasZnaku>& casy) {
    Dotcene.clear();
    auto Klavesa = [&](std::uint32_t kod) -> int {
        if (kod >= IndexKodu.size() || IndexKodu[kod] < 0)
            return -1;
        const auto i = static_cast<std::size_t>(IndexKodu[kod]);
        if (!Dotcena[i]) {
            Dotcena[i] = true;
            Dotcene.push_back(i);
        }
        return IndexKodu[kod];
    };
    for (const CZnakCviceni& z : znaky)
        if (const int i = Klavesa(z.Kod); i >= 0 && z.Zadano > 0)
            Presnost[static_cast<std::size_t>(i)].Pridej(
                z.Zadano, std::clamp(z.Chybne, 0, z.Zadano), OknoPresnosti);
    for (const CCasZnaku& c : casy)
        if (const int i = Klavesa(c.Kod); i >= 0 && c.Pocet > 0)
            Rychlost[static_cast<std::size_t>(i)].Pridej(c.Pocet, c.Median, OknoRychlosti);
    for (const std::size_t i : Dotcene) {
        Spocitej(i);
        Dotcena[i] = false;
    }
    Nove.clear();
    while (Odemcenych < Stav.size() &&
           std::all_of(Stav.begin(), Stav.begin() + static_cast<std::ptrdiff_t>(Odemcenych),
                       [](const CStavKlavesy& k) { return k.Jista(); }))
        Nove += static_cast<char>(Stav[Odemcenych++].Znak);
}

std::size_t CTrenink::Fokus() const {
    std::size_t fokus = 0;
    for (std::size_t i = 1; i < Odemcenych; ++i)
        if (Stav[i].Duvera < Stav[fokus].Duvera)
            fokus = i;
    return fokus;
}

const CStavKlavesy* CTrenink::Dalsi() const {
    return Odemcenych < Stav.size() ? &Stav[Odemcenych] : nullptr;
}

double CTrenink::RychlostZaka() const {
    std::vector<double> rychlosti;
    for (std::size_t i = 0; i < Odemcenych; ++i)
        if (Stav[i].Rychlost > 0)
            rychlosti.push_back(Stav[i].Rychlost);
    if (rychlosti.empty())
        return 0;
    const auto stred = rychlosti.begin() + static_cast<std::ptrdiff_t>(rychlosti.size() / 2);
    std::nth_element(rychlosti.begin(), stred, rychlosti.end());
    return *stred;
}

CCviceniTreninku SestavTrenink(const CTrenink& trenink, const CSlovnik& slovnik,
                               std::uint64_t seme) {
    CCviceniTreninku c;
    CPozadavekTextu p;
    for (const CStavKlavesy& k : trenink.Klavesy())
        p.UhozyZnaku[k.Znak] = static_cast<std::int8_t>(k.Uhozu);
    for (std::size_t i = 0; i < trenink.Odemceno(); ++i) {
        const unsigned char znak = trenink.Klavesy()[i].Znak;
        p.Odemceno[znak] = true;
        c.Odemcene += static_cast<char>(znak);
    }
    c.Fokus = p.Fokus = trenink.Klavesy()[trenink.Fokus()].Znak;
    c.Dalsi = trenink.Dalsi() ? trenink.Dalsi()->Znak : 0;
    const double rychlost = trenink.RychlostZaka();
    c.Uhozu = p.Uhozu = rychlost > 0 ? std::clamp<std::int64_t>(std::llround(rychlost),
                                                                NejkratsiTrenink, NejdelsiTrenink)
                                     : VychoziTrenink;
    c.Zadani = slovnik.Text(p, seme);
    return c;
}
