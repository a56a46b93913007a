// SPDX-License-Identifier: GPL-3.0-or-later
// A pupil's printable report: the name, the progress window's chart of net
// keystrokes and errors, the course's lessons with the pupil's attempts, and
// the weakest keys, on an A4 page as PDF.
#pragma once

#include "trida/Trida.h"

#include <string>

// The PDF's bytes; slozkaLekci is the course's lesson folder (Windows-1250).
std::string ZpravaZaka(const CZakTridy& zak, const std::string& slozkaLekci);
