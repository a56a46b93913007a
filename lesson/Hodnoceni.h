// The verdicts of the evaluation after an exercise: speed and errors against
// the lesson's limits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The verdicts on one exercise; the texts are Windows-1250.
struct VysledekHodnoceni {
    std::string Rychlost; // "%.2f znaků za minutu", or the missed time limit
    std::string Chyby;    // "%.2f%%", or the missed error limit
    bool DalsiLekce;      // both limits met: the next lesson may be chosen
};

// The error label of a running exercise: "%.2f%% chyb z max. %d%% procent chyb",
// or only "%.2f%% chyb" when the limit is not to be shown.
std::string PopisChybovosti(float aktualniChybovost, std::int32_t chybovost, bool sLimitem);

// The seconds an exercise has taken: those used of the lesson's limit cas, or
// those counted up without one; citac is the lesson's counter.
std::int64_t UplynuleSekundy(std::int32_t cas, std::int32_t citac);
// The speed in characters per minute as the evaluation measures it: delka is the
// typed text's length with line ends counted as CR LF; a run shorter than a
// second counts as one second.
double ZnakuZaMinutu(std::size_t delka, std::int32_t cas, std::int32_t citac);

// delka: the typed text's length, line ends counted as CR LF; cas, citac,
// chybovost: the lesson's; aktualniChybovost: the profile's percentage.
VysledekHodnoceni Zhodnot(std::size_t delka, std::int32_t cas, std::int32_t citac,
                          std::int32_t chybovost, float aktualniChybovost);
