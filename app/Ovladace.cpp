#include "app/Ovladace.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <limits>

TRichEdit::TRichEdit(QWidget* rodic) : QTextEdit(rodic) {
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setTabChangesFocus(true);
    for (QObject* dite : children())
        if (dite->inherits("QWidgetTextControl"))
            Ovladani = dite;
    // The box's repaints go through PrekresliObsah, where Qt's own handler is found.
    if (Ovladani && disconnect(Ovladani, SIGNAL(updateRequest(QRectF)), this,
                               SLOT(_q_repaintContents(QRectF))))
        connect(Ovladani, SIGNAL(updateRequest(QRectF)), this, SLOT(PrekresliObsah(QRectF)));
}

// As Qt repaints a box's contents, but never below the text. A change to a
// paragraph asks for everything from it down to be repainted, which for the
// typed box's first line is the whole box, though below the text there is only
// background, before the change and after it.
void TRichEdit::PrekresliObsah(const QRectF& obsah) {
    if (!obsah.isValid()) {
        viewport()->update();
        return;
    }
    QRectF misto = obsah;
    // A long text is laid out bit by bit after a change, and asking for its
    // height would lay it out whole at once: until its last paragraph has its
    // lines, the box repaints as Qt's own does.
    const QTextLayout* posledni = document()->lastBlock().layout();
    if (posledni && posledni->lineCount() > 0) {
        const qreal vyska = document()->documentLayout()->documentSize().height();
        misto.setBottom(std::min(misto.bottom(), std::max(vyska, VyskaTextu)));
        VyskaTextu = vyska;
    } else {
        // The next repaint reaches down to the old text's end.
        VyskaTextu = std::numeric_limits<qreal>::max();
    }
    const QScrollBar* vodorovny = horizontalScrollBar();
    const int x = isRightToLeft() ? vodorovny->maximum() - vodorovny->value() : vodorovny->value();
    const int y = verticalScrollBar()->value();
    const QRect r =
        misto.intersected(QRectF(x, y, viewport()->width(), viewport()->height())).toAlignedRect();
    if (!r.isEmpty())
        viewport()->update(r.translated(-x, -y));
}

void TRichEdit::PolozSkrytyKurzor(int pozice) {
    QTextCursor kurzor = textCursor();
    kurzor.setPosition(pozice);
    // The box's text control asks for the repaint of the old and the new caret
    // place; with its signals held back, only the scrolling below remains.
    const bool drzeno = Ovladani && Ovladani->blockSignals(true);
    setTextCursor(kurzor);
    if (Ovladani)
        Ovladani->blockSignals(drzeno);
    // Qt's scrolling to the caret first brings the scroll bars up to date whenever
    // the caret is on the text's last page, which costs more than all the rest; a
    // caret already in view needs none of it.
    if (!KurzorVidet())
        ensureCursorVisible();
}

// As Qt judges it before scrolling: the caret's line wholly within the box's
// height, and nothing to scroll sideways.
bool TRichEdit::KurzorVidet() const {
    if (horizontalScrollBar()->maximum() > 0)
        return false;
    const QRect kurzor = cursorRect();
    return kurzor.top() >= 0 && kurzor.top() + kurzor.height() <= viewport()->height();
}

bool TSkupina::event(QEvent* udalost) {
    const auto typ = udalost->type();
    if (typ == QEvent::ShortcutOverride || typ == QEvent::KeyPress || typ == QEvent::KeyRelease) {
        const int klavesa = static_cast<QKeyEvent*>(udalost)->key();
        if (klavesa != Qt::Key_Space && klavesa != Qt::Key_Select)
            return QWidget::event(udalost);
    }
    return QGroupBox::event(udalost);
}

TShape::TShape(TZnacky* vrstva, const QRect& obdelnik) : Vrstva(vrstva), Obdelnik(obdelnik) {}

void TShape::setGeometry(int x, int y, int sirka, int vyska) {
    const QRect novy(x, y, std::clamp(sirka, 0, QWIDGETSIZE_MAX),
                     std::clamp(vyska, 0, QWIDGETSIZE_MAX));
    if (novy == Obdelnik)
        return;
    Vrstva->Prekresli(Obdelnik);
    Obdelnik = novy;
    Vrstva->Prekresli(Obdelnik);
}

void TShape::resize(int sirka, int vyska) {
    setGeometry(Obdelnik.x(), Obdelnik.y(), sirka, vyska);
}

TZnacky::TZnacky(QWidget* rodic) : QLabel(rodic) {
    // The picture covers its whole place: nothing beneath it is painted for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TZnacky::~TZnacky() = default;

TShape* TZnacky::Pridej(const QRect& obdelnik) {
    Znacky.push_back(std::make_unique<TShape>(this, obdelnik));
    Prekresli(obdelnik);
    return Znacky.back().get();
}

void TZnacky::Prekresli(const QRect& obdelnik) {
    if (!obdelnik.isEmpty())
        update(obdelnik.translated(-pos()));
}

void TZnacky::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!pixmap().isNull())
        p.drawPixmap(0, 0, pixmap());
    p.setCompositionMode(QPainter::RasterOp_NotDestination);
    for (const auto& znacka : Znacky)
        if (!znacka->geometry().isEmpty())
            p.fillRect(znacka->geometry().translated(-pos()), Qt::black);
}
