// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard picture of the main window (the course's own, or the program's
// without the fingers' colours) with each key coloured by its error rate, on a sequential scale
// from light yellow to dark red that colour-blind eyes read by its lightness; each coloured key
// also carries its rate as a number. Keys with too little data keep the picture's own look.
// Hovering a key shows its figures.
#pragma once

#include "app/Ovladace.h"
#include "pokrok/SlabaMista.h"

#include <QColor>
#include <QWidget>

#include <vector>

// The colour of a rate on the scale: t from 0 (lightest) to 1 (darkest).
QColor BarvaChybovosti(double t);
// The top of the scale for the largest rate (per cent): a round number, at least 5.
int VrcholStupnice(double nejvyssi);

class TMapaChyb : public TZnacky {
    Q_OBJECT
public:
    explicit TMapaChyb(QWidget* rodic);

    void Nastav(std::vector<CKlavesaChyb> klavesy);
    const std::vector<CKlavesaChyb>& Klavesy() const { return Data; }
    int Vrchol() const { return VrcholProcent; }
    // The key under a point of the widget, or null.
    const CKlavesaChyb* KlavesaNa(const QPoint& bod) const;
    // What hovering the key shows (Windows-1250).
    static std::string Popis(const CKlavesaChyb& klavesa);
    // Where the key lies on the widget.
    QRect Misto(const CKlavesaChyb& klavesa) const;

protected:
    void paintEvent(QPaintEvent* udalost) override;
    bool event(QEvent* udalost) override;

private:
    std::vector<CKlavesaChyb> Data;
    int VrcholProcent = 5;
};

// The scale's legend: the colours from 0 % to the top, and the look of a key
// with too little data.
class TLegendaChyb : public QWidget {
    Q_OBJECT
public:
    explicit TLegendaChyb(QWidget* rodic);
    void Nastav(int vrchol);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    int Vrchol = 5;
};
