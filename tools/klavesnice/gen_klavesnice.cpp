// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the keyboard picture of the main window (app/klavesnice.jpg), writes
// the key rectangles that go with it (data/layout.key) and draws the finger
// picture of the help pages (data/napoveda/prsty.png: each key coloured by the
// finger that takes it, with a legend below), all from the one table of keys
// below, so the markers always sit on the keys they name. The same drawing goes
// into two vector pictures the main window draws at any size and screen scale:
// app/klavesnice.svg (as the bitmap) and app/klavesnice-prsty.svg (the keys in
// pale shades of their fingers' colours, without the legend), 529 x 268 user
// units each, so layout.key's rectangles fit them by the same scale as the
// bitmap. Every legend of these pictures reads at a contrast of 4.5 : 1 or more.
//
// The picture: 529 x 268 pixels, a PC keyboard with the function-key row and the
// ISO main block, no numeric pad. US legends in black on the left of a key,
// Czech QWERTZ legends in red on the right (upper: with Shift, lower: without).
// Geometry: one key unit is 34 pixels, keys are separated by 3 pixels; the block
// starts at x 11; the function keys are 30 pixels high at y 14, the five main
// rows 36 pixels high at y 60, 99, 138, 177 and 216.
//
// layout.key: "code left top width height" per line, CR LF, codes in
// Windows-1250, coordinates of the group box in which the picture's top left
// corner lies at (8, 16). Capitals share the key of their small letter; a
// letter made with a dead key (ó, ť, Č, Ů ...) has its base letter's key, which
// is what a program that knows no dead keys shows. Below the codes of text come
// the entries that are no characters (app/Klavesnice.h): the dead keys, the
// right Shift, and for each row a rectangle over the keys of the left hand,
// which the program takes from the fingers of this table.
//
// Usage: gen_klavesnice <repository root>

#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include "app/Klavesnice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

namespace {

constexpr int Sirka = 529;
constexpr int Vyska = 268;
constexpr int Jednotka = 34;
constexpr int Mezera = 3;
constexpr int LevyOkraj = 11;
constexpr int RadaY[6] = {14, 60, 99, 138, 177, 216};
constexpr int PosunX = 8;   // the picture inside the group box
constexpr int PosunY = 16;

// Dark enough to read on every key face of the main window's pictures.
const QColor BarvaUS(0x1a, 0x1a, 0x1a);
const QColor BarvaCZ(0xa0, 0x10, 0x18);

// The key faces: light grey, in the colour of their finger (the help's picture),
// or in a pale shade of it (the main window's, where the legends and the
// inverted markers must stay easy to read).
enum class Plochy { Svetle, Prsty, BledePrsty };

// The finger that takes a key in touch typing; Zadny for keys a learner of
// the course never presses.
enum class Prsty {
    Zadny,
    LevyMalicek,
    LevyPrstenicek,
    LevyProstrednicek,
    LevyUkazovacek,
    PravyUkazovacek,
    PravyProstrednicek,
    PravyPrstenicek,
    PravyMalicek,
    Palec,
};

struct KlavesaObrazku {
    std::vector<QRect> Casti;   // one rectangle; two for the ISO Enter
    Prsty Prst = Prsty::Zadny;
    QString Pismeno;            // letter key: its US letter
    QString PismenoCZ;          // the Czech letter where it differs (Y, Z)
    QString USHore, USDole, CZHore, CZDole;
    QString Popis;              // function and modifier keys
    bool Vystupek = false;      // the bump on F and J
    std::vector<int> Kody;      // Windows-1250 codes placed on this key
    QRect Znacka;               // the rectangle written to layout.key
};

int VyskaRady(int rada) { return rada == 0 ? 30 : 36; }

QRect Obdelnik(int rada, double od, double sirka)
{
    int vlevo = LevyOkraj + qRound(od * Jednotka);
    int vpravo = LevyOkraj + qRound((od + sirka) * Jednotka) - Mezera;
    return QRect(vlevo, RadaY[rada], vpravo - vlevo, VyskaRady(rada));
}

QString U8(const char *s) { return QString::fromUtf8(s); }

// Builds one row from left to right.
class Rada {
public:
    Rada(std::vector<KlavesaObrazku> &klavesy, int rada) : Klavesy(klavesy), Cislo(rada) {}

