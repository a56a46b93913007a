// SPDX-License-Identifier: GPL-3.0-or-later
#include "pokrok/MapaChyb.h"

#include "platform/Kodovani.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"
#include "pokrok/Cviceni.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace {

// ColorBrewer's YlOrRd: light to dark, readable with every kind of colour blindness.
constexpr QRgb kStupnice[] = {0xFFFFCC, 0xFFEDA0, 0xFED976, 0xFEB24C, 0xFD8D3C,
                              0xFC4E2A, 0xE31A1C, 0xBD0026, 0x800026};

// The picture's place in the main window's keyboard group box, which the layout
// file's coordinates are in.
constexpr QRect kNavrh(8, 16, 529, 265);

// "14 %", "<1 %" for a rate above 0 that rounds to 0.
QString KratkaProcenta(double procenta) {
    // A rate above 0 but under 0.5 would round to "0 %" and look like a key without errors. For
    // example, 0.3 gives "<1 %" and 14.6 gives "15 %".
    if (procenta > 0 && procenta < 0.5)
        return QStringLiteral("<1 %");
    return QString::number(std::lround(procenta)) + QStringLiteral(" %");
}

// What a coloured key shows in place of the picture's legend: its name, a sign
// without the quotes.
QString NapisKlavesy(const CKlavesaChyb& k) {
    // A name that opens with „ is a quoted sign, so the key shows only its character, built from
    // the one byte of k.Zakladni.
    const std::string nazev = NazevKlavesy(k);
    return Text(nazev.starts_with("„") ? std::string(1, static_cast<char>(k.Zakladni)) : nazev);
}

bool Tmava(const QColor& barva) {
    return 0.299 * barva.redF() + 0.587 * barva.greenF() + 0.114 * barva.blueF() < 0.5;
}

// Used both for the whole key and for each character on it in Popis.
std::string Pocty(const CChybovost& c) {
    return "zadáno " + std::to_string(c.Zadano) + "×, chybně " + std::to_string(c.Chybne) + "×";
}

} // namespace

// t is clamped to 0 to 1 and spread over the 8 intervals between the 9 colours, then blended
// within one interval. t = 0.3 gives x = 2.4, so i = 2 and f = 0.4, between 0xFED976 and 0xFEB24C.
// Capping i at 7 lets t = 1 land on the last colour with f = 1 instead of reading past the table.
QColor BarvaChybovosti(double t) {
    const int posledni = static_cast<int>(std::size(kStupnice)) - 1;
    const double x = std::clamp(t, 0.0, 1.0) * posledni;
    const int i = std::min(static_cast<int>(x), posledni - 1);
    const double f = x - i;
    const QColor a(kStupnice[i]), b(kStupnice[i + 1]);
    auto mez = [f](int u, int v) { return static_cast<int>(std::lround(u + (v - u) * f)); };
    return QColor(mez(a.red(), b.red()), mez(a.green(), b.green()), mez(a.blue(), b.blue()));
}

// Returns the smallest step that holds the highest rate: 23 gives 25 and 0 gives 5. Anything above
// 80 gives 100.
int VrcholStupnice(double nejvyssi) {
    for (int vrchol : {5, 10, 15, 20, 25, 30, 40, 50, 60, 80})
        if (nejvyssi <= vrchol)
            return vrchol;
    return 100;
}

// If the course picture cannot be loaded, the program's own picture is the backdrop.
TMapaChyb::TMapaChyb(QWidget* rodic) : TZnacky(rodic, kNavrh) {
    Q_INIT_RESOURCE(klavko);
    if (!NactiObrazekKurzu(this))
        NactiObrazekProgramu(this, false); // the scale's colours alone on the keys
    setFixedSize(kNavrh.size());
    setMouseTracking(true);
}

// Only keys with enough data set the top of the scale, and it is taken from their lower bounds in
// percent. paintEvent divides each key's figure by VrcholProcent, so the darkest colour goes to
// the highest bound.
void TMapaChyb::Nastav(std::vector<CKlavesaChyb> klavesy) {
    Data = std::move(klavesy);
    double nejvyssi = 0;
    for (const CKlavesaChyb& k : Data)
        if (k.DostDat())
            nejvyssi = std::max(nejvyssi, 100 * k.DolniMez());
    VrcholProcent = VrcholStupnice(nejvyssi);
    update();
}

// Maps the key's coordinates in the layout file onto the widget through the picture's placement.
QRect TMapaChyb::Misto(const CKlavesaChyb& k) const {
    return NaObrazku(QRect(k.Misto.left, k.Misto.top, k.Misto.width, k.Misto.height));
}

// Returns the first key whose place holds the point, or nullptr when there is none.
const CKlavesaChyb* TMapaChyb::KlavesaNa(const QPoint& bod) const {
    for (const CKlavesaChyb& k : Data)
        if (Misto(k).contains(bod))
            return &k;
    return nullptr;
}

