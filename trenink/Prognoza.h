// SPDX-License-Identifier: GPL-3.0-or-later
// How many more exercises until the learner reaches the target: a straight line
// fitted through the last exercises, followed on to the target.
#pragma once

#include "pokrok/Historie.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The exercises the line is fitted to, the newest ones.
inline constexpr std::size_t CviceniPrognozy = 30;
// Fewer than this say nothing of a trend.
inline constexpr std::size_t NejmeneCviceniPrognozy = 5;
// A forecast further ahead than this is none.
inline constexpr std::int32_t NejdelsiPrognoza = 1000;

// The values of the exercises, oldest first (a speed, for example): from the
// least-squares line through the last CviceniPrognozy of them, the exercises
// still needed until the line reaches cil; 0 when it stands there already at
// the last exercise. None ("zatím nelze odhadnout") with fewer than
// NejmeneCviceniPrognozy values, a line that does not rise, or a target more
// than NejdelsiPrognoza exercises away.
std::optional<std::int32_t> CviceniDoCile(const std::vector<double>& hodnoty, double cil);

// The speed of each exercise of the history that has one, in Czech keystrokes
// per minute of its typed text, oldest first.
std::vector<double> RychlostiCviceni(const std::vector<CZaznamCviceni>& zaznamy);
