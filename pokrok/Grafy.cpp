// SPDX-License-Identifier: GPL-3.0-or-later
#include "pokrok/Grafy.h"

#include "platform/qt/Text.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>

namespace {

// With more points than this, a series is drawn as a line without its points.
constexpr int kNejviceBodu = 200;

// The Czech norms of net keystrokes per minute.
constexpr double kSkolniMinimum = 130;
// Both norms are drawn as dashed horizontal lines on the keystroke axis.
constexpr double kStatniZkouska = 200;

// Each chart gets the same fonts, a legend at the bottom, narrow margins and square corners.
QChart* NovyGraf(const char* titulek) {
    auto* graf = new QChart;
    graf->setTitle(Text(titulek));
    graf->setTitleFont(PismoFormulare(13, true));
    graf->legend()->setAlignment(Qt::AlignBottom);
    graf->legend()->setFont(PismoFormulare(11));
    graf->setMargins(QMargins(4, 4, 4, 4));
    graf->setBackgroundRoundness(0);
    return graf;
}

QChartView* Pohled(QChart* graf, QWidget* rodic) {
    auto* pohled = new QChartView(graf, rodic);
    pohled->setRenderHint(QPainter::Antialiasing);
    return pohled;
}

// The series is added to the chart at once, so callers only need to fill it and attach its axes.
QLineSeries* Rada(QChart* graf, const char* nazev, const QColor& barva, Qt::PenStyle styl,
                  qreal sirka) {
    auto* rada = new QLineSeries;
    rada->setName(Text(nazev));
    QPen pero(barva, sirka, styl);
    rada->setPen(pero);
    graf->addSeries(rada);
    return rada;
}

} // namespace

QChartView* GrafRychlosti(const CPokrok& pokrok, QWidget* rodic) {
    QChart* graf = NovyGraf("Čisté úhozy za minutu a chybovost");
    const std::vector<CZaznamCviceni>& zaznamy = pokrok.Historie.Zaznamy;

    QList<QPointF> uhozy, chyby;
    uhozy.reserve(static_cast<qsizetype>(zaznamy.size()));
    chyby.reserve(static_cast<qsizetype>(zaznamy.size()));
    qreal od = 0, po = 0, nejvicUhozu = 0, nejvicChyb = 0;
    for (const CZaznamCviceni& z : zaznamy) {
        // Records that DatumProGraf rejects are left out of the points and out of the time range.
        if (!DatumProGraf(z, pokrok.Dnes))
            continue; // a wrong clock's date would stretch the axis over centuries
        // QDateTimeAxis works in milliseconds since the epoch, while Cas holds seconds.
        const auto x = static_cast<qreal>(z.Cas) * 1000;
        uhozy.append({x, static_cast<qreal>(z.CisteUhozy)});
        chyby.append({x, z.Chybovost});
        // The first accepted point sets the start, because od begins at 0 and taking the minimum
        // with it would otherwise pin the start at the epoch.
        od = uhozy.size() == 1 ? x : std::min(od, x);
        po = std::max(po, x);
        nejvicUhozu = std::max(nejvicUhozu, static_cast<qreal>(z.CisteUhozy));
        nejvicChyb = std::max(nejvicChyb, z.Chybovost);
    }
    QList<QPointF> mediany;
    // Each day's median stands amid that day's exercises.
    for (const CMedianDne& m : pokrok.Mediany)
        mediany.append({static_cast<qreal>(m.Od + m.Do) * 500, m.Median});
    // A little room on both sides; two and a half minutes at least, so one
    // exercise has a place and the ticks stand a whole minute apart.
    constexpr int kZnacekCasu = 6;
    // With a single exercise the span is 0, so each side gets 150,000 ms. That makes 300 s over
    // the 5 gaps between 6 ticks, or 60 s per gap. With no records at all, the range centres on
    // the epoch.
    const qreal okraj = std::max((po - od) * 0.03, 150.0 * 1000);
    od -= okraj;
    po += okraj;

    // Each label shows a unit the ticks are at least one apart in, so no two
    // labels read the same.
    auto* osaCasu = new QDateTimeAxis;
    // For example, a 3-day span has ticks 0.6 of a day apart. That is under a day but the span is
    // over half a day, so the labels read "d.M. H:mm".
    const qreal den = 86400.0 * 1000, odstup = (po - od) / (kZnacekCasu - 1);
    osaCasu->setFormat(odstup >= den       ? QStringLiteral("d.M.yyyy")
                       : po - od > den / 2 ? QStringLiteral("d.M. H:mm")
                                           : QStringLiteral("H:mm"));
    osaCasu->setRange(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(od)),
                      QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(po)));
    osaCasu->setTickCount(kZnacekCasu);
    auto* osaUhozu = new QValueAxis;
    osaUhozu->setTitleText(Text("úhozy za minutu"));
    // The axis reaches at least 250, so the 200 norm line always shows, with 5% headroom above the
    // fastest exercise.
    osaUhozu->setRange(0, std::max<qreal>(250, nejvicUhozu * 1.05));
    osaUhozu->applyNiceNumbers();
    osaUhozu->setLabelFormat(QStringLiteral("%d"));
    auto* osaChyb = new QValueAxis;
    osaChyb->setTitleText(Text("chybovost (%)"));
    // The error axis spans at least 0 to 5 percent.
    osaChyb->setRange(0, std::max(5.0, nejvicChyb * 1.05));
    osaChyb->applyNiceNumbers();
    osaChyb->setLabelFormat(QStringLiteral("%g"));
    graf->addAxis(osaCasu, Qt::AlignBottom);
    graf->addAxis(osaUhozu, Qt::AlignLeft);
    graf->addAxis(osaChyb, Qt::AlignRight);

    // Many exercises make a band of thin, see-through lines under the median
    // and the norms, which are drawn last, on top.
    const bool body = uhozy.size() <= kNejviceBodu;
    // Beyond 200 points the error line turns faint (alpha 60) and thin, and its points are hidden.
    QLineSeries* radaChyb = Rada(graf, "Chybovost (%)", QColor(214, 96, 20, body ? 255 : 60),
                                 Qt::SolidLine, body ? 1.2 : 1);
    radaChyb->replace(chyby);
    radaChyb->setPointsVisible(body);
    radaChyb->attachAxis(osaCasu);
    radaChyb->attachAxis(osaChyb);
    QLineSeries* radaUhozu =
        Rada(graf, "Čisté úhozy za minutu", QColor(31, 90, 170, body ? 255 : 90), Qt::SolidLine,
             body ? 2 : 1);
    radaUhozu->replace(uhozy);
    radaUhozu->setPointsVisible(body);
    radaUhozu->attachAxis(osaCasu);
    radaUhozu->attachAxis(osaUhozu);
    struct Norma {
        double uhozu;
        const char* nazev;
    };
    // Each norm is a two-point series running across the whole padded time range.
    for (const Norma& n : {Norma{kSkolniMinimum, "130: minimum školního modulu"},
                           Norma{kStatniZkouska, "200: základní úroveň státní zkoušky"}}) {
        QLineSeries* rada = Rada(graf, n.nazev, QColor(70, 70, 70), Qt::DashLine, 1.5);
        // It uses od and po after the margins were added, so the lines reach both edges of the
        // chart.
        rada->replace({{od, n.uhozu}, {po, n.uhozu}});
        rada->attachAxis(osaCasu);
        rada->attachAxis(osaUhozu);
    }
    // Added last, the median is drawn over the exercises and the norms.
    QLineSeries* radaMedianu = Rada(graf, "Denní medián", QColor(20, 130, 60), Qt::SolidLine, 2.5);
    radaMedianu->replace(mediany);
    radaMedianu->setPointsVisible(mediany.size() <= kNejviceBodu);
    radaMedianu->attachAxis(osaCasu);
    radaMedianu->attachAxis(osaUhozu);
    return Pohled(graf, rodic);
}

