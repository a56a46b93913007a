// SPDX-License-Identifier: GPL-3.0-or-later
#include "trida/ZpravaZaka.h"

#include "platform/qt/Text.h"
#include "pokrok/Cviceni.h"
#include "pokrok/Grafy.h"
#include "pokrok/Historie.h"
#include "pokrok/Prehled.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGraphicsScene>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <ctime>
#include <memory>

namespace {

// The page's coordinates: points of 1/72 inch, A4 within 15 mm margins.
constexpr int kRozliseni = 72;

// Keeps a vertical cursor Y on the writer's pages. Radek draws at Y without moving it, and Dolu
// advances Y and starts a new page when near the bottom.
class CStranka {
public:
    // Pdf is declared before Malir, so the reference is bound before the painter starts on the
    // writer. The viewport already excludes the margins.
    explicit CStranka(QPdfWriter& pdf) : Pdf(pdf), Malir(&pdf) {
        Sirka = Malir.viewport().width();
        Vyska = Malir.viewport().height();
    }
    QPainter& Kreslic() { return Malir; }

    // A line of text, returns its height.
    void Radek(const QString& text, int velikost = 10, bool tucne = false, int x = 0,
               int sirka = -1) {
        Malir.setFont(PismoFormulare(velikost, tucne));
        // The box is twice the font size tall: a 10-point line sits centred in 20 points. Without
        // a given width, it runs to the page's right edge.
        const QRect r(x, Y, sirka < 0 ? Sirka - x : sirka, velikost * 2);
        Malir.drawText(r, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    }
    void Dolu(int o) {
        Y += o;
        // A page break happens once fewer than 40 points remain, and Y returns to the top of the
        // new page.
        if (Y > Vyska - 40) {
            Pdf.newPage();
            Y = 0;
        }
    }
    int Y = 0;
    int Sirka = 0, Vyska = 0;

private:
    QPdfWriter& Pdf;
    QPainter Malir;
};

} // namespace

std::string ZpravaZaka(const CZakTridy& zak, const std::string& slozkaLekci) {
    // One moment serves both the printed date and the local day the progress is loaded for.
    const std::time_t ted = std::time(nullptr);
    const CPokrok pokrok =
        NactiPokrok(CestaHistorie(zak.Soubor).c_str(), slozkaLekci.c_str(), MistniDen(ted));
    QByteArray bajty;
    {
        // The PDF is written into memory. Leaving this block destroys the page's painter, then the
        // writer, then the buffer, which finishes the document before bajty is read below.
        QBuffer buffer(&bajty);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        // At 72 dpi one unit is one point, the unit every offset below uses.
        pdf.setResolution(kRozliseni);
        pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        pdf.setTitle(Text("Pokrok – " + zak.Jmeno));
        pdf.setCreator(QStringLiteral("Klavko"));
        CStranka s(pdf);

        s.Radek(Text("Pokrok žáka: " + zak.Jmeno), 18, true);
        s.Dolu(40);
        s.Radek(Text("Vytištěno " + DatumCviceni(ted, MistniPosun(ted)) + "."));
        s.Dolu(18);
        s.Radek(Text("Lekce: ") + (zak.Lekce ? QString::number(*zak.Lekce) : QStringLiteral("–")) +
                Text(", splněno lekcí: ") + QString::number(zak.Splnene) +
                Text(", procvičováno celkem ") + QString::number(zak.Sekundy / 60) +
                Text(" min, za posledních 7 dní ") + QString::number(zak.Sekundy7 / 60) +
                QStringLiteral(" min."));
        s.Dolu(18);
        s.Radek(Text("Nejslabší klávesy: ") + (zak.SlabeKlavesy.empty()
                                                   ? Text("zatím nezjištěny")
                                                   : Text(Klavesy(zak.SlabeKlavesy))));
        s.Dolu(18);
        if (zak.OpisZnamka) {
            s.Radek(Text("Nejlepší opis: ") + QString::number(*zak.OpisUhozy) +
                    Text(" čistých úhozů za minutu, známka ") + Text(NazevZnamky(*zak.OpisZnamka)));
            s.Dolu(18);
        }
        if (!zak.Varovani.empty()) {
            s.Radek(Text("Upozornění: " + zak.Varovani));
            s.Dolu(18);
        }
        s.Dolu(8);

        // With no records, a sentence replaces the chart.
        if (pokrok.Historie.Zaznamy.empty()) {
            s.Radek(Text("Žák zatím nemá žádné cvičení."), 12);
            s.Dolu(30);
        } else {
            // The progress window's chart, drawn straight onto the page.
            std::unique_ptr<QChartView> graf(GrafRychlosti(pokrok, nullptr));
            // Laid out as wide as the window shows it, then scaled to the page.
            const QRectF plocha(0, 0, s.Sirka, s.Sirka * 0.55), okno(0, 0, 860, 860 * 0.55);
            // The chart is laid out at 860 × 473 and then scaled into the page's width at the same
            // 0.55 ratio. On A4 with 15 mm margins that width is about 510 points, so the chart is
            // about 510 × 281.
            graf->chart()->resize(okno.size());
            graf->scene()->setSceneRect(okno);
            s.Kreslic().save();
            s.Kreslic().setRenderHint(QPainter::Antialiasing);
            // The chart is drawn at the cursor; the Dolu below then moves past its height plus a
            // 16-point gap.
            graf->scene()->render(&s.Kreslic(), plocha.translated(0, s.Y), okno);
            s.Kreslic().restore();
            s.Dolu(static_cast<int>(plocha.height()) + 16);
        }

        s.Radek(Text("Lekce kurzu"), 13, true);
        s.Dolu(24);
        // The x offsets in points of six columns, with the last column running to the page's
        // width. Each cell is 4 points narrower than its slot, so Název spans 40 to 256.
        const int sloupce[] = {0, 40, 260, 310, 390, 470};
        const char* const nazvy[] = {"Lekce",          "Název",          "Pokusy",
                                     "Nejlepší úhozy", "Nejmenší chyby", "Splněno"};
        for (int i = 0; i < 6; ++i)
            s.Radek(Text(nazvy[i]), 9, true, sloupce[i],
                    (i < 5 ? sloupce[i + 1] : s.Sirka) - sloupce[i] - 4);
        s.Dolu(16);
        for (const CLekceKurzu& l : pokrok.Lekce) {
            // An untried lesson leaves its best and error cells blank rather than showing zeros.
            const bool zkousena = l.Pokusy > 0;
            const QString bunky[] = {QString::number(l.Cislo),
                                     Text(l.Nazev),
                                     QString::number(l.Pokusy),
                                     zkousena ? QString::number(l.NejlepsiCiste) : QString(),
                                     zkousena ? Text(Procenta(l.NejmensiChybovost, 2)) : QString(),
                                     l.Splnena ? Text("ano") : QString()};
            for (int i = 0; i < 6; ++i)
                s.Radek(bunky[i], 9, false, sloupce[i],
                        (i < 5 ? sloupce[i + 1] : s.Sirka) - sloupce[i] - 4);
            s.Dolu(14);
        }
    }
    // The bytes are returned as a std::string of the buffer's full length.
    return bajty.toStdString();
}
