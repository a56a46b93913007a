// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Profil_unit2.h"

#include "app/Klavko_unit1.h"
#include "platform/Zprava.h"
#include "platform/qt/Aplikace.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <QStyledItemDelegate>

#include <cstdio>
#include <string>

TUzivatelForm* UzivatelForm = nullptr;

namespace {

// The list's rows are 13 pixels high.
class RadekSeznamu : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& volby, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(volby, index).width(), 13};
    }
};

} // namespace

TUzivatelForm::TUzivatelForm(QWidget* vlastnik) : QDialog(vlastnik, OknoDialogu) {
    setWindowTitle(QStringLiteral("Uzivatel"));
    setFont(PismoFormulare());
    GroupBox1 = new QGroupBox(Text("Vyberte uživatele"), this);
    SeznamUzivatelu = new QListWidget(GroupBox1);
    Vybrat = new QPushButton(Text("Vybrat"), GroupBox1);
    NovyUzivatel = new QPushButton(Text("Nový uživatel"), GroupBox1);

    setFixedSize(332, 187); // client area, dialog border
    // The buttons are 4 pixels wider than designed, so that "Nový uživatel" fits.
    // clang-format off
    //                            x    y  width height
    GroupBox1->setGeometry(       8,   8,  321,  177);
    SeznamUzivatelu->setGeometry( 8,  16,  225,  153);
    Vybrat->setGeometry(        240,  16,   77,   25);
    NovyUzivatel->setGeometry(  240,  48,   77,   25);
    // clang-format on

    SeznamUzivatelu->setSelectionMode(QAbstractItemView::SingleSelection);
    SeznamUzivatelu->setItemDelegate(new RadekSeznamu(SeznamUzivatelu));
    // Enter in the list is "Vybrat"; on a focused button it is that button.
    for (QPushButton* tlacitko : {Vybrat, NovyUzivatel})
        tlacitko->setAutoDefault(true);
    Vybrat->setDefault(true);
    setTabOrder(SeznamUzivatelu, Vybrat);
    setTabOrder(Vybrat, NovyUzivatel);

    connect(Vybrat, &QPushButton::clicked, this, &TUzivatelForm::VybratClick);
    connect(NovyUzivatel, &QPushButton::clicked, this, &TUzivatelForm::NovyUzivatelClick);
    connect(SeznamUzivatelu, &QListWidget::itemDoubleClicked, this,
            &TUzivatelForm::SeznamUzivateluDblClick);
}

void TUzivatelForm::showEvent(QShowEvent* udalost) {
    // No name looks chosen before the learner chooses one: without this the
    // list would mark its first row when it takes the focus.
    if (!udalost->spontaneous())
        SeznamUzivatelu->setCurrentIndex(QModelIndex());
    QDialog::showEvent(udalost);
}

// A double click chooses the name, as "Vybrat" does with it selected.
void TUzivatelForm::SeznamUzivateluDblClick(QListWidgetItem* polozka) {
    SeznamUzivatelu->setCurrentItem(polozka);
    VybratClick();
}

void TUzivatelForm::VybratClick() {
    const QList<QListWidgetItem*> vybrane = SeznamUzivatelu->selectedItems();
    if (vybrane.isEmpty()) {
        Zprava("Musí být vybrán profil", "Pozor", Ikona::Informace);
        return;
    }
    // The list holds only names that Windows-1250 can hold.
    std::string jmeno;
    Cp1250(vybrane.front()->text(), jmeno);
    CUzivatel& uzivatel = *KlavkoForm->Uzivatel;
    std::snprintf(uzivatel.Jmeno, sizeof uzivatel.Jmeno, "%s", jmeno.c_str());
    accept();
}

void TUzivatelForm::NovyUzivatelClick() {
    CUzivatel& uzivatel = *KlavkoForm->Uzivatel;
    char aktivni[sizeof uzivatel.Jmeno];
    std::memcpy(aktivni, uzivatel.Jmeno, sizeof aktivni);
    if (!uzivatel.ZadejJmeno()) {
        // "Storno" empties the name. A new profile that could not be written
        // must not take the active user's place: resetting it below would
        // wipe that user's record at the next save.
        if (uzivatel.Jmeno[0])
            std::memcpy(uzivatel.Jmeno, aktivni, sizeof aktivni);
        return; // the choice goes on
    }
    // The new user's file holds a fresh start at lesson 0 with the sounds and font
    // size of now; NactiProfil reads it once the list has closed. Until then the
    // active user's values stay as they are, in case the new one is not taken.
    accept();
}

void TUzivatelForm::FormClose() {
    if (!KlavkoForm->Uzivatel->Jmeno[0])
        UkonciAplikaci(); // closed without a user
}

void TUzivatelForm::done(int vysledek) {
    FormClose();
    QDialog::done(vysledek);
}
