// Small controls of the program's windows.
#pragma once

#include <QTextEdit>
#include <QWidget>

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
};

// A key marker: a rectangle that shows the picture under it in inverted colours.
class TShape : public QWidget {
    Q_OBJECT
public:
    explicit TShape(QWidget* rodic);

protected:
    void paintEvent(QPaintEvent*) override;
};
