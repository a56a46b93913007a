// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Kurz.h"

#include "platform/Kodovani.h"
#include "platform/Soubory.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

using Seznam = std::map<std::string, std::string>;           // path -> fingerprint
using Otisky = std::map<std::string, std::set<std::string>>; // path -> every shipped one

// A shipped file, by its system path.
bool PrectiDodany(const fs::path& cesta, std::string& obsah) {
    std::error_code chyba;
    if (!fs::is_regular_file(cesta, chyba))
        return false;
    std::ifstream f(cesta, std::ios::binary);
    std::ostringstream kopie;
    kopie << f.rdbuf();
    obsah = std::move(kopie).str();
    return f.good() || f.eof();
}

bool JeOtisk(std::string_view text) {
    return text.size() == 16 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The lines "fingerprint path" of a record or of the shipped list; a line of
// any other form is passed over, so a damaged file gives what it still holds.
template <typename Zpracuj> void ProKazdyRadek(const std::string& obsah, Zpracuj zpracuj) {
    std::istringstream radky(obsah);
    std::string radek;
    while (std::getline(radky, radek)) {
        if (!radek.empty() && radek.back() == '\r')
            radek.pop_back();
        const auto mezera = radek.find(' ');
        if (mezera != std::string::npos && mezera + 1 < radek.size() &&
            JeOtisk(std::string_view(radek).substr(0, mezera)))
            zpracuj(radek.substr(mezera + 1), radek.substr(0, mezera));
    }
}

// The record, under its name or, not yet moved, under the earlier one.
Seznam NactiSeznam(bool& podNovymJmenem) {
    Seznam seznam;
    std::string obsah;
    Otevreni proc = Otevreni::Chybi;
    podNovymJmenem = NactiCelySoubor(kSeznamDodanych, obsah, NejvetsiSoubor, &proc);
    if (!podNovymJmenem && proc == Otevreni::Chybi)
        NactiCelySoubor(kDrivejsiSeznamDodanych, obsah);
    ProKazdyRadek(obsah, [&](std::string cesta, std::string otisk) {
        seznam[std::move(cesta)] = std::move(otisk);
    });
    return seznam;
}

Otisky NactiOtisky(const fs::path& soubor) {
    Otisky otisky;
    std::string obsah;
    if (PrectiDodany(soubor, obsah))
        ProKazdyRadek(obsah, [&](std::string cesta, std::string otisk) {
            otisky[std::move(cesta)].insert(std::move(otisk));
        });
    return otisky;
}

bool UlozSeznam(const Seznam& seznam) {
    std::string obsah;
    for (const auto& [cesta, otisk] : seznam)
        obsah += otisk + " " + cesta + "\r\n";
    return UlozAtomicky(kSeznamDodanych, obsah);
}

// A path for a message: Windows-1250, or left out when it cannot be shown.
std::string ProZpravu(const fs::path& cesta) {
    std::string cp1250;
    return Utf8NaCp1250(cesta.string(), cp1250) ? cp1250 : std::string();
}

bool Selhani(CPripravaKurzu& priprava, const char* proc, const fs::path& cesta) {
    priprava.Chyba = std::string(proc) + "\n" + ProZpravu(cesta);
    return false;
}

std::vector<fs::path> DodaneSoubory(const fs::path& dodany) {
    std::vector<fs::path> soubory;
    std::error_code chyba;
    for (fs::recursive_directory_iterator i(dodany, chyba), konec; !chyba && i != konec;
         i.increment(chyba)) {
        fs::path cesta = i->path().lexically_relative(dodany);
        if (i->is_regular_file(chyba) && !SouborUzivatele(cesta) && cesta != kOtiskyKurzu)
            soubory.push_back(std::move(cesta));
    }
    std::sort(soubory.begin(), soubory.end());
    return soubory;
}

// Whether the course folder (the current directory) holds a lesson to start on.
bool MaLekce() {
    std::error_code chyba;
    for (fs::directory_iterator i("les", chyba), konec; !chyba && i != konec; i.increment(chyba))
        if (i->path().extension() == ".les" && i->is_regular_file(chyba))
            return true;
    return false;
}

// Brings one shipped file up to date in the course folder.
void Dodej(const fs::path& zdroj, const fs::path& cesta, const Seznam& stary, const Otisky& otisky,
           Seznam& novy, CPripravaKurzu& priprava) {
    const std::string klic = cesta.generic_string();
    std::string jmeno; // the name as the program's file layer takes it
    if (!Utf8NaCp1250(klic, jmeno))
        return; // a name the course cannot hold is not part of it
    const auto zaznam = stary.find(klic);
    // Until it is written, the record keeps what it said: the next start tries again.
    if (zaznam != stary.end())
        novy[klic] = zaznam->second;
    std::string obsah, zde;
    if (!PrectiDodany(zdroj / cesta, obsah)) {
        priprava.Neprectene.push_back(klic);
        return;
    }
    const std::string otisk = OtiskSouboru(obsah);
    std::error_code chyba;
    if (fs::exists(fs::symlink_status(cesta, chyba))) {
        // A folder or anything else in a file's place is not read, and counts as changed.
        const bool precteno = NactiCelySoubor(jmeno.c_str(), zde);
        const std::string otiskZde = precteno ? OtiskSouboru(zde) : std::string();
        if (precteno && otiskZde == otisk) {
            novy[klic] = otisk;
            return;
        }
        const auto dodane = otisky.find(klic);
        const bool nezmeneny =
            precteno && ((zaznam != stary.end() && otiskZde == zaznam->second) ||
                         (dodane != otisky.end() && dodane->second.contains(otiskZde)));
        if (!nezmeneny) {
            priprava.Ponechane.push_back(klic);
            return;
        }
    }
    if (cesta.has_parent_path())
        fs::create_directories(cesta.parent_path(), chyba);
    if (!UlozAtomicky(jmeno.c_str(), obsah)) {
        priprava.Nezapsane.push_back(klic);
        return;
    }
    novy[klic] = otisk;
}

} // namespace

