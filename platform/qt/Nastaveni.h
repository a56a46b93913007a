// SPDX-License-Identifier: GPL-3.0-or-later
// Settings that the profile file has no line for: the main window's size and
// place, and the finger colours of the keyboard. They belong to the desktop
// account, not to a learner, and live in the desktop's configuration folder
// ($XDG_CONFIG_HOME/klavko/klavko.conf); the profile file never holds them.
#pragma once

#include <QByteArray>

// The window's geometry as QWidget::saveGeometry() gives it; empty before the
// first save.
QByteArray NactiMistoOkna();
void UlozMistoOkna(const QByteArray& misto);

// "Zobrazit → Barvy prstů": off until it is first switched on.
bool NactiBarvyPrstu();
void UlozBarvyPrstu(bool zapnuto);
