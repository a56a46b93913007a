// SPDX-License-Identifier: GPL-3.0-or-later
#include "trida/Trida.h"

#include "lesson/Lekce.h"
#include "platform/Cteni.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"
#include "pokrok/Cviceni.h"
#include "pokrok/Historie.h"
#include "pokrok/Prehled.h"
#include "profile/Uzivatel.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <string_view>

namespace {

constexpr std::int64_t kDen = 86400;

// Adds a count read from a file: a sum that would pass the type's limit stays there.
void Pricti(std::int64_t& soucet, std::int64_t pocet) {
    // Saturates instead of wrapping: adding 10 to the maximum minus 5 gives the maximum.
    soucet = pocet > std::numeric_limits<std::int64_t>::max() - soucet
                 ? std::numeric_limits<std::int64_t>::max()
                 : soucet + pocet;
}

// Reads the profile's lesson line; the warning when it cannot be read whole.
void CtiProfil(const std::string& soubor, CZakTridy& zak) {
    std::string obsah;
    Otevreni proc = Otevreni::Otevreno;
    // A link may lead to another pupil's file, or out of the class folder.
    if (!NactiCelySoubor(("../" + soubor).c_str(), obsah, NejvetsiSoubor + 1, &proc,
                         Odkazy::Odmitnout)) {
        switch (proc) {
        case Otevreni::Odkaz:
            zak.Varovani = "Profil je odkaz na jiný soubor, a proto není čten.";
            break;
        case Otevreni::NeniSoubor:
            zak.Varovani = "Profil není soubor.";
            break;
        case Otevreni::Chybi:
            zak.Varovani = "Profil zmizel, nebo to není soubor.";
            break;
        // A failure that still reports Otevreno is reported as missing permission.
        case Otevreni::Otevreno:
        case Otevreni::NelzeOtevrit:
            zak.Varovani = "Profil nelze přečíst (chybí oprávnění).";
            break;
        }
        return;
    }
    std::size_t pozice = 0;
    std::int32_t prvni = 0;
    // A profile must begin with a number; anything else is not taken for one.
    if (obsah.size() > NejvetsiSoubor || !CtiCislo(obsah, pozice, prvni)) {
        zak.Varovani = "Soubor není profilem Klavka.";
        return;
    }
    ObsahProfilu profil{};
    PrectiProfil(obsah, profil);
    // A profile read only in part still yields its lesson.
    if (!profil.Cely)
        zak.Varovani = "Profil je poškozen, přečten jen zčásti.";
    // An empty lesson name counts as lesson 0.
    zak.Lekce = profil.Lekce.empty() ? std::optional<std::int32_t>(0) : CisloVeJmene(profil.Lekce);
}

// The weakest keys of the whole history, by the same rates as the weak-spot window.
std::vector<std::string> NejslabsiKlavesy(const std::vector<CZaznamCviceni>& zaznamy,
                                          const CRozlozeniKlaves& rozlozeni) {
    const std::vector<CKlavesaChyb> klavesy = ChybovostKlaves(rozlozeni, ChybovostZnaku(zaznamy));
    std::vector<std::string> nazvy;
    // At most NejslabsichKlaves names are kept, in the order SlabeKlavesy returns.
    for (std::size_t i : SlabeKlavesy(klavesy)) {
        if (nazvy.size() == NejslabsichKlaves)
            break;
        nazvy.push_back(NazevKlavesy(klavesy[i]));
    }
    return nazvy;
}

void CtiHistorii(const std::string& soubor, std::time_t ted, const CRozlozeniKlaves& klavesy,
                 CZakTridy& zak) {
    const std::string cesta = CestaHistorie(soubor);
    // Without a history the row keeps zero figures and the BezCviceni state.
    if (cesta.empty())
        return;
    const CHistorie historie = NactiHistorii(cesta.c_str());
    // The history's warning follows the profile's, separated by a space.
    if (!historie.Varovani.empty()) {
        if (!zak.Varovani.empty())
            zak.Varovani += ' ';
        zak.Varovani += historie.Varovani;
    }
    const std::vector<CZaznamCviceni>& zaznamy = historie.Zaznamy;
    if (zaznamy.empty())
        return;

    const std::int32_t dnes = MistniDen(ted);
    std::map<std::string, std::int64_t> prvniSplneni; // lesson file: its first pass
    std::int64_t zacatek = zaznamy.front().Cas;
    const CZaznamCviceni* posledni = &zaznamy.front();
    for (const CZaznamCviceni& z : zaznamy) {
        Pricti(zak.Sekundy, z.Sekundy);
        // The 7 days are dnes − 6 through dnes. A record dated after today is left out.
        if (z.Den() > dnes - 7 && z.Den() <= dnes)
            Pricti(zak.Sekundy7, z.Sekundy);
        zacatek = std::min(zacatek, z.Cas);
        // With >=, the later record in the history wins a tie of end times.
        if (z.Cas >= posledni->Cas)
            posledni = &z;
        // Keyed by lesson name, so repeated passes count once and keep the earliest time.
        if (z.Verdikt == VerdiktCviceni::Splneno &&
            (z.Druh == DruhCviceni::Lekce || z.Druh == DruhCviceni::Opis)) {
            auto [kdy, nova] = prvniSplneni.try_emplace(std::string(JmenoLekce(z.Soubor)), z.Cas);
            if (!nova)
                kdy->second = std::min(kdy->second, z.Cas);
        }
        // PoradiZnamky turns grade 1 into 3 and grade 3 into 1, and a fail stays 0. OpisUhozy is
        // always set together with OpisZnamka, so dereferencing it is guarded.
        if (z.Druh == DruhCviceni::Opis && z.Znamka) {
            // The best grade, then the most keystrokes; a fail counts below every grade.
            if (!zak.OpisZnamka || PoradiZnamky(*z.Znamka) > PoradiZnamky(*zak.OpisZnamka) ||
                (*z.Znamka == *zak.OpisZnamka && z.CisteUhozy > *zak.OpisUhozy)) {
                zak.OpisZnamka = z.Znamka;
                zak.OpisUhozy = z.CisteUhozy;
            }
        }
    }
    zak.Splnene = static_cast<std::int32_t>(prvniSplneni.size());
    zak.Naposledy = posledni->Cas;
    zak.PosunNaposledy = posledni->Posun;
    // Keeps the last CviceniTrendu records, or all of them when there are fewer: 3 records start
    // at 0.
    const std::size_t od = zaznamy.size() - std::min(zaznamy.size(), CviceniTrendu);
    for (std::size_t i = od; i < zaznamy.size(); ++i)
        zak.Trend.push_back({zaznamy[i].CisteUhozy, zaznamy[i].Chybovost});
    zak.SlabeKlavesy = NejslabsiKlavesy(zaznamy, klavesy);

    // Progress is a new lesson passed; before the first, the first exercise.
    std::int64_t pokrok = zacatek;
    for (const auto& [lekce, kdy] : prvniSplneni)
        pokrok = std::max(pokrok, kdy);
    // pokrok is the latest first pass, or the first exercise when no lesson was passed. The gap
    // must exceed 14 × 86400 seconds, so a last new pass 15 days ago means Stagnuje.
    zak.Stav = ted - pokrok > DnuStagnace * kDen ? StavZaka::Stagnuje : StavZaka::Postupuje;
}

} // namespace