std::string OtiskSouboru(std::string_view obsah) {
    // FNV-1a over 64 bits, from the basis the records have always been made with
    // (one digit short of the published one, and as good a start for the mixing).
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : obsah) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

bool SouborUzivatele(const fs::path& cesta) {
    const std::string jmeno = cesta.filename().string();
    return jmeno.ends_with(".usr") || jmeno.ends_with(".usr.bak") ||
           jmeno.ends_with(".usr.lock") || jmeno.ends_with(".his") ||
           jmeno == "hiscore.hra" || jmeno == "hiscore.hra.bak" || jmeno == "hiscore.hra.lock" ||
           jmeno == kSeznamDodanych || jmeno == kDrivejsiSeznamDodanych;
}

bool MaSlozkuLekci(const fs::path& slozka) {
    // les/ may not lead elsewhere (a link to another folder): "../" must be this folder.
    struct stat tady, nad;
    return ::stat(slozka.c_str(), &tady) == 0 && ::stat((slozka / "les/..").c_str(), &nad) == 0 &&
           tady.st_dev == nad.st_dev && tady.st_ino == nad.st_ino;
}

bool PripravKurz(const fs::path& dodany, const fs::path& kurz, CPripravaKurzu& priprava) {
    std::error_code chyba;
    const bool jeDodany = fs::is_directory(dodany, chyba);
    if (!jeDodany && !fs::is_directory(kurz / "les", chyba))
        return Selhani(priprava, "Program nenašel svůj kurz ve složce:", dodany);
    fs::create_directories(kurz, chyba);
    if (chyba || !fs::is_directory(kurz))
        return Selhani(priprava, "Složku s kurzem nelze vytvořit:", kurz);
    const fs::path zdroj = jeDodany ? fs::absolute(dodany) : fs::path();
    const fs::path puvodni = fs::current_path(chyba);
    fs::current_path(kurz, chyba);
    if (chyba)
        return Selhani(priprava, "Do složky s kurzem nelze vstoupit:", kurz);

    priprava.BezDodanehoKurzu = !jeDodany;
    if (jeDodany) {
        bool podNovymJmenem = false;
        const Seznam stary = NactiSeznam(podNovymJmenem);
        const Otisky otisky = NactiOtisky(zdroj / kOtiskyKurzu);
        Seznam novy;
        for (const fs::path& cesta : DodaneSoubory(zdroj))
            Dodej(zdroj, cesta, stary, otisky, novy, priprava);
        if ((novy != stary || !podNovymJmenem) && !UlozSeznam(novy))
            priprava.Nezapsane.push_back(kSeznamDodanych);
        else
            std::remove(kDrivejsiSeznamDodanych);
    }
    if (!MaLekce()) {
        fs::current_path(puvodni, chyba);
        return Selhani(priprava, "Ve složce s kurzem nejsou žádné lekce:", kurz / "les");
    }
    return true;
}
