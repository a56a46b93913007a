#include "app/Ovladace.h"

#include <QPainter>

TRichEdit::TRichEdit(QWidget* rodic) : QTextEdit(rodic) {
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTabChangesFocus(true);
}

void TRichEdit::PolozSkrytyKurzor(int pozice) {
    QTextCursor kurzor = textCursor();
    kurzor.setPosition(pozice);
    // The box's text control asks for the repaint of the old and the new caret
    // place; with its signals held back, only the scrolling below remains.
    QObject* ovladani = nullptr;
    for (QObject* dite : children())
        if (dite->inherits("QWidgetTextControl"))
            ovladani = dite;
    const bool drzeno = ovladani && ovladani->blockSignals(true);
    setTextCursor(kurzor);
    if (ovladani)
        ovladani->blockSignals(drzeno);
    ensureCursorVisible();
}

TShape::TShape(QWidget* rodic) : QWidget(rodic) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.fillRect(rect(), Qt::black);
}
