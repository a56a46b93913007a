// SPDX-License-Identifier: GPL-3.0-or-later
#include "pokrok/Prehled.h"

#include "lesson/Lekce.h"
#include "platform/Cteni.h"
#include "platform/Kodovani.h"
#include "platform/Seznam.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <string_view>
#include <unordered_map>

// The days come out in ascending order because std::map sorts them. Each day's record exists only
// because it holds at least one value, so dereferencing Median is never done on an empty list. Od
// and Do start at the first record's time and then widen to the day's earliest and latest record.
std::vector<CMedianDne> MedianyDnu(const std::vector<CZaznamCviceni>& zaznamy) {
    struct Den {
        std::vector<double> Hodnoty;
        std::int64_t Od, Do;
    };
    std::map<std::int32_t, Den> dny;
    for (const CZaznamCviceni& z : zaznamy) {
        auto [den, novy] = dny.try_emplace(z.Den(), Den{{}, z.Cas, z.Cas});
        den->second.Hodnoty.push_back(static_cast<double>(z.CisteUhozy));
        den->second.Od = std::min(den->second.Od, z.Cas);
        den->second.Do = std::max(den->second.Do, z.Cas);
    }
    std::vector<CMedianDne> mediany;
    mediany.reserve(dny.size());
    for (auto& [den, d] : dny)
        mediany.push_back({den, *Median(std::move(d.Hodnoty)), d.Od, d.Do});
    return mediany;
}

// nth_element puts the upper middle value at pul, with everything smaller in front of it. For an
// even count, the largest of those front values is the lower middle. Example: {4,1,3,2} gives pul
// 2, value 3, front maximum 2, median 2.5.
std::optional<double> Median(std::vector<double> hodnoty) {
    if (hodnoty.empty())
        return std::nullopt;
    const std::size_t pul = hodnoty.size() / 2;
    std::nth_element(hodnoty.begin(), hodnoty.begin() + pul, hodnoty.end());
    double median = hodnoty[pul];
    if (hodnoty.size() % 2 == 0)
        median = (median + *std::max_element(hodnoty.begin(), hodnoty.begin() + pul)) / 2;
    return median;
}

std::vector<double> MinutyPoDnech(const std::vector<CZaznamCviceni>& zaznamy, std::int32_t dnes,
                                  int dnu) {
    // A negative dnu gives an empty vector, and then no day falls in the range. Index 0 is the day
    // dnu-1 days before dnes; records outside the window are skipped.
    std::vector<double> minuty(static_cast<std::size_t>(std::max(dnu, 0)), 0.0);
    const std::int32_t prvni = dnes - dnu + 1;
    for (const CZaznamCviceni& z : zaznamy) {
        const std::int32_t den = z.Den();
        if (den >= prvni && den <= dnes)
            minuty[static_cast<std::size_t>(den - prvni)] += static_cast<double>(z.Sekundy) / 60;
    }
    return minuty;
}

namespace {

// The first line of the lesson's instructions.
std::string PrvniRadekInstrukci(const std::string& cesta) {
    std::string nazev;
    CLekce lekce; // quietly: a list of the course stops at no damaged file
    if (lekce.NactiBezZprav(cesta.c_str()) == Nacteni::Nacteno && lekce.Instrukce) {
        // The title is the text up to the first CR or LF, with spaces and tabs trimmed from both
        // ends. A first line that is blank, or a lesson that cannot be read, leaves the title
        // empty.
        std::string_view text = lekce.Instrukce.get();
        text = text.substr(0, text.find_first_of("\r\n"));
        const auto od = text.find_first_not_of(" \t");
        if (od != std::string_view::npos)
            nazev = text.substr(od, text.find_last_not_of(" \t") - od + 1);
    }
    return nazev;
}

} // namespace

std::string_view JmenoLekce(std::string_view cesta) {
    // When there is no separator, npos + 1 wraps to 0 and the whole string is returned.
    return cesta.substr(cesta.find_last_of("/\\") + 1);
}

