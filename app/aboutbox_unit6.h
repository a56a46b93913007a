// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: the program's name and version, what it is, and the course
// folder it works in. One instance for the program's life.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* vlastnik = nullptr);
    ~TAboutBox() override;

    void OKButtonClick();

    QFrame* Panel1;
    QLabel* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* Popis;
    QPushButton* OKButton;
    QLabel* Label1;

protected:
    void showEvent(QShowEvent* udalost) override;
};

extern TAboutBox* AboutBox;
