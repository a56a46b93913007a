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

    // One line per place, place 1 at the top.
    void UkazTabulku(const CHiScore& tabulka);

    std::array<QLabel*, PocetMist> Radky{};
};

extern THiScoreForm* HiScoreForm;