    KlavesaObrazku &Pridej(double sirka, KlavesaObrazku k)
    {
        k.Casti = {Obdelnik(Cislo, X, sirka)};
        k.Znacka = k.Casti[0];
        X += sirka;
        Klavesy.push_back(k);
        return Klavesy.back();
    }
    KlavesaObrazku &Popis(double sirka, const QString &popis, Prsty prst = Prsty::Zadny,
                   std::vector<int> kody = {})
    {
        KlavesaObrazku k;
        k.Popis = popis;
        k.Prst = prst;
        k.Kody = kody;
        return Pridej(sirka, k);
    }
    KlavesaObrazku &Znak(Prsty prst, const char *usHore, const char *usDole, const char *czHore,
                  const char *czDole, std::vector<int> kody)
    {
        KlavesaObrazku k;
        k.Prst = prst;
        k.USHore = U8(usHore);
        k.USDole = U8(usDole);
        k.CZHore = U8(czHore);
        k.CZDole = U8(czDole);
        k.Kody = kody;
        return Pridej(1, k);
    }
    // A letter key; `ceske` is the Czech letter when the Czech layout puts
    // another one here. Codes: the small letter, its capital, then `dalsi`:
    // the letters made with an accent key and this letter, which the marker
    // shows on this key.
    KlavesaObrazku &Pismeno(Prsty prst, char us, char ceske = 0, std::vector<int> dalsi = {})
    {
        char pismeno = ceske ? ceske : us;
        KlavesaObrazku k;
        k.Prst = prst;
        k.Pismeno = QString(QChar(us));
        if (ceske)
            k.PismenoCZ = QString(QChar(ceske));
        k.Kody = {pismeno - 'A' + 'a', pismeno};
        k.Kody.insert(k.Kody.end(), dalsi.begin(), dalsi.end());
        return Pridej(1, k);
    }
    void Preskoc(double sirka) { X += sirka; }

private:
    std::vector<KlavesaObrazku> &Klavesy;
    int Cislo;
    double X = 0;
};

std::vector<KlavesaObrazku> SestavKlavesy()
{
    using enum Prsty;
    std::vector<KlavesaObrazku> k;

    Rada f(k, 0);
    f.Popis(1, "Esc");
    f.Preskoc(1);
    for (int i = 1; i <= 12; ++i) {
        f.Popis(1, QString("F%1").arg(i));
        if (i % 4 == 0)
            f.Preskoc(0.5);
    }

    // Czech layout: digits with Shift, + ě š č ř ž ý á í é without. Code 61 is
    // the accent key of every layout.key (ť, ó), so it goes on the ´ˇ key that
    // carries the US "=", with the dead keys čárka and háček; the Czech "=" itself
    // is on the key left of it. The kroužek is Shift and the key left of 1.
    Rada r1(k, 1);
    r1.Znak(LevyMalicek, "~", "`", "°", ";", {59, 176, kKodKrouzek});
    r1.Znak(LevyMalicek, "!", "1", "1", "+", {49, 43});
    r1.Znak(LevyPrstenicek, "@", "2", "2", "ě", {50, 236});
    r1.Znak(LevyProstrednicek, "#", "3", "3", "š", {51, 154});
    r1.Znak(LevyUkazovacek, "$", "4", "4", "č", {52, 232});
    r1.Znak(LevyUkazovacek, "%", "5", "5", "ř", {53, 248});
    r1.Znak(PravyUkazovacek, "^", "6", "6", "ž", {54, 158});
    r1.Znak(PravyUkazovacek, "&", "7", "7", "ý", {55, 253});
    r1.Znak(PravyProstrednicek, "*", "8", "8", "á", {56, 225});
    r1.Znak(PravyPrstenicek, "(", "9", "9", "í", {57, 237});
    r1.Znak(PravyMalicek, ")", "0", "0", "é", {48, 233});
    r1.Znak(PravyMalicek, "_", "-", "%", "=", {37});
    r1.Znak(PravyMalicek, "+", "=", "ˇ", "´", {61, kKodCarka, kKodHacek});
    r1.Popis(2, "Backspace", PravyMalicek);

    // Capitals with a diacritic are typed with a dead key and the capital of the
    // base letter (ˇ then Shift+C gives Č).
    Rada r2(k, 2);
    r2.Popis(1.5, "Tab", LevyMalicek, {9});
    r2.Pismeno(LevyMalicek, 'Q');
    r2.Pismeno(LevyPrstenicek, 'W');
    r2.Pismeno(LevyProstrednicek, 'E', 0, {204, 201});          // Ě É
    r2.Pismeno(LevyUkazovacek, 'R', 0, {216});                  // Ř
    r2.Pismeno(LevyUkazovacek, 'T', 0, {157, 141});             // ť Ť
    r2.Pismeno(PravyUkazovacek, 'Y', 'Z', {142});               // Ž
    r2.Pismeno(PravyUkazovacek, 'U', 0, {218, 217});            // Ú Ů
    r2.Pismeno(PravyProstrednicek, 'I', 0, {205});              // Í
    r2.Pismeno(PravyPrstenicek, 'O', 0, {243, 211});            // ó Ó
    r2.Pismeno(PravyMalicek, 'P');
    r2.Znak(PravyMalicek, "{", "[", "/", "ú", {250, 47});
    r2.Znak(PravyMalicek, "}", "]", "(", ")", {41, 40});

    Rada r3(k, 3);
    r3.Popis(1.75, "Caps Lock", LevyMalicek);
    r3.Pismeno(LevyMalicek, 'A', 0, {193});                     // Á
    r3.Pismeno(LevyPrstenicek, 'S', 0, {138});                  // Š
    r3.Pismeno(LevyProstrednicek, 'D', 0, {239, 207});          // ď Ď
    r3.Pismeno(LevyUkazovacek, 'F').Vystupek = true;
    r3.Pismeno(LevyUkazovacek, 'G');
    r3.Pismeno(PravyUkazovacek, 'H');
    r3.Pismeno(PravyUkazovacek, 'J').Vystupek = true;
    r3.Pismeno(PravyProstrednicek, 'K');
    r3.Pismeno(PravyPrstenicek, 'L');
    r3.Znak(PravyMalicek, ":", ";", "\"", "ů", {249, 34});
    r3.Znak(PravyMalicek, "\"", "'", "!", "§", {167, 33});
    r3.Znak(PravyMalicek, "|", "\\", "'", "¨", {39, 168, kKodPrehlaska});

    // ISO Enter over rows 2 and 3; its marker is the part that spans both rows.
    KlavesaObrazku enter;
    enter.Popis = "Enter";
    enter.Prst = PravyMalicek;
    enter.Kody = {10};
    QRect horni = Obdelnik(2, 13.5, 1.5);
    QRect dolni = Obdelnik(3, 13.75, 1.25);
    enter.Casti = {horni, dolni.united(QRect(dolni.left(), horni.top(), 1, 1))};
    enter.Znacka = enter.Casti[1];
    k.push_back(enter);

    Rada r4(k, 4);
    r4.Popis(1.25, "Shift", LevyMalicek, {kKodShift});
    r4.Znak(LevyMalicek, "", "", "|", "\\", {92, 124});
    r4.Pismeno(LevyMalicek, 'Z', 'Y', {221});                   // Ý
    r4.Pismeno(LevyPrstenicek, 'X');
    r4.Pismeno(LevyProstrednicek, 'C', 0, {200});               // Č
    r4.Pismeno(LevyUkazovacek, 'V');
    r4.Pismeno(LevyUkazovacek, 'B');
    r4.Pismeno(PravyUkazovacek, 'N', 0, {242, 210});            // ň Ň
    r4.Pismeno(PravyUkazovacek, 'M');
    r4.Znak(PravyProstrednicek, "<", ",", "?", ",", {44, 63});
    r4.Znak(PravyPrstenicek, ">", ".", ":", ".", {46, 58});
    r4.Znak(PravyMalicek, "?", "/", "_", "-", {45, 95});
    r4.Popis(2.75, "Shift", PravyMalicek, {kKodPravyShift});

    Rada r5(k, 5);
    r5.Popis(1.25, "Ctrl");
    r5.Popis(1.25, "Win");
    r5.Popis(1.25, "Alt");
    r5.Popis(6.25, "", Palec, {32});
    r5.Popis(1.25, "AltGr");
    r5.Popis(1.25, "Win");
    r5.Popis(1.25, "Menu");
    r5.Popis(1.25, "Ctrl");
    return k;
}

QPainterPath Tvar(const std::vector<QRect> &casti, int vlevo, int nahore, int vpravo, int dole,
                  qreal zaobleni)
{
    QPainterPath cesta;
    for (const QRect &r : casti) {
        QPainterPath p;
        p.addRoundedRect(QRectF(r).adjusted(vlevo, nahore, -vpravo, -dole), zaobleni, zaobleni);
        cesta = cesta.united(p);
    }
    return cesta;
}

QFont Pismo(int pixely, bool tucne = false)
{
    QFont f("Liberation Sans");
    f.setPixelSize(pixely);
    f.setBold(tucne);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return f;
}

// The face of a key: light grey, or the colour of its finger.
QLinearGradient Plocha(const QRectF &mez, const QColor &barva)
{
    QLinearGradient g(mez.topLeft(), mez.bottomLeft());
    g.setColorAt(0, barva.lighter(112));
    g.setColorAt(1, barva.darker(106));
    return g;
}

QColor BarvaPrstu(Prsty prst)
{
    switch (prst) {
    case Prsty::LevyMalicek: return QColor(0xe9, 0x8f, 0x9b);
    case Prsty::LevyPrstenicek: return QColor(0xf0, 0xc0, 0x5a);
    case Prsty::LevyProstrednicek: return QColor(0x8f, 0xcf, 0x7a);
    case Prsty::LevyUkazovacek: return QColor(0x7f, 0xb2, 0xe8);
    case Prsty::PravyUkazovacek: return QColor(0xb4, 0xd4, 0xf4);
    case Prsty::PravyProstrednicek: return QColor(0xc2, 0xe8, 0xb2);
    case Prsty::PravyPrstenicek: return QColor(0xf8, 0xdf, 0x9c);
    case Prsty::PravyMalicek: return QColor(0xf4, 0xc0, 0xc8);
    case Prsty::Palec: return QColor(0xc9, 0xb3, 0xe6);
    case Prsty::Zadny: break;
    }
    return QColor(0xee, 0xee, 0xea);
}

// Half way to white.
QColor Bleda(const QColor &barva)
{
    return QColor((barva.red() + 255) / 2, (barva.green() + 255) / 2, (barva.blue() + 255) / 2);
}

// The light grey face runs from the first colour at the top to the second.
const QColor SvetlaNahore(0xfb, 0xfb, 0xf8);
const QColor SvetlaDole(0xdc, 0xdc, 0xd7);

// The darkest colour of a key's face, where the lower legends stand.
QColor NejtmavsiPlocha(const KlavesaObrazku &k, Plochy plochy)
{
    switch (plochy) {
    case Plochy::Svetle: return SvetlaDole;
    case Plochy::Prsty: return BarvaPrstu(k.Prst).darker(106);
    case Plochy::BledePrsty: return Bleda(BarvaPrstu(k.Prst)).darker(106);
    }
    return SvetlaDole;
}

void KresliKlavesu(QPainter &p, const KlavesaObrazku &k, Plochy plochy)
{
    QPainterPath obrys = Tvar(k.Casti, 0, 0, 0, 0, 4);
    p.fillPath(obrys.translated(0, 1.5), QColor(0x16, 0x17, 0x19));

    QRectF mez = obrys.boundingRect();
    QLinearGradient okraj(mez.topLeft(), mez.bottomLeft());
    okraj.setColorAt(0, QColor(0xc4, 0xc4, 0xbf));
    okraj.setColorAt(1, QColor(0x86, 0x86, 0x82));
    p.fillPath(obrys, okraj);

    QPainterPath plocha = Tvar(k.Casti, 2, 1, 2, 4, 3);
    if (plochy == Plochy::Prsty) {
        p.fillPath(plocha, Plocha(mez, BarvaPrstu(k.Prst)));
    } else if (plochy == Plochy::BledePrsty) {
        p.fillPath(plocha, Plocha(mez, Bleda(BarvaPrstu(k.Prst))));
    } else {
        QLinearGradient svetlo(mez.topLeft(), mez.bottomLeft());
        svetlo.setColorAt(0, SvetlaNahore);
        svetlo.setColorAt(1, SvetlaDole);
        p.fillPath(plocha, svetlo);
    }

    // Legends go in the face of the part the key is known by.
    QRect popisky = k.Znacka.adjusted(5, 3, -5, -6);
    if (k.Casti.size() > 1)
        popisky = k.Casti[0].adjusted(5, 3, -5, -6);

    if (!k.Pismeno.isEmpty()) {
        p.setFont(Pismo(14, true));
        p.setPen(BarvaUS);
        p.drawText(popisky, Qt::AlignLeft | Qt::AlignTop, k.Pismeno);
        if (!k.PismenoCZ.isEmpty()) {
            p.setPen(BarvaCZ);
            p.drawText(popisky, Qt::AlignRight | Qt::AlignBottom, k.PismenoCZ);
        }
    } else if (!k.Popis.isEmpty()) {
        p.setFont(Pismo(9));
        p.setPen(BarvaUS);
        QRect r = k.Casti.size() > 1 ? k.Casti[1].adjusted(5, 3, -5, -6) : popisky;
        p.drawText(r, Qt::AlignLeft | Qt::AlignBottom, k.Popis);
    } else {
        p.setFont(Pismo(11));
        p.setPen(BarvaUS);
        p.drawText(popisky, Qt::AlignLeft | Qt::AlignTop, k.USHore);
        p.drawText(popisky, Qt::AlignLeft | Qt::AlignBottom, k.USDole);
        p.setPen(BarvaCZ);
        p.setFont(Pismo(11, true));
        p.drawText(popisky, Qt::AlignRight | Qt::AlignTop, k.CZHore);
        p.drawText(popisky, Qt::AlignRight | Qt::AlignBottom, k.CZDole);
    }

    if (k.Vystupek) {
        QRect r = k.Znacka;
        int x = r.center().x();
        int y = r.bottom() - 8;
        p.setPen(QPen(QColor(0x70, 0x70, 0x6c), 1.5));
        p.drawLine(QPointF(x - 4, y), QPointF(x + 4, y));
    }
}

// The legend under the finger picture: one line per hand, then the thumbs.
constexpr int VyskaLegendy = 74;

void KresliLegendu(QPainter &p, int nahore)
{
    struct Radek {
        const char *Ruka;
        std::vector<std::pair<Prsty, const char *>> Polozky;
    };
    const Radek radky[] = {
        {"levá ruka:",
         {{Prsty::LevyMalicek, "malíček"},
          {Prsty::LevyPrstenicek, "prsteníček"},
          {Prsty::LevyProstrednicek, "prostředníček"},
          {Prsty::LevyUkazovacek, "ukazováček"}}},
        {"pravá ruka:",
         {{Prsty::PravyUkazovacek, "ukazováček"},
          {Prsty::PravyProstrednicek, "prostředníček"},
          {Prsty::PravyPrstenicek, "prsteníček"},
          {Prsty::PravyMalicek, "malíček"}}},
        {"obě ruce:", {{Prsty::Palec, "palec (mezerník)"}}},
    };
    p.setFont(Pismo(12));
    int y = nahore + 6;
    for (const Radek &r : radky) {
        p.setPen(BarvaUS);
        p.drawText(QRect(LevyOkraj, y, 80, 20), Qt::AlignLeft | Qt::AlignVCenter, U8(r.Ruka));
        int x = LevyOkraj + 82;
        for (const auto &[prst, jmeno] : r.Polozky) {
            QRectF vzorek(x, y + 3, 15, 14);
            QPainterPath cesta;
            cesta.addRoundedRect(vzorek, 3, 3);
            p.fillPath(cesta, Plocha(vzorek, BarvaPrstu(prst)));
            p.setPen(QPen(QColor(0x86, 0x86, 0x82), 1));
            p.drawPath(cesta);
            p.setPen(BarvaUS);
            p.drawText(QRect(x + 20, y, 96, 20), Qt::AlignLeft | Qt::AlignVCenter, U8(jmeno));
            x += 108;
        }
        y += 21;
    }
}

// The keyboard on the painter: 529 x 268, and the legend below it if asked for.
void Kresli(QPainter &p, const std::vector<KlavesaObrazku> &klavesy, Plochy plochy, bool legenda)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient skrin(0, 0, 0, Vyska);
    skrin.setColorAt(0, QColor(0x4c, 0x4e, 0x52));
    skrin.setColorAt(1, QColor(0x2a, 0x2c, 0x2f));
    QPainterPath teleso;
    teleso.addRoundedRect(QRectF(0.5, 0.5, Sirka - 1, Vyska - 1), 9, 9);
    p.fillPath(teleso, skrin);
    p.setPen(QPen(QColor(0x1c, 0x1d, 0x1f), 1));
    p.drawPath(teleso);

