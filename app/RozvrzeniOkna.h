// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window's parts share the room the window has. At the design size
// (545 x 521 below the menu) every part keeps its design place. A larger window
// gives its extra width to the group boxes and the two text boxes and centres the
// keyboard picture; its extra height goes to the two text boxes and the picture
// in the proportion of their design heights, the picture keeping its own
// proportions (so on a wide window the boxes take what the picture cannot). A
// smaller window takes its height from the picture alone, down to a scale at
// which the keys are still easy to read; it never gets narrower than the design.
#pragma once

#include <QSize>
#include <QWidget>

#include <functional>

struct RozvrzeniOkna {
    int Sirka = 0;   // extra width of the group boxes and the text boxes
    int Zadani = 0;  // extra height of the assignment box
    int Napsano = 0; // extra height of the typed box
    QSize Obrazek;   // the keyboard picture's size
};

RozvrzeniOkna Rozvrhni(QSize plocha);
QSize NavrhPlochy();
QSize NejmensiPlocha();

// The window's area below the menu: asks for the design size, and tells when it
// has been given another.
class TPlocha : public QWidget {
    Q_OBJECT
public:
    TPlocha(QWidget* rodic, std::function<void()> priZmene);
    QSize sizeHint() const override { return NavrhPlochy(); }

protected:
    void resizeEvent(QResizeEvent* udalost) override;

private:
    std::function<void()> PriZmene;
};
