// SPDX-License-Identifier: GPL-3.0-or-later
// A drill of the learner's weak keys: about 300 characters of words from the
// course's own lessons up to the learner's lesson, so that it holds only
// characters already taught, most of them words with the weakest keys. It runs
// in the lesson object as an ordinary exercise, on top of the learner's lesson.
#pragma once

#include "pokrok/Historie.h"
#include "pokrok/SlabaMista.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CLekce;
class CUzivatel;

inline constexpr std::size_t DelkaProcviceni = 300;
// The weakest keys a drill is made of.
inline constexpr std::size_t KlavesProcviceni = 3;

// A lesson's texts as the loader gives them (Windows-1250).
struct CTextyLekce {
    std::string Zadani, Instrukce;
};

// The lessons lekce<number>.les of the folder numbered 0 to doCisla, by number,
// read quietly; one that cannot be read is left out.
std::vector<CTextyLekce> TextyKurzu(const char* slozka, std::int32_t doCisla);

// The words of some lessons: what their assignments hold between blanks and
// line ends, each word once, in the order first met; only words of two
// characters or more (a lone letter is a list of new keys more often than a
// word). The instructions lend none: their words hold punctuation the lessons
// have not taught yet.
class CSlovaKurzu {
public:
    explicit CSlovaKurzu(const std::vector<CTextyLekce>& lekce);

    bool Nauceno(unsigned char znak) const { return Naucene[znak]; }
    const std::vector<std::string>& Slova() const { return Seznam; }
    // Whether a word holds the character.
    bool VeSlovech(unsigned char znak) const { return !Vyskyty[znak].empty(); }

    // About delka characters of words separated by blanks: words holding the
    // characters with a weight above 0 (the more of them and the heavier, the
    // likelier) make at least two in three of them; the rest come from all the
    // words.
    // The same seed gives the same text. Empty when there are no words or the
    // blank has not been taught.
    std::string Text(const std::array<std::int32_t, 256>& vahy, std::uint64_t seme,
                     std::size_t delka = DelkaProcviceni) const;

private:
    std::array<bool, 256> Naucene{};
    std::vector<std::string> Seznam;
    // For each character, the words that hold it, once for each time.
    std::array<std::vector<std::uint32_t>, 256> Vyskyty;
};

enum class StavProcviceni {
    Hotovo,
    MaloDat,   // fewer than NejmeneZadani characters in the history
    BezSlabin, // no key of the words taught has a mistake
    BezSlov,   // no words to make a drill of
};

struct CProcviceni {
    StavProcviceni Stav = StavProcviceni::BezSlov;
    std::int64_t Zapsano = 0;             // the characters asked for in the history
    std::vector<std::string> Klavesy;     // the weak keys drilled, as the learner calls them
    std::array<std::int32_t, 256> Vahy{}; // the characters of those keys that the words hold
    std::string Zadani;                   // Windows-1250, words separated by blanks
};

// The drill for the keys with their figures, as ChybovostKlaves gives them: the
// weakest keys (SlabeKlavesy) among those whose characters the words hold, at most
// KlavesProcviceni of them, each of their characters weighted by 1 + its
// mistakes. Never MaloDat.
CProcviceni SestavProcviceni(const std::vector<CKlavesaChyb>& klavesy, const CSlovaKurzu& slova,
                             std::uint64_t seme);
// The drill for a history, by the keys' figures over the whole of it.
CProcviceni SestavProcviceni(const std::vector<CZaznamCviceni>& zaznamy,
                             const CRozlozeniKlaves& rozlozeni, const CSlovaKurzu& slova,
                             std::uint64_t seme);

// Puts the drill into the lesson in place of its assignment and instructions.
// The lesson's name, number and error limit stay; its time limit is stretched
// to the drill's length at the speed the lesson asks for.
void NaplnLekci(CLekce& lekce, const CProcviceni& procviceni);

// A seed that differs from drill to drill.
std::uint64_t NoveSeme();

// The drill command: the profile's lesson (its file, when a drill is loaded)
// gets a drill of the learner's weak keys from the history beside the profile
// and the lessons of the current folder. When none can be made, a message says
// why and the learner's lesson stays. A running exercise ends without an
// evaluation, as when a lesson is opened. True when a drill is loaded.
bool PripravProcviceni(CUzivatel& uzivatel, std::uint64_t seme);
