// SPDX-License-Identifier: GPL-3.0-or-later
#include "trida/Trida_unit11.h"

#include "platform/Soubory.h"
#include "platform/Zprava.h"
#include "platform/qt/Plocha.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"
#include "pokrok/Historie.h"
#include "pokrok/Pokrok_unit9.h"
#include "pokrok/Tabulka.h"
#include "trida/Csv.h"
#include "trida/Export.h"
#include "trida/ZpravaZaka.h"

#include <QApplication>
#include <QCollator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Column titles indexed by SloupecTridy. The array has PocetSloupcuTridy entries, so each column
// value has exactly one title, and headerData reads that title through ::Text.
const char* const kSloupce[PocetSloupcuTridy] = {"Jméno",
                                                 "Lekce",
                                                 "Splněno lekcí",
                                                 "Minuty celkem",
                                                 "Minuty za 7 dní",
                                                 "Naposledy",
                                                 "Posledních 5 cvičení",
                                                 "Nejlepší opis",
                                                 "Nejslabší klávesy",
                                                 "Stagnuje",
                                                 "Upozornění"};

// Whole numbers print without decimals and all others with one, in Czech form: 12.0 gives "12" and
// 12.5 gives "12,5". 12.04 is not whole, so it prints as "12,0".
QString Cislo(double cislo) {
    return QLocale(QLocale::Czech).toString(cislo, 'f', std::round(cislo) == cislo ? 0 : 1);
}

// "↗ 142 → 168 · 2,10 % → 1,40 %": the first and the last of the trend.
QString Trend(const std::vector<CTrendCviceni>& trend) {
    // With no exercises the cell stays empty rather than showing an arrow.
    if (trend.empty())
        return {};
    const CTrendCviceni &prvni = trend.front(), &posledni = trend.back();
    // Only the first and last exercises decide the arrow, so the values 150, 120, 150 give the
    // level arrow.
    const QChar sipka = posledni.CisteUhozy > prvni.CisteUhozy   ? QChar(0x2197)
                        : posledni.CisteUhozy < prvni.CisteUhozy ? QChar(0x2198)
                                                                 : QChar(0x2192);
    // The same spaced arrow separates both pairs, the keystrokes and the error rates.
    const QString k = QStringLiteral(" %1 ").arg(QChar(0x2192));
    return sipka + QLatin1Char(' ') + QString::number(prvni.CisteUhozy) + k +
           QString::number(posledni.CisteUhozy) + QStringLiteral(" · ") +
           Text(Procenta(prvni.Chybovost, 2)) + k + Text(Procenta(posledni.Chybovost, 2));
}

// Only the two states worth flagging get a word. Postupuje falls through to the empty result, so a
// progressing pupil's cell stays blank.
QString Stav(StavZaka stav) {
    switch (stav) {
    case StavZaka::Stagnuje:
        return Text("stagnuje");
    case StavZaka::BezCviceni:
        return Text("bez cvičení");
    case StavZaka::Postupuje:
        break;
    }
    return {};
}

} // namespace

// --- the model ------------------------------------------------------------------

void CModelTridy::Nastav(std::vector<CZakTridy> zaci) {
    // The reset brackets the swap because the row count changes with the number of pupils. Both
    // proxies then re-read everything. Median is computed inside the bracket, so the footer's row
    // is ready when the views query again after endResetModel.
    beginResetModel();
    ZaciTridy = std::move(zaci);
    Median = MedianTridy(ZaciTridy);
    endResetModel();
}

// The model has one row more than there are pupils. The extra row, at index ZaciTridy.size(), is
// the medians' row that JeMedian tests for. With no pupils, that single row still exists. A valid
// parent has no children, which keeps the table flat.
int CModelTridy::rowCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : static_cast<int>(ZaciTridy.size()) + 1;
}

int CModelTridy::columnCount(const QModelIndex& rodic) const {
    return rodic.isValid() ? 0 : PocetSloupcuTridy;
}

