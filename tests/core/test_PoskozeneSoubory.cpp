// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the program reads, damaged in every way we know of: each reader
// gives its message and its result, and no file is changed or lost.
#include "app/Klavesnice.h"
#include "fixtures/DocasnyKurz.h"
#include "fixtures/JinyUzivatel.h"
#include "fixtures/Lekce.h"
#include "game/HiScore.h"
#include "lesson/Lekce.h"
#include "platform/Soubory.h"
#include "profile/Uzivatel.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

namespace {

enum class Druh { Lekce, Profil, Rozlozeni, Tabulka };

const char* Nazev(Druh d) {
    switch (d) {
    case Druh::Lekce:
        return "lesson";
    case Druh::Profil:
        return "profile";
    case Druh::Rozlozeni:
        return "layout.key";
    case Druh::Tabulka:
        return "hiscore.hra";
    }
    return "";
}

const char* Cesta(Druh d) {
    switch (d) {
    case Druh::Lekce:
        return "lekce1.les";
    case Druh::Profil:
        return "../Jana.usr";
    case Druh::Rozlozeni:
        return "../layout.key";
    case Druh::Tabulka:
        return "../hiscore.hra";
    }
    return "";
}

// A sound file of each kind whose one number (the time limit, the first error
// counter, the left edge of "a", the first score) is given as text.
std::string Soubor(Druh d, const std::string& cislo = "7", const std::string& konec = "\r\n") {
    switch (d) {
    case Druh::Lekce:
        return "[INSTRUKCE]Pozor" + konec + "[ZADANI]abc" + konec + "def[CAS]" + cislo +
               "[CHYBOVOST]5[KONEC]" + konec;
    case Druh::Profil: {
        std::string s = cislo + konec;
        for (int i = 1; i < 256; ++i)
            s += "0" + konec;
        return s + "1" + konec + "-15" + konec + "lekce0.les" + konec;
    }
    case Druh::Rozlozeni:
        return "97 " + cislo + " 20 30 40" + konec + "65 1 2 3 4" + konec;
    case Druh::Tabulka:
        return cislo + " Ana" + konec + "5 Bob" + konec;
    }
    return {};
}

// What the reader returned, what it said, and the number it took.
struct Vysledek {
    bool vraceno;
    std::vector<std::string> zpravy;
    std::int64_t cislo;
};

const char* const kLekceFormat = "Soubor s lekcí nemá správný formát.";
const char* const kLekceVelka = "Soubor s lekcí je příliš velký.";
const char* const kLekceOtevreni = "Chyba pri otvirani souboru s lekci";
const char* const kLekceVelikost = "Chyba pri zjištění velikosti souboru s lekcí.\n"
                                   "Pravděpodobně neexistuje žádný další soubor s lekcí.";
const char* const kProfilNacteni =
    "Chyba při nahrávání uživatelského profilu.\nSoubor je asi požkozen.";
const char* const kProfilCast = "Profil je poškozen a byl načten jen zčásti.\n"
                                "Původní soubor je uschován jako Jana.usr.bak.";
const char* const kRozlozeniPozkozen =
    "Chyba při nahrávání rozložení znaků klávesnice.\nSoubor je asi požkozen.";
const char* const kRozlozeniChybi =
    "Chyba při nahrávání rozložení znaků klávesnice.\nSoubor layout.key chybí.";
const char* const kRozlozeniData =
    "Chyba při nahrávání rozložení znaků klávesnice.\nŠpatně zadaná data.";

// One file system entry as a learner would miss it: kind, size, time, bits and,
// for a small file, the bytes.
using Zaznam = std::tuple<unsigned, std::int64_t, std::int64_t, std::string>;

std::map<std::string, Zaznam> Snimek(const std::filesystem::path& koren) {
    std::map<std::string, Zaznam> snimek;
    for (const auto& p : std::filesystem::recursive_directory_iterator(koren)) {
        struct stat st;
        if (lstat(p.path().c_str(), &st) != 0)
            continue;
        std::string obsah;
        if (S_ISREG(st.st_mode) && st.st_size < 65536 && (st.st_mode & 0444)) {
            std::ifstream f(p.path(), std::ios::binary);
            obsah.assign(std::istreambuf_iterator<char>(f), {});
        }
        snimek[std::filesystem::relative(p.path(), koren).string()] = {
            st.st_mode, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec, obsah};
    }
    return snimek;
}

class PoskozeneSoubory : public DocasnyKurz {
protected:
    // The course as it was before the damage: every file sound.
    void Kurz() {
        for (const auto& p : std::filesystem::directory_iterator(koren))
            if (p.path().filename() != "les")
                std::filesystem::remove_all(p.path());
        for (const auto& p : std::filesystem::directory_iterator("."))
            std::filesystem::remove_all(p.path());
        Zapis("lekce0.les", SouborLekce("Nula", "asdf", -10, 100));
        for (Druh d : {Druh::Lekce, Druh::Profil, Druh::Rozlozeni, Druh::Tabulka})
            Zapis(Cesta(d), Soubor(d));
    }

