// SPDX-License-Identifier: GPL-3.0-or-later
// How the program's windows look on a Linux desktop: group boxes with their
// captions set into the top of the frame, title-bar buttons that fit each
// window, and dialogs that open centred over the window they belong to.
#pragma once

#include <QApplication>
#include <QTextOption>
#include <QWidget>

// The program's style, set once on the application (also in window tests).
void NastavVzhled(QApplication& aplikace);

// Title-bar buttons. A window of fixed size offers no maximize button; a dialog
// that is left only through its own buttons offers no close box either.
inline constexpr Qt::WindowFlags OknoPevneVelikosti =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags OknoDialogu = Qt::Dialog | Qt::CustomizeWindowHint |
                                               Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                               Qt::WindowCloseButtonHint;
inline constexpr Qt::WindowFlags OknoDialoguBezZavreni =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;

class QLabel;

// The colours the main window gives text of its own, each readable on the
// background it stands on, a light or a dark one: a contrast of at least 4.5 : 1.
// A wrong character is this red (and underlined besides, for those who cannot
// tell the red).
QColor BarvaChyby(const QColor& pozadi);
// The next character of the assignment: light on dark, or dark on light.
struct BarvyZvyrazneni {
    QColor Text, Pozadi;
};
BarvyZvyrazneni BarvyDalsihoZnaku(const QColor& pozadi);

// A form's widget at its place and size in the design.
template <typename T> T* Polozka(QWidget* rodic, int x, int y, int sirka, int vyska) {
    T* w = new T(rodic);
    w->setGeometry(x, y, sirka, vyska);
    return w;
}

// A form's label at its place in the design, as large as its text. The text is
// shown as it is, never read as markup.
QLabel* Popisek(QWidget* rodic, const QString& text, int x, int y);
QLabel* Popisek(QWidget* rodic, const char* cp1250, int x, int y); // the program's own text

// Puts a window that is about to be shown in the middle of the program's main
// window (or of the window nad, when given and shown), or of the screen while
// the main window is not shown yet (at start-up). Call it right before show()
// or exec(); the window keeps no owner.
void Vycentruj(QWidget* okno, const QWidget* nad = nullptr);

// Where a text box breaks the lines of this text: between words, unless the text
// has a run of more than a thousand characters with no place to break a line
// (a word that long); then anywhere, since Qt's breaking between words takes a
// time that grows with the square of such a word's length.
QTextOption::WrapMode ZalamovaniTextu(const QString& text);
