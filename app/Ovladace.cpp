// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Ovladace.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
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

TZnacky::TZnacky(QWidget* rodic, const QRect& navrh) : QWidget(rodic), Navrh(navrh) {
    setGeometry(navrh);
    // The picture covers its whole place: nothing beneath it is painted for it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TZnacky::~TZnacky() = default;

bool TZnacky::NactiObrazek(const QString& soubor) {
    if (soubor.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        auto svg = std::make_unique<QSvgRenderer>(soubor);
        if (!svg->isValid() || svg->viewBoxF().isEmpty())
            return false;
        Svg = std::move(svg);
        Bitmapa = QImage();
    } else {
        QImage bitmapa(soubor);
        if (bitmapa.isNull())
            return false;
        NastavObrazek(bitmapa);
        return true;
    }
    Vykresleny = Obracene = QImage();
    update();
    return true;
}

void TZnacky::NastavObrazek(const QImage& obrazek) {
    Svg.reset();
    Bitmapa = obrazek;
    Vykresleny = Obracene = QImage();
    update();
}

TShape* TZnacky::Pridej(const QRect& obdelnik) {
    Znacky.push_back(std::make_unique<TShape>(this, obdelnik));
    Prekresli(obdelnik);
    return Znacky.back().get();
}

double TZnacky::Meritko() const {
    return static_cast<double>(width()) / Navrh.width();
}

QRect TZnacky::NaObrazku(const QRect& obdelnik) const {
    if (obdelnik.isEmpty())
        return {};
    const double m = Meritko();
    const auto x = [&](int v) { return static_cast<int>(std::lround((v - Navrh.x()) * m)); };
    const auto y = [&](int v) { return static_cast<int>(std::lround((v - Navrh.y()) * m)); };
    const int vlevo = x(obdelnik.x()), nahore = y(obdelnik.y());
    return {vlevo, nahore, std::max(1, x(obdelnik.x() + obdelnik.width()) - vlevo),
            std::max(1, y(obdelnik.y() + obdelnik.height()) - nahore)};
}

void TZnacky::Prekresli(const QRect& obdelnik) {
    if (!obdelnik.isEmpty())
        update(NaObrazku(obdelnik));
}

void TZnacky::Vykresli() {
    PomerVykresleni = devicePixelRatioF();
    // Opaque, so that a marker's move copies its pixels rather than blends them.
    Vykresleny = QImage(size() * PomerVykresleni, QImage::Format_RGB32);
    Vykresleny.fill(palette().color(QPalette::Window));
    QPainter p(&Vykresleny);
    p.scale(PomerVykresleni, PomerVykresleni);
    const double m = Meritko();
    if (Svg) {
        const QSizeF jednotky = Svg->viewBoxF().size();
        Svg->render(&p, QRectF(0, 0, jednotky.width() * m, jednotky.height() * m));
    } else if (!Bitmapa.isNull()) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, Bitmapa.width() * m, Bitmapa.height() * m), Bitmapa);
    }
    p.end();
    Obracene = Vykresleny;
    Obracene.invertPixels();
}

void TZnacky::paintEvent(QPaintEvent* udalost) {
    if (Vykresleny.isNull() || PomerVykresleni != devicePixelRatioF() ||
        Vykresleny.size() != size() * PomerVykresleni)
        Vykresli();
    // Inverted where an odd number of markers lie. Only the places asked for: a
    // marker's move is two small ones, each copied once.
    QRegion obracene;
    for (const auto& znacka : Znacky)
        if (!znacka->geometry().isEmpty())
            obracene ^= NaObrazku(znacka->geometry());
    QPainter p(this);
    KopirujPixely(p, Vykresleny, PomerVykresleni, udalost->region() - obracene);
    KopirujPixely(p, Obracene, PomerVykresleni, udalost->region() & obracene);
}

void KopirujPixely(QPainter& p, const QImage& obraz, qreal pomer, const QRegion& oblast) {
    p.save();
    p.scale(1 / pomer, 1 / pomer); // the screen's own pixels: a copy, not a scaling
    for (const QRect& misto : oblast) {
        const QRect zdroj =
            QRectF(QPointF(misto.topLeft()) * pomer, QSizeF(misto.size()) * pomer).toAlignedRect();
        p.drawImage(zdroj.topLeft(), obraz, zdroj);
    }
    p.restore();
}

bool NactiObrazekKurzu(TZnacky* obrazek) {
    for (const char* soubor : {"../klavesnice.svg", "../klavesnice.jpg"})
        if (QFileInfo::exists(QString::fromLatin1(soubor)) &&
            obrazek->NactiObrazek(QString::fromLatin1(soubor)))
            return true;
    return false;
}

void NactiObrazekProgramu(TZnacky* obrazek, bool barvyPrstu) {
    if (!obrazek->NactiObrazek(barvyPrstu ? QStringLiteral(":/klavesnice-prsty.svg")
                                          : QStringLiteral(":/klavesnice.svg")))
        obrazek->NactiObrazek(QStringLiteral(":/klavesnice.jpg"));
}
