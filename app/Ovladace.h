// SPDX-License-Identifier: GPL-3.0-or-later
// Small controls of the program's windows.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>
#include <QWidget>

#include <memory>
#include <vector>

// A text box whose text changes only by typing: no pasting (shortcut, middle
// button or menu), no dropping, no undo or redo, no context menu.
class TRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* rodic);

    // Moves the caret of a box that never shows it (read-only, no focus): the box
    // scrolls to it as usual, but repaints nothing for it.
    void PolozSkrytyKurzor(int pozice);

protected:
    bool canInsertFromMimeData(const QMimeData*) const override { return false; }
    void insertFromMimeData(const QMimeData*) override {}

private slots:
    void PrekresliObsah(const QRectF& obsah);

private:
    bool KurzorVidet() const;

    QObject* Ovladani = nullptr; // the box's text control, made with the box
    qreal VyskaTextu = 0;        // the text's height when the box last asked for a repaint
};

// A group box that passes on the keys its boxes leave unhandled (every key's
// release, for one) as a plain widget does. QGroupBox sets up its whole look for
// each event it gets, though only Space and Select mean anything to it.
class TSkupina : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    bool event(QEvent* udalost) override;
};

class TZnacky;
class QPainter;
class QSvgRenderer;

// A key marker: a rectangle that shows the picture under it in inverted colours.
// Its rectangle is one of the layout file's, in the coordinates of the design's
// keyboard group box; the picture under it paints it where that rectangle lies
// on the picture as drawn. Moving it repaints only its old and new place.
class TShape {
public:
    TShape(TZnacky* vrstva, const QRect& obdelnik);
    TShape(const TShape&) = delete;
    TShape& operator=(const TShape&) = delete;

    QRect geometry() const { return Obdelnik; }
    QSize size() const { return Obdelnik.size(); }
    // As a widget takes them: a size below zero is no size.
    void setGeometry(int x, int y, int sirka, int vyska);
    void resize(int sirka, int vyska);

private:
    TZnacky* Vrstva;
    QRect Obdelnik;
};

// The keyboard picture with its key markers, painted in one go: moving a marker
// repaints only its old and new place. The picture is an SVG drawn sharp at
// whatever size the widget has and at the screen's scale, or a bitmap (shown
// pixel for pixel at the design size, smoothly scaled otherwise); either is drawn
// once per size and kept, never on a keystroke. It keeps its proportions: at the
// design size (the widget's first geometry) one unit of the picture is one pixel,
// and the layout file's rectangles scale with the widget's width. The markers are
// painted in the order they were made, so where two overlap the picture shows
// through again.
class TZnacky : public QWidget {
    Q_OBJECT
public:
    // navrh: the widget's place and size in the design, in its parent; the
    // layout file's coordinates have the picture's top left corner there.
    TZnacky(QWidget* rodic, const QRect& navrh);
    ~TZnacky() override;

    // The picture from a file: an SVG, or a bitmap Qt reads. False, with the
    // picture unchanged, when the file cannot be read.
    bool NactiObrazek(const QString& soubor);
    void NastavObrazek(const QImage& obrazek);

    TShape* Pridej(const QRect& obdelnik);
    void Prekresli(const QRect& obdelnik); // a marker's place, in the layout file's coordinates
    // Where a rectangle of the layout file lies on the widget at its present size.
    QRect NaObrazku(const QRect& obdelnik) const;
    double Meritko() const; // the widget's width against its design width

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    void Vykresli(); // the picture at the present size and screen scale

    QRect Navrh;
    std::unique_ptr<QSvgRenderer> Svg;
    QImage Bitmapa;
    // The picture as last drawn, and inverted, in the screen's own pixels,
    // PomerVykresleni of them to one of the widget's.
    QImage Vykresleny, Obracene;
    qreal PomerVykresleni = 1;
    std::vector<std::unique_ptr<TShape>> Znacky;
};

// Copies the places (in the widget's coordinates) from a picture of the widget
// drawn in the screen's own pixels, pomer of them to one of the widget's, pixel
// for pixel.
void KopirujPixely(QPainter& p, const QImage& obraz, qreal pomer, const QRegion& oblast);

// The keyboard picture a course brings beside its layout file ("../klavesnice.svg"
// or "../klavesnice.jpg"), put into the picture. False when it brings none.
bool NactiObrazekKurzu(TZnacky* obrazek);
// The program's own keyboard picture, its keys in their fingers' colours or
// plain: drawn from its SVG, or the bitmap should that fail.
void NactiObrazekProgramu(TZnacky* obrazek, bool barvyPrstu);