    for (const KlavesaObrazku &k : klavesy)
        KresliKlavesu(p, k, plochy);
    if (legenda)
        KresliLegendu(p, Vyska);
}

QImage Obrazek(const std::vector<KlavesaObrazku> &klavesy, bool prsty)
{
    QImage obr(Sirka, Vyska + (prsty ? VyskaLegendy : 0), QImage::Format_RGB32);
    obr.setDotsPerMeterX(3780);
    obr.setDotsPerMeterY(3780);
    obr.fill(QColor(0xd4, 0xd0, 0xc8));
    QPainter p(&obr);
    Kresli(p, klavesy, prsty ? Plochy::Prsty : Plochy::Svetle, prsty);
    p.end();
    return obr;
}

bool ZapisSvg(const QString &cesta, const std::vector<KlavesaObrazku> &klavesy, bool prsty)
{
    QSvgGenerator svg;
    svg.setFileName(cesta);
    svg.setSize(QSize(Sirka, Vyska));
    svg.setViewBox(QRect(0, 0, Sirka, Vyska));
    svg.setTitle(prsty ? U8("Klávesnice, klávesy v barvách prstů") : U8("Klávesnice"));
    svg.setDescription(U8("Written by tools/klavesnice/gen_klavesnice from its table of keys."));
    QPainter p;
    if (!p.begin(&svg))
        return false;
    Kresli(p, klavesy, prsty ? Plochy::BledePrsty : Plochy::Svetle, false);
    return p.end();
}

