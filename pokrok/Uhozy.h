// SPDX-License-Identifier: GPL-3.0-or-later
// Keystrokes as Czech schools count them ("úhozy"): every key pressed to type a
// text on the Czech keyboard, Shift and the dead keys included, and the net
// keystrokes per minute of the state typing exam, with ten taken off per error.
#pragma once

#include "app/Klavesnice.h"

#include <cstdint>
#include <string_view>

// The keys pressed for one character (Windows-1250): its key, with Shift when
// it takes Shift, and a dead key before it (with its own Shift) when it has one.
// A line end and a space are one keystroke each.
int PocetUhozu(const CKlavesnice& klavesnice, unsigned char znak);

// The keystrokes of a text without carriage returns.
std::int64_t UhozyTextu(const CKlavesnice& klavesnice, std::string_view text);

// (keystrokes - 10 x errors) / minutes, rounded to the nearest whole number,
// halves away from zero; a result below zero is 0. Seconds of 0 or less count as 1.
std::int64_t CisteUhozyZaMinutu(std::int64_t uhozy, std::int64_t chyby, double sekundy);
