// SPDX-License-Identifier: GPL-3.0-or-later
#include "pokrok/SlabaMista_unit10.h"

#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"
#include "pokrok/MapaChyb.h"
#include "pokrok/SlabaMista.h"
#include "pokrok/Tabulka.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Four headings, matching the four cells VyplnZnaky fills in each row.
const char* const kSloupce[] = {"Znak", "Zadáno", "Chybně", "Chybovost"};

} // namespace

// The history is read and the layout built only here; switching the period filters the same
// in-memory records again.
TSlabaMistaForm::TSlabaMistaForm(const std::string& cestaHistorie, const std::string& jmeno,
                                 const CKlavesnice& klavesnice, std::int32_t dnes,
                                 QWidget* vlastnik)
    : QDialog(vlastnik), Historie(NactiHistorii(cestaHistorie.c_str())),
      Rozlozeni(RozlozeniKlaves(klavesnice)), Dnes(dnes) {
    setWindowTitle(Text("Slabá místa – " + jmeno));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setFont(PismoFormulare());
    resize(800, 760);
    auto* rozvrzeni = new QVBoxLayout(this);

    CelaHistorie1 = new QRadioButton(Text("&Celá historie"), this);
    Poslednich14 =
        new QRadioButton(Text("Posledních &" + std::to_string(PoslednichDnu) + " dní"), this);
    // Checked before the toggled signal is connected, so Obnov does not run while Mapa and the
    // tables are still null.
    CelaHistorie1->setChecked(true);
    auto* obdobi = new QButtonGroup(this);
    obdobi->addButton(CelaHistorie1);
    obdobi->addButton(Poslednich14);
    // Only this button is connected. In the exclusive group, every switch, either way, toggles it,
    // so Obnov runs once per change.
    connect(CelaHistorie1, &QRadioButton::toggled, this, [this](bool) { Obnov(); });
    auto* prepinac = new QHBoxLayout;
    prepinac->addWidget(CelaHistorie1);
    prepinac->addWidget(Poslednich14);
    prepinac->addStretch();
    rozvrzeni->addLayout(prepinac);

    Veta = new QLabel(this);
    Veta->setTextFormat(Qt::PlainText);
    Veta->setWordWrap(true);
    Veta->setFont(PismoFormulare(15, true));
    rozvrzeni->addWidget(Veta);

    Mapa = new TMapaChyb(this);
    Mapa->setAccessibleName(Text("Klávesnice podle chybovosti"));
    Legenda = new TLegendaChyb(this);
    rozvrzeni->addWidget(Mapa, 0, Qt::AlignHCenter);
    rozvrzeni->addWidget(Legenda, 0, Qt::AlignHCenter);
    // The legend takes the map's width so the two line up.
    Legenda->setFixedSize(Mapa->width(), Legenda->sizeHint().height());

    auto* skupinaZnaku = new QGroupBox(Text("Chybovost znaků"), this);
    auto* sZnaky = new QVBoxLayout(skupinaZnaku);
    Znaky = new QTableWidget(skupinaZnaku);
    Znaky->setAccessibleName(Text("Chybovost znaků"));
    PripravTabulku(Znaky, kSloupce);
    Znaky->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    sZnaky->addWidget(Znaky);

    auto* skupinaZamen = new QGroupBox(Text("Co píšete místo správného znaku"), this);
    auto* sZameny = new QVBoxLayout(skupinaZamen);
    Zameny = new QListWidget(skupinaZamen);
    Zameny->setAccessibleName(Text("Co píšete místo správného znaku"));
    sZameny->addWidget(Zameny);

    auto* tabulky = new QHBoxLayout;
    tabulky->addWidget(skupinaZnaku, 1);
    tabulky->addWidget(skupinaZamen, 1);
    rozvrzeni->addLayout(tabulky, 1);

    Zavrit = TlacitkoZavrit(this, rozvrzeni);

    // Runs last, once every widget it fills exists.
    Obnov();
}

void TSlabaMistaForm::Obnov() {
    // The recent view starts 13 days before today: with Dnes 100, the records of days 87 to 100
    // count, 14 days with today.
    const std::int32_t od = CelaHistorie1->isChecked() ? CelaHistorie : Dnes - (PoslednichDnu - 1);
    const std::vector<CChybovostZnaku> znaky = ChybovostZnaku(Historie.Zaznamy, od);
    // Mapa must get its keys before Vrchol and Klavesy are read from it for the legend and the
    // sentence.
    Mapa->Nastav(ChybovostKlaves(Rozlozeni, znaky));
    Legenda->Nastav(Mapa->Vrchol());
    Veta->setText(Text(VetaOSlabychKlavesach(Mapa->Klavesy(), znaky)));
    // The map's accessible description repeats the sentence, so a screen reader hears the weakest
    // keys too.
    Mapa->setAccessibleDescription(Veta->text());
    VyplnZnaky(znaky);
    VyplnZameny(od);
}

void TSlabaMistaForm::VyplnZnaky(const std::vector<CChybovostZnaku>& znaky) {
    // The row count follows the new list, and every row's cells are replaced, so a shorter period
    // leaves no stale rows.
    Znaky->setRowCount(static_cast<int>(znaky.size()));
    int radek = 0;
    for (const CChybovostZnaku& z : znaky) {
        Znaky->setItem(radek, 0, Bunka(Text(NazevZnaku(z.Kod)), Qt::AlignLeft));
        Znaky->setItem(radek, 1, Bunka(QString::number(z.Zadano)));
        Znaky->setItem(radek, 2, Bunka(QString::number(z.Chybne)));
        Znaky->setItem(radek, 3,
                       Bunka(Text(z.DostDat() ? Procenta(z.Procenta()) : std::string("málo dat"))));
        ++radek;
    }
}

void TSlabaMistaForm::VyplnZameny(std::int32_t od) {
    // The list is emptied and refilled on every Obnov. With no pairs, one line says so instead.
    Zameny->clear();
    for (const CZamenaZnaku& z : CasteZameny(Historie.Zaznamy, od))
        Zameny->addItem(Text(PopisZameny(z)));
    if (Zameny->count() == 0) {
        Zameny->addItem(Text("Zatím jste nikde nenapsali jiný znak místo správného."));
        // No flags, so the placeholder cannot be selected or mistaken for a pair.
        Zameny->item(0)->setFlags(Qt::NoItemFlags);
    }
}

void TSlabaMistaForm::showEvent(QShowEvent* udalost) {
    QDialog::showEvent(udalost);
    // Ukazano makes the history warning appear only on the first show, even if the dialog is shown
    // again.
    VarujPoUkazani(this, Ukazano, Varovani());
}
