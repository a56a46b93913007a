#include "platform/Kurz.h"

#include "platform/Kodovani.h"
#include "platform/Soubory.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using Seznam = std::map<std::string, std::string>; // path -> hash

std::string Otisk(const std::string& obsah) {
    std::uint64_t h = 1469598103934665603ull; // FNV-1a, 64 bits
    for (unsigned char c : obsah) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}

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

Seznam NactiSeznam() {
    Seznam seznam;
    std::string obsah;
    if (!NactiCelySoubor(kSeznamDodanych, obsah))
        return seznam;
    std::istringstream radky(obsah);
    std::string radek;
    while (std::getline(radky, radek)) {
        if (!radek.empty() && radek.back() == '\r')
            radek.pop_back();
        auto mezera = radek.find(' ');
        if (mezera != std::string::npos)
            seznam[radek.substr(mezera + 1)] = radek.substr(0, mezera);
    }
    return seznam;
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
        if (i->is_regular_file(chyba) && !SouborUzivatele(i->path()))
            soubory.push_back(i->path().lexically_relative(dodany));
    }
    std::sort(soubory.begin(), soubory.end());
    return soubory;
}

} // namespace

bool SouborUzivatele(const fs::path& cesta) {
    const std::string jmeno = cesta.filename().string();
    return jmeno.ends_with(".usr") || jmeno.ends_with(".usr.bak") || jmeno == "hiscore.hra" ||
           jmeno == "hiscore.hra.bak" || jmeno == "hiscore.hra.lock" || jmeno == kSeznamDodanych;
}

bool PripravKurz(const fs::path& dodany, const fs::path& kurz, CPripravaKurzu& priprava) {
    std::error_code chyba;
    if (!fs::is_directory(dodany, chyba))
        return Selhani(priprava, "Program nenašel svůj kurz ve složce:", dodany);
    fs::create_directories(kurz, chyba);
    if (chyba || !fs::is_directory(kurz))
        return Selhani(priprava, "Složku s kurzem nelze vytvořit:", kurz);
    const fs::path zdroj = fs::absolute(dodany);
    fs::current_path(kurz, chyba);
    if (chyba)
        return Selhani(priprava, "Do složky s kurzem nelze vstoupit:", kurz);

    const Seznam stary = NactiSeznam();
    Seznam novy;
    for (const fs::path& cesta : DodaneSoubory(zdroj)) {
        const std::string klic = cesta.generic_string();
        std::string jmeno; // the name as the program's file layer takes it
        if (!Utf8NaCp1250(klic, jmeno))
            continue; // a name the course cannot hold is not part of it
        std::string obsah, zde;
        if (!PrectiDodany(zdroj / cesta, obsah))
            return Selhani(priprava, "Soubor kurzu nelze přečíst:", zdroj / cesta);
        const std::string otisk = Otisk(obsah);
        if (fs::exists(cesta, chyba)) {
            const auto zaznam = stary.find(klic);
            // A folder or anything else in a file's place is not read, and counts as changed.
            const bool precteno = NactiCelySoubor(jmeno.c_str(), zde);
            const std::string otiskZde = precteno ? Otisk(zde) : std::string();
            if (precteno && otiskZde == otisk) {
                novy[klic] = otisk;
                continue;
            }
            if (!precteno || zaznam == stary.end() || otiskZde != zaznam->second) {
                priprava.Ponechane.push_back(klic);
                if (zaznam != stary.end())
                    novy[klic] = zaznam->second;
                continue;
            }
        }
        if (cesta.has_parent_path())
            fs::create_directories(cesta.parent_path(), chyba);
        if (!UlozAtomicky(jmeno.c_str(), obsah))
            return Selhani(priprava, "Do složky s kurzem nelze zapisovat:", kurz / cesta);
        novy[klic] = otisk;
    }
    if (novy != stary && !UlozSeznam(novy))
        return Selhani(priprava, "Do složky s kurzem nelze zapisovat:", kurz / kSeznamDodanych);
    return true;
}
