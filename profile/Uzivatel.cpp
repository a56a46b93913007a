#include "profile/Uzivatel.h"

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
    std::FILE* f = CestaProfilu(Jmeno, cesta) ? OtevriSoubor(cesta, "r") : nullptr;
    if (!f) {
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
    for (std::int32_t* cislo : cisla) {
        int hodnota;
        if (std::fscanf(f, "%d\n", &hodnota) != 1)
            break;
        *cislo = hodnota;
    }
    // The lesson line: up to its line end, or to the end of the file.
    char lekce[1000] = {};
    if (!std::fgets(lekce, sizeof lekce, f))
        lekce[0] = '\0';
    std::fclose(f);
    lekce[std::strcspn(lekce, "\r\n")] = '\0';
    if (!lekce[0]) {
        Lekce->JmenoSouboru(0);
        std::strcpy(lekce, Lekce->Soubor);
    }
    Lekce->NactiLekci(lekce);
    return true;
}

int CUzivatel::KontrolaZnaku(const char* napsano) {
    const char* zadani = Lekce->Zadani.get();
    if (!napsano || !*napsano || !zadani || !*zadani)
        return ZnakZadny;
    std::vector<char> z(std::strlen(zadani) + 1), t(std::strlen(napsano) + 1);
    OdstranCR(z.data(), zadani);
    OdstranCR(t.data(), napsano);
    const size_t delkaZ = std::strlen(z.data());
    const size_t n = std::strlen(t.data());
    if (n == 0 || n > delkaZ || delkaZ == 0)
        return ZnakZadny;

    const bool spravne = t[n - 1] == z[n - 1];
    if (!spravne) {
        ++PocetChyb;
        ++ChybyZnaku[static_cast<unsigned char>(z[n - 1])];
        AktualniChybovost = static_cast<float>(
            static_cast<double>(static_cast<std::uint32_t>(PocetChyb)) /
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
