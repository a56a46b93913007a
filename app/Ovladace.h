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

// A key marker: a rectangle that shows the picture under it in inverted colours.
// The picture under it paints it; moving it repaints only its old and new place.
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
// repaints only its old and new place. The markers' rectangles are in the
// coordinates of the picture's parent and are painted in the order they were
// made, so where two overlap the picture shows through again.
class TZnacky : public QLabel {
    Q_OBJECT
public:
    explicit TZnacky(QWidget* rodic);
    ~TZnacky() override;

    TShape* Pridej(const QRect& obdelnik);
    void Prekresli(const QRect& obdelnik); // a marker's place, in the parent's coordinates

protected:
    void paintEvent(QPaintEvent* udalost) override;

private:
    std::vector<std::unique_ptr<TShape>> Znacky;
};