// The contrast of two colours as WCAG 2 defines it (1 to 21).
double Kontrast(const QColor &a, const QColor &b)
{
    const auto slozka = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto jas = [&](const QColor &c) {
        return 0.2126 * slozka(c.redF()) + 0.7152 * slozka(c.greenF()) +
               0.0722 * slozka(c.blueF());
    };
    const double ja = jas(a), jb = jas(b);
    return (std::max(ja, jb) + 0.05) / (std::min(ja, jb) + 0.05);
}

// The legends of the main window's pictures read at 4.5 : 1 or better on their
// key faces, as the window's other texts do.
bool ZkontrolujKontrast(const std::vector<KlavesaObrazku> &klavesy)
{
    bool v_poradku = true;
    for (Plochy plochy : {Plochy::Svetle, Plochy::BledePrsty})
        for (const KlavesaObrazku &k : klavesy)
            for (const QColor &text : {BarvaUS, BarvaCZ}) {
                const double kontrast = Kontrast(text, NejtmavsiPlocha(k, plochy));
                if (kontrast < 4.5) {
                    std::fprintf(stderr, "legend %s on the key of code %d: contrast %.2f\n",
                                 qPrintable(text.name()), k.Kody.empty() ? -1 : k.Kody[0],
                                 kontrast);
                    v_poradku = false;
                }
            }
    return v_poradku;
}