CZakTridy PrectiZaka(const std::string& soubor, std::time_t ted, const CRozlozeniKlaves& klavesy) {
    CZakTridy zak;
    zak.Soubor = soubor;
    // Drops the last four characters, the extension; a name shorter than that becomes empty.
    zak.Jmeno = soubor.substr(0, soubor.size() - std::min<std::size_t>(soubor.size(), 4));
    // The profile is read before the history so the history's warning comes second.
    CtiProfil(soubor, zak);
    CtiHistorii(soubor, ted, klavesy, zak);
    return zak;
}

CZakTridy ZakMimoKodovani(const std::string& systemove) {
    CZakTridy zak;
    zak.JmenoSystemu = systemove;
    // Soubor and Jmeno are converted with substitution. JmenoSystemu, being non-empty, marks the
    // row.
    zak.Soubor = Utf8NaCp1250SNahradou(systemove);
    zak.Jmeno =
        zak.Soubor.substr(0, zak.Soubor.size() - std::min<std::size_t>(zak.Soubor.size(), 4));
    zak.Varovani = "Jméno souboru obsahuje znaky mimo středoevropskou latinku: program jeho "
                   "profil ani historii nečte.";
    return zak;
}

std::string JmenoZakaUtf8(const CZakTridy& zak) {
    // An empty JmenoSystemu means the Windows-1250 name is the real one; otherwise the system's
    // bytes, minus the extension, are used.
    if (zak.JmenoSystemu.empty())
        return Cp1250NaUtf8SNahradou(zak.Jmeno);
    std::string jmeno = zak.JmenoSystemu.substr(
        0, zak.JmenoSystemu.size() - std::min<std::size_t>(zak.JmenoSystemu.size(), 4));
    return Utf8SNahradou(jmeno);
}

CMedianTridy MedianTridy(const std::vector<CZakTridy>& zaci) {
    std::vector<double> lekce, splnene, minuty, minuty7, uhozy, chybovost, opis;
    for (const CZakTridy& z : zaci) {
        // Every other figure needs either a read profile or at least one exercise.
        if (z.Lekce) // a pupil whose profile was read; the history may be empty
            lekce.push_back(*z.Lekce);
        if (!z.Lekce && !z.Naposledy)
            continue; // nothing of the pupil could be read
        splnene.push_back(z.Splnene);
        minuty.push_back(static_cast<double>(z.Sekundy) / 60);
        minuty7.push_back(static_cast<double>(z.Sekundy7) / 60);
        if (!z.Trend.empty()) {
            uhozy.push_back(static_cast<double>(z.Trend.back().CisteUhozy));
            chybovost.push_back(z.Trend.back().Chybovost);
        }
        if (z.OpisUhozy)
            opis.push_back(static_cast<double>(*z.OpisUhozy));
    }
    return {Median(lekce), Median(splnene),   Median(minuty), Median(minuty7),
            Median(uhozy), Median(chybovost), Median(opis)};
}

bool TridaCitelna() {
    std::error_code chyba;
    // "..", since ExportTridy has already entered les/.
    std::filesystem::directory_iterator slozka("..", chyba);
    return !chyba;
}

std::string DatumCviceni(std::int64_t cas, std::int32_t posun) {
    // Keeps the date, hours and minutes. Character 10, between the date and the time, becomes a
    // space.
    std::string datum = DatumZaznamu(cas, posun).substr(0, 16);
    datum[10] = ' ';
    return datum;
}

// "Ř Ž mezerník".
std::string Klavesy(const std::vector<std::string>& nazvy) {
    // An empty list gives an empty text.
    std::string text;
    for (const std::string& nazev : nazvy) {
        if (!text.empty())
            text += ' ';
        text += nazev;
    }
    return text;
}