QVariant CModelTridy::Text(const CZakTridy& z, int sloupec) const {
    switch (sloupec) {
    case SJmeno:
        return QString::fromStdString(JmenoZakaUtf8(z)); // as the file system has it
    case SLekce:
        return z.Lekce ? QString::number(*z.Lekce) : QString();
    case SSplnene:
        return QString::number(z.Splnene);
    case SMinuty:
        // Seconds are rounded to whole minutes first, so Cislo never shows a decimal here. For
        // example, 150 s gives 2.5, which std::round takes to 3, shown as "3".
        return Cislo(std::round(static_cast<double>(z.Sekundy) / 60));
    case SMinuty7:
        return Cislo(std::round(static_cast<double>(z.Sekundy7) / 60));
    case SNaposledy:
        // The :: reaches the free Text function, which the member Text(z, sloupec) hides inside
        // the class.
        return z.Naposledy ? ::Text(DatumCviceni(*z.Naposledy, z.PosunNaposledy)) : QString();
    case STrend:
        return Trend(z.Trend);
    case SOpis:
        // The cell is filled only when a grade exists, and then OpisUhozy is read as set too. A
        // grade that tests false shows "nevyhověl" in place of a number, as in "98 (nevyhověl)"
        // beside "142 (2)".
        return z.OpisZnamka
                   ? QString::number(*z.OpisUhozy) + QStringLiteral(" (") +
                         (*z.OpisZnamka ? QString::number(*z.OpisZnamka) : ::Text("nevyhověl")) +
                         QLatin1Char(')')
                   : QString();
    case SKlavesy:
        return ::Text(Klavesy(z.SlabeKlavesy));
    case SStagnuje:
        return Stav(z.Stav);
    case SUpozorneni:
        return ::Text(z.Varovani);
    }
    return {};
}

// Only the columns that have a class median get text; the name column gets the row's label. The
// last-practised, keys, state and warning columns stay empty.
QVariant CModelTridy::TextMedianu(int sloupec) const {
    // A median that could not be computed gives an empty cell rather than 0.
    auto cislo = [](const std::optional<double>& m) { return m ? Cislo(*m) : QString(); };
    switch (sloupec) {
    case SJmeno:
        return ::Text("Medián třídy");
    case SLekce:
        return cislo(Median.Lekce);
    case SSplnene:
        return cislo(Median.Splnene);
    case SMinuty:
        return cislo(Median.Minuty);
    case SMinuty7:
        return cislo(Median.Minuty7);
    case STrend:
        // Chybovost is dereferenced whenever Uhozy is present, so the two medians must be set
        // together.
        return Median.Uhozy ? Cislo(*Median.Uhozy) + QStringLiteral(" · ") +
                                  ::Text(Procenta(*Median.Chybovost, 2))
                            : QString();
    case SOpis:
        return cislo(Median.OpisUhozy);
    }
    return {};
}

// What a column sorts by: numbers as numbers, a missing figure first.
QVariant CModelTridy::Klic(const CZakTridy& z, int sloupec) const {
    // These keys are served under Qt::UserRole, which the table's proxy sorts by.
    switch (sloupec) {
    case SLekce:
        // -1 is below any lesson number, so in ascending order pupils without a lesson come first.
        return z.Lekce ? *z.Lekce : -1;
    case SSplnene:
        return z.Splnene;
    case SMinuty:
        return static_cast<qlonglong>(z.Sekundy);
    case SMinuty7:
        return static_cast<qlonglong>(z.Sekundy7);
    case SNaposledy:
        // A pupil who never practised gets -1, which sorts before every real time.
        return static_cast<qlonglong>(z.Naposledy.value_or(-1));
    case STrend: // the change in net keystrokes, then where it ended
        // The change is weighted by a million, so it outranks the end value. For example, 142 →
        // 168 gives 26e6 + 168, while 150 → 150 gives just 150. The end value only separates equal
        // changes. An empty trend's -1e12 sorts below any drop of less than a million keystrokes.
        return z.Trend.empty()
                   ? -1e12
                   : static_cast<double>(z.Trend.back().CisteUhozy - z.Trend.front().CisteUhozy) *
                             1e6 +
                         static_cast<double>(z.Trend.back().CisteUhozy);
    case SOpis: // the grade first (a fail below every grade), then the keystrokes
        // A grade rank r with 150 keystrokes gives r·1e6 + 150. A pupil with no copying result
        // gets -1.0 and comes first.
        return z.OpisZnamka ? PoradiZnamky(*z.OpisZnamka) * 1e6 + static_cast<double>(*z.OpisUhozy)
                            : -1.0;
    case SStagnuje:
        return static_cast<int>(z.Stav);
    }
    // The name, keys and warning columns sort by their display strings, which lessThan compares
    // with Czech collation.
    return Text(z, sloupec);
}