QChartView* GrafMinut(const CPokrok& pokrok, QWidget* rodic) {
    QChart* graf = NovyGraf("Minuty procvičování za posledních 30 dní");
    graf->legend()->hide();
    auto* sada = new QBarSet(Text("Minuty"));
    sada->setColor(QColor(31, 90, 170));
    QStringList dny;
    qreal nejvic = 0;
    // The last entry of Minuty is today, so the first is Dnes − size + 1. For example, 30 entries
    // with Dnes = 20000 give 19971.
    const std::int32_t prvni = pokrok.Dnes - static_cast<std::int32_t>(pokrok.Minuty.size()) + 1;
    for (std::size_t i = 0; i < pokrok.Minuty.size(); ++i) {
        sada->append(pokrok.Minuty[i]);
        nejvic = std::max(nejvic, pokrok.Minuty[i]);
        // Day numbers count from 1970-01-01, so adding them to that date gives the calendar day of
        // the label.
        dny.append(QDate(1970, 1, 1)
                       .addDays(prvni + static_cast<std::int32_t>(i))
                       .toString(QStringLiteral("d.M.")));
    }
    auto* rada = new QBarSeries;
    rada->append(sada);
    rada->setBarWidth(0.8);
    graf->addSeries(rada);
    auto* osaDnu = new QBarCategoryAxis;
    osaDnu->append(dny);
    osaDnu->setLabelsAngle(-90);
    osaDnu->setLabelsFont(PismoFormulare(10));
    auto* osaMinut = new QValueAxis;
    osaMinut->setTitleText(Text("minuty"));
    // The minutes axis reaches at least 10, with 5% headroom over the busiest day.
    osaMinut->setRange(0, std::max<qreal>(10, nejvic * 1.05));
    osaMinut->applyNiceNumbers();
    osaMinut->setLabelFormat(QStringLiteral("%g"));
    graf->addAxis(osaDnu, Qt::AlignBottom);
    graf->addAxis(osaMinut, Qt::AlignLeft);
    rada->attachAxis(osaDnu);
    rada->attachAxis(osaMinut);
    return Pohled(graf, rodic);
}