std::vector<CLekceKurzu> SouboryLekci(const char* slozka) {
    constexpr std::string_view predpona = "lekce", pripona = ".les";
    std::vector<CLekceKurzu> lekce;
    for (std::string& soubor : SouboryVeSlozce(slozka, predpona, pripona)) {
        const std::string_view cislo = std::string_view(soubor).substr(
            predpona.size(), soubor.size() - predpona.size() - pripona.size());
        std::size_t pozice = 0;
        CLekceKurzu l;
        // Only names whose middle part starts with a digit or a minus sign, and which CtiCislo
        // accepts, become lessons. All other matching files are skipped without notice.
        if (cislo.empty() || (cislo[0] != '-' && (cislo[0] < '0' || cislo[0] > '9')) ||
            !CtiCislo(cislo, pozice, l.Cislo))
            continue;
        l.Soubor = std::move(soubor);
        lekce.push_back(std::move(l));
    }
    std::sort(lekce.begin(), lekce.end(), [](const CLekceKurzu& a, const CLekceKurzu& b) {
        // Lessons with the same number are ordered by file name, so the order does not depend on
        // how the folder lists them.
        return a.Cislo != b.Cislo ? a.Cislo < b.Cislo : a.Soubor < b.Soubor;
    });
    return lekce;
}

std::vector<CLekceKurzu> SeznamLekci(const char* slozka) {
    std::vector<CLekceKurzu> lekce = SouboryLekci(slozka);
    for (CLekceKurzu& l : lekce)
        l.Nazev = PrvniRadekInstrukci(std::string(slozka) + "/" + l.Soubor);
    return lekce;
}

void PriradZaznamy(std::vector<CLekceKurzu>& lekce, const std::vector<CZaznamCviceni>& zaznamy) {
    std::unordered_map<std::string, CLekceKurzu*> podleJmena;
    for (CLekceKurzu& l : lekce)
        podleJmena.emplace(Cp1250NaUtf8SNahradou(l.Soubor), &l);
    for (const CZaznamCviceni& z : zaznamy) {
        // Drills, and records with no kind, count for no lesson.
        if (z.Druh == DruhCviceni::Procviceni || !z.Druh)
            continue;
        const auto nalezena = podleJmena.find(std::string(JmenoLekce(z.Soubor)));
        if (nalezena == podleJmena.end())
            continue;
        CLekceKurzu& l = *nalezena->second;
        // On a first attempt the values are taken as they are; otherwise the zero defaults would
        // win the minimum. Records are taken in history order, so the last matching record becomes
        // the "last attempt".
        l.NejlepsiCiste = l.Pokusy ? std::max(l.NejlepsiCiste, z.CisteUhozy) : z.CisteUhozy;
        l.NejmensiChybovost = l.Pokusy ? std::min(l.NejmensiChybovost, z.Chybovost) : z.Chybovost;
        l.PosledniCiste = z.CisteUhozy;
        l.PosledniChybovost = z.Chybovost;
        l.Splnena = l.Splnena || z.Verdikt == VerdiktCviceni::Splneno;
        ++l.Pokusy;
    }
}

bool DatumProGraf(const CZaznamCviceni& zaznam, std::int32_t dnes) {
    constexpr std::int64_t rok2000 = 946684800; // 2000-01-01T00:00:00Z
    // One day past dnes is still accepted.
    return zaznam.Cas >= rok2000 && zaznam.Den() <= dnes + 1;
}

CPokrok NactiPokrok(const char* cestaHistorie, const char* slozkaLekci, std::int32_t dnes) {
    CPokrok pokrok;
    pokrok.Historie = NactiHistorii(cestaHistorie);
    const std::vector<CZaznamCviceni>& zaznamy = pokrok.Historie.Zaznamy;
    const auto vGrafu = [dnes](const CZaznamCviceni& z) { return DatumProGraf(z, dnes); };
    const auto mimo = std::count_if(zaznamy.begin(), zaznamy.end(), std::not_fn(vGrafu));
    // The filtered copy is made only when some records fall outside. Note that the minutes and the
    // lesson results below use every record, including those left out of the medians.
    if (mimo == 0) {
        pokrok.Mediany = MedianyDnu(zaznamy);
    } else {
        std::vector<CZaznamCviceni> vybrane;
        std::copy_if(zaznamy.begin(), zaznamy.end(), std::back_inserter(vybrane), vGrafu);
        pokrok.Mediany = MedianyDnu(vybrane);
        std::string& varovani = pokrok.Historie.Varovani;
        // The new warning goes on its own line after anything the history reader already reported.
        if (!varovani.empty())
            varovani += "\n";
        varovani += "Některá cvičení mají nemožné datum (před rokem 2000 nebo v budoucnosti), a "
                    "proto nejsou v grafech (" +
                    std::to_string(mimo) + ").";
    }
    pokrok.Dnes = dnes;
    pokrok.Minuty = MinutyPoDnech(zaznamy, dnes);
    pokrok.Lekce = SeznamLekci(slozkaLekci);
    PriradZaznamy(pokrok.Lekce, zaznamy);
    return pokrok;
}
