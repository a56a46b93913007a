// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Vzhled.h"

#include "platform/qt/Text.h"

#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <qdrawutil.h>

namespace {

// Where a group box's caption starts, and the gap the frame line leaves on
// each side of it.
constexpr int kOdsazeniTitulku = 8;
constexpr int kMezeraTitulku = 2;

// The longest word Qt lays out between words without a wait.
constexpr qsizetype kNejdelsiSlovo = 1000;

// The desktop's own style, except that a group box draws its caption into the
// top line of its frame (the line runs at half the caption's height), so the
// frame and its contents keep the places the forms give them.
class StylKlavka : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl prvek, const QStyleOptionComplex* volba, SubControl cast,
                         const QWidget* w) const override {
        const auto* skupina = Skupina(prvek, volba);
        if (!skupina)
            return QProxyStyle::subControlRect(prvek, volba, cast, w);
        const QRect r = skupina->rect;
        const int vyska = skupina->fontMetrics.height();
        switch (cast) {
        case SC_GroupBoxFrame:
            return r.adjusted(0, vyska / 2, 0, 0);
        case SC_GroupBoxLabel:
            if (skupina->text.isEmpty())
                return {};
            return {r.left() + kOdsazeniTitulku, r.top(),
                    skupina->fontMetrics.horizontalAdvance(skupina->text) + 2 * kMezeraTitulku,
                    vyska};
        case SC_GroupBoxContents:
            return r.adjusted(2, vyska, -2, -2);
        default:
            return QProxyStyle::subControlRect(prvek, volba, cast, w);
        }
    }

    void drawComplexControl(ComplexControl prvek, const QStyleOptionComplex* volba, QPainter* p,
                            const QWidget* w) const override {
        const auto* skupina = Skupina(prvek, volba);
        if (!skupina) {
            QProxyStyle::drawComplexControl(prvek, volba, p, w);
            return;
        }
        const QRect titulek = subControlRect(prvek, volba, SC_GroupBoxLabel, w);
        if (skupina->subControls & SC_GroupBoxFrame) {
            // An etched line, broken where the caption stands.
            p->save();
            p->setClipRegion(QRegion(skupina->rect) - QRegion(titulek));
            qDrawShadeRect(p, subControlRect(prvek, volba, SC_GroupBoxFrame, w), skupina->palette,
                           true, 1, 0);
            p->restore();
        }
        if ((skupina->subControls & SC_GroupBoxLabel) && !titulek.isEmpty())
            proxy()->drawItemText(p, titulek.adjusted(kMezeraTitulku, 0, 0, 0),
                                  Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                  skupina->palette, skupina->state & State_Enabled, skupina->text,
                                  QPalette::WindowText);
    }

private:
    // The group boxes of the program's forms; one with a check box is left to the desktop.
    static const QStyleOptionGroupBox* Skupina(ComplexControl prvek,
                                               const QStyleOptionComplex* volba) {
        if (prvek != CC_GroupBox)
            return nullptr;
        const auto* skupina = qstyleoption_cast<const QStyleOptionGroupBox*>(volba);
        return skupina && !(skupina->subControls & SC_GroupBoxCheckBox) ? skupina : nullptr;
    }
};

// Red as dark as it must be on a light background, and as light on a dark one.
const QColor kCervenaChyby(0xC0, 0x00, 0x00);
const QColor kSvetleCervenaChyby(0xFF, 0x7A, 0x7A);
const QColor kModraZvyrazneni(0x1F, 0x4E, 0x99);
const QColor kSvetleModraZvyrazneni(0xA8, 0xC8, 0xFF);

bool Tmave(const QColor& pozadi) {
    return pozadi.lightness() < 128;
}

QWidget* HlavniOkno(const QWidget* krome) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != krome && w->isVisible() && qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

} // namespace

void NastavVzhled(QApplication& aplikace) {
    aplikace.setStyle(new StylKlavka);
}

QColor BarvaChyby(const QColor& pozadi) {
    return Tmave(pozadi) ? kSvetleCervenaChyby : kCervenaChyby;
}

BarvyZvyrazneni BarvyDalsihoZnaku(const QColor& pozadi) {
    if (Tmave(pozadi))
        return {Qt::black, kSvetleModraZvyrazneni};
    return {Qt::white, kModraZvyrazneni};
}

QLabel* Popisek(QWidget* rodic, const QString& text, int x, int y) {
    auto* l = new QLabel(rodic);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QLabel* Popisek(QWidget* rodic, const char* cp1250, int x, int y) {
    return Popisek(rodic, Text(cp1250), x, y);
}

void Vycentruj(QWidget* okno, const QWidget* nad) {
    okno->ensurePolished();
    if (!okno->testAttribute(Qt::WA_Resized))
        okno->adjustSize();
    const QWidget* hlavni = nad && nad->isVisible() ? nad : HlavniOkno(okno);
    QScreen* obrazovka = hlavni ? hlavni->screen() : QGuiApplication::primaryScreen();
    const QRect plocha = obrazovka ? obrazovka->availableGeometry() : QRect();
    // move() places the window's frame, which is not known before it is shown:
    // it is taken to be as thick as the main window's.
    const QSize ramecek = hlavni ? hlavni->frameGeometry().size() - hlavni->size() : QSize(0, 0);
    QRect misto(QPoint(), okno->size() + ramecek);
    misto.moveCenter(hlavni ? hlavni->frameGeometry().center() : plocha.center());
    // Its title bar stays on the screen.
    if (plocha.isValid()) {
        misto.moveLeft(
            std::max(plocha.left(), std::min(misto.left(), plocha.right() + 1 - misto.width())));
        misto.moveTop(
            std::max(plocha.top(), std::min(misto.top(), plocha.bottom() + 1 - misto.height())));
    }
    if (okno->windowHandle()) {
        // Already made (a message box centres itself as it is shown), the window
        // has no frame yet to place: its inside goes where it will sit in the
        // frame, taken to be the main window's.
        const QPoint okraj =
            hlavni ? hlavni->geometry().topLeft() - hlavni->frameGeometry().topLeft() : QPoint();
        okno->setGeometry(QRect(misto.topLeft() + okraj, okno->size()));
    } else {
        okno->move(misto.topLeft());
    }
}

QTextOption::WrapMode ZalamovaniTextu(const QString& text) {
    QTextBoundaryFinder hranice(QTextBoundaryFinder::Line, text);
    qsizetype predchozi = 0;
    for (qsizetype misto = hranice.toNextBoundary(); misto >= 0; misto = hranice.toNextBoundary()) {
        if (misto - predchozi > kNejdelsiSlovo)
            return QTextOption::WrapAnywhere;
        predchozi = misto;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}
