// What an exercise leaves in the history, worked out once it has ended from the
// assignment and the typed text as the typing check compared them: both without
// carriage returns, the typed text only ever grown, so position i of the typed
// text was checked against position i of the assignment.
#pragma once

#include "pokrok/Historie.h"

#include <cstdint>
#include <string_view>

// The Unicode code point of a Windows-1250 character (U+FFFD for the five bytes
// the code page leaves undefined).
std::uint32_t KodZnaku(unsigned char znak);

// The lengths, each asked character with how often it was asked and mistyped,
// and the pairs of asked and typed characters where they differ.
void SpocitejZnaky(std::string_view zadani, std::string_view napsano, CZaznamCviceni& zaznam);
