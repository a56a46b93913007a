// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ZvyrazneniZnaku.h"

#include "app/Ovladace.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>

TZvyrazneniZnaku::TZvyrazneniZnaku(QTextEdit* box)
    : QObject(box), Box(box), Plocha(box->viewport()) {
    for (QObject* dite : box->children())
        if (dite->inherits("QWidgetTextControl"))
            Ovladani = dite;
    box->viewport()->installEventFilter(this);
    // The filter fills the background where Qt paints the box (below), and the
    // copies cover the rest.
    box->viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Qt's own selection follows the text; ours is set again.
    connect(box->document(), &QTextDocument::contentsChanged, this, [this] {
        Neplatne = true;
        if (Pozice >= 0)
            Pozice = -2;
    });
    Mezera = new QWidget(box->viewport());
    Mezera->setAttribute(Qt::WA_TransparentForMouseEvents);
    Mezera->setAutoFillBackground(true);
    Mezera->setBackgroundRole(QPalette::Window); // not the box's
    Mezera->hide();
    for (QScrollBar* posuvnik : {box->horizontalScrollBar(), box->verticalScrollBar()})
        connect(posuvnik, &QScrollBar::valueChanged, this, &TZvyrazneniZnaku::UmistiMezeru);
    connect(box->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged,
            this, &TZvyrazneniZnaku::UmistiMezeru);
}

// A space that ends a wrapped line has no width on screen: its highlight is a
// space's width after the line's last word.
void TZvyrazneniZnaku::UmistiMezeru() {
    QRect misto;
    const QTextDocument* text = Box->document();
    const QTextBlock odstavec = text->findBlock(std::max(Pozice, 0));
    const int i = Pozice - odstavec.position();
    const QTextLayout* rozvrzeni = odstavec.layout();
    if (Pozice >= 0 && rozvrzeni && i + 2 < odstavec.length() &&
        text->characterAt(Pozice) == QLatin1Char(' ')) {
        const QTextLine radek = rozvrzeni->lineForTextPosition(i);
        if (radek.isValid() && i + 1 == radek.textStart() + radek.textLength()) {
            const QPointF roh =
                text->documentLayout()->blockBoundingRect(odstavec).topLeft() - Posun();
            misto = QRectF(roh.x() + radek.cursorToX(i), roh.y() + radek.y(),
                           QFontMetricsF(text->defaultFont()).horizontalAdvance(QLatin1Char(' ')),
                           radek.height())
                        .toAlignedRect();
        }
    }
    if (misto.isEmpty()) {
        Mezera->hide();
        return;
    }
    QPalette paleta = Mezera->palette();
    paleta.setBrush(QPalette::Window, Format.background());
    Mezera->setPalette(paleta);
    Mezera->setGeometry(misto);
    Mezera->show();
}

// The character's place in the box, from its left edge to the next one's. None
// at the end of a line (a line break, the spaces where a line wraps and the
// letter before them), where Qt draws a highlight in ways of its own.
QRect TZvyrazneniZnaku::SpocitejMisto(int pozice) const {
    const QTextDocument* text = Box->document();
    if (pozice < 0)
        return {};
    const QTextBlock odstavec = text->findBlock(pozice);
    const QTextLayout* rozvrzeni = odstavec.layout();
    const int i = pozice - odstavec.position();
    if (!rozvrzeni || i + 1 >= odstavec.length())
        return {};
    const QTextLine radek = rozvrzeni->lineForTextPosition(i);
    if (!radek.isValid())
        return {};
    int konec = radek.textStart() + radek.textLength();
    if (konec < odstavec.length() - 1) { // a line that wraps
        while (konec > radek.textStart() &&
               text->characterAt(odstavec.position() + konec - 1) == QLatin1Char(' '))
            --konec;
        if (i + 1 >= konec)
            return {};
    } else if (i + 1 > konec) {
        return {};
    }
    const QPointF roh = text->documentLayout()->blockBoundingRect(odstavec).topLeft() - Posun();
    const qreal vlevo = radek.cursorToX(i), vpravo = radek.cursorToX(i + 1);
    if (vpravo <= vlevo)
        return {};
    // Whole pixels as Qt fills a selection: every one the character touches.
    return QRectF(roh.x() + vlevo, roh.y() + radek.y(), vpravo - vlevo, radek.height())
        .toAlignedRect();
}

QPoint TZvyrazneniZnaku::Posun() const {
    return {Box->horizontalScrollBar()->value(), Box->verticalScrollBar()->value()};
}

// A new size or screen scale repaints the whole box, which makes them old.
bool TZvyrazneniZnaku::KopiePlatne(const QTextCharFormat& format, QPoint posun) const {
    return !Neplatne && posun == PosunKopii && format == FormatKopii;
}

// The text control would ask for the whole lines of both places to be repainted.
void TZvyrazneniZnaku::NastavTise(const QList<QTextEdit::ExtraSelection>& vyber) {
    const bool drzeno = Ovladani && Ovladani->blockSignals(true);
    Box->setExtraSelections(vyber);
    if (Ovladani)
        Ovladani->blockSignals(drzeno);
}

