// SPDX-License-Identifier: GPL-3.0-or-later
#include "trenink/Slova.h"

#include "platform/Cteni.h"
#include "platform/Kodovani.h"
#include "platform/Soubory.h"

#include <algorithm>
#include <deque>
#include <set>
#include <unordered_set>

namespace {

// Fewer words than these for the keys unlocked: made-up words join them.
constexpr std::size_t kMaloSlov = 50;
constexpr std::size_t kMaloSlovFokusu = 20;
constexpr std::size_t kNejkratsiVymyslene = 2;
constexpr std::size_t kNejdelsiVymyslene = 7;

CMaskaZnaku Maska(std::string_view text) {
    CMaskaZnaku m{};
    for (const char c : text) {
        const auto z = static_cast<unsigned char>(c);
        m[z >> 6] |= std::uint64_t{1} << (z & 63);
    }
    return m;
}

bool Podmnozina(const CMaskaZnaku& m, const CMaskaZnaku& povolene) {
    for (std::size_t i = 0; i < m.size(); ++i)
        if (m[i] & ~povolene[i])
            return false;
    return true;
}

bool Ma(std::string_view text, unsigned char znak) {
    return text.find(static_cast<char>(znak)) != std::string_view::npos;
}

bool JeCislice(unsigned char znak) {
    return znak >= '0' && znak <= '9';
}

bool JeMalePismeno(unsigned char znak) {
    return JePismeno(znak) && MalePismeno(znak) == znak;
}

// A syllable's core: a vowel, or r or l (vlk, krk).
bool MaSlabiku(std::string_view slovo) {
    return slovo.find_first_of("aeiouyrl\xE1\xE9\xED\xF3\xFA\xF9\xFD\xEC") !=
           std::string_view::npos;
}

std::string VelkymiPismeny(std::string_view slovo) {
    std::string s(slovo);
    for (char& c : s)
        c = static_cast<char>(VelkePismeno(static_cast<unsigned char>(c)));
    return s;
}

// All the words' characters unlocked.
bool Odemcene(std::string_view slovo, const CZnaky& odemceno) {
    return std::all_of(slovo.begin(), slovo.end(),
                       [&](char c) { return odemceno[static_cast<unsigned char>(c)]; });
}

} // namespace

CSeznamSlov RozeberSlova(std::string_view obsah) {
    CSeznamSlov s;
    std::string text(obsah);
    TextSouboruDoCp1250(text);
    std::unordered_set<std::string_view> videna;
    KazdyRadekTextu(text, [&](std::string_view radek) {
        radek = OrezMezery(radek);
        if (s.Useknuto || radek.empty() || radek.front() == '#')
            return;
        if (radek.size() > NejdelsiSlovo || !std::all_of(radek.begin(), radek.end(), [](char c) {
                return JePismeno(static_cast<unsigned char>(c));
            })) {
            ++s.Vynechano;
        } else if (s.Slova.size() == NejvicSlov) {
            s.Useknuto = true;
        } else if (videna.insert(radek).second) {
            s.Slova.emplace_back(radek); // the set's views point into text, which outlives it
        }
    });
    return s;
}

CSeznamSlov NactiSlova(const char* cesta) {
    std::string obsah;
    Otevreni proc = Otevreni::Otevreno;
    const std::string jmeno = NazevSouboru(cesta ? cesta : "");
    if (!NactiCelySoubor(cesta, obsah, NejvetsiSoubor + 1, &proc)) {
        CSeznamSlov s;
        s.Varovani =
            proc == Otevreni::Chybi
                ? "Seznam slov pro adaptivní trénink, soubor " + jmeno + ", chybí."
                : "Seznam slov pro adaptivní trénink, soubor " + jmeno + ", nelze přečíst.";
        return s;
    }
    bool useknuto = false;
    if (obsah.size() > NejvetsiSoubor) {
        // Only whole lines: the last one read may be cut in the middle of a word.
        obsah.resize(NejvetsiSoubor);
        obsah.resize(obsah.rfind('\n') + 1);
        useknuto = true;
    }
    CSeznamSlov s = RozeberSlova(obsah);
    s.Useknuto = s.Useknuto || useknuto;
    if (s.Useknuto)
        s.Varovani = "Soubor " + jmeno + " je příliš velký: slova jsou z něj přečtena jen po " +
                     std::to_string(s.Slova.size()) + ". slovo.";
    if (s.Vynechano > 0) {
        if (!s.Varovani.empty())
            s.Varovani += "\n";
        s.Varovani += "Některé řádky souboru " + jmeno + " nejsou slova, a proto byly vynechány (" +
                      std::to_string(s.Vynechano) + ").";
    }
    return s;
}

// --- the model of letters ----------------------------------------------------------

