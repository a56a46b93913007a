// SPDX-License-Identifier: GPL-3.0-or-later
// The letter game: one random letter at a time over eleven levels, with lives,
// a time limit per letter and a score; the end of a game enters the table of the best.
#pragma once

#include "game/Uroven.h"

#include <QDialog>
#include <QPixmap>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;

inline constexpr int PocetUrovni = 11;
inline constexpr int PocetZivotu = 10;

class THraForm : public QDialog {
    Q_OBJECT
public:
    explicit THraForm(QWidget* vlastnik = nullptr);

    // Event handlers.
    void Button1Click();
    void Timer1Timer();
    void Edit1Change();
    void Edit1KeyUp();
    // Enters the game's score in the table of the ten best, writes it and shows it.
    void ZapisHiScore();

    QTimer* Timer1;
    QPlainTextEdit* Memo1;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QLabel* Label1;
    QFrame* Bevel1;
    QFrame* Bevel2;
    QFrame* Bevel3;
    QFrame* Bevel4;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QProgressBar* ProgressBar1;
    QProgressBar* ProgressBar2;
    QLabel* Label8;
    QLabel* Image1;
    QFrame* Bevel5;
    QFrame* Bevel6;
    QPushButton* Button1;
    QLineEdit* Edit1;
    QFrame* Bevel7;
    QLabel* Label2;
    QLabel* Label9;

    // The game in play.
    std::vector<CUroven> Urovne; // index 0 to 10, built with 10, 20, ..., 110
    bool Hraje = false;          // ticks and letters are acted on
    std::int32_t AktualniUroven = 0;
    std::int32_t Skore = 0;
    std::int32_t Zivoty = 0;

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;
    void keyPressEvent(QKeyEvent* udalost) override;
    void showEvent(QShowEvent* udalost) override;

private:
    void VytvorKomponenty();
    void UkazCelaPravidla();
    CUroven& Uroven() { return Urovne[AktualniUroven]; }
    // The displays of the current level at its start.
    void ZacniUroven();
    void UkazCas();
    // A wrong letter or a time-out; false when it was the last life.
    bool ZtratZivot();
    void KonecHry();
    void UkazObrazek(const char* soubor);

    std::map<std::string, QPixmap> Obrazky; // each file decoded once; null when unreadable
};

extern THraForm* HraForm;
