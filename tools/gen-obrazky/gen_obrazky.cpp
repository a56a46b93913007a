// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the three pictures of the letter game, 121 x 169 pixels each, JPEG at
// quality 90, from the recipes below. No randomness: a rerun with the same Qt,
// libjpeg-turbo and Liberation fonts gives the same bytes.
//
// nevi.jpg, "don't know yet", shown at the start of a game and of each level:
//     a pale yellow card with a grey frame, "ABC" in bold dark blue above a
//     large orange question mark.
// dobre.jpg, a right letter: a pale green card, a green disc with a white tick,
//     and "Dobře!" in bold dark green below it.
// spatne.jpg, a wrong letter or a time-out: a pale red card, a red disc with a
//     white cross, and "Špatně!" in bold dark red below it.
//
// Usage: gen_obrazky <repository root>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <cstdio>
#include <functional>

namespace {

constexpr int Sirka = 121;
constexpr int Vyska = 169;

QFont Pismo(int pixely) {
    QFont pismo(QStringLiteral("Liberation Sans"));
    pismo.setPixelSize(pixely);
    pismo.setBold(true);
    return pismo;
}

// A card of the given colours, with what `kresli` draws on it.
QImage Karta(const QColor& pozadi, const QColor& okraj,
             const std::function<void(QPainter&)>& kresli) {
    QImage obrazek(Sirka, Vyska, QImage::Format_RGB32);
    obrazek.fill(pozadi);
    QPainter p(&obrazek);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(okraj, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, Sirka - 8, Vyska - 8), 10, 10);
    kresli(p);
    return obrazek;
}

void Napis(QPainter& p, const QRect& kde, int pixely, const QColor& barva, const QString& text) {
    p.setFont(Pismo(pixely));
    p.setPen(barva);
    p.drawText(kde, Qt::AlignCenter, text);
}

QImage Nevi() {
    return Karta(QColor(0xfb, 0xf3, 0xd0), QColor(0x90, 0x90, 0x90), [](QPainter& p) {
        Napis(p, QRect(0, 14, Sirka, 40), 34, QColor(0x1c, 0x2e, 0x7a), QStringLiteral("ABC"));
        Napis(p, QRect(0, 52, Sirka, 106), 100, QColor(0xe0, 0x7a, 0x10), QStringLiteral("?"));
    });
}

// A disc with a white sign on it, and a word below.
QImage Znameni(const QColor& pozadi, const QColor& barva, const QColor& tmava,
               const QPainterPath& znak, const QString& slovo) {
    return Karta(pozadi, barva, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(barva);
        p.drawEllipse(QPointF(Sirka / 2.0, 66), 46, 46);
        QPen tah(Qt::white, 13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(tah);
        p.setBrush(Qt::NoBrush);
        p.drawPath(znak);
        Napis(p, QRect(0, 120, Sirka, 36), 22, tmava, slovo);
    });
}

QImage Dobre() {
    QPainterPath fajfka;
    fajfka.moveTo(37, 68);
    fajfka.lineTo(54, 85);
    fajfka.lineTo(85, 47);
    return Znameni(QColor(0xdc, 0xf5, 0xdc), QColor(0x2e, 0x9e, 0x3e), QColor(0x14, 0x5a, 0x1e),
                   fajfka, QStringLiteral("Dobře!"));
}

QImage Spatne() {
    QPainterPath krizek;
    krizek.moveTo(41, 46);
    krizek.lineTo(80, 86);
    krizek.moveTo(80, 46);
    krizek.lineTo(41, 86);
    return Znameni(QColor(0xfa, 0xdc, 0xdc), QColor(0xd0, 0x24, 0x24), QColor(0x82, 0x10, 0x10),
                   krizek, QStringLiteral("Špatně!"));
}

bool Uloz(const QString& cesta, const QImage& obrazek) {
    QImageWriter jpeg(cesta, "jpeg");
    jpeg.setQuality(90);
    if (jpeg.write(obrazek))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(cesta),
                 qPrintable(jpeg.errorString()));
    return false;
}

} // namespace

int main(int argc, char** argv) {
    // The same pixels wherever it runs: no display, no desktop font settings.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_obrazky <repository root>\n");
        return 2;
    }
    if (!QFont(QStringLiteral("Liberation Sans")).exactMatch())
        std::fprintf(stderr, "warning: Liberation Sans not found\n");
    const QString data = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/data/");
    bool ok = Uloz(data + QStringLiteral("nevi.jpg"), Nevi());
    ok = Uloz(data + QStringLiteral("dobre.jpg"), Dobre()) && ok;
    ok = Uloz(data + QStringLiteral("spatne.jpg"), Spatne()) && ok;
    return ok ? 0 : 1;
}
