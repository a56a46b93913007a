// SPDX-License-Identifier: GPL-3.0-or-later
// The name of a new user.
#pragma once

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

class TJmenoForm : public QDialog {
    Q_OBJECT
public:
    explicit TJmenoForm(QWidget* vlastnik = nullptr);

    // Event handlers.
    void OkJmenoClick();
    void StornoJmenoClick();

    // Any close but OK (Escape, the window manager) counts as "Storno".
    void done(int vysledek) override;

    QGroupBox* GroupBox1;
    QLineEdit* Edit1;
    QPushButton* OkJmeno;
    QPushButton* StornoJmeno;
};

extern TJmenoForm* JmenoForm;