QVariant CModelTridy::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int sloupec = index.column();
    // The medians' row is answered first and serves no UserRole, tooltip or icon. The sorting
    // proxy filters it out, so it only ever appears in the footer.
    if (JeMedian(index.row())) {
        if (role == Qt::DisplayRole)
            return TextMedianu(sloupec);
        if (role == Qt::FontRole) {
            QFont tucne = PismoFormulare(11, true);
            return tucne;
        }
        if (role == Qt::BackgroundRole)
            return QApplication::palette().color(QPalette::AlternateBase).darker(106);
        if (role == Qt::TextAlignmentRole && sloupec != SJmeno)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    // This row is always a pupil's, because the medians' row returned above.
    const CZakTridy& z = ZaciTridy[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        return Text(z, sloupec);
    case Qt::UserRole:
        return Klic(z, sloupec);
    case Qt::ToolTipRole:
        // The tooltip, the icon and the tint all appear only for a pupil with a warning, so a
        // clean row looks plain.
        return z.Varovani.empty() ? QVariant() : QVariant(::Text(z.Varovani));
    case Qt::DecorationRole:
        if (sloupec == SJmeno && !z.Varovani.empty())
            return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return {};
    case Qt::BackgroundRole:
        if (!z.Varovani.empty())
            return QColor(255, 243, 205); // a warning's pale yellow
        return {};
    case Qt::TextAlignmentRole:
        // Text columns align left; numbers align right so their digits line up.
        if (sloupec == SJmeno || sloupec == SUpozorneni || sloupec == SKlavesy ||
            sloupec == SStagnuje || sloupec == STrend)
            return int(Qt::AlignLeft | Qt::AlignVCenter);
        return int(Qt::AlignRight | Qt::AlignVCenter);
    }
    return {};
}

QVariant CModelTridy::headerData(int sekce, Qt::Orientation smer, int role) const {
    // Only horizontal display titles come from kSloupce, bounds-checked. Vertical headers and
    // other roles take Qt's defaults.
    if (smer == Qt::Horizontal && role == Qt::DisplayRole && sekce >= 0 &&
        sekce < PocetSloupcuTridy)
        return ::Text(kSloupce[sekce]);
    return QAbstractTableModel::headerData(sekce, smer, role);
}

bool CRazeniTridy::filterAcceptsRow(int radek, const QModelIndex&) const {
    // Hiding the source's last row means sorting never moves the medians into the pupils.
    return !static_cast<const CModelTridy*>(sourceModel())->JeMedian(radek);
}

bool CRazeniTridy::lessThan(const QModelIndex& vlevo, const QModelIndex& vpravo) const {
    // The keys compared come from Klic, not the shown text.
    const QVariant a = vlevo.data(Qt::UserRole), b = vpravo.data(Qt::UserRole);
    if (a.userType() == QMetaType::QString) { // names in Czech order: C, Č, D, ... H, CH, I
        // The collator is built once, on first use, and shared by every later comparison.
        static const QCollator cesky{QLocale(QLocale::Czech)};
        return cesky.compare(a.toString(), b.toString()) < 0;
    }
    // Any result other than Less, including an unordered one, counts as not less.
    return QVariant::compare(a, b) == QPartialOrdering::Less;
}

