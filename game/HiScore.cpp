#include "game/HiScore.h"

#include "platform/Cteni.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t DelkaJmena = sizeof(CMisto::Jmeno) - 1;

// A name is written as one word that reads back the same: blanks and control
// characters (a NUL among them) become "_".
char ZnakJmena(char znak) {
    const auto kod = static_cast<unsigned char>(znak);
    return (kod < 32 || kod == 127 || JeMezera(znak)) ? '_' : znak;
}

// The next word; beyond 999 bytes the rest of it is skipped.
bool CtiJmeno(std::string_view text, std::size_t& pozice, char (&jmeno)[1000]) {
    PreskocMezery(text, pozice);
    std::size_t delka = 0;
    for (; pozice < text.size() && !JeMezera(text[pozice]); ++pozice)
        if (delka < DelkaJmena)
            jmeno[delka++] = ZnakJmena(text[pozice]);
    if (delka == 0)
        return false;
    jmeno[delka] = '\0';
    return true;
}

// A name always goes into the table as one word that fits, so that it can be
// written and read back unchanged.
void NastavJmeno(CMisto& misto, const char* jmeno) {
    std::size_t delka = jmeno ? std::strlen(jmeno) : 0;
    if (delka == 0) {
        std::strcpy(misto.Jmeno, "Anonym");
        return;
    }
    if (delka > DelkaJmena)
        delka = DelkaJmena;
    for (std::size_t i = 0; i < delka; ++i)
        misto.Jmeno[i] = ZnakJmena(jmeno[i]);
    misto.Jmeno[delka] = '\0';
}

} // namespace

CHiScore::CHiScore() {
    Vynuluj();
}

void CHiScore::Vynuluj() {
    for (CMisto& misto : Mista) {
        misto.Skore = 0;
        std::strcpy(misto.Jmeno, "Anonym");
    }
}

bool CHiScore::Nacti() {
    return NactiZeSouboru() == Otevreni::Otevreno;
}

Otevreni CHiScore::NactiZeSouboru() {
    Vynuluj();
    std::string obsah;
    Otevreni proc;
    if (!NactiCelySoubor(SouborHiScore, obsah, NejvetsiSoubor, &proc))
        return proc;
    std::size_t pozice = 0;
    for (CMisto& misto : Mista) {
        if (!CtiCislo(obsah, pozice, misto.Skore))
            break;
        CtiJmeno(obsah, pozice, misto.Jmeno);
    }
    return Otevreni::Otevreno;
}

void CHiScore::Zarad(std::int32_t skore, const char* jmeno) {
    for (int k = PocetMist - 1; k >= 0; --k) {
        if (Mista[k].Skore >= skore)
            continue;
        if (k < PocetMist - 1)
            Mista[k + 1] = Mista[k];
        Mista[k].Skore = skore;
        NastavJmeno(Mista[k], jmeno);
    }
}

bool CHiScore::Uloz() const {
    std::string obsah;
    for (const CMisto& misto : Mista) {
        char skore[16];
        std::snprintf(skore, sizeof skore, "%d ", static_cast<int>(misto.Skore));
        obsah += skore;
        obsah += misto.Jmeno;
        obsah += "\r\n";
    }
    if (UlozAtomicky(SouborHiScore, obsah))
        return true;
    Zprava("Chyba při zápisu souboru", "Chyba", Ikona::Chyba);
    return false;
}

bool CHiScore::ZapisVysledek(std::int32_t skore, const char* jmenoProfilu) {
    std::string hrac = JmenoHrace(jmenoProfilu);
    const Otevreni tabulka = NactiZeSouboru();
    if (tabulka == Otevreni::Otevreno) {
        Zarad(skore, hrac.c_str());
    } else {
        // No table to read: the player opens a new one, whatever the score.
        Mista[0].Skore = skore;
        NastavJmeno(Mista[0], hrac.c_str());
    }
    if (tabulka == Otevreni::NelzeOtevrit) {
        // The table is there but cannot be read: the new one must not replace it.
        Zprava("Chyba při nahrávání tabulky výsledků.\nSoubor je asi požkozen.", "Chyba",
               Ikona::Chyba);
        return false;
    }
    return Uloz();
}

std::string CHiScore::Radek(int misto) const {
    if (misto < 1 || misto > PocetMist)
        return {};
    const CMisto& m = Mista[misto - 1];
    char cislo[16], skore[16];
    std::snprintf(cislo, sizeof cislo, "%d. ", misto);
    std::snprintf(skore, sizeof skore, "    %d", static_cast<int>(m.Skore));
    return cislo + std::string(m.Jmeno) + skore;
}

std::string JmenoHrace(const char* jmenoProfilu) {
    if (!jmenoProfilu)
        return {};
    const char* tecka = std::strchr(jmenoProfilu, '.');
    return tecka ? std::string(jmenoProfilu, tecka) : std::string(jmenoProfilu);
}