    Vysledek Cti(Druh d) {
        zpravy.clear();
        Vysledek v{};
        switch (d) {
        case Druh::Lekce: {
            CLekce lekce;
            v.vraceno = lekce.NactiLekci(Cesta(d));
            v.cislo = lekce.Cas;
            break;
        }
        case Druh::Profil: {
            CUzivatel u;
            std::strcpy(u.Jmeno, "Jana.usr");
            v.vraceno = u.NactiSoubor();
            v.cislo = u.ChybyZnaku[0];
            break;
        }
        case Druh::Rozlozeni: {
            CKlavesnice k; // reads the file itself
            v.cislo = k.Klavesy['a'].left;
            auto zpravyKonstruktoru = zpravy;
            v.vraceno = k.Nacti();
            zpravy = zpravyKonstruktoru;
            break;
        }
        case Druh::Tabulka: {
            CHiScore h;
            v.vraceno = h.Nacti();
            v.cislo = h.Mista[0].Skore;
            break;
        }
        }
        for (const auto& z : zpravy)
            v.zpravy.push_back(z.text);
        return v;
    }

    // Reads as a user without rights to the file.
    Vysledek CtiBezPrav(Druh d) {
        std::filesystem::permissions(koren, std::filesystem::perms::all);
        const std::string odpoved = JakoJinyUzivatel([&] {
            const Vysledek v = Cti(d);
            std::string text = std::string(1, v.vraceno ? '1' : '0') + std::to_string(v.cislo);
            for (const auto& z : v.zpravy)
                text += '\x1E' + z;
            return text;
        });
        Vysledek v{!odpoved.empty() && odpoved[0] == '1', {}, 0};
        std::size_t konec = odpoved.find('\x1E');
        if (odpoved.size() > 1)
            v.cislo = std::stoll(odpoved.substr(1, konec - 1));
        while (konec != std::string::npos) {
            const std::size_t dalsi = odpoved.find('\x1E', konec + 1);
            v.zpravy.push_back(odpoved.substr(konec + 1, dalsi - konec - 1));
            konec = dalsi;
        }
        return v;
    }
};

// A damage: what it does to the file of the kind.
struct Poskozeni {
    const char* nazev;
    std::function<void(Druh)> proved;
    bool bezPrav = false; // read by a user who may not read the file
};

void Zapis(Druh d, const std::string& obsah) {
    std::ofstream(Cesta(d), std::ios::binary | std::ios::trunc) << obsah;
}

// The start of a PNG picture: NUL bytes, line ends, bytes above 127.
const std::string kBinarni("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0\xFF\xFE\x7F\x01", 24);

const Poskozeni kPoskozeni[] = {
    {"empty", [](Druh d) { Zapis(d, ""); }},
    {"truncated", [](Druh d) { Zapis(d, Soubor(d).substr(0, Soubor(d).size() * 2 / 3)); }},
    {"binary", [](Druh d) { Zapis(d, kBinarni); }},
    {"huge (sparse)",
     [](Druh d) {
         Zapis(d, "");
         std::filesystem::resize_file(Cesta(d), std::uintmax_t{1} << 40);
     }},
    {"FIFO",
     [](Druh d) {
         std::filesystem::remove(Cesta(d));
         ASSERT_EQ(mkfifo(Cesta(d), 0666), 0);
     }},
    {"directory",
     [](Druh d) {
         std::filesystem::remove(Cesta(d));
         std::filesystem::create_directory(Cesta(d));
     }},
    {"no permission", [](Druh d) { chmod(Cesta(d), 0); }, true},
    {"-2^31", [](Druh d) { Zapis(d, Soubor(d, "-2147483648")); }},
    {"2^31", [](Druh d) { Zapis(d, Soubor(d, "2147483648")); }},
    {"2^63", [](Druh d) { Zapis(d, Soubor(d, "9223372036854775808")); }},
    {"1e9", [](Druh d) { Zapis(d, Soubor(d, "1e9")); }},
    {"12abc", [](Druh d) { Zapis(d, Soubor(d, "12abc")); }},
    {"CR only", [](Druh d) { Zapis(d, Soubor(d, "7", "\r")); }},
    {"LF only", [](Druh d) { Zapis(d, Soubor(d, "7", "\n")); }},
    // By hand, in an editor.
    {"comment line", [](Druh d) { Zapis(d, "# nejlepsi hraci\r\n" + Soubor(d)); }},
    {"decimal comma", [](Druh d) { Zapis(d, Soubor(d, "12,5")); }},
};

struct Ocekavani {
    Druh druh;
    const char* poskozeni;
    bool vraceno;
    std::vector<const char*> zpravy;
    std::optional<std::int64_t> cislo; // the number taken, where it matters
};

const std::int64_t kMin = INT_MIN, kMax = INT_MAX;
using L = std::vector<const char*>;

const Ocekavani kOcekavani[] = {
    // A lesson is whole or refused; a folder counts as no file, so lesson 0 comes.
    {Druh::Lekce, "empty", false, L{kLekceFormat}, -10},
    {Druh::Lekce, "truncated", false, L{kLekceFormat}, -10},
    {Druh::Lekce, "binary", false, L{kLekceFormat}, -10},
    {Druh::Lekce, "huge (sparse)", false, L{kLekceVelka}, -10},
    {Druh::Lekce, "FIFO", false, L{kLekceOtevreni}, -10},
    {Druh::Lekce, "directory", true, L{kLekceVelikost}, -10},
    {Druh::Lekce, "no permission", false, L{kLekceOtevreni}, -10},
    {Druh::Lekce, "-2^31", true, L{}, kMin},
    {Druh::Lekce, "2^31", true, L{}, kMax},
    {Druh::Lekce, "2^63", true, L{}, kMax},
    {Druh::Lekce, "1e9", true, L{}, 1},
    {Druh::Lekce, "12abc", true, L{}, 12},
    {Druh::Lekce, "CR only", true, L{}, 7},
    {Druh::Lekce, "LF only", true, L{}, 7},
    // A profile that cannot be read is refused; one read in part is kept as .bak.
    // Where the reading stops, the rest is taken for the lesson's name.
    {Druh::Profil, "empty", true, L{kProfilCast}, 0},
    {Druh::Profil, "truncated", true, L{kProfilCast}, 7},
    {Druh::Profil, "binary", true, L{kProfilCast, kLekceVelikost}, 0},
    {Druh::Profil, "huge (sparse)", true, L{kProfilCast}, 0},
    {Druh::Profil, "FIFO", false, L{kProfilNacteni}, 0},
    {Druh::Profil, "directory", false, L{kProfilNacteni}, 0},
    {Druh::Profil, "no permission", false, L{kProfilNacteni}, 0},
    {Druh::Profil, "-2^31", true, L{}, kMin},
    {Druh::Profil, "2^31", true, L{kProfilCast}, kMax},
    {Druh::Profil, "2^63", true, L{kProfilCast}, kMax},
    {Druh::Profil, "1e9", true, L{kProfilCast, kLekceVelikost}, 1},
    {Druh::Profil, "12abc", true, L{kProfilCast, kLekceVelikost}, 12},
    {Druh::Profil, "CR only", true, L{}, 7},
    {Druh::Profil, "LF only", true, L{}, 7},
    // The layout keeps what it read before a bad entry.
    {Druh::Rozlozeni, "empty", false, L{kRozlozeniData}, 0},
    {Druh::Rozlozeni, "truncated", false, L{kRozlozeniData}, 7},
    {Druh::Rozlozeni, "binary", false, L{kRozlozeniData}, 0},
    {Druh::Rozlozeni, "huge (sparse)", false, L{kRozlozeniData}, 0},
    {Druh::Rozlozeni, "FIFO", false, L{kRozlozeniPozkozen}, 0},
    {Druh::Rozlozeni, "directory", false, L{kRozlozeniChybi}, 0}, // no file of that name
    {Druh::Rozlozeni, "no permission", false, L{kRozlozeniPozkozen}, 0},
    {Druh::Rozlozeni, "-2^31", true, L{}, kMin},
    {Druh::Rozlozeni, "2^31", false, L{kRozlozeniData}, 0}, // its marker's edge passes 2^31
    {Druh::Rozlozeni, "2^63", false, L{kRozlozeniData}, 0},
    {Druh::Rozlozeni, "1e9", false, L{kRozlozeniData}, 0},
    {Druh::Rozlozeni, "12abc", false, L{kRozlozeniData}, 0},
    {Druh::Rozlozeni, "CR only", true, L{}, 7},
    {Druh::Rozlozeni, "LF only", true, L{}, 7},
    // The table reads the lines it can, passes over the others and says nothing:
    // a line that is not "score name" is no entry. A file that cannot be read is false.
    {Druh::Tabulka, "empty", true, L{}, 0},
    {Druh::Tabulka, "truncated", true, L{}, 7},
    {Druh::Tabulka, "binary", true, L{}, 0},
    {Druh::Tabulka, "huge (sparse)", true, L{}, 0},
    {Druh::Tabulka, "FIFO", false, L{}, 0},
    {Druh::Tabulka, "directory", false, L{}, 0},
    {Druh::Tabulka, "no permission", false, L{}, 0},
    {Druh::Tabulka, "-2^31", true, L{}, kMin},
    {Druh::Tabulka, "2^31", true, L{}, 5},
    {Druh::Tabulka, "2^63", true, L{}, 5},
    {Druh::Tabulka, "1e9", true, L{}, 5},
    {Druh::Tabulka, "12abc", true, L{}, 5},
    {Druh::Tabulka, "CR only", true, L{}, 7},
    {Druh::Tabulka, "LF only", true, L{}, 7},
    {Druh::Tabulka, "comment line", true, L{}, 7},
    {Druh::Tabulka, "decimal comma", true, L{}, 5},
};

} // namespace

