#include "lesson/Hodnoceni_unit4.h"

#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

THodnoceniForm* HodnoceniForm = nullptr;

namespace {

QPushButton* Tlacitko(QWidget* rodic, const char* text, int x, int y) {
    auto* b = new QPushButton(Text(text), rodic);
    // 3 pixels wider than designed, so that "Opakovat lekci znovu" fits.
    b->setGeometry(x, y, 116, 33);
    b->setAutoDefault(false); // neither button answers Enter
    b->setDefault(false);
    return b;
}

} // namespace

// No close box: the learner leaves it with one of the two buttons.
THodnoceniForm::THodnoceniForm(QWidget* vlastnik) : QDialog(vlastnik, OknoDialoguBezZavreni) {
    setWindowTitle(Text("Hodnocení"));
    setFont(PismoFormulare());
    setFixedSize(291, 115);

    GroupBox1 = new QGroupBox(Text("Výsledky"), this);
    GroupBox1->setGeometry(8, 8, 273, 97);
    Label1 = Popisek(GroupBox1, "procento chyb:", 16, 56);
    Label2 = Popisek(GroupBox1, "Rychlost:", 16, 72);
    LabelChyby = Popisek(GroupBox1, "LabelChyby", 104, 56);
    LabelRychlost = Popisek(GroupBox1, "LabelRychlost", 104, 72);
    Button1 = Tlacitko(GroupBox1, "Další lekci", 16, 16);
    Button2 = Tlacitko(GroupBox1, "Opakovat lekci znovu", 144, 16);
    setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, &THodnoceniForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &THodnoceniForm::Button2Click);
}

void THodnoceniForm::FormShow() {
    const CUzivatel& uzivatel = *KlavkoForm->Uzivatel;
    const CLekce& lekce = *uzivatel.Lekce;
    const VysledekHodnoceni v =
        Zhodnot(KlavkoForm->TextBoxu(KlavkoForm->NapsanoEdit).size(), lekce.Cas, lekce.Citac,
                lekce.Chybovost, uzivatel.AktualniChybovost);
    LabelRychlost->setText(Text(v.Rychlost));
    LabelRychlost->adjustSize();
    LabelChyby->setText(Text(v.Chyby));
    LabelChyby->adjustSize();
    Button1->setEnabled(v.DalsiLekce);
}

void THodnoceniForm::Button1Click() {
    KlavkoForm->Uzivatel->Lekce->Dalsi(); // a missing lesson falls back to lesson 0 by itself
    close();
}

void THodnoceniForm::Button2Click() {
    close();
}

void THodnoceniForm::showEvent(QShowEvent* udalost) {
    if (!udalost->spontaneous())
        FormShow();
    QDialog::showEvent(udalost);
}