// The picture is painted first, so a key skipped below keeps its own look. That is the uncoloured
// "málo dat" key the legend shows.
void TMapaChyb::paintEvent(QPaintEvent* udalost) {
    TZnacky::paintEvent(udalost);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QFont nazev = PismoFormulare(13, true), cislo = PismoFormulare(10, true);
    for (const CKlavesaChyb& k : Data) {
        if (!k.DostDat())
            continue;
        // The 1.5-pixel inset keeps the 1-pixel outline inside the key's place.
        const QRectF r = QRectF(Misto(k)).adjusted(1.5, 1.5, -1.5, -1.5);
        // The colour by the ranking's figure, so that the darkest key is the one
        // named first; the key shows its plain rate.
        const QColor barva = BarvaChybovosti(100 * k.DolniMez() / VrcholProcent);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(barva);
        p.drawRoundedRect(r, 3, 3);
        p.setPen(Tmava(barva) ? Qt::white : Qt::black);
        // The top 55 % holds the key's name and the rest holds its rate.
        const QRectF horni(r.left(), r.top() + 1, r.width(), r.height() * 0.55);
        const QRectF dolni(r.left(), r.top() + r.height() * 0.55, r.width(), r.height() * 0.45 - 1);
        p.setFont(nazev);
        p.drawText(horni, Qt::AlignCenter, NapisKlavesy(k));
        p.setFont(cislo);
        p.drawText(dolni, Qt::AlignCenter, KratkaProcenta(k.Procenta()));
    }
}

// A key that was never asked for stops after its name. The lower bound is added only when there
// was at least one error.
std::string TMapaChyb::Popis(const CKlavesaChyb& k) {
    std::string popis = "Klávesa " + NazevKlavesy(k) + ": ";
    if (k.Zadano == 0)
        return popis + "zatím nezadána";
    popis += k.DostDat() ? Procenta(k.Procenta()) + " chyb" : std::string("málo dat");
    if (k.Chybne > 0)
        popis += ", dolní odhad " + Procenta(100 * k.DolniMez());
    popis += "\n" + Pocty(k);
    // Each character apart when they are more than the one the key types alone.
    if (k.Data.size() > 1 || k.Data.front().Kod != KodZnaku(k.Zakladni))
        for (const CChybovostZnaku& z : k.Data)
            popis += "\n" + NazevZnaku(z.Kod) + ": " + Pocty(z) + " (" +
                     (z.DostDat() ? Procenta(z.Procenta()) : std::string("málo dat")) + ")";
    return popis;
}

// Only tooltip events are handled here. Away from any key the tip is hidden and the event is
// ignored, yet still reported as handled. Passing the key's place to showText makes the tip go
// once the pointer leaves that key.
bool TMapaChyb::event(QEvent* udalost) {
    if (udalost->type() != QEvent::ToolTip)
        return TZnacky::event(udalost);
    const auto* napoveda = static_cast<QHelpEvent*>(udalost);
    const CKlavesaChyb* k = KlavesaNa(napoveda->pos());
    if (!k) {
        QToolTip::hideText();
        udalost->ignore();
        return true;
    }
    QToolTip::showText(napoveda->globalPos(), Qt::convertFromPlainText(Text(Popis(*k))), this,
                       Misto(*k));
    return true;
}

TLegendaChyb::TLegendaChyb(QWidget* rodic) : QWidget(rodic) {
    setFont(PismoFormulare());
}

void TLegendaChyb::Nastav(int vrchol) {
    Vrchol = vrchol;
    update();
}

// The width matches the keyboard picture's 529. The height holds three text lines: the title with
// the bar, the labels, and the "málo dat" row.
QSize TLegendaChyb::sizeHint() const {
    return {529, 3 * fontMetrics().height() + 16};
}

// The title comes first, and the bar starts 12 pixels past it. The bar's 17 gradient stops include
// each of the scale's 9 colours, so it shows the same blend as the keys.
void TLegendaChyb::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics m = fontMetrics();
    const int radek = m.height();
    const QString titulek = Text("Chybovost klávesy (dolní odhad):");
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(0, radek, titulek);
    // The bar, with five equal steps labelled below it.
    const int x0 = m.horizontalAdvance(titulek) + 12, sirka = 260, y = 4, vyska = radek;
    QLinearGradient prechod(x0, 0, x0 + sirka, 0);
    for (int i = 0; i <= 16; ++i)
        prechod.setColorAt(i / 16.0, BarvaChybovosti(i / 16.0));
    p.fillRect(QRect(x0, y, sirka, vyska), prechod);
    p.drawRect(QRect(x0, y, sirka, vyska));
    for (int i = 0; i <= 5; ++i) {
        const int x = x0 + sirka * i / 5;
        p.drawLine(x, y + vyska, x, y + vyska + 3);
        // Integer division: with Vrchol 15 the labels are 0, 3, 6, 9, 12 and 15 %.
        const QString popis = QString::number(Vrchol * i / 5) + QStringLiteral(" %");
        const int w = m.horizontalAdvance(popis);
        // The clamp keeps the first and last labels from sticking out of the widget.
        p.drawText(std::clamp(x - w / 2, 0, width() - w), y + vyska + 4 + m.ascent(), popis);
    }
    // A key with too little data: the picture's own key, no colour.
    const int ym = y + vyska + 8 + radek;
    // The Base colour stands for a key left with the picture's own face.
    p.setBrush(palette().color(QPalette::Base));
    p.drawRoundedRect(QRect(x0, ym, vyska, vyska), 3, 3);
    p.drawText(x0 + vyska + 6, ym + m.ascent(),
               Text("málo dat: klávesa bez chyby zadaná méně než " + std::to_string(ZadaniBezChyb) +
                    "krát"));
}