TEST_F(PoskozeneSoubory, EachReaderAnswersEveryDamageAndChangesNothing) {
    alarm(120); // a reader that waits on a FIFO fails the run instead of hanging it
    for (const Ocekavani& o : kOcekavani) {
        const Poskozeni* p = nullptr;
        for (const Poskozeni& kandidat : kPoskozeni)
            if (std::strcmp(kandidat.nazev, o.poskozeni) == 0)
                p = &kandidat;
        ASSERT_NE(p, nullptr) << o.poskozeni;
        SCOPED_TRACE(std::string(Nazev(o.druh)) + ", " + o.poskozeni);

        Kurz();
        p->proved(o.druh);
        const auto pred = Snimek(koren);
        std::string puvodni;
        if (std::filesystem::is_regular_file(Cesta(o.druh)) &&
            std::filesystem::file_size(Cesta(o.druh)) < 65536)
            puvodni = Precti(Cesta(o.druh));

        const Vysledek v = p->bezPrav ? CtiBezPrav(o.druh) : Cti(o.druh);

        EXPECT_EQ(v.vraceno, o.vraceno);
        EXPECT_EQ(v.zpravy, std::vector<std::string>(o.zpravy.begin(), o.zpravy.end()));
        if (o.cislo) {
            EXPECT_EQ(v.cislo, *o.cislo);
        }
        // Nothing changed; a damaged profile's copy is the one new file.
        auto po = Snimek(koren);
        const bool kopie = !o.zpravy.empty() && o.zpravy[0] == kProfilCast;
        EXPECT_EQ(po.erase("Jana.usr.bak") == 1, kopie);
        EXPECT_EQ(po, pred);
        if (kopie && std::filesystem::file_size(Cesta(o.druh)) < NejvetsiSoubor) {
            EXPECT_EQ(Precti("../Jana.usr.bak"), puvodni);
        } else if (kopie) {
            EXPECT_EQ(std::filesystem::file_size("../Jana.usr.bak"), NejvetsiSoubor);
        }
    }
    alarm(0);
}

