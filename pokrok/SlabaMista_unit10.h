// SPDX-License-Identifier: GPL-3.0-or-later
// The weak-spot window: the keyboard coloured by the learner's error rates with
// the three weakest keys named above it, each character's rate, and the ten
// most frequent characters typed in place of the right one; over the whole
// history or the last 14 days. It only reads.
#pragma once

#include "pokrok/Historie.h"
#include "pokrok/SlabaMista.h"

#include <QDialog>

#include <cstdint>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class TLegendaChyb;
class TMapaChyb;

class TSlabaMistaForm : public QDialog {
    Q_OBJECT
public:
    // The history file and the learner's name (Windows-1250), the keyboard table,
    // and today's local day.
    TSlabaMistaForm(const std::string& cestaHistorie, const std::string& jmeno,
                    const CKlavesnice& klavesnice, std::int32_t dnes, QWidget* vlastnik = nullptr);

    QRadioButton* CelaHistorie1 = nullptr;
    QRadioButton* Poslednich14 = nullptr;
    QLabel* Veta = nullptr; // the three weakest keys
    TMapaChyb* Mapa = nullptr;
    TLegendaChyb* Legenda = nullptr;
    QTableWidget* Znaky = nullptr;
    QListWidget* Zameny = nullptr;
    QPushButton* Zavrit = nullptr;

    const std::string& Varovani() const { return Historie.Varovani; }

    // Fills everything for the period the switch shows.
    void Obnov();

protected:
    void showEvent(QShowEvent* udalost) override;

private:
    void VyplnZnaky(const std::vector<CChybovostZnaku>& znaky);
    void VyplnZameny(std::int32_t od);

    CHistorie Historie;
    CRozlozeniKlaves Rozlozeni;
    std::int32_t Dnes;
    bool Ukazano = false;
};
