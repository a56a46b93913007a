// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window: the learner's history as charts, and the course's lessons
// with the attempts at each. It only reads; a double click on a lesson chooses
// it, and the window that opened this one opens it as the lesson dialog would.
#pragma once

#include "pokrok/Prehled.h"

#include <QDialog>
#include <QString>

#include <string>

class QChartView;
class QLabel;
class QPushButton;
class QTableWidget;

class TPokrokForm : public QDialog {
    Q_OBJECT
public:
    // The history file and the learner's name (Windows-1250), and the folder of
    // the course's lessons. With muzeOtevrit false the lessons are only shown.
    TPokrokForm(const std::string& cestaHistorie, const std::string& jmeno,
                const std::string& slozkaLekci, bool muzeOtevrit, QWidget* vlastnik = nullptr);

    QLabel* Prazdna = nullptr; // what will appear here, while the history is empty
    QChartView* GrafRychlosti = nullptr;
    QChartView* GrafMinut = nullptr;
    QTableWidget* SeznamLekci = nullptr;
    QPushButton* Zavrit = nullptr;

    // The lesson chosen with a double click (its full path), or empty.
    QString VybranaLekce;
    // What could not be read of the history (Windows-1250), shown once with the window.
    const std::string& Varovani() const { return Pokrok.Historie.Varovani; }

    // Event handlers.
    void SeznamLekciDoubleClick(int radek);

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void VyplnSeznam();

    CPokrok Pokrok;
    QString SlozkaLekci;
    bool MuzeOtevrit;
    bool Ukazano = false;
};