CModelPismen::CModelPismen(const std::vector<std::string>& slova) {
    Pismena.push_back(0);
    for (const std::string& s : slova)
        for (const char c : s) {
            const unsigned char m = MalePismeno(static_cast<unsigned char>(c));
            if (JePismeno(m) && !Index[m]) {
                Index[m] = Pocet++;
                Pismena.push_back(m);
            }
        }
    const auto p = static_cast<std::size_t>(Pocet);
    Trojic.assign(p * p * p, 0);
    Dvojic.assign(p * p, 0);
    Jednotlivych.assign(p, 0);
    std::vector<int> rada;
    for (const std::string& s : slova) {
        rada.assign(2, 0); // a word starts after two edges and ends with one
        for (const char c : s)
            rada.push_back(Index[MalePismeno(static_cast<unsigned char>(c))]);
        rada.push_back(0);
        for (std::size_t i = 0; i + 2 < rada.size(); ++i) {
            ++Trojic[Trojice(rada[i], rada[i + 1], rada[i + 2])];
            ++Dvojic[Dvojice(rada[i + 1], rada[i + 2])];
            ++Jednotlivych[static_cast<std::size_t>(rada[i + 2])];
        }
    }
}

std::string CModelPismen::Pokus(const CZnaky& povolene, unsigned char nutne, unsigned char prvni,
                                CNahoda& nahoda) const {
    std::string slovo;
    int a = 0, b = 0;
    std::vector<std::uint64_t> vahy(static_cast<std::size_t>(Pocet));
    for (;;) {
        int dalsi = 0;
        if (slovo.empty() && prvni) {
            dalsi = Index[prvni];
            if (!dalsi)
                return {};
        } else {
            // The letters allowed here, weighed by the longest sequence that
            // knows any of them: three letters, two, or one.
            auto Povolena = [&](int c) {
                if (c == 0)
                    return slovo.size() >= kNejkratsiVymyslene;
                return slovo.size() < kNejdelsiVymyslene && povolene[Pismena[std::size_t(c)]];
            };
            std::uint64_t celkem = 0;
            for (int uroven = 3; uroven >= 1 && celkem == 0; --uroven)
                for (int c = 0; c < Pocet; ++c) {
                    const auto i = static_cast<std::size_t>(c);
                    vahy[i] = !Povolena(c)  ? 0
                              : uroven == 3 ? Trojic[Trojice(a, b, c)]
                              : uroven == 2 ? Dvojic[Dvojice(b, c)]
                                            : Jednotlivych[i];
                    // The letter the word must hold, much likelier until it does.
                    if (c != 0 && Pismena[i] == nutne && !Ma(slovo, nutne))
                        vahy[i] *= 8;
                    celkem += vahy[i];
                }
            if (celkem == 0)
                return slovo;
            std::uint64_t bod = nahoda.Pod(celkem);
            while (bod >= vahy[static_cast<std::size_t>(dalsi)])
                bod -= vahy[static_cast<std::size_t>(dalsi++)];
            if (dalsi == 0)
                return slovo;
        }
        slovo += static_cast<char>(Pismena[static_cast<std::size_t>(dalsi)]);
        a = b;
        b = dalsi;
    }
}

std::string CModelPismen::Slovo(const CZnaky& povolene, unsigned char nutne, unsigned char prvni,
                                CNahoda& nahoda) const {
    std::string slovo;
    for (int pokus = 0; pokus < 12; ++pokus) {
        slovo = Pokus(povolene, nutne, prvni, nahoda);
        if (slovo.size() >= kNejkratsiVymyslene && (!nutne || Ma(slovo, nutne)) && MaSlabiku(slovo))
            return slovo;
    }
    // A letter that no sequence leads to starts the word.
    return nutne && !prvni ? Pokus(povolene, 0, nutne, nahoda) : slovo;
}

// --- texts -------------------------------------------------------------------------

CSlovnik::CSlovnik(std::vector<std::string> slova) : Seznam(std::move(slova)), Model(Seznam) {
    Masky.reserve(Seznam.size());
    for (const std::string& s : Seznam)
        Masky.push_back(Maska(s));
}