// Every character a Czech course asks for must have a key: the letters with
// their capitals, the digits, the punctuation of Czech text, space, Enter, and
// the entries for both Shifts, the accent key and the dead keys.
bool ZkontrolujKody(const std::map<int, QRect> &mista)
{
    std::vector<int> nutne = {
        10, 32, 61, kKodShift, kKodPravyShift, // Enter, space, the accent key, the Shifts
        kKodCarka, kKodHacek, kKodKrouzek, kKodPrehlaska,
        236, 154, 232, 248, 158, 253, 225, 237, 233, 250, 249, 239, 157, 242, 243, // ě .. ó
        204, 138, 200, 216, 142, 221, 193, 205, 201, 218, 217, 207, 141, 210, 211, // Ě .. Ó
        46,  44,  59,  58,  63,  33,  45,  34,  40,  41,  47,  37,  43,            // . , ; : ? ! ...
    };
    for (int c = 'a'; c <= 'z'; ++c)
        nutne.insert(nutne.end(), {c, c - 'a' + 'A'});
    for (int c = '0'; c <= '9'; ++c)
        nutne.push_back(c);
    bool v_poradku = true;
    for (int c : nutne)
        if (!mista.count(c)) {
            std::fprintf(stderr, "no key for code %d\n", c);
            v_poradku = false;
        }
    return v_poradku;
}

