// SPDX-License-Identifier: GPL-3.0-or-later
#include "pokrok/Procviceni.h"

#include "lesson/Lekce.h"
#include "platform/Kodovani.h"
#include "platform/Zprava.h"
#include "pokrok/Prehled.h"
#include "pokrok/SlabaMista.h"
#include "profile/Uzivatel.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <random>
#include <unordered_set>

namespace {

// SplitMix64: the same numbers from the same seed on every machine.
class CNahoda {
public:
    explicit CNahoda(std::uint64_t seme) : Stav(seme) {}
    std::uint64_t Dalsi() {
        std::uint64_t z = (Stav += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    std::uint64_t Pod(std::uint64_t n) {
        // This uses the upper 64 bits of the 128-bit product, mapping the draw onto 0 to n-1
        // without a modulo. Example: a draw of 2^63 with n 10 gives 5. If n is 0, the result is 0.
        return static_cast<std::uint64_t>((static_cast<unsigned __int128>(Dalsi()) * n) >> 64);
    }

private:
    std::uint64_t Stav;
};

bool Mezera(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// co is called once for each maximal run of characters that are not spaces, tabs, CRs or LFs.
// Empty or all-blank text produces no calls.
template <typename F> void KazdeSlovo(std::string_view text, F co) {
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && Mezera(text[i]))
            ++i;
        const std::size_t od = i;
        while (i < text.size() && !Mezera(text[i]))
            ++i;
        if (i > od)
            co(text.substr(od, i - od));
    }
}

} // namespace

// Only lessons numbered 0 to doCisla are taken. A lesson that fails to load is dropped silently.
std::vector<CTextyLekce> TextyKurzu(const char* slozka, std::int32_t doCisla) {
    std::vector<CTextyLekce> texty;
    for (const CLekceKurzu& l : SouboryLekci(slozka)) {
        if (l.Cislo < 0 || l.Cislo > doCisla)
            continue;
        CLekce lekce;
        const std::string cesta = std::string(slozka) + "/" + l.Soubor;
        if (lekce.NactiBezZprav(cesta.c_str()) == Nacteni::Nacteno)
            texty.push_back({lekce.Zadani.get(), lekce.Instrukce.get()});
    }
    return texty;
}

// A character counts as learned once it appears in any assignment. Words must have at least two
// characters, and each is kept once, in the order of its first appearance.
CSlovaKurzu::CSlovaKurzu(const std::vector<CTextyLekce>& lekce) {
    for (const CTextyLekce& l : lekce)
        for (char c : l.Zadani)
            if (c != '\r')
                Naucene[static_cast<unsigned char>(c)] = true;
    // The views point into the lessons' texts, which outlive the set.
    std::unordered_set<std::string_view> videna;
    auto pridej = [&](std::string_view slovo) {
        if (slovo.size() >= 2 &&
            std::all_of(slovo.begin(), slovo.end(),
                        [&](char c) { return Naucene[static_cast<unsigned char>(c)]; }) &&
            videna.insert(slovo).second)
            Seznam.emplace_back(slovo);
    };
    for (const CTextyLekce& l : lekce)
        KazdeSlovo(l.Zadani, pridej);
    // A word's index goes into Vyskyty once for every time the character occurs in it. This is
    // what lets a word holding a weak character twice be drawn twice as often.
    for (std::uint32_t i = 0; i < Seznam.size(); ++i)
        for (char c : Seznam[i])
            Vyskyty[static_cast<unsigned char>(c)].push_back(i);
}

// Plain loops over arrays: a test makes tens of thousands of drills, also in a
// build that checks every call and every access.
std::string CSlovaKurzu::Text(const std::array<std::int32_t, 256>& vahy, std::uint64_t seme,
                              std::size_t delka) const {
    // Words are joined by spaces, so without a learned space no text is built.
    if (Seznam.empty() || !Naucene[' '])
        return {};
    // A weak word is drawn as one occurrence of a weighted character among all
    // of them, each counted its weight times: a word's chance grows with the
    // weights of the characters it holds, and with how many times it holds them.
    unsigned char slabeZnaky[256];
    std::uint64_t podil[256];
    int pocetSlabych = 0;
    std::uint64_t celkem = 0;
    // Only characters that have a positive weight and appear in some word take part. Each gets a
    // share equal to its weight times its occurrences, and celkem is the sum of the shares.
    for (int c = 0; c < 256; ++c) {
        if (vahy[c] <= 0 || Vyskyty[c].empty())
            continue;
        slabeZnaky[pocetSlabych] = static_cast<unsigned char>(c);
        podil[pocetSlabych] = static_cast<std::uint64_t>(vahy[c]) * Vyskyty[c].size();
        celkem += podil[pocetSlabych++];
    }
    // bod is below celkem, so subtracting shares ends at some character. The rest, divided by its
    // weight, picks one of its occurrences. Example: a has weight 2 and 3 occurrences (share 6), b
    // has weight 1 and 2 occurrences (share 2). bod 7 lands on b's second occurrence; bod 5 lands
    // on a's occurrence 5/2 = 2.
    auto slabeSlovo = [&](std::uint64_t bod) {
        int i = 0;
        while (bod >= podil[i])
            bod -= podil[i++];
        const unsigned char c = slabeZnaky[i];
        return Vyskyty[c][bod / static_cast<std::uint64_t>(vahy[c])];
    };
    // A word counts as weak if any of its characters has a positive weight, even when it was drawn
    // uniformly.
    auto jeSlabe = [&](std::uint32_t slovo) {
        for (char c : Seznam[slovo])
            if (vahy[static_cast<unsigned char>(c)] > 0)
                return true;
        return false;
    };

    CNahoda nahoda(seme);
    std::string text;
    text.reserve(delka + 64);
    std::size_t slov = 0, vSlabych = 0;
    std::uint32_t predchozi = UINT32_MAX;
    while (text.size() < delka) {
        // Below two in three, a weak word comes next; otherwise every other word
        // is one.
        const bool nutne = celkem > 0 && vSlabych * 3 < (slov + 1) * 2;
        const bool slabe = nutne || (celkem > 0 && nahoda.Pod(2) == 0);
        std::uint32_t slovo = 0;
        // Not the same word twice running, unless nothing else may come.
        for (int pokus = 0; pokus < 8; ++pokus) {
            // A weak word that is not forced falls back to a uniform draw after four repeats.
            // After eight repeats the repeat is accepted.
            slovo = slabe && (pokus < 4 || nutne)
                        ? slabeSlovo(nahoda.Pod(celkem))
                        : static_cast<std::uint32_t>(nahoda.Pod(Seznam.size()));
            if (slovo != predchozi)
                break;
        }
        predchozi = slovo;
        // The last word may carry the text past delka; the extra 64 reserved characters make room
        // for it.
        if (!text.empty())
            text += ' ';
        text += Seznam[slovo];
        ++slov;
        vSlabych += jeSlabe(slovo);
    }
    return text;
}

CProcviceni SestavProcviceni(const std::vector<CKlavesaChyb>& klavesy, const CSlovaKurzu& slova,
                             std::uint64_t seme) {
    CProcviceni p;
    // Without words or a learned space, slova.Text would return nothing, so the check is made up
    // front.
    if (slova.Slova().empty() || !slova.Nauceno(' ')) {
        p.Stav = StavProcviceni::BezSlov;
        return p;
    }
    for (std::size_t i : SlabeKlavesy(klavesy)) {
        const CKlavesaChyb& k = klavesy[i];
        bool veSlovech = false;
        for (const char znakKlavesy : k.Znaky) {
            const auto c = static_cast<unsigned char>(znakKlavesy);
            if (!slova.VeSlovech(c))
                continue;
            veSlovech = true;
            // A weak key's character gets weight 1 even with no recorded error, plus the errors
            // logged on that exact character. Each entry is capped at a 512th of the int32
            // maximum.
            p.Vahy[c] = 1;
            for (const CChybovostZnaku& z : k.Data)
                if (unsigned char znak; ZnakCp1250(z.Kod, znak) && znak == c)
                    p.Vahy[c] += static_cast<std::int32_t>(std::min<std::int64_t>(
                        z.Chybne, std::numeric_limits<std::int32_t>::max() / 512));
        }
        // Only keys with a character found in the words are named, and the list stops at
        // KlavesProcviceni keys.
        if (veSlovech)
            p.Klavesy.push_back(NazevKlavesy(k));
        if (p.Klavesy.size() == KlavesProcviceni)
            break;
    }
    if (p.Klavesy.empty()) {
        p.Stav = StavProcviceni::BezSlabin;
        return p;
    }
    p.Zadani = slova.Text(p.Vahy, seme);
    // An empty text can still come out here, for example when no weighted character ends up in any
    // word's occurrences.
    p.Stav = p.Zadani.empty() ? StavProcviceni::BezSlov : StavProcviceni::Hotovo;
    return p;
}

CProcviceni SestavProcviceni(const std::vector<CZaznamCviceni>& zaznamy,
                             const CRozlozeniKlaves& rozlozeni, const CSlovaKurzu& slova,
                             std::uint64_t seme) {
    const std::int64_t zapsano = ZadanoCelkem(zaznamy);
    CProcviceni p;
    // Below NejmeneZadani typed characters no error rates are worked out. Zapsano is set in every
    // case so the message can quote it.
    if (zapsano >= NejmeneZadani)
        p = SestavProcviceni(ChybovostKlaves(rozlozeni, ChybovostZnaku(zaznamy)), slova, seme);
    else
        p.Stav = StavProcviceni::MaloDat;
    p.Zapsano = zapsano;
    return p;
}

void NaplnLekci(CLekce& lekce, const CProcviceni& p) {
    if (lekce.Opis) { // a drill on a timed test is no test, and has no time limit
        lekce.Opis = 0;
        lekce.Cas = -10;
    }
    // The time limit is scaled to the drill's length, rounded up. CRs are not counted. Example: a
    // limit of 300 for a 1000-character lesson and a drill of 451 characters gives (135300 + 999)
    // / 1000 = 136.
    const std::size_t delkaLekce = BezCR(lekce.Zadani ? lekce.Zadani.get() : "").size();
    if (lekce.Cas > 0 && delkaLekce > 0) {
        const std::uint64_t cas =
            (std::uint64_t(lekce.Cas) * p.Zadani.size() + delkaLekce - 1) / delkaLekce;
        lekce.Cas = static_cast<std::int32_t>(
            std::min<std::uint64_t>(cas, std::numeric_limits<std::int32_t>::max()));
    }
    // The counter takes the new limit, except when the limit was set to -10 above.
    if (lekce.Cas != -10)
        lekce.Citac = lekce.Cas;
    const std::string cislo = std::to_string(lekce.Cislo);
    const std::string instrukce =
        "Procvičení slabých míst\r\n\r\nSlova z probraných lekcí s klávesami, na kterých "
        "nejčastěji chybujete: " +
        Vycet(p.Klavesy) + ".\r\n\r\nZadání má " + std::to_string(p.Zadani.size()) +
        " znaků. Limity času a chyb platí jako v lekci " + cislo +
        ". Tlačítko „Další lekci“ vás potom vrátí k lekci " + cislo + ".";
    lekce.Zadani = Kopie(p.Zadani);
    lekce.Instrukce = Kopie(instrukce);
    lekce.Probiha = false;
    // This flag makes the next PripravProcviceni reload the lesson's own file first.
    lekce.Procviceni = true;
}

std::uint64_t NoveSeme() {
    std::random_device nahodne;
    // Two 32-bit draws from random_device fill the high and low halves, and the current time is
    // mixed in with XOR.
    return (std::uint64_t{nahodne()} << 32 ^ nahodne()) ^
           static_cast<std::uint64_t>(std::time(nullptr));
}

bool PripravProcviceni(CUzivatel& uzivatel, std::uint64_t seme) {
    CLekce& lekce = *uzivatel.Lekce;
    lekce.Probiha = false;
    uzivatel.UzavriKontrolu(); // an exercise left for the drill keeps its errors
    uzivatel.PocetChyb = 0;
    uzivatel.AktualniChybovost = 0;
    // A new drill, like the learner's lesson, starts from the lesson's own file.
    if (lekce.Procviceni && !lekce.NactiLekci(lekce.Soubor))
        return false;
    const CHistorie historie = NactiHistorii(CestaHistorie(uzivatel.Jmeno).c_str());
    // The course texts are read from the current directory, up to the number of the learner's
    // lesson.
    const CSlovaKurzu slova(TextyKurzu(".", lekce.Cislo));
    const CProcviceni p =
        SestavProcviceni(historie.Zaznamy, RozlozeniKlaves(*uzivatel.Klavesnice), slova, seme);
    std::string zprava;
    // Only Hotovo changes the lesson's text. Every other state shows an information message and
    // returns false, with the lesson as reloaded above.
    switch (p.Stav) {
    case StavProcviceni::Hotovo:
        NaplnLekci(lekce, p);
        return true;
    case StavProcviceni::MaloDat:
        zprava = "Na procvičení slabých míst je zatím málo dat.\nZapsaných znaků v historii: " +
                 std::to_string(p.Zapsano) + ", potřeba je alespoň " +
                 std::to_string(NejmeneZadani) + ".";
        break;
    case StavProcviceni::BezSlabin:
        zprava = "Slabá místa zatím nemáte: na klávesách slov z probraných lekcí jste zatím "
                 "nechybovali.";
        break;
    case StavProcviceni::BezSlov:
        zprava = "Procvičení nelze sestavit: v lekcích kurzu nejsou slova z probraných znaků.";
        break;
    }
    zprava += "\n\nPokračujte zatím aktuální lekcí.";
    Zprava(zprava.c_str(), "Zpráva", Ikona::Informace);
    return false;
}