// A table that a game cannot read whole, by hand or by damage, or that a hand
// left out of order, is kept as hiscore.hra.bak with one warning before the
// game's table replaces it; the
// entries it could read stay in the table. A whole table gets no copy.
TEST_F(PoskozeneSoubory, ATableReadInPartIsKeptBeforeAGameReplacesIt) {
    const char* const kUschovana = "Tabulka výsledků je poškozena a byla načtena jen zčásti.\n"
                                   "Původní soubor je uschován jako hiscore.hra.bak.";
    const char* const kNeserazena = "Tabulka výsledků nebyla seřazena od nejlepšího výsledku.\n"
                                    "Původní soubor je uschován jako hiscore.hra.bak.";
    struct Pripad {
        const char* poskozeni;
        std::vector<std::pair<int, std::string>> mista; // the leading places after a game of 6
        const char* kopie;                              // the warning of the copy; null: none
    };
    const Pripad pripady[] = {
        {"comment line", {{7, "Ana"}, {6, "Jana"}, {5, "Bob"}}, kUschovana},
        {"decimal comma", {{6, "Jana"}, {5, "Bob"}}, kUschovana},
        {"2^31", {{6, "Jana"}, {5, "Bob"}}, kUschovana},
        {"1e9", {{6, "Jana"}, {5, "Bob"}}, kUschovana},
        {"12abc", {{6, "Jana"}, {5, "Bob"}}, kUschovana},
        {"truncated", {{7, "Ana"}, {6, "Jana"}}, kUschovana},
        {"binary", {{6, "Jana"}}, kUschovana},
        {"huge (sparse)", {{6, "Jana"}}, kUschovana},
        // Out of order (Ana below the empty places): kept, and put in order.
        {"-2^31", {{6, "Jana"}, {5, "Bob"}}, kNeserazena},
        {"CR only", {{7, "Ana"}, {6, "Jana"}, {5, "Bob"}}, nullptr},
        {"empty", {{6, "Jana"}}, nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.poskozeni);
        Kurz();
        for (const Poskozeni& k : kPoskozeni)
            if (std::strcmp(k.nazev, p.poskozeni) == 0)
                k.proved(Druh::Tabulka);
        std::string puvodni;
        if (std::filesystem::file_size(Cesta(Druh::Tabulka)) < NejvetsiSoubor)
            puvodni = Precti(Cesta(Druh::Tabulka));
        zpravy.clear();

        CHiScore hra;
        EXPECT_TRUE(hra.ZapisVysledek(6, "Jana.usr"));
        CHiScore zpet;
        ASSERT_TRUE(zpet.Nacti());
        EXPECT_TRUE(zpet.PrectenaCela());
        for (std::size_t k = 0; k < 10; ++k) {
            const auto misto =
                k < p.mista.size() ? p.mista[k] : std::pair<int, std::string>{0, "Anonym"};
            EXPECT_EQ(zpet.Mista[k].Skore, misto.first) << "place " << k + 1;
            EXPECT_EQ(zpet.Mista[k].Jmeno, misto.second) << "place " << k + 1;
        }
        EXPECT_EQ(std::filesystem::exists("../hiscore.hra.bak"), p.kopie != nullptr);
        if (!p.kopie) {
            EXPECT_TRUE(zpravy.empty());
            continue;
        }
        ASSERT_EQ(zpravy.size(), 1u);
        EXPECT_EQ(zpravy[0].text, p.kopie);
        EXPECT_EQ(zpravy[0].titulek, "Chyba");
        EXPECT_EQ(zpravy[0].ikona, Ikona::Varovani);
        if (puvodni.empty()) {
            EXPECT_EQ(std::filesystem::file_size("../hiscore.hra.bak"), NejvetsiSoubor);
        } else {
            EXPECT_EQ(Precti("../hiscore.hra.bak"), puvodni);
        }

        // The next game finds a whole table: no second warning, the copy stays.
        const std::string kopie = Precti("../hiscore.hra.bak");
        zpravy.clear();
        EXPECT_TRUE(CHiScore().ZapisVysledek(1, "Petr.usr"));
        EXPECT_TRUE(zpravy.empty());
        EXPECT_EQ(Precti("../hiscore.hra.bak"), kopie);
    }

    // Where no copy can be made, the table is not replaced; what stands in the
    // copy's place is named.
    Kurz();
    Zapis(Cesta(Druh::Tabulka), Soubor(Druh::Tabulka, "12,5"));
    std::filesystem::create_directory("../hiscore.hra.bak");
    zpravy.clear();
    CHiScore hra;
    EXPECT_FALSE(hra.ZapisVysledek(6, "Jana.usr"));
    EXPECT_EQ(Precti(Cesta(Druh::Tabulka)), Soubor(Druh::Tabulka, "12,5"));
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].text, "Tabulku výsledků nelze uschovat: hiscore.hra.bak je složka.");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Chyba);
}
