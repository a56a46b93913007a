// SPDX-License-Identifier: GPL-3.0-or-later
// One character of a text box with a background of its own: the next character
// of the assignment. Qt would lay out and paint again the lines under the old
// and the new place each time it moves, which costs a keystroke more than all
// the rest of the box's work; so the box is drawn once as it is and once with
// every character highlighted (again only when it scrolls or changes), and a
// move copies the two places from those pictures. Whatever else the box paints
// it paints itself, with the highlight as a selection of its own. A space where
// a line wraps, which Qt draws as nothing, gets a little block at the line's end.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QTextCharFormat>
#include <QTextEdit>

#include <vector>

class TZvyrazneniZnaku : public QObject {
    Q_OBJECT
public:
    explicit TZvyrazneniZnaku(QTextEdit* box);

    // The character at the position (none: -1) in the format's colours.
    void Zvyrazni(int pozice, const QTextCharFormat& format);

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override;

private:
    QRect SpocitejMisto(int pozice) const;
    QPoint Posun() const;
    bool KopiePlatne(const QTextCharFormat& format, QPoint posun) const;
    void VykresliKopie(const QTextCharFormat& format);
    void NastavTise(const QList<QTextEdit::ExtraSelection>& vyber);
    QList<QTextEdit::ExtraSelection> ZivyVyber() const;
    void UmistiMezeru();

    QTextEdit* Box;
    QWidget* Plocha;             // the box's viewport, where it paints
    QObject* Ovladani = nullptr; // the box's text control, which asks for its repaints
    int Pozice = -1;             // the highlighted character; -2 after a change of the text
    QTextCharFormat Format;
    QRect Znak;                 // its place
    bool ZivyZastaraly = false; // the box's own selections do not show it yet
    QRect Pozadavek;            // what the quiet moves asked to repaint
    // The box as it is, and with every character highlighted, when it was scrolled
    // to PosunKopii; and the places of the characters on view from MistaOd then.
    QImage Bezne, Zvyraznene; // in the screen's own pixels, PomerKopii to one of the box's
    qreal PomerKopii = 1;
    QPoint PosunKopii;
    QTextCharFormat FormatKopii;
    std::vector<QRect> Mista;
    int MistaOd = 0;
    bool Neplatne = true;
    bool Kopiruji = false;
    QWidget* Mezera; // the highlight of a space where a line wraps
};
