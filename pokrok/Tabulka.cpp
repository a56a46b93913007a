// SPDX-License-Identifier: GPL-3.0-or-later
#include "pokrok/Tabulka.h"

#include "platform/Zprava.h"
#include "platform/qt/Text.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

void PripravPohled(QTableView* tabulka) {
    tabulka->verticalHeader()->hide();
    // Rows are the font's line height plus 6 pixels.
    tabulka->verticalHeader()->setDefaultSectionSize(tabulka->fontMetrics().height() + 6);
    tabulka->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabulka->setSelectionMode(QAbstractItemView::SingleSelection);
    tabulka->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

void PripravTabulku(QTableWidget* tabulka, std::span<const char* const> sloupce) {
    QStringList nazvy;
    for (const char* sloupec : sloupce)
        nazvy.append(Text(sloupec));
    tabulka->setColumnCount(static_cast<int>(nazvy.size()));
    tabulka->setHorizontalHeaderLabels(nazvy);
    PripravPohled(tabulka);
}

QTableWidgetItem* Bunka(const QString& text, Qt::Alignment zarovnani) {
    auto* bunka = new QTableWidgetItem(text);
    // Vertical centring is always added to the horizontal alignment asked for.
    bunka->setTextAlignment(zarovnani | Qt::AlignVCenter);
    // Leaving out ItemIsEditable keeps the cell read-only even if edit triggers were turned on.
    bunka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return bunka;
}

void VarujPoUkazani(QWidget* okno, bool& ukazano, const std::string& varovani) {
    // The flag is set only when there is a warning, so an empty one leaves it false.
    if (ukazano || varovani.empty())
        return;
    ukazano = true;
    // A zero-delay timer defers the message box until the event loop runs after the show, so it
    // opens over the visible window. The warning is captured by value because this call returns
    // before the lambda runs.
    QTimer::singleShot(0, okno, [varovani] { Zprava(varovani.c_str(), "Chyba", Ikona::Varovani); });
}

QPushButton* TlacitkoZavrit(QDialog* okno, QBoxLayout* rozvrzeni) {
    auto* zavrit = new QPushButton(Text("Zavřít"), okno);
    // Closing rejects the dialog.
    QObject::connect(zavrit, &QPushButton::clicked, okno, &QDialog::reject);
    auto* tlacitka = new QHBoxLayout;
    tlacitka->addStretch();
    tlacitka->addWidget(zavrit);
    rozvrzeni->addLayout(tlacitka);
    return zavrit;
}
