#include "app/Ovladace.h"

#include <QPainter>

TRichEdit::TRichEdit(QWidget* rodic) : QTextEdit(rodic) {
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTabChangesFocus(true);
}

TShape::TShape(QWidget* rodic) : QWidget(rodic) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TShape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    p.fillRect(rect(), Qt::black);
}
