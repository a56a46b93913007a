// SPDX-License-Identifier: GPL-3.0-or-later
// The verdicts of the evaluation after an exercise: speed and errors against
// the lesson's limits, and whether the assignment was typed to its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// How the exercise came out. When both limits were missed, the time limit.
enum class VerdiktCviceni {
    Splneno,         // both limits met, the assignment typed to its end
    CasovyLimit,     // the time limit was missed
    LimitChybovosti, // the error limit was missed
    Nedokonceno,     // both limits met, but ended with "Konec" before the end
};

// The verdicts on one exercise; the texts are Windows-1250.
struct VysledekHodnoceni {
    std::string Rychlost;  // "%.2f znaků za minutu", or the missed time limit
    std::string Chyby;     // "%.2f%%", or the missed error limit
    std::string Dokonceni; // "Lekce nebyla dokončena.", or empty
    std::string Zastaveni; // how far the errors went when their limit stopped it, or empty
    VerdiktCviceni Verdikt;
    // A timed copy test's: "Přesnost: %.2f%%", and the grade's text; else empty.
    std::string Presnost;
    std::string Hodnoceni;
    std::optional<std::int32_t> Znamka; // 1 to 3, 0 not passed; none when not graded
    std::int64_t CisteUhozy = 0;        // net keystrokes per minute, where they are reckoned
    // Only a passed exercise leads on to the next lesson.
    bool DalsiLekce() const { return Verdikt == VerdiktCviceni::Splneno; }
};

// Two decimals with a point, whatever the locale: "182.50".
std::string DveDesetinna(double cislo);
// A rate in Czech: "14,3 %", or with mist decimals ("2,10 %").
std::string Procenta(double procenta, int mist = 1);

// The row of the evaluation when the error limit stopped the exercise:
// "Zastaveno po 3 chybách: 10,71 % (limit 10 %)".
std::string PopisZastaveni(std::int64_t chyby, float aktualniChybovost, std::int32_t chybovost);

// The error label of a running exercise: "%.2f%% chyb z max. %d%% procent chyb",
// or only "%.2f%% chyb" when the limit is not to be shown.
std::string PopisChybovosti(float aktualniChybovost, std::int32_t chybovost, bool sLimitem);

// The seconds an exercise has taken: those used of the lesson's limit cas, or
// those counted up without one; citac is the lesson's counter.
std::int64_t UplynuleSekundy(std::int32_t cas, std::int32_t citac);

// delka: the typed text's length, line ends counted as CR LF; cas, citac,
// chybovost: the lesson's; aktualniChybovost: the profile's percentage; misto:
// the learner's place in the assignment at the end, and zadani: the assignment's
// length, both without carriage returns, as the typing check counts them.
VysledekHodnoceni Zhodnot(std::size_t delka, std::int32_t cas, std::int32_t citac,
                          std::int32_t chybovost, float aktualniChybovost, std::size_t misto,
                          std::size_t zadani);

// A timed copy test as Czech schools grade it, from its net keystrokes per
// minute and its errors among the characters typed: 1 for at least 240 with at
// most 0.15 % errors, 2 for 220 and 0.30 %, 3 for 200 and 0.50 %, else 0 (not
// passed).
std::int32_t ZnamkaOpisu(std::int64_t cisteUhozy, std::int64_t chyby, std::int64_t napsano);
// "1 (výborně)", "2 (chvalitebně)", "3 (dobře)", "nevyhověl".
std::string NazevZnamky(std::int32_t znamka);

// The evaluation of a timed copy test: delka, cas, citac as for Zhodnot; chyby
// the errors, napsano the characters typed (without carriage returns); the
// error percentage is of those. Graded only when its time ran out; a test
// ended early with "Konec" is not.
VysledekHodnoceni HodnotOpis(std::size_t delka, std::int32_t cas, std::int32_t citac,
                             std::int64_t chyby, std::size_t napsano, std::int64_t cisteUhozy);
// A timed test's error percentage: of the napsano characters typed.
double ChybovostOpisu(std::int64_t chyby, std::size_t napsano);

// The seconds of an exercise as the evaluation takes them: UplynuleSekundy, with
// a run shorter than a second counted as one second.
float SekundyCviceni(std::int32_t cas, std::int32_t citac);
// The evaluation's speed in characters per minute: delka is the typed text's
// length with line ends counted as CR LF.
double ZnakuZaMinutu(std::size_t delka, float sekundy);
