#include "profile/Uzivatel.h"

#include "platform/Cteni.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

void OdstranCR(char* cil, const char* zdroj) {
    for (; *zdroj; ++zdroj)
        if (*zdroj != '\r')
            *cil++ = *zdroj;
    *cil = '\0';
}

CUzivatel::CUzivatel()
    : Lekce(std::make_unique<CLekce>()), Klavesnice(std::make_unique<CKlavesnice>()) {}

CUzivatel::~CUzivatel() = default;

namespace {

// "../" + the profile's name, if it fits the program's 1000-byte paths.
bool CestaProfilu(const char* jmeno, char (&cesta)[1000]) {
    int n = std::snprintf(cesta, sizeof cesta, "../%s", jmeno);
    return n > 0 && static_cast<size_t>(n) < sizeof cesta;
}

} // namespace

bool CUzivatel::UlozProfil() {
    char cesta[1000];
    std::string obsah;
    obsah.reserve(2048);
    char radek[32];
    for (std::int32_t pocet : ChybyZnaku) {
        std::snprintf(radek, sizeof radek, "%d\r\n", pocet);
        obsah += radek;
    }
    std::snprintf(radek, sizeof radek, "%d\r\n%d\r\n", Zvuky, VyskaPisma);
    obsah += radek;
    obsah += Lekce->Soubor;
    obsah += "\r\n";
    if (!Jmeno[0] || !CestaProfilu(Jmeno, cesta) || !UlozAtomicky(cesta, obsah)) {
        Zprava("Chyba při zápisu souboru", "Chyba", Ikona::Chyba);
        return false;
    }
    return true;
}

bool CUzivatel::NactiSoubor() {
    char cesta[1000];
    std::string obsah;
    if (!CestaProfilu(Jmeno, cesta) || !NactiCelySoubor(cesta, obsah)) {
        Zprava("Chyba při nahrávání uživatelského profilu.\nSoubor je asi požkozen.", "Chyba",
               Ikona::Chyba);
        return false;
    }
    // Numbers are separated by any white space; the first that cannot be read
    // stops the reading, and the lesson line is read from there.
    std::int32_t* cisla[258];
    for (int i = 0; i < 256; ++i)
        cisla[i] = &ChybyZnaku[i];
    cisla[256] = &Zvuky;
    cisla[257] = &VyskaPisma;
    std::size_t pozice = 0;
    for (std::int32_t* cislo : cisla) {
        if (!CtiCislo(obsah, pozice, *cislo))
            break;
        PreskocMezery(obsah, pozice);
    }
    // The lesson line: at most 999 bytes, up to its line end or the end of the file.
    std::string_view radek = std::string_view(obsah).substr(pozice, 999);
    radek = radek.substr(0, radek.find_first_of(std::string_view("\r\n\0", 3)));
    if (radek.empty()) { // no lesson named: lesson 0
        Lekce->JmenoSouboru(0);
        Lekce->NactiLekci(Lekce->Soubor);
        return true;
    }
    char lekce[1000];
    std::memcpy(lekce, radek.data(), radek.size());
    lekce[radek.size()] = '\0';
    Lekce->NactiLekci(lekce);
    return true;
}

int CUzivatel::KontrolaZnaku(const char* napsano) {
    const char* zadani = Lekce->Zadani.get();
    if (!napsano || !zadani)
        return ZnakZadny;
    std::vector<char> z(std::strlen(zadani) + 1), t(std::strlen(napsano) + 1);
    OdstranCR(z.data(), zadani);
    OdstranCR(t.data(), napsano);
    return KontrolaPoslednihoZnaku(z.data(), t.data());
}

int CUzivatel::KontrolaPoslednihoZnaku(std::string_view z, std::string_view t) {
    const size_t delkaZ = z.size();
    const size_t n = t.size();
    if (n == 0 || n > delkaZ)
        return ZnakZadny;

    const bool spravne = t[n - 1] == z[n - 1];
    if (!spravne) {
        ++PocetChyb;
        ++ChybyZnaku[static_cast<unsigned char>(z[n - 1])];
        AktualniChybovost =
            static_cast<float>(static_cast<double>(static_cast<std::uint32_t>(PocetChyb)) /
                               static_cast<double>(static_cast<std::uint32_t>(delkaZ)) * 100.0);
        if (AktualniChybovost > Lekce->Chybovost) {
            Lekce->Probiha = false;
            return ZnakLimitChyb;
        }
    }
    if (n == delkaZ) {
        Lekce->Probiha = false;
        return spravne ? ZnakSpravneKonec : ZnakSpatneKonec;
    }
    return spravne ? ZnakSpravne : ZnakSpatne;
}