bool CPaticeTridy::filterAcceptsRow(int radek, const QModelIndex&) const {
    // This is the exact complement of CRazeniTridy's filter: only the medians' row passes.
    return static_cast<const CModelTridy*>(sourceModel())->JeMedian(radek);
}

// --- the window -----------------------------------------------------------------

TTridaForm::TTridaForm(const std::vector<std::string>& profily, std::time_t ted,
                       const CKlavesnice& klavesnice, QWidget* vlastnik,
                       const std::vector<std::string>& mimoKodovani)
    : QDialog(vlastnik) {
    setWindowTitle(::Text("Přehled třídy"));
    // These flags make the dialog a resizable top-level window with minimise and maximise buttons.
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setFont(PismoFormulare());
    resize(1180, 640);
    auto* rozvrzeni = new QVBoxLayout(this);

    Souhrn = new QLabel(this);
    Souhrn->setTextFormat(Qt::PlainText);
    Souhrn->setFont(PismoFormulare(13, true));
    rozvrzeni->addWidget(Souhrn);

    // One model feeds two proxies: Razeni for the table and Patice for the footer. Both exist
    // before Nacti fills the model.
    Model = new CModelTridy(this);
    Razeni = new CRazeniTridy(this);
    Razeni->setSourceModel(Model);
    // Sorting uses the Klic keys, so numbers sort as numbers rather than as text.
    Razeni->setSortRole(Qt::UserRole);
    Tabulka = new QTableView(this);
    Tabulka->setAccessibleName(::Text("Přehled třídy"));
    Tabulka->setModel(Razeni);
    Tabulka->setSortingEnabled(true);
    PripravPohled(Tabulka);
    Tabulka->setWordWrap(false);
    auto* tabulka = new QVBoxLayout; // the table and its footer, joined
    // Zero spacing puts the footer directly under the table, so it reads as the table's last row.
    tabulka->setSpacing(0);
    tabulka->addWidget(Tabulka, 1);
    connect(Tabulka, &QTableView::doubleClicked, this, &TTridaForm::TabulkaDoubleClick);
    // This call connects to Tabulka's header and scroll bar and creates Median, so it must come
    // after Tabulka exists and before Median is added.
    VytvorPatici();
    tabulka->addWidget(Median);
    rozvrzeni->addLayout(tabulka, 1);

    auto* napoveda = new QLabel(::Text("Dvojklikem na žáka zobrazíte jeho pokrok."), this);
    rozvrzeni->addWidget(napoveda);
    ExportCsv = new QPushButton(::Text("Exportovat CSV…"), this);
    connect(ExportCsv, &QPushButton::clicked, this, &TTridaForm::ExportCsvClick);
    TiskPdf = new QPushButton(::Text("Zpráva žáka do PDF…"), this);
    connect(TiskPdf, &QPushButton::clicked, this, &TTridaForm::TiskPdfClick);
    Zavrit = new QPushButton(::Text("Zavřít"), this);
    connect(Zavrit, &QPushButton::clicked, this, &QDialog::reject);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addWidget(ExportCsv);
    tlacitka->addWidget(TiskPdf);
    tlacitka->addStretch();
    tlacitka->addWidget(Zavrit);
    rozvrzeni->addLayout(tlacitka);

    // Loading comes last because it writes into Souhrn and the model.
    Nacti(profily, ted, RozlozeniKlaves(klavesnice), mimoKodovani);
    Tabulka->sortByColumn(SJmeno, Qt::AscendingOrder);
    Tabulka->resizeColumnsToContents();
    Tabulka->horizontalHeader()->setStretchLastSection(true);
    // The table's widths after resizing are copied once; later changes follow through the
    // sectionResized connection.
    for (int sloupec = 0; sloupec < PocetSloupcuTridy; ++sloupec)
        Median->setColumnWidth(sloupec, Tabulka->columnWidth(sloupec));
}