bool LevaRuka(Prsty prst)
{
    return prst == Prsty::LevyMalicek || prst == Prsty::LevyPrstenicek ||
           prst == Prsty::LevyProstrednicek || prst == Prsty::LevyUkazovacek;
}

// One rectangle per row over the keys of the left hand. The middle of no other
// key may fall in one, or the program would take it for a key of the left hand.
bool PridejLevouRuku(const std::vector<KlavesaObrazku> &klavesy, std::map<int, QRect> &mista)
{
    std::map<int, QRect> rady; // by the top of the row
    for (const KlavesaObrazku &k : klavesy)
        if (LevaRuka(k.Prst))
            rady[k.Znacka.top()] |= k.Znacka;
    if (kKodLevaRuka + int(rady.size()) > kKodLevaRukaKonec) {
        std::fprintf(stderr, "too many rows for the left hand's entries\n");
        return false;
    }
    int kod = kKodLevaRuka;
    for (const auto &[nahore, r] : rady)
        mista[kod++] = r;
    for (const KlavesaObrazku &k : klavesy)
        for (const auto &[nahore, r] : rady)
            if (!LevaRuka(k.Prst) && r.contains(k.Znacka.center())) {
                std::fprintf(stderr, "a key of the right hand lies among the left hand's\n");
                return false;
            }
    return true;
}