namespace {

// One text: the words of the list made of unlocked keys, made-up ones where the
// list has too few, those that hold the focus, and the text drawn from them.
class CSkladba {
public:
    CSkladba(const std::vector<std::string>& seznam, const std::vector<CMaskaZnaku>& masky,
             const CModelPismen& model, const CPozadavekTextu& p, std::uint64_t seme)
        : Seznam(seznam), Model(model), Pozadavek(p), Nahoda(seme) {
        CMaskaZnaku povolene{};
        for (int c = 0; c < 256; ++c) {
            const auto z = static_cast<unsigned char>(c);
            if (p.Odemceno[z])
                povolene[z >> 6] |= std::uint64_t{1} << (z & 63);
            if (p.Odemceno[z] && JeCislice(z))
                Cislice += static_cast<char>(z);
            else if (p.Odemceno[z] && z > ' ' && !JePismeno(z))
                Znamenka += static_cast<char>(z);
            Male[z] = p.Odemceno[z] && JeMalePismeno(z);
        }
        for (std::size_t i = 0; i < seznam.size(); ++i)
            if (Podmnozina(masky[i], povolene))
                Obecna.push_back(seznam[i]);
        Vymysli(Obecna, kMaloSlov, 0, 0);
        if (JePismeno(p.Fokus))
            PripravFokus();
    }

    std::string Text();

private:
    void Vymysli(std::vector<std::string_view>& kam, std::size_t kolik, unsigned char nutne,
                 unsigned char velke);
    void PripravFokus();
    std::string Obecne();
    std::string Fokusove();
    std::string Nahodne();
    std::string SVelkym(std::string slovo, unsigned char nutne) const;
    std::string Cislo(unsigned char nutna);
    std::string Ozdob(const std::string& slovo, unsigned char znamenko);

