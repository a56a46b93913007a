// SPDX-License-Identifier: GPL-3.0-or-later
// The profile selection: the existing profiles, "Vybrat" and "Nový uživatel".
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>

class TUzivatelForm : public QDialog {
    Q_OBJECT
public:
    explicit TUzivatelForm(QWidget* vlastnik = nullptr);

    // Event handlers.
    void VybratClick();
    void NovyUzivatelClick();
    void SeznamUzivateluDblClick(QListWidgetItem* polozka);
    // Runs once on every close, whatever closed the dialog.
    void FormClose();

    // Every way of closing a dialog ends here (buttons, close box, Escape).
    void done(int vysledek) override;

    QGroupBox* GroupBox1;
    QListWidget* SeznamUzivatelu;
    QPushButton* Vybrat;
    QPushButton* NovyUzivatel;

protected:
    void showEvent(QShowEvent* udalost) override;
};

extern TUzivatelForm* UzivatelForm;
