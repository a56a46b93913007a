// SPDX-License-Identifier: GPL-3.0-or-later
// The evaluation shown after every exercise: the speed and the error percentage,
// or which limit was missed; the next lesson only when both limits were met and
// the assignment was typed to its end.
#pragma once

#include "lesson/Hodnoceni.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QSet>

class QGroupBox;
class QLabel;
class QPushButton;

class THodnoceniForm : public QDialog {
    Q_OBJECT
public:
    explicit THodnoceniForm(QWidget* vlastnik = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* LabelChyby;
    QLabel* LabelRychlost;
    QLabel* LabelZastaveni; // how far the errors went when their limit stopped it
    QLabel* LabelUhozy;     // "Čisté úhozy za minutu: N"
    QLabel* LabelDokonceni; // shown when the assignment was not typed to its end
    QLabel* LabelPresnost;  // a timed test's accuracy
    QLabel* LabelZnamka;    // and its grade
    QPushButton* Button1;
    QPushButton* Button2;

    // Event handlers.
    void FormShow();
    void Button1Click();
    void Button2Click();

    // Keys press nothing for so long after the dialog appears: the learner may
    // still be typing the exercise the dialog ends.
    static constexpr int kBezKlaves = 1000; // ms
    bool PrijimaKlavesy() const;

protected:
    void showEvent(QShowEvent* udalost) override;
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    QElapsedTimer Ukazano;
    QSet<int> Zadrzene; // keys pressed too early, until they are let go
    // Places the rows that are shown, one under the other, and sizes the dialog to them.
    void PolozRadky();
};

extern THodnoceniForm* HodnoceniForm;