    const std::vector<std::string>& Seznam;
    const CModelPismen& Model;
    const CPozadavekTextu& Pozadavek;
    CNahoda Nahoda;
    std::string Cislice, Znamenka; // the unlocked ones
    CZnaky Male{};                 // the unlocked small letters
    std::vector<std::string_view> Obecna, Fokusova;
    std::vector<std::uint64_t> Meze; // the running sum of the focus words' weights
    // The words made here: the views above point into them.
    std::deque<std::string> Vlastni;
    std::set<std::string, std::less<>> Vymyslena;
};

// Made-up words join a list too short, each once. A few letters make few
// words: the tries end, and end early when the model keeps repeating itself.
void CSkladba::Vymysli(std::vector<std::string_view>& kam, std::size_t kolik, unsigned char nutne,
                       unsigned char velke) {
    std::size_t nezdaru = 0;
    for (std::size_t pokus = 0; kam.size() < kolik && pokus < 4 * kolik + 40 && nezdaru < 20;
         ++pokus) {
        std::string slovo = Model.Slovo(Male, nutne, velke ? MalePismeno(velke) : 0, Nahoda);
        if (velke && !slovo.empty())
            slovo[0] = static_cast<char>(velke);
        if (slovo.empty() || !Odemcene(slovo, Pozadavek.Odemceno) ||
            !Vymyslena.insert(slovo).second) {
            ++nezdaru;
            continue;
        }
        nezdaru = 0;
        kam.push_back(Vlastni.emplace_back(std::move(slovo)));
    }
}

// The words that hold the focus letter. A capital's are the words that start
// with its letter, then words in capitals where those are too few. Short words
// with the focus come more often: a word is as likely as the share of it that
// the focus makes.
void CSkladba::PripravFokus() {
    const unsigned char f = Pozadavek.Fokus, male = MalePismeno(f);
    for (const std::string_view slovo : Obecna)
        if (Ma(slovo, f))
            Fokusova.push_back(slovo);
    if (male != f) {
        for (const std::string& slovo : Seznam)
            if (static_cast<unsigned char>(slovo[0]) == male &&
                Odemcene(std::string_view(slovo).substr(1), Pozadavek.Odemceno))
                Fokusova.push_back(Vlastni.emplace_back(SVelkym(slovo, 0)));
        for (std::size_t i = 0; i < Seznam.size() && Fokusova.size() < kMaloSlovFokusu; ++i) {
            const std::string velka = VelkymiPismeny(Seznam[i]);
            if (velka.size() > 1 && Ma(velka, f) && Odemcene(velka, Pozadavek.Odemceno))
                Fokusova.push_back(Vlastni.emplace_back(velka));
        }
    }
    if (Fokusova.size() < kMaloSlovFokusu)
        Vymysli(Fokusova, kMaloSlovFokusu, male == f ? f : 0, male == f ? 0 : f);
    for (const std::string_view slovo : Fokusova) {
        const auto vyskytu = static_cast<std::uint64_t>(
            std::count(slovo.begin(), slovo.end(), static_cast<char>(f)));
        Meze.push_back((Meze.empty() ? 0 : Meze.back()) + 12 * vyskytu / (slovo.size() + 2) + 1);
    }
}

std::string CSkladba::Nahodne() {
    return Obecna.empty() ? std::string() : std::string(Obecna[Nahoda.Pod(Obecna.size())]);
}

// A word of the list or of the letters' model, now and then with its capital or
// a sign, or a number in its place.
std::string CSkladba::Obecne() {
    if (!Cislice.empty() && Nahoda.Sance(1, 10))
        return Cislo(0);
    std::string slovo = Nahodne();
    if (!slovo.empty() && Nahoda.Sance(1, 10))
        slovo = SVelkym(slovo, 0);
    if (!Znamenka.empty() && Nahoda.Sance(3, 20))
        slovo = Ozdob(slovo, static_cast<unsigned char>(Znamenka[Nahoda.Pod(Znamenka.size())]));
    return slovo;
}

// A word with the focus: a number with the digit, a word with the sign, a word
// with the letter; any word for the blank.
std::string CSkladba::Fokusove() {
    const unsigned char f = Pozadavek.Fokus;
    if (f == ' ')
        return Obecne();
    if (JeCislice(f))
        return Cislo(f);
    if (!JePismeno(f))
        return Ozdob(Nahodne(), f);
    if (Meze.empty())
        return {};
    const std::uint64_t bod = Nahoda.Pod(Meze.back());
    return std::string(Fokusova[static_cast<std::size_t>(
        std::upper_bound(Meze.begin(), Meze.end(), bod) - Meze.begin())]);
}

// The word with its first letter a capital, when that capital is unlocked and
// the word keeps the letter nutne (0: any).
std::string CSkladba::SVelkym(std::string slovo, unsigned char nutne) const {
    const auto prvni = static_cast<unsigned char>(slovo[0]);
    const unsigned char velke = VelkePismeno(prvni);
    if (velke == prvni || !Pozadavek.Odemceno[velke] ||
        (nutne == prvni && !Ma(std::string_view(slovo).substr(1), nutne)))
        return slovo;
    slovo[0] = static_cast<char>(velke);
    return slovo;
}

// 1 to 4 unlocked digits, holding nutna (0: any); no leading zero but 0 itself.
std::string CSkladba::Cislo(unsigned char nutna) {
    if (Cislice.empty())
        return {};
    std::string cislo(Nahoda.Pod(4) + 1, '0');
    for (char& c : cislo)
        c = Cislice[Nahoda.Pod(Cislice.size())];
    if (nutna)
        cislo[Nahoda.Pod(cislo.size())] = static_cast<char>(nutna);
    const auto nenulova = Cislice.find_first_not_of('0');
    if (cislo.size() > 1 && cislo[0] == '0' && nenulova != std::string::npos)
        cislo.insert(cislo.begin(), Cislice[nenulova]);
    return cislo;
}

// The word with the sign where Czech puts it.
std::string CSkladba::Ozdob(const std::string& slovo, unsigned char znamenko) {
    const auto z = static_cast<char>(znamenko);
    switch (znamenko) {
    case '"':
        return z + slovo + z;
    case '(':
        return z + slovo + (Pozadavek.Odemceno[')'] ? ")" : "");
    case '-':
    case '/':
        return slovo + z + Nahodne();
    case '%':
        return (Cislice.empty() ? slovo : Cislo(0)) + z;
    case '+':
        return Cislice.empty() ? slovo + z : Cislo(0) + z + Cislo(0);
    default:
        return slovo + z;
    }
}

std::string CSkladba::Text() {
    const CPozadavekTextu& p = Pozadavek;
    // Every character is a keystroke at least, so that the text has an end.
    auto Uhozu = [&](char c) {
        return std::max<std::int64_t>(1, p.UhozyZnaku[static_cast<unsigned char>(c)]);
    };
    std::string text, predchozi;
    std::int64_t uhozu = 0;
    std::size_t slov = 0, sFokusem = 0;
    bool zacatekVety = false;
    while (uhozu < p.Uhozu) {
        // A third of the words at least hold the focus, about two thirds on the whole.
        const bool fokus = sFokusem * 3 < slov + 1 || Nahoda.Sance(2, 3);
        std::string slovo;
        for (int pokus = 0; pokus < 4 && (pokus == 0 || slovo == predchozi); ++pokus)
            slovo = fokus ? Fokusove() : Obecne();
        if (slovo.empty())
            break; // no word can be made of these keys
        if (zacatekVety)
            slovo = SVelkym(slovo, p.Fokus);
        zacatekVety = slovo.back() == '.' || slovo.back() == '?' || slovo.back() == '!';
        if (!text.empty()) {
            text += ' ';
            uhozu += Uhozu(' ');
        }
        for (const char c : slovo)
            uhozu += Uhozu(c);
        text += slovo;
        sFokusem += p.Fokus == ' ' || Ma(slovo, p.Fokus);
        ++slov;
        predchozi = std::move(slovo);
    }
    return text;
}

} // namespace

std::string CSlovnik::Text(const CPozadavekTextu& pozadavek, std::uint64_t seme) const {
    return CSkladba(Seznam, Masky, Model, pozadavek, seme).Text();
}
