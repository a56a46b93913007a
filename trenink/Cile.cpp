// SPDX-License-Identifier: GPL-3.0-or-later
#include "trenink/Cile.h"

#include "platform/Cteni.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// A decimal number with a comma or a point, nothing else.
bool CtiCislo(std::string_view text, double& cislo) {
    // The comma becomes a point on a copy; the fixed format takes no exponent, the whole text must
    // be consumed, an empty text fails, and isfinite keeps out infinity and NaN, which from_chars
    // may still produce.
    std::string s(text);
    std::replace(s.begin(), s.end(), ',', '.');
    const auto [konec, chyba] =
        std::from_chars(s.data(), s.data() + s.size(), cislo, std::chars_format::fixed);
    return !s.empty() && chyba == std::errc() && konec == s.data() + s.size() &&
           std::isfinite(cislo);
}

} // namespace

CNastaveniCilu RozeberCile(std::string_view obsah) {
    CNastaveniCilu n;
    std::string text(obsah);
    TextSouboruDoCp1250(text);
    KazdyRadekTextu(text, [&](std::string_view radek) {
        radek = OrezMezery(radek);
        // Blank lines and comment lines return here without being counted as skipped.
        if (radek.empty() || radek.front() == '#' || radek.front() == ';')
            return;
        const auto rovnitko = radek.find('=');
        const std::string_view nazev = OrezMezery(radek.substr(0, rovnitko));
        // A line with no "=" gets an empty value, which CtiCislo rejects, so the line counts as
        // skipped.
        std::string_view hodnota = rovnitko == std::string_view::npos
                                       ? std::string_view()
                                       : OrezMezery(radek.substr(rovnitko + 1));
        double* cil = nullptr;
        double od = 0, po = 0;
        // An unknown name leaves cil null, so the line counts as skipped; a name given again
        // overwrites the earlier value.
        if (nazev == "rychlost") {
            cil = &n.Cile.Rychlost;
            od = NejnizsiRychlost;
            po = NejvyssiRychlost;
        } else if (nazev == "presnost" || nazev == "přesnost") {
            // Only one trailing percent sign is dropped: "95 %" becomes "95".
            if (hodnota.ends_with('%'))
                hodnota = OrezMezery(hodnota.substr(0, hodnota.size() - 1));
            cil = &n.Cile.Presnost;
            od = NejnizsiPresnost;
            po = NejvyssiPresnost;
        }
        double cislo = 0;
        if (!cil || !CtiCislo(hodnota, cislo)) {
            ++n.Vynechano;
            return;
        }
        *cil = std::clamp(cislo, od, po);
        n.Omezeno += *cil != cislo;
    });
    return n;
}

CNastaveniCilu NactiCile(const char* cesta) {
    std::string obsah;
    Otevreni proc = Otevreni::Otevreno;
    const std::string jmeno = NazevSouboru(cesta ? cesta : "");
    // One byte more than the limit is asked for, so a longer file shows as a size above
    // NejvetsiSouborCilu.
    if (!NactiCelySoubor(cesta, obsah, NejvetsiSouborCilu + 1, &proc)) {
        CNastaveniCilu n;
        // A missing file gives the defaults silently; any other failure gives the defaults with a
        // warning.
        if (proc != Otevreni::Chybi)
            n.Varovani = "Soubor " + jmeno +
                         " s cíli adaptivního tréninku nelze přečíst. Platí výchozí cíle.";
        return n;
    }
    // Only whole lines: a number cut short would read as another.
    const bool useknuto = obsah.size() > NejvetsiSouborCilu;
    if (useknuto) {
        obsah.resize(NejvetsiSouborCilu);
        // Cut back to the last newline; with no newline in the first 64 KiB, rfind gives npos,
        // npos + 1 wraps to 0, and nothing is parsed.
        obsah.resize(obsah.rfind('\n') + 1);
    }
    CNastaveniCilu n = RozeberCile(obsah);
    n.Useknuto = useknuto;
    std::string varovani;
    if (n.Useknuto)
        varovani += "Soubor " + jmeno + " je větší než " +
                    std::to_string(NejvetsiSouborCilu >> 10) +
                    " KiB: je přečten jen po tuto mez.\n";
    if (n.Vynechano > 0)
        varovani += "Některé řádky souboru " + jmeno + " nelze přečíst, a proto byly vynechány (" +
                    std::to_string(n.Vynechano) + ").\n";
    if (n.Omezeno > 0)
        varovani += "Cíl mimo možný rozsah byl omezen: rychlost " +
                    std::to_string(static_cast<int>(NejnizsiRychlost)) + " až " +
                    std::to_string(static_cast<int>(NejvyssiRychlost)) +
                    " úhozů za minutu, přesnost " +
                    std::to_string(static_cast<int>(NejnizsiPresnost)) + " až " +
                    std::to_string(static_cast<int>(NejvyssiPresnost)) + " %.\n";
    // Drops the newline after the last warning line.
    if (!varovani.empty())
        varovani.pop_back();
    n.Varovani = varovani;
    return n;
}