// One row under the table, its columns as wide as the table's and scrolled with them.
void TTridaForm::VytvorPatici() {
    Patice = new CPaticeTridy(this);
    Patice->setSourceModel(Model);
    Median = new QTableView(this);
    Median->setAccessibleName(::Text("Medián třídy"));
    Median->setModel(Patice);
    Median->horizontalHeader()->hide();
    PripravPohled(Median);
    // The footer has no scroll bars of its own; the table's bar moves it.
    Median->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Median->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Median->setSelectionMode(QAbstractItemView::NoSelection);
    Median->setFocusPolicy(Qt::NoFocus);
    Median->setWordWrap(false);
    // The height fits one text line plus padding and the frame, since the header is hidden.
    Median->setFixedHeight(fontMetrics().height() + 6 + 2 * Median->frameWidth());
    Median->horizontalHeader()->setStretchLastSection(true);
    // Each section the user resizes in the table gets the same width in the footer.
    connect(Tabulka->horizontalHeader(), &QHeaderView::sectionResized, Median,
            [this](int sloupec, int, int sirka) { Median->setColumnWidth(sloupec, sirka); });
    // Scrolling is mirrored one way only: the table drives the footer.
    connect(Tabulka->horizontalScrollBar(), &QScrollBar::valueChanged,
            Median->horizontalScrollBar(), &QScrollBar::setValue);
}

// Read on this thread, profile by profile; the progress dialog shows only
// when the reading takes longer than half a second.
void TTridaForm::Nacti(const std::vector<std::string>& profily, std::time_t ted,
                       const CRozlozeniKlaves& klavesy,
                       const std::vector<std::string>& mimoKodovani) {
    std::vector<CZakTridy> zaci;
    zaci.reserve(profily.size());
    // The dialog's range is the number of profiles, and its value is the count read so far.
    QProgressDialog prubeh(::Text("Načítám profily žáků…"), ::Text("Přerušit"), 0,
                           static_cast<int>(profily.size()), this);
    prubeh.setWindowTitle(::Text("Přehled třídy"));
    prubeh.setWindowModality(Qt::WindowModal);
    prubeh.setMinimumDuration(500);
    QElapsedTimer obnova;
    obnova.start();
    for (const std::string& profil : profily) {
        // Cancelling stops the loop but keeps the pupils read so far.
        if (prubeh.wasCanceled())
            break;
        zaci.push_back(PrectiZaka(profil, ted, klavesy));
        if (obnova.elapsed() >= 50) { // the dialog's own pace; the rest waits
            // On a window-modal dialog, setValue also processes events, which is where a click on
            // Přerušit is seen. Calling it only every 50 ms keeps that cost off most profiles.
            prubeh.setValue(static_cast<int>(zaci.size()));
            obnova.restart();
        }
    }
    prubeh.reset();
    // Profiles outside the encoding are added only when the reading ran to the end.
    if (zaci.size() == profily.size())
        for (const std::string& profil : mimoKodovani)
            zaci.push_back(ZakMimoKodovani(profil));
    const auto varovani = std::count_if(zaci.begin(), zaci.end(),
                                        [](const CZakTridy& z) { return !z.Varovani.empty(); });
    QString souhrn = ::Text("Žáků: ") + QString::number(zaci.size());
    // For example, with 30 profiles, 2 outside the encoding, and a cancel after 10, the text reads
    // "Žáků: 10 (načítání přerušeno, zbývá 22)".
    if (zaci.size() < profily.size())
        souhrn += ::Text(" (načítání přerušeno, zbývá ") +
                  QString::number(profily.size() + mimoKodovani.size() - zaci.size()) +
                  QLatin1Char(')');
    if (varovani)
        souhrn += ::Text(", s upozorněním: ") + QString::number(varovani);
    Souhrn->setText(souhrn);
    // The vector is moved into the model, which then owns the pupils.
    Model->Nastav(std::move(zaci));
}

