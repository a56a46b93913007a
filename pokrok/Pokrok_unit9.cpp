// SPDX-License-Identifier: GPL-3.0-or-later
#include "pokrok/Pokrok_unit9.h"

#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"
#include "pokrok/Cviceni.h"
#include "pokrok/Grafy.h"
#include "pokrok/Tabulka.h"

#include <QChartView>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include <ctime>

namespace {

const char* const kSloupce[] = {"Lekce",          "Název",          "Pokusy",
                                "Nejlepší úhozy", "Nejmenší chyby", "Poslední úhozy",
                                "Poslední chyby", "Splněno"};

// "3.75%", as the evaluation shows it.
QString ProcentaSTeckou(double chybovost) {
    return Text(DveDesetinna(chybovost) + "%");
}

} // namespace

// The history is read here in the initialiser list, with today taken as the local day of the
// current time, so every chart and the table below draw on one snapshot. SlozkaLekci is made
// absolute so that VybranaLekce is a full path.
TPokrokForm::TPokrokForm(const std::string& cestaHistorie, const std::string& jmeno,
                         const std::string& slozkaLekci, bool muzeOtevrit, QWidget* vlastnik)
    : QDialog(vlastnik), Pokrok(NactiPokrok(cestaHistorie.c_str(), slozkaLekci.c_str(),
                                            MistniDen(std::time(nullptr)))),
      SlozkaLekci(QDir(Text(slozkaLekci)).absolutePath()), MuzeOtevrit(muzeOtevrit) {
    setWindowTitle(Text("Pokrok – " + jmeno));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setFont(PismoFormulare());
    resize(880, 780);
    auto* rozvrzeni = new QVBoxLayout(this);

    // With no records there is nothing to chart, so an explanatory label stands in and
    // GrafRychlosti and GrafMinut stay null; any code that touches them must check for that.
    if (Pokrok.Historie.Zaznamy.empty()) {
        Prazdna = new QLabel(Text("Až dokončíte první cvičení, uvidíte zde graf čistých úhozů za "
                                  "minutu a chybovosti, minuty procvičování za posledních 30 dní "
                                  "a své výsledky v lekcích kurzu."),
                             this);
        Prazdna->setTextFormat(Qt::PlainText);
        Prazdna->setWordWrap(true);
        Prazdna->setAlignment(Qt::AlignCenter);
        Prazdna->setFont(PismoFormulare(15));
        Prazdna->setMinimumHeight(120);
        rozvrzeni->addWidget(Prazdna, 2);
    } else {
        GrafRychlosti = ::GrafRychlosti(Pokrok, this);
        GrafRychlosti->setAccessibleName(Text("Čisté úhozy za minutu a chybovost"));
        GrafMinut = ::GrafMinut(Pokrok, this);
        GrafMinut->setAccessibleName(Text("Minuty procvičování za posledních 30 dní"));
        // The stretch factors 5 and 3 here, and 3 for the table, share the window's height between
        // the speed chart, the minutes chart and the lesson list.
        rozvrzeni->addWidget(GrafRychlosti, 5);
        rozvrzeni->addWidget(GrafMinut, 3);
    }

    auto* nadpis = new QLabel(Text("Lekce kurzu"), this);
    nadpis->setFont(PismoFormulare(13, true));
    rozvrzeni->addWidget(nadpis);
    // The column count comes from kSloupce, and the column indexes that VyplnSeznam writes to must
    // follow that array's order.
    SeznamLekci = new QTableWidget(0, static_cast<int>(std::size(kSloupce)), this);
    SeznamLekci->setAccessibleName(Text("Lekce kurzu"));
    VyplnSeznam();
    rozvrzeni->addWidget(SeznamLekci, 3);
    connect(SeznamLekci, &QTableWidget::cellDoubleClicked, this,
            [this](int radek, int) { SeznamLekciDoubleClick(radek); });

    Zavrit = TlacitkoZavrit(this, rozvrzeni);
}

// One row per lesson, in the order of Pokrok.Lekce. A lesson never tried still shows its number,
// title and a count of 0, but its four result cells stay empty rather than showing the zeroes of
// the defaults.
void TPokrokForm::VyplnSeznam() {
    PripravTabulku(SeznamLekci, kSloupce);
    SeznamLekci->setRowCount(static_cast<int>(Pokrok.Lekce.size()));
    int radek = 0;
    for (const CLekceKurzu& l : Pokrok.Lekce) {
        const bool zkousena = l.Pokusy > 0;
        const QString prazdne;
        SeznamLekci->setItem(radek, 0, Bunka(QString::number(l.Cislo)));
        SeznamLekci->setItem(radek, 1, Bunka(Text(l.Nazev), Qt::AlignLeft));
        SeznamLekci->setItem(radek, 2, Bunka(QString::number(l.Pokusy)));
        SeznamLekci->setItem(radek, 3,
                             Bunka(zkousena ? QString::number(l.NejlepsiCiste) : prazdne));
        SeznamLekci->setItem(radek, 4,
                             Bunka(zkousena ? ProcentaSTeckou(l.NejmensiChybovost) : prazdne));
        SeznamLekci->setItem(radek, 5,
                             Bunka(zkousena ? QString::number(l.PosledniCiste) : prazdne));
        SeznamLekci->setItem(radek, 6,
                             Bunka(zkousena ? ProcentaSTeckou(l.PosledniChybovost) : prazdne));
        QTableWidgetItem* splneno =
            Bunka(l.Splnena ? QString(QChar(0x2713)) : prazdne, Qt::AlignHCenter);
        // The cell shows only a check mark, so a screen reader is given a word for both states.
        splneno->setData(Qt::AccessibleTextRole, l.Splnena ? Text("splněno") : Text("nesplněno"));
        SeznamLekci->setItem(radek, 7, splneno);
        ++radek;
    }
    QHeaderView* hlavicka = SeznamLekci->horizontalHeader();
    // Every column fits its content except the title, which takes the remaining width.
    hlavicka->setSectionResizeMode(QHeaderView::ResizeToContents);
    hlavicka->setSectionResizeMode(1, QHeaderView::Stretch);
}

// The row number is used directly as an index into Pokrok.Lekce, which holds only while the rows
// keep the order they were filled in. Outside that range, or with MuzeOtevrit false, a double
// click does nothing. Otherwise accept() closes the dialog with VybranaLekce set for the caller.
void TPokrokForm::SeznamLekciDoubleClick(int radek) {
    if (!MuzeOtevrit || radek < 0 || radek >= static_cast<int>(Pokrok.Lekce.size()))
        return;
    VybranaLekce = SlozkaLekci + QLatin1Char('/') + Text(Pokrok.Lekce[radek].Soubor);
    accept();
}

void TPokrokForm::showEvent(QShowEvent* udalost) {
    // The base handler runs first, so the window is already shown when VarujPoUkazani gets the
    // Ukazano flag and the read warning.
    QDialog::showEvent(udalost);
    VarujPoUkazani(this, Ukazano, Varovani());
}