bool ZapisRozlozeni(const QString &cesta, const std::map<int, QRect> &mista)
{
    QByteArray text;
    for (const auto &[kod, r] : mista)
        text += QByteArray::number(kod) + ' ' + QByteArray::number(r.x() + PosunX) + ' ' +
                QByteArray::number(r.y() + PosunY) + ' ' + QByteArray::number(r.width()) + ' ' +
                QByteArray::number(r.height()) + "\r\n";
    QFile soubor(cesta);
    return soubor.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           soubor.write(text) == text.size();
}

} // namespace

int main(int argc, char **argv)
{
    // The same pixels wherever it runs: no display, no desktop font settings.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_klavesnice <repository root>\n");
        return 2;
    }
    QString koren = QString::fromLocal8Bit(argv[1]);

    if (!QFont("Liberation Sans").exactMatch())
        std::fprintf(stderr, "warning: Liberation Sans not found\n");

    std::vector<KlavesaObrazku> klavesy = SestavKlavesy();
    std::map<int, QRect> mista;
    for (const KlavesaObrazku &k : klavesy)
        for (int kod : k.Kody) {
            if (mista.count(kod)) {
                std::fprintf(stderr, "code %d on two keys\n", kod);
                return 1;
            }
            mista[kod] = k.Znacka;
        }
    if (!ZkontrolujKody(mista) || !PridejLevouRuku(klavesy, mista) || !ZkontrolujKontrast(klavesy))
        return 1;

    QImageWriter jpeg(koren + "/app/klavesnice.jpg", "jpeg");
    jpeg.setQuality(90);
    if (!jpeg.write(Obrazek(klavesy, false))) {
        std::fprintf(stderr, "cannot write the picture: %s\n", qPrintable(jpeg.errorString()));
        return 1;
    }
    QDir().mkpath(koren + "/data/napoveda");
    QImageWriter png(koren + "/data/napoveda/prsty.png", "png");
    if (!png.write(Obrazek(klavesy, true))) {
        std::fprintf(stderr, "cannot write the finger picture: %s\n",
                     qPrintable(png.errorString()));
        return 1;
    }
    for (bool prsty : {false, true}) {
        const QString svg = koren + (prsty ? "/app/klavesnice-prsty.svg" : "/app/klavesnice.svg");
        if (!ZapisSvg(svg, klavesy, prsty)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
            return 1;
        }
    }
    if (!ZapisRozlozeni(koren + "/data/layout.key", mista)) {
        std::fprintf(stderr, "cannot write data/layout.key\n");
        return 1;
    }
    return 0;
}