const CZakTridy* TTridaForm::ZakRadku(int radek) const {
    // The view's row is mapped through the sorting proxy to the model's row; column 0 is enough to
    // find the row.
    const QModelIndex zdroj = Razeni->mapToSource(Razeni->index(radek, 0));
    if (!zdroj.isValid())
        return nullptr;
    // The pointer aims into the model's vector and stays valid only until the next Nastav.
    return &Model->Zaci()[static_cast<std::size_t>(zdroj.row())];
}

void TTridaForm::TabulkaDoubleClick(const QModelIndex& index) {
    const CZakTridy* zak = ZakRadku(index.row());
    if (!zak)
        return;
    // The pupil's progress window opens modally from the history file derived from the pupil's
    // file.
    TPokrokForm okno(CestaHistorie(zak->Soubor), zak->Jmeno, ".", false);
    Vycentruj(&okno, this);
    okno.exec();
}

namespace {

// The file the teacher chooses to save into, or false.
bool CilovySoubor(QWidget* rodic, const char* titulek, const char* filtr, const QString& jmeno,
                  QString& soubor) {
    QFileDialog dialog(rodic, ::Text(titulek));
    // Qt's own dialog is used rather than the platform's native one.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(::Text(filtr));
    // The suffix is read from the filter: "Soubory CSV (*.csv)" gives "csv)" after the last dot,
    // and chopped(1) trims it to "csv". This requires the filter to end with the extension and a
    // closing parenthesis.
    dialog.setDefaultSuffix(QString::fromLatin1(filtr).section(QLatin1Char('.'), -1).chopped(1));
    dialog.setDirectory(QDir::homePath());
    dialog.selectFile(jmeno);
    return SpustDialogSouboru(dialog, soubor);
}

// Into the chosen file, never over a pupil's file of the class folder.
bool Uloz(const QString& soubor, const std::string& obsah, const char* co) {
    CExport vystup;
    std::string chyba;
    // Both steps must succeed. If either fails, the text it left in chyba appears in a message box
    // and the function returns false.
    if (PripravExport(QFile::encodeName(soubor).toStdString(), "..", co, vystup, chyba) &&
        DokonciExport(vystup, obsah, chyba))
        return true;
    Zprava(chyba.c_str(), "Chyba", Ikona::Chyba);
    return false;
}

} // namespace

void TTridaForm::ExportCsvClick() {
    QString soubor;
    if (!CilovySoubor(this, "Exportovat CSV", "Soubory CSV (*.csv)", ::Text("prehled-tridy.csv"),
                      soubor))
        return;
    // The rows in the order the table shows them.
    std::vector<CZakTridy> zaci;
    // Walking the proxy's rows keeps the current sort. The medians come from the model separately,
    // not from the view.
    for (int radek = 0; radek < Razeni->rowCount(); ++radek)
        if (const CZakTridy* zak = ZakRadku(radek))
            zaci.push_back(*zak);
    // The result is not checked, since Uloz has already shown any error.
    Uloz(soubor, CsvTridy(zaci, Model->MedianRadek()), "Přehled");
}

void TTridaForm::TiskPdfClick() {
    // Only the first selected row is used; with no selection the pupil stays null and the user is
    // asked to pick one.
    const QModelIndexList vybrane = Tabulka->selectionModel()->selectedRows();
    const CZakTridy* zak = vybrane.isEmpty() ? nullptr : ZakRadku(vybrane.first().row());
    if (!zak) {
        Zprava("Nejprve vyberte žáka v tabulce.", "Zpráva", Ikona::Informace);
        return;
    }
    QString soubor;
    if (!CilovySoubor(this, "Zpráva žáka do PDF", "Soubory PDF (*.pdf)",
                      ::Text(zak->Jmeno) + QStringLiteral(".pdf"), soubor))
        return;
    // The report is built fully in memory before Uloz writes it.
    Uloz(soubor, ZpravaZaka(*zak, "."), "Zprávu");
}
