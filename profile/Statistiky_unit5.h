// SPDX-License-Identifier: GPL-3.0-or-later
// How often each character has been mistyped: one row per character with a
// count, a label and a bar against the largest count. Built once, when made.
#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QScrollArea;

class TStatistikyForm : public QDialog {
    Q_OBJECT
public:
    // With no owner the title and the rows are built from the current profile;
    // with one the window keeps its design content.
    explicit TStatistikyForm(QWidget* vlastnik = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QProgressBar* Ukazatele[256] = {};
    QLabel* Popisky[256] = {};

    QScrollArea* Posuvnik; // rows below the window are reached by scrolling
    QWidget* Plocha;       // what scrolls: the labels and the rows

private:
    void VytvorRadky();
};

extern TStatistikyForm* StatistikyForm;
