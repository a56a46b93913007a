// SPDX-License-Identifier: GPL-3.0-or-later
// What an exercise leaves in the history, worked out once it has ended from the
// assignment and the typed text as the typing check compared them (Srovnani):
// both without carriage returns, the typed text only ever grown.
#pragma once

#include "pokrok/Historie.h"
#include "profile/Srovnani.h"

#include <cstdint>
#include <ctime>
#include <string_view>

class CUzivatel;

// The lengths, each asked character with how often it was asked and mistyped,
// and the pairs of asked and typed characters where a wrong one was typed in the
// asked one's place, as the typing check reads the typed text.
void SpocitejZnaky(std::string_view zadani, std::string_view napsano, CZaznamCviceni& zaznam);

// The typing check of the exercise that has just ended, settled: the profile's
// own when it has taken the whole typed text, otherwise made again from the texts.
CSrovnani SrovnaniCviceni(const CUzivatel& uzivatel, std::string_view zadani,
                          std::string_view napsano);

// The local day (days since 1970-01-01) of a moment, and its offset from UTC in minutes.
std::int32_t MistniDen(std::time_t cas);
std::int32_t MistniPosun(std::time_t cas);

// The evaluation of the exercise that has just ended on the profile's lesson:
// against its limits, or on the Czech scale when the lesson is a timed test;
// with its net keystrokes per minute, as the record keeps them.
VysledekHodnoceni HodnoceniCviceni(const CUzivatel& uzivatel, std::string_view napsano);

// The record of the exercise that has just ended on the profile's lesson, from
// the typed box's text as the program reads it (Windows-1250, CR LF), as the
// evaluation judges it, ended at the moment konec. A drill in the lesson is
// recorded as a drill, whatever druh says.
CZaznamCviceni ZaznamCviceni(const CUzivatel& uzivatel, std::string_view napsano, DruhCviceni druh,
                             std::time_t konec);

// Appends the exercise that has just ended to the history beside the profile.
// A history that cannot be written is reported, unless hlasit is false (the
// learner has just been told that the profile could not be saved).
bool ZapisDoHistorie(const CUzivatel& uzivatel, std::string_view napsano, bool hlasit = true,
                     DruhCviceni druh = DruhCviceni::Lekce);
