// The verdicts of the evaluation after an exercise: speed and errors against
// the lesson's limits, and whether the assignment was typed to its end.
#pragma once

#include <cstddef>
#include <cstdint>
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
    VerdiktCviceni Verdikt;
    // Only a passed exercise leads on to the next lesson.
    bool DalsiLekce() const { return Verdikt == VerdiktCviceni::Splneno; }
};

// The error label of a running exercise: "%.2f%% chyb z max. %d%% procent chyb",
// or only "%.2f%% chyb" when the limit is not to be shown.
std::string PopisChybovosti(float aktualniChybovost, std::int32_t chybovost, bool sLimitem);

// The seconds an exercise has taken: those used of the lesson's limit cas, or
// those counted up without one; citac is the lesson's counter.
std::int64_t UplynuleSekundy(std::int32_t cas, std::int32_t citac);

// delka: the typed text's length, line ends counted as CR LF; cas, citac,
// chybovost: the lesson's; aktualniChybovost: the profile's percentage;
// napsano and zadani: the typed text's and the assignment's lengths without
// carriage returns, as the typing check counts them.
VysledekHodnoceni Zhodnot(std::size_t delka, std::int32_t cas, std::int32_t citac,
                          std::int32_t chybovost, float aktualniChybovost, std::size_t napsano,
                          std::size_t zadani);

// The seconds of an exercise as the evaluation takes them: UplynuleSekundy, with
// a run shorter than a second counted as one second.
float SekundyCviceni(std::int32_t cas, std::int32_t citac);
// The evaluation's speed in characters per minute: delka is the typed text's
// length with line ends counted as CR LF.
double ZnakuZaMinutu(std::size_t delka, float sekundy);
