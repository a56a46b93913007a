// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's two charts, drawn with Qt Charts from the history.
#pragma once

#include "pokrok/Prehled.h"

class QChartView;
class QWidget;

// The net keystrokes per minute and the error percentage of every exercise over
// time, the daily median, and the two Czech norms as lines at 130 and 200.
QChartView* GrafRychlosti(const CPokrok& pokrok, QWidget* rodic);
// The minutes practised on each of the last 30 days.
QChartView* GrafMinut(const CPokrok& pokrok, QWidget* rodic);
