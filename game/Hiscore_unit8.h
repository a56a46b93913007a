// SPDX-License-Identifier: GPL-3.0-or-later
// The window with the table of the ten best games.
#pragma once

#include "game/HiScore.h"

#include <QDialog>

#include <array>

class QLabel;

class THiScoreForm : public QDialog {
    Q_OBJECT
public:
    explicit THiScoreForm(QWidget* vlastnik = nullptr);

    // One line per place, place 1 at the top: the place and the name on the
    // left, the score right-aligned in a column of its own.
    void UkazTabulku(const CHiScore& tabulka);

    std::array<QLabel*, PocetMist> Radky{}; // "1. Jana"
    std::array<QLabel*, PocetMist> Body{};  // "120"
};

extern THiScoreForm* HiScoreForm;
