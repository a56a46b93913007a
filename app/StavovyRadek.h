// SPDX-License-Identifier: GPL-3.0-or-later
// The status line under the keyboard: who is typing, which lesson, the time the
// exercise has taken and the speed so far.
#pragma once

#include "profile/Uzivatel.h"

#include <cstddef>
#include <string>

// The line for the profile and its lesson as they stand (Windows-1250), for
// example "Uživatel: Jana · Lekce: 3 · Čas: 1:05 · Rychlost: 182 znaků za minutu".
// delkaNapsaneho: the typed text's length with line ends counted as CR LF, as
// the evaluation counts it. Outside an exercise the time and the speed are zero.
std::string TextStavovehoRadku(const CUzivatel& uzivatel, std::size_t delkaNapsaneho);