QList<QTextEdit::ExtraSelection> TZvyrazneniZnaku::ZivyVyber() const {
    if (Pozice < 0)
        return {};
    QTextEdit::ExtraSelection znak{QTextCursor(Box->document()), Format};
    znak.cursor.setPosition(Pozice);
    znak.cursor.setPosition(Pozice + 1, QTextCursor::KeepAnchor);
    return {znak};
}

void TZvyrazneniZnaku::VykresliKopie(const QTextCharFormat& format) {
    QWidget* plocha = Box->viewport();
    // The characters on view, which the typing goes through.
    MistaOd = Box->cursorForPosition(QPoint(0, 0)).position();
    const int po = Box->cursorForPosition(QPoint(plocha->width(), plocha->height())).position();
    PomerKopii = plocha->devicePixelRatioF();
    const auto Vykresli = [&](QImage& kopie, const QList<QTextEdit::ExtraSelection>& vyber) {
        NastavTise(vyber);
        kopie = QImage(plocha->size() * PomerKopii, QImage::Format_RGB32);
        kopie.setDevicePixelRatio(PomerKopii);
        Kopiruji = true;
        plocha->render(&kopie);
        Kopiruji = false;
        kopie.setDevicePixelRatio(1); // copied pixel for pixel
    };
    Vykresli(Bezne, {});
    QTextEdit::ExtraSelection vse{QTextCursor(Box->document()), format};
    vse.cursor.setPosition(MistaOd);
    vse.cursor.setPosition(std::min(po + 1, Box->document()->characterCount() - 1),
                           QTextCursor::KeepAnchor);
    Vykresli(Zvyraznene, {vse});
    NastavTise(ZivyVyber());
    ZivyZastaraly = false;
    PosunKopii = Posun();
    FormatKopii = format;
    Neplatne = false;
    Mista.clear();
    for (int pozice = MistaOd; pozice <= po; ++pozice)
        Mista.push_back(SpocitejMisto(pozice));
}

void TZvyrazneniZnaku::Zvyrazni(int pozice, const QTextCharFormat& format) {
    if (pozice == Pozice && (pozice < 0 || format == Format))
        return;
    const bool platne = KopiePlatne(format, Posun());
    // While the copies hold, the places are those they were drawn with.
    const QRect predtim = Pozice < 0 ? QRect() : platne ? Znak : SpocitejMisto(Pozice);
    QRect potom;
    if (const size_t i = static_cast<size_t>(pozice - MistaOd);
        platne && pozice >= MistaOd && i < Mista.size())
        potom = Mista[i];
    else
        potom = SpocitejMisto(pozice);
    // Quietly where both places lie inside their lines of a box on the screen.
    const bool tise = Pozice != -2 && (Pozice < 0 || !predtim.isEmpty()) &&
                      (pozice < 0 || !potom.isEmpty()) && Box->isVisible() &&
                      !Box->textCursor().hasSelection();
    Pozice = pozice;
    Format = format;
    Znak = potom;
    if (!tise) {
        Box->setExtraSelections(ZivyVyber()); // Qt repaints the lines
        ZivyZastaraly = false;
        UmistiMezeru();
        return;
    }
    if (!platne)
        VykresliKopie(format);
    ZivyZastaraly = true; // the box gets it when it next paints itself
    // A little room on both sides for the letters beside that reach into the place.
    QRect misto;
    for (const QRect& znak : {predtim, potom})
        if (!znak.isEmpty())
            misto |= znak.adjusted(-2, 0, 2, 0);
    Pozadavek |= misto;
    Box->viewport()->update(misto);
}

bool TZvyrazneniZnaku::eventFilter(QObject* objekt, QEvent* udalost) {
    // Only the box's own area, of which the box may be half gone when it goes.
    const auto typ = udalost->type();
    if (objekt != Plocha || (typ != QEvent::Paint && typ != QEvent::Resize))
        return false;
    if (typ == QEvent::Resize) {
        UmistiMezeru();
        return false;
    }
    QWidget* plocha = Plocha;
    const QRegion oblast = static_cast<QPaintEvent*>(udalost)->region();
    const bool jenZnaky =
        !Kopiruji && Pozadavek.contains(oblast.boundingRect()) && KopiePlatne(Format, Posun());
    QPainter p(plocha);
    if (!jenZnaky) {
        if (!Kopiruji) {
            // Qt paints the box itself, with the highlight; whatever changed, the
            // copies are old.
            Pozadavek = QRect();
            Neplatne = true;
            if (ZivyZastaraly)
                NastavTise(ZivyVyber());
            ZivyZastaraly = false;
        }
        for (const QRect& misto : oblast)
            p.fillRect(misto, plocha->palette().brush(plocha->backgroundRole()));
        return false;
    }
    Pozadavek = QRect();
    KopirujPixely(p, Bezne, PomerKopii, oblast);
    if (Pozice >= 0)
        KopirujPixely(p, Zvyraznene, PomerKopii, oblast & Znak);
    return true;
}
