// SPDX-License-Identifier: GPL-3.0-or-later
#include "pokrok/Historie.h"

#include "platform/Pripojeni.h"
#include "platform/Soubory.h"
#include "platform/Zamek.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <limits>
#include <map>
#include <memory>

namespace {

// The fields in the order they are written; the header names them.
enum Pole : int {
    PoleDatum,
    PoleSoubor,
    PoleCislo,
    PoleDruh,
    PoleZadani,
    PoleNapsano,
    PoleChyby,
    PoleSekundy,
    PoleZnakuZaMinutu,
    PoleChybovost,
    PoleUhozy,
    PoleCisteUhozy,
    PoleVerdikt,
    PoleZnaky,
    PoleZameny,
    PoleZnamka,
    PocetPoli,
    PoleNezname = PocetPoli,
};
constexpr std::string_view kNazvyPoli[PocetPoli] = {
    "datum",   "soubor",  "cislo",     "druh",      "zadani", "napsano",
    "chyby",   "sekundy", "znaku_min", "chybovost", "uhozy",  "ciste_uhozy_min",
    "verdikt", "znaky",   "zameny",    "znamka"};
// The words of the kinds and the verdicts in the file.
template <typename E> struct Slovo {
    E Hodnota;
    std::string_view Text;
};
constexpr Slovo<DruhCviceni> kDruhy[] = {{DruhCviceni::Lekce, "lekce"},
                                         {DruhCviceni::Procviceni, "procviceni"},
                                         {DruhCviceni::Opis, "opis"}};
constexpr Slovo<VerdiktCviceni> kVerdikty[] = {{VerdiktCviceni::Splneno, "splneno"},
                                               {VerdiktCviceni::CasovyLimit, "cas"},
                                               {VerdiktCviceni::LimitChybovosti, "chyby"},
                                               {VerdiktCviceni::Nedokonceno, "nedokonceno"}};

// --- dates ----------------------------------------------------------------------

std::int64_t DnyOdData(std::int64_t rok, unsigned mesic, unsigned den) {
    rok -= mesic <= 2;
    const std::int64_t era = (rok >= 0 ? rok : rok - 399) / 400;
    const auto rokEry = static_cast<unsigned>(rok - era * 400);
    const unsigned denRoku = (153 * (mesic > 2 ? mesic - 3 : mesic + 9) + 2) / 5 + den - 1;
    const unsigned denEry = rokEry * 365 + rokEry / 4 - rokEry / 100 + denRoku;
    return era * 146097 + static_cast<std::int64_t>(denEry) - 719468;
}

void DatumOdDnu(std::int64_t dny, std::int64_t& rok, unsigned& mesic, unsigned& den) {
    dny += 719468;
    const std::int64_t era = (dny >= 0 ? dny : dny - 146096) / 146097;
    const auto denEry = static_cast<unsigned>(dny - era * 146097);
    const unsigned rokEry = (denEry - denEry / 1460 + denEry / 36524 - denEry / 146096) / 365;
    const unsigned denRoku = denEry - (365 * rokEry + rokEry / 4 - rokEry / 100);
    const unsigned m = (5 * denRoku + 2) / 153;
    den = denRoku - (153 * m + 2) / 5 + 1;
    mesic = m < 10 ? m + 3 : m - 9;
    rok = static_cast<std::int64_t>(rokEry) + era * 400 + (mesic <= 2);
}

std::int64_t Dolu(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

bool Cislice(std::string_view text, std::size_t od, std::size_t pocet, unsigned& cislo) {
    cislo = 0;
    for (std::size_t i = od; i < od + pocet; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        cislo = cislo * 10 + static_cast<unsigned>(text[i] - '0');
    }
    return true;
}

// "YYYY-MM-DDTHH:MM:SS" followed by "+HH:MM", "-HH:MM" or "Z".
bool CtiDatum(std::string_view text, std::int64_t& cas, std::int32_t& posun) {
    if ((text.size() != 25 && text.size() != 20) || text[4] != '-' || text[7] != '-' ||
        text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return false;
    unsigned rok, mesic, den, hodina, minuta, sekunda;
    if (!Cislice(text, 0, 4, rok) || !Cislice(text, 5, 2, mesic) || !Cislice(text, 8, 2, den) ||
        !Cislice(text, 11, 2, hodina) || !Cislice(text, 14, 2, minuta) ||
        !Cislice(text, 17, 2, sekunda) || mesic < 1 || mesic > 12 || den < 1 || hodina > 23 ||
        minuta > 59 || sekunda > 59)
        return false;
    // The day must exist: the day after it is the first of the next month or beyond.
    std::int64_t r;
    unsigned m, d;
    DatumOdDnu(DnyOdData(rok, mesic, den), r, m, d);
    if (m != mesic || d != den)
        return false;
    posun = 0;
    if (text.size() == 25) {
        unsigned h, mn;
        if ((text[19] != '+' && text[19] != '-') || text[22] != ':' || !Cislice(text, 20, 2, h) ||
            !Cislice(text, 23, 2, mn) || h > 23 || mn > 59)
            return false;
        posun = static_cast<std::int32_t>(h * 60 + mn) * (text[19] == '-' ? -1 : 1);
    } else if (text[19] != 'Z') {
        return false;
    }
    cas = DnyOdData(rok, mesic, den) * 86400 + hodina * 3600 + minuta * 60 + sekunda -
          std::int64_t{posun} * 60;
    return true;
}

// --- numbers --------------------------------------------------------------------

void PridejCislo(std::string& radek, std::int64_t cislo) {
    char text[24];
    const auto [konec, chyba] = std::to_chars(text, text + sizeof text, cislo);
    radek.append(text, chyba == std::errc() ? konec : text);
}

template <typename T> bool CtiCele(std::string_view text, T& cislo) {
    if (text.empty()) {
        cislo = 0;
        return true;
    }
    const auto [konec, chyba] = std::from_chars(text.data(), text.data() + text.size(), cislo);
    return chyba == std::errc() && konec == text.data() + text.size();
}

// A count: empty is 0, never below 0.
bool CtiPocet(std::string_view text, std::int64_t& cislo) {
    return CtiCele(text, cislo) && cislo >= 0;
}

bool CtiDesetinne(std::string_view text, double& cislo) {
    if (text.empty()) {
        cislo = 0;
        return true;
    }
    const auto [konec, chyba] =
        std::from_chars(text.data(), text.data() + text.size(), cislo, std::chars_format::fixed);
    // No speed or percentage comes near a million million.
    return chyba == std::errc() && konec == text.data() + text.size() && cislo >= 0 && cislo < 1e12;
}

// The next part of the text up to the separator, which is passed over.
std::string_view Dalsi(std::string_view& text, char oddelovac) {
    const auto konec = text.find(oddelovac);
    const std::string_view cast = text.substr(0, konec);
    text.remove_prefix(konec == std::string_view::npos ? text.size() : konec + 1);
    return cast;
}

// "kod:zadano:chybne kod:zadano:chybne ..."
bool CtiZnaky(std::string_view text, std::vector<CZnakCviceni>& znaky) {
    znaky.reserve(znaky.size() +
                  static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1);
    while (!text.empty()) {
        std::string_view trojice = Dalsi(text, ' ');
        CZnakCviceni z;
        const std::string_view kod = Dalsi(trojice, ':'), zadano = Dalsi(trojice, ':');
        if (kod.empty() || zadano.empty() || trojice.empty() || !CtiCele(kod, z.Kod) ||
            !CtiCele(zadano, z.Zadano) || !CtiCele(trojice, z.Chybne) || z.Kod > 0x10FFFF ||
            z.Chybne < 0 || z.Chybne > z.Zadano)
            return false;
        znaky.push_back(z);
    }
    return true;
}

// "zadano>napsano:pocet ..."
bool CtiZameny(std::string_view text, std::vector<CZamenaZnaku>& zameny) {
    zameny.reserve(zameny.size() +
                   static_cast<std::size_t>(std::count(text.begin(), text.end(), ' ')) + 1);
    while (!text.empty()) {
        std::string_view dvojice = Dalsi(text, ' ');
        CZamenaZnaku z;
        const std::string_view zadano = Dalsi(dvojice, '>'), napsano = Dalsi(dvojice, ':');
        if (zadano.empty() || napsano.empty() || dvojice.empty() || !CtiCele(zadano, z.Zadano) ||
            !CtiCele(napsano, z.Napsano) || !CtiCele(dvojice, z.Pocet) || z.Zadano > 0x10FFFF ||
            z.Napsano > 0x10FFFF || z.Pocet < 1)
            return false;
        zameny.push_back(z);
    }
    return true;
}

// "1" to "3", "nevyhovel", or empty for an exercise without a grade.
constexpr std::string_view kNevyhovel = "nevyhovel";

bool CtiZnamku(std::string_view text, std::optional<std::int32_t>& znamka) {
    if (text.empty() || text == kNevyhovel) {
        znamka = text.empty() ? std::nullopt : std::optional<std::int32_t>(0);
        return true;
    }
    std::int32_t z = 0;
    if (!CtiCele(text, z) || z < 1 || z > 3)
        return false;
    znamka = z;
    return true;
}

template <typename E, std::size_t N>
std::optional<E> ZeSlova(std::string_view text, const Slovo<E> (&slova)[N]) {
    for (const Slovo<E>& s : slova)
        if (s.Text == text)
            return s.Hodnota;
    return std::nullopt;
}

template <typename E, std::size_t N>
std::string_view NaSlovo(std::optional<E> hodnota, const Slovo<E> (&slova)[N]) {
    for (const Slovo<E>& s : slova)
        if (hodnota == s.Hodnota)
            return s.Text;
    return {};
}

// --- lines ----------------------------------------------------------------------

using Sloupce = std::vector<Pole>;

Sloupce VychoziSloupce() {
    Sloupce sloupce;
    for (int p = 0; p < PocetPoli; ++p)
        sloupce.push_back(static_cast<Pole>(p));
    return sloupce;
}

// What an append puts behind a line that a crash cut short.
constexpr std::string_view kZruseno = "\x18\r\n";

// No line of the file holds a control character other than the tab.
bool MaRidiciZnak(std::string_view radek) {
    return std::any_of(radek.begin(), radek.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
}

// Calls co with each tab-separated field of the line, until it returns false.
// False when it did.
template <typename F> bool KazdePole(std::string_view radek, F co) {
    for (;;) {
        const auto tab = radek.find('\t');
        if (!co(radek.substr(0, tab)))
            return false;
        if (tab == std::string_view::npos)
            return true;
        radek.remove_prefix(tab + 1);
    }
}

// The header names its fields, "datum" among them, wherever a spreadsheet moved
// it; a record holds a date instead.
bool JeHlavicka(std::string_view radek) {
    std::int64_t cas;
    std::int32_t posun;
    return !KazdePole(radek, [](std::string_view pole) { return pole != kNazvyPoli[PoleDatum]; }) &&
           KazdePole(radek, [&](std::string_view pole) { return !CtiDatum(pole, cas, posun); });
}

Sloupce SloupceHlavicky(std::string_view radek) {
    Sloupce sloupce;
    KazdePole(radek, [&](std::string_view nazev) {
        const auto i = std::find(std::begin(kNazvyPoli), std::end(kNazvyPoli), nazev);
        sloupce.push_back(static_cast<Pole>(i - kNazvyPoli));
        return true;
    });
    return sloupce;
}

// The lines of a file given block by block, without their line ends (CR LF,
// LF, or a CR alone, as an old Mac editor saves them), leaving out empty lines
// and a last line that a crash cut short: one with no line end.
class CRadky {
public:
    template <typename F> void Blok(std::string_view blok, F co) {
        if (PoCR && blok.starts_with('\n'))
            blok.remove_prefix(1); // the LF of a CR LF split between two blocks
        PoCR = false;
        for (;;) {
            const auto konec = KonecRadku(blok);
            if (konec == std::string_view::npos) {
                Zbytek.append(blok);
                return;
            }
            if (Zbytek.empty()) {
                Radek(blok.substr(0, konec), co);
            } else {
                Zbytek.append(blok.substr(0, konec));
                Radek(Zbytek, co);
                Zbytek.clear();
            }
            std::size_t dal = konec + 1;
            if (blok[konec] == '\r') {
                if (dal < blok.size() && blok[dal] == '\n')
                    ++dal;
                else if (dal == blok.size())
                    PoCR = true;
            }
            blok.remove_prefix(dal);
        }
    }

private:
    // Where the text's first line ends; npos when it does not.
    static std::size_t KonecRadku(std::string_view text) {
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n' || text[i] == '\r')
                return i;
        return std::string_view::npos;
    }

    template <typename F> void Radek(std::string_view radek, F co) {
        if (Prvni) { // a spreadsheet may save it with a byte-order mark
            Prvni = false;
            if (radek.starts_with("\xEF\xBB\xBF"))
                radek.remove_prefix(3);
        }
        if (!radek.empty())
            co(radek);
    }

    std::string Zbytek; // the beginning of a line that the last block cut
    bool PoCR = false;  // the last block ended in a CR
    bool Prvni = true;
};

// Calls co with each whole line of the text (see CRadky).
template <typename F> void KazdyRadek(std::string_view obsah, F co) {
    CRadky radky;
    radky.Blok(obsah, co);
}

bool PosledniHlavickaNase(std::string_view obsah) {
    const std::string nase = HlavickaHistorie();
    const std::string_view bezKonce = std::string_view(nase).substr(0, nase.size() - 2);
    bool jeNase = false;
    KazdyRadek(obsah, [&](std::string_view radek) {
        // Only a line with the word "datum" can be a header.
        if (radek.find(kNazvyPoli[PoleDatum]) != std::string_view::npos && !MaRidiciZnak(radek) &&
            JeHlavicka(radek))
            jeNase = radek == bezKonce;
    });
    return jeNase;
}

bool CtiPole(Pole pole, std::string_view text, CZaznamCviceni& z) {
    switch (pole) {
    case PoleDatum:
        return CtiDatum(text, z.Cas, z.Posun);
    case PoleSoubor:
        z.Soubor = text;
        return true;
    case PoleCislo:
        return CtiCele(text, z.Cislo);
    case PoleDruh:
        z.Druh = ZeSlova(text, kDruhy);
        return true;
    case PoleZadani:
        return CtiPocet(text, z.Zadani);
    case PoleNapsano:
        return CtiPocet(text, z.Napsano);
    case PoleChyby:
        return CtiPocet(text, z.Chyby);
    case PoleSekundy:
        return CtiPocet(text, z.Sekundy);
    case PoleZnakuZaMinutu:
        return CtiDesetinne(text, z.ZnakuZaMinutu);
    case PoleChybovost:
        return CtiDesetinne(text, z.Chybovost);
    case PoleUhozy:
        return CtiPocet(text, z.Uhozy);
    case PoleCisteUhozy:
        return CtiPocet(text, z.CisteUhozy);
    case PoleVerdikt:
        z.Verdikt = ZeSlova(text, kVerdikty);
        return true;
    case PoleZnaky:
        return CtiZnaky(text, z.Znaky);
    case PoleZameny:
        return CtiZameny(text, z.Zameny);
    case PoleZnamka:
        return CtiZnamku(text, z.Znamka);
    case PoleNezname:
        return true;
    }
    return true;
}

bool CtiZaznam(std::string_view radek, const Sloupce& sloupce, CZaznamCviceni& z) {
    std::size_t sloupec = 0;
    bool datum = false;
    const bool precteno = KazdePole(radek, [&](std::string_view text) {
        const Pole pole = sloupec < sloupce.size() ? sloupce[sloupec] : PoleNezname;
        ++sloupec;
        datum = datum || pole == PoleDatum;
        return CtiPole(pole, text, z);
    });
    return precteno && datum; // a record without its date is no record
}

std::string Velikost(std::size_t bajtu) {
    return bajtu % (1 << 20) == 0 ? std::to_string(bajtu >> 20) + " MiB"
                                  : std::to_string(bajtu) + " bajtů";
}

} // namespace

std::int32_t CZaznamCviceni::Den() const {
    return static_cast<std::int32_t>(Dolu(Cas + std::int64_t{Posun} * 60, 86400));
}

std::string DatumZaznamu(std::int64_t cas, std::int32_t posun) {
    const std::int64_t mistni = cas + std::int64_t{posun} * 60;
    const std::int64_t dny = Dolu(mistni, 86400), sekundy = mistni - dny * 86400;
    std::int64_t rok;
    unsigned mesic, den;
    DatumOdDnu(dny, rok, mesic, den);
    const unsigned p = static_cast<unsigned>(std::abs(posun));
    char text[64];
    std::snprintf(text, sizeof text, "%04lld-%02u-%02uT%02lld:%02lld:%02lld%c%02u:%02u",
                  static_cast<long long>(rok), mesic, den, static_cast<long long>(sekundy / 3600),
                  static_cast<long long>(sekundy / 60 % 60), static_cast<long long>(sekundy % 60),
                  posun < 0 ? '-' : '+', p / 60, p % 60);
    return text;
}

std::string HlavickaHistorie() {
    std::string radek;
    for (const std::string_view nazev : kNazvyPoli) {
        if (!radek.empty())
            radek += '\t';
        radek += nazev;
    }
    return radek + "\r\n";
}

std::string RadekZaznamu(const CZaznamCviceni& z) {
    std::string r;
    r.reserve(160 + z.Soubor.size() + z.Znaky.size() * 12 + z.Zameny.size() * 14);
    r += DatumZaznamu(z.Cas, z.Posun);
    r += '\t';
    for (char c : z.Soubor) // a tab, a line break or another control character would break it
        r += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    r += '\t';
    PridejCislo(r, z.Cislo);
    r += '\t';
    r += NaSlovo(z.Druh, kDruhy);
    for (std::int64_t cislo : {z.Zadani, z.Napsano, z.Chyby, z.Sekundy}) {
        r += '\t';
        PridejCislo(r, cislo);
    }
    r += '\t';
    r += DveDesetinna(z.ZnakuZaMinutu);
    r += '\t';
    r += DveDesetinna(z.Chybovost);
    r += '\t';
    PridejCislo(r, z.Uhozy);
    r += '\t';
    PridejCislo(r, z.CisteUhozy);
    r += '\t';
    r += NaSlovo(z.Verdikt, kVerdikty);
    r += '\t';
    for (const CZnakCviceni& znak : z.Znaky) {
        if (&znak != z.Znaky.data())
            r += ' ';
        PridejCislo(r, znak.Kod);
        r += ':';
        PridejCislo(r, znak.Zadano);
        r += ':';
        PridejCislo(r, znak.Chybne);
    }
    r += '\t';
    for (const CZamenaZnaku& zamena : z.Zameny) {
        if (&zamena != z.Zameny.data())
            r += ' ';
        PridejCislo(r, zamena.Zadano);
        r += '>';
        PridejCislo(r, zamena.Napsano);
        r += ':';
        PridejCislo(r, zamena.Pocet);
    }
    r += '\t';
    if (z.Znamka)
        *z.Znamka ? PridejCislo(r, *z.Znamka) : void(r += kNevyhovel);
    return r + "\r\n";
}

std::string CestaHistorie(std::string_view jmeno) {
    constexpr std::string_view usr = ".usr";
    if (jmeno.size() <= usr.size() || !jmeno.ends_with(usr) ||
        jmeno.find_first_of("/\\") != std::string_view::npos || jmeno.size() + 3 >= 1000)
        return {};
    std::string cesta = "../";
    cesta += jmeno.substr(0, jmeno.size() - usr.size());
    return cesta + ".his";
}

namespace {

// The records that could not be written yet, by the file's absolute name.
std::map<std::string, std::vector<CZaznamCviceni>>& Odlozene() {
    static std::map<std::string, std::vector<CZaznamCviceni>> odlozene;
    return odlozene;
}
// So many are kept at most; beyond, the oldest go.
constexpr std::size_t NejviceOdlozenych = 1000;

StavZapisu StavOtevreni(StavPripojeni stav) {
    switch (stav) {
    case StavPripojeni::Otevreno:
        return StavZapisu::Zapsano;
    case StavPripojeni::Zamceno:
        return StavZapisu::Zamceno;
    case StavPripojeni::NeniSoubor:
        return StavZapisu::NeniSoubor;
    case StavPripojeni::Chyba:
        break;
    }
    return StavZapisu::Chyba;
}

// The end of the file, from its first whole line on.
std::string_view CeleRadky(std::string_view konec, bool odZacatku) {
    if (odZacatku)
        return konec;
    const auto radek = konec.find_first_of("\r\n");
    return radek == std::string_view::npos ? std::string_view() : konec.substr(radek + 1);
}

// The number of the newest older part; 0 when there is none.
int PosledniCast(std::string_view cesta) {
    int n = 0;
    while (n < 100000 && Existuje(CastHistorie(cesta, n + 1).c_str()))
        ++n;
    return n;
}

// The records' lines, under our header unless the file's last one is ours.
std::string Radky(const std::vector<CZaznamCviceni>& zaznamy, bool hlavicka) {
    std::string data = hlavicka ? HlavickaHistorie() : std::string();
    for (const CZaznamCviceni& z : zaznamy)
        data += RadekZaznamu(z);
    return data;
}

StavZapisu Pripoj(const char* cesta, const std::vector<CZaznamCviceni>& zaznamy,
                  std::size_t nejvetsiCast, bool& oploceno) {
    auto soubor = std::make_unique<CPripojeni>(cesta, CekaniNaZamek);
    if (!soubor->Otevreno())
        return StavOtevreni(soubor->Stav());
    // A line cut short by a crash is ended with a CAN, which no record holds, so
    // that readers skip it: it may look like a whole record with a short number.
    if (!soubor->KonciRadkem()) {
        if (!soubor->Pripoj(kZruseno))
            return StavZapisu::Chyba;
        oploceno = true;
    }
    // The record is read by the last header above it: ours goes first unless
    // that one names our fields in our order (a new file has none; a spreadsheet
    // may have reordered them). Only the file's end is looked at: a header too
    // far above is written again.
    const std::uint64_t velikost = soubor->Velikost();
    const std::string konec = soubor->Konec(HledaniHlavicky);
    std::string data =
        Radky(zaznamy, !PosledniHlavickaNase(CeleRadky(konec, konec.size() == velikost)));
    if (velikost > 0 && velikost + data.size() > nejvetsiCast) {
        // Full: the file becomes the newest older part, and a new one begins.
        if (!soubor->Presun(CastHistorie(cesta, PosledniCast(cesta) + 1).c_str()))
            return StavZapisu::Chyba;
        soubor = std::make_unique<CPripojeni>(cesta, CekaniNaZamek);
        if (!soubor->Otevreno())
            return StavOtevreni(soubor->Stav());
        data = Radky(zaznamy, !PosledniHlavickaNase(soubor->Konec(HledaniHlavicky)));
    }
    return soubor->Pripoj(data) ? StavZapisu::Zapsano : StavZapisu::Chyba;
}

} // namespace

std::string CastHistorie(std::string_view cesta, int n) {
    std::string_view kmen = cesta;
    if (kmen.ends_with(".his"))
        kmen.remove_suffix(4);
    return std::string(kmen) + "." + std::to_string(n) + ".his";
}

bool PripojZaznam(const char* cesta, const CZaznamCviceni& zaznam, CZapisHistorie* vysledek,
                  std::size_t nejvetsiCast) {
    CZapisHistorie zapis;
    CZapisHistorie& v = vysledek ? *vysledek : zapis;
    v = CZapisHistorie();
    if (!cesta || !*cesta)
        return false;
    std::vector<CZaznamCviceni>& odlozene = Odlozene()[AbsolutniJmeno(cesta)];
    odlozene.push_back(zaznam);
    if (odlozene.size() > NejviceOdlozenych)
        odlozene.erase(odlozene.begin());
    v.Stav = Pripoj(cesta, odlozene, nejvetsiCast, v.Oploceno);
    if (v.Stav == StavZapisu::Zapsano)
        odlozene.clear();
    v.Odlozene = odlozene.size();
    return v.Stav == StavZapisu::Zapsano;
}

namespace {

// Reads the records of a file's blocks, line by line.
class CCteniHistorie {
public:
    explicit CCteniHistorie(CHistorie& historie) : Historie(historie) {}
    void Blok(std::string_view blok) {
        Radky.Blok(blok, [this](std::string_view radek) { Radek(radek); });
    }

private:
    void Radek(std::string_view radek) {
        if (radek.ends_with(kZruseno[0])) {
            // A line cut short by a crash, fenced off by the append after it.
        } else if (MaRidiciZnak(radek)) {
            ++Historie.Vynechano;
        } else if (JeHlavicka(radek)) {
            Poradi = SloupceHlavicky(radek);
        } else {
            CZaznamCviceni zaznam;
            if (CtiZaznam(radek, Poradi, zaznam))
                Historie.Zaznamy.push_back(std::move(zaznam));
            else
                ++Historie.Vynechano;
        }
    }

    CHistorie& Historie;
    CRadky Radky;
    Sloupce Poradi = VychoziSloupce(); // the fields in the order of the last header
};

// A file of a history: whether it opens, and how large it is.
struct CCast {
    Otevreni Proc = Otevreni::Otevreno;
    std::uint64_t Velikost = 0;
};

CCast ZjistiCast(const char* cesta) {
    CCast cast;
    std::FILE* f = OtevriSoubor(cesta, "rb", &cast.Proc, Odkazy::Odmitnout);
    if (!f)
        return cast;
    if (std::fseek(f, 0, SEEK_END) == 0) {
        const long velikost = std::ftell(f);
        cast.Velikost = velikost > 0 ? static_cast<std::uint64_t>(velikost) : 0;
    }
    std::fclose(f);
    return cast;
}

// Reads the file's records into historie, block by block, at most nejvice
// bytes of it. zbyva: the bytes still to read of the history, this file's
// among them, so that the records' room is made once. False when the file
// could not be read.
bool CtiCast(const char* cesta, std::size_t nejvice, std::uint64_t zbyva, CHistorie& historie) {
    std::FILE* f = OtevriSoubor(cesta, "rb", nullptr, Odkazy::Odmitnout);
    if (!f)
        return false;
    CCteniHistorie cteni(historie);
    // Blocks of a mebibyte; a small file in a block of its size.
    std::string blok(static_cast<std::size_t>(
                         std::min<std::uint64_t>({std::uint64_t{1} << 20, nejvice, zbyva + 1})),
                     '\0');
    for (std::size_t precteno = 0; precteno < nejvice;) {
        const std::size_t n =
            std::fread(blok.data(), 1, std::min(blok.size(), nejvice - precteno), f);
        if (n == 0)
            break;
        const std::size_t pred = historie.Zaznamy.size();
        cteni.Blok(std::string_view(blok.data(), n));
        precteno += n;
        // The records of the rest, by those of the block just read.
        const std::size_t novych = historie.Zaznamy.size() - pred;
        if (novych > 0 && zbyva > n) {
            const auto odhad = static_cast<std::size_t>((zbyva - n) / (n / novych + 1) * 11 / 10);
            if (historie.Zaznamy.capacity() < historie.Zaznamy.size() + odhad / 2)
                historie.Zaznamy.reserve(historie.Zaznamy.size() + odhad);
        }
        zbyva -= std::min<std::uint64_t>(zbyva, n);
    }
    const bool chyba = std::ferror(f) != 0;
    std::fclose(f);
    return !chyba;
}

void Pridej(std::string& varovani, const std::string& veta) {
    if (!varovani.empty())
        varovani += "\n";
    varovani += veta;
}

} // namespace

void RozeberHistorii(std::string_view obsah, CHistorie& historie) {
    CCteniHistorie(historie).Blok(obsah);
}

CHistorie NactiHistorii(const char* cesta, std::size_t nejvice) {
    CHistorie historie;
    const std::string jmeno(JmenoVCeste(cesta ? cesta : ""));
    const CCast nejnovejsi = ZjistiCast(cesta);
    switch (nejnovejsi.Proc) {
    case Otevreni::Otevreno:
        break;
    case Otevreni::Chybi:
        return historie;
    case Otevreni::Odkaz:
        historie.Varovani = "Soubor " + jmeno +
                            " je odkaz na jiný soubor: historie cvičení z něj "
                            "není čtena.";
        return historie;
    case Otevreni::NelzeOtevrit:
    case Otevreni::NeniSoubor:
        historie.Varovani = "Historii cvičení ze souboru " + jmeno + " nelze přečíst.";
        return historie;
    }
    historie.Useknuta = nejnovejsi.Velikost > nejvice;
    if (historie.Useknuta)
        historie.Varovani = "Soubor " + jmeno + " je větší než " + Velikost(nejvice) +
                            ": historie cvičení je přečtena jen po tuto mez.";
    // The older parts before it that still fit whole, the newest first.
    std::uint64_t celkem = std::min<std::uint64_t>(nejnovejsi.Velikost, nejvice);
    std::vector<std::pair<std::string, std::uint64_t>> starsi; // each with its size
    for (int n = historie.Useknuta ? 0 : PosledniCast(cesta); n > 0; --n) {
        std::string cast = CastHistorie(cesta, n);
        const CCast c = ZjistiCast(cast.c_str());
        if (c.Proc == Otevreni::Chybi)
            continue;
        const std::string nazev(JmenoVCeste(cast));
        if (c.Proc != Otevreni::Otevreno) {
            Pridej(historie.Varovani, "Historii cvičení ze souboru " + nazev + " nelze přečíst.");
            break;
        }
        if (c.Velikost > nejvice - celkem) {
            historie.Useknuta = true;
            Pridej(historie.Varovani, "Historie cvičení je větší než " + Velikost(nejvice) +
                                          ": cvičení ze souboru " + nazev +
                                          " a starších nejsou přečtena.");
            break;
        }
        celkem += c.Velikost;
        starsi.emplace_back(std::move(cast), c.Velikost);
    }
    // The oldest first, into one list of records.
    for (auto cast = starsi.rbegin(); cast != starsi.rend(); ++cast) {
        if (!CtiCast(cast->first.c_str(), nejvice, celkem, historie))
            Pridej(historie.Varovani, "Historii cvičení ze souboru " +
                                          std::string(JmenoVCeste(cast->first)) +
                                          " nelze přečíst.");
        celkem -= cast->second;
    }
    if (!CtiCast(cesta, nejvice, celkem, historie))
        Pridej(historie.Varovani, "Historii cvičení ze souboru " + jmeno + " nelze přečíst.");
    if (historie.Vynechano > 0)
        Pridej(historie.Varovani, "Některé řádky souboru " + jmeno +
                                      " nelze přečíst, a proto byly vynechány (" +
                                      std::to_string(historie.Vynechano) + ").");
    return historie;
}
