// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson/Hodnoceni_unit4.h"

#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"
#include "pokrok/Cviceni.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

THodnoceniForm* HodnoceniForm = nullptr;

namespace {

// The rows under the buttons: a caption at 16 and its value at 104, 16 pixels apart.
constexpr int kPrvniRadek = 56;
constexpr int kVyskaRadku = 16;

QPushButton* Tlacitko(QWidget* rodic, const char* text, int x, int y) {
    auto* b = new QPushButton(Text(text), rodic);
    // 3 pixels wider than designed, so that "Opakovat lekci znovu" fits.
    b->setGeometry(x, y, 116, 33);
    b->setAutoDefault(true); // the focused button takes Enter
    return b;
}

} // namespace

// No close box: the learner leaves it with one of the two buttons.
THodnoceniForm::THodnoceniForm(QWidget* vlastnik) : QDialog(vlastnik, OknoDialoguBezZavreni) {
    setWindowTitle(Text("Hodnocení"));
    setFont(PismoFormulare());
    setFixedSize(291, 115); // with two rows

    GroupBox1 = new QGroupBox(Text("Výsledky"), this);
    GroupBox1->setGeometry(8, 8, 273, 97);
    Label1 = Popisek(GroupBox1, "procento chyb:", 16, 56);
    Label2 = Popisek(GroupBox1, "Rychlost:", 16, 72);
    LabelChyby = Popisek(GroupBox1, "LabelChyby", 104, 56);
    LabelRychlost = Popisek(GroupBox1, "LabelRychlost", 104, 72);
    LabelZastaveni = Popisek(GroupBox1, "LabelZastaveni", 16, 88);
    LabelZastaveni->hide();
    LabelUhozy = Popisek(GroupBox1, "LabelUhozy", 16, 88);
    LabelDokonceni = Popisek(GroupBox1, "Lekce nebyla dokončena.", 16, 104);
    LabelDokonceni->hide();
    LabelPresnost = Popisek(GroupBox1, "LabelPresnost", 16, 120);
    LabelPresnost->hide();
    LabelZnamka = Popisek(GroupBox1, "LabelZnamka", 16, 136);
    LabelZnamka->setFont(PismoFormulare(13, true));
    LabelZnamka->hide();
    Button1 = Tlacitko(GroupBox1, "Další lekci", 16, 16);
    Button2 = Tlacitko(GroupBox1, "Opakovat lekci znovu", 144, 16);
    setTabOrder(Button1, Button2);

    connect(Button1, &QPushButton::clicked, this, &THodnoceniForm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &THodnoceniForm::Button2Click);
    installEventFilter(this);
    for (QWidget* w : findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool THodnoceniForm::PrijimaKlavesy() const {
    return Ukazano.isValid() && Ukazano.elapsed() >= kBezKlaves;
}

// A key pressed too early, its auto-repeat and its release, and any auto-repeat
// (a key held down since the exercise) press nothing; Escape included.
bool THodnoceniForm::eventFilter(QObject* objekt, QEvent* udalost) {
    const QEvent::Type typ = udalost->type();
    if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease && typ != QEvent::ShortcutOverride)
        return QDialog::eventFilter(objekt, udalost);
    const auto* k = static_cast<QKeyEvent*>(udalost);
    if (typ == QEvent::KeyPress && !k->isAutoRepeat() && !PrijimaKlavesy())
        Zadrzene.insert(k->key());
    const bool zadrzena = Zadrzene.contains(k->key());
    if (typ == QEvent::KeyRelease && !k->isAutoRepeat())
        Zadrzene.remove(k->key());
    if (!zadrzena && PrijimaKlavesy() && !k->isAutoRepeat())
        return QDialog::eventFilter(objekt, udalost);
    udalost->accept();
    return true;
}

void THodnoceniForm::FormShow() {
    const CUzivatel& uzivatel = *KlavkoForm->Uzivatel;
    const CLekce& lekce = *uzivatel.Lekce;
    const std::string napsano = KlavkoForm->TextBoxu(KlavkoForm->NapsanoEdit);
    const VysledekHodnoceni v = HodnoceniCviceni(uzivatel, napsano);
    LabelRychlost->setText(Text(v.Rychlost));
    LabelRychlost->adjustSize();
    LabelChyby->setText(Text(v.Chyby));
    LabelChyby->adjustSize();
    LabelUhozy->setText(Text("Čisté úhozy za minutu: ") + QString::number(v.CisteUhozy));
    LabelUhozy->adjustSize();
    for (const auto& [popisek, text] :
         {std::pair(LabelDokonceni, &v.Dokonceni), std::pair(LabelZastaveni, &v.Zastaveni),
          std::pair(LabelPresnost, &v.Presnost), std::pair(LabelZnamka, &v.Hodnoceni)}) {
        popisek->setText(Text(*text));
        popisek->adjustSize();
        popisek->setHidden(text->empty());
    }
    // A drill leads back to the course whatever its result.
    Button1->setEnabled(v.DalsiLekce() || lekce.Procviceni);
    (v.DalsiLekce() ? Button1 : Button2)->setFocus();
    PolozRadky();
}

void THodnoceniForm::PolozRadky() {
    const std::pair<QLabel*, QLabel*> radky[] = {
        {Label1, LabelChyby},  {Label2, LabelRychlost},  {LabelZastaveni, nullptr},
        {LabelUhozy, nullptr}, {LabelPresnost, nullptr}, {LabelDokonceni, nullptr},
        {LabelZnamka, nullptr}};
    int y = kPrvniRadek;
    for (const auto& [popisek, hodnota] : radky) {
        if (popisek->isHidden())
            continue;
        popisek->move(16, y);
        if (hodnota)
            hodnota->move(104, y);
        y += kVyskaRadku;
    }
    // Two rows make the designed 273 x 97 box in a 291 x 115 dialog.
    const QSize velikost(291, y + 27);
    GroupBox1->resize(273, y + 9);
    if (size() != velikost) {
        setFixedSize(velikost);
        Vycentruj(this);
    }
}

void THodnoceniForm::Button1Click() {
    CLekce& lekce = *KlavkoForm->Uzivatel->Lekce;
    if (lekce.Procviceni) // back to the learner's lesson, which the drill was made on
        lekce.NactiLekci(lekce.Soubor);
    else
        lekce.Dalsi(); // a missing lesson falls back to lesson 0 by itself
    close();
}

void THodnoceniForm::Button2Click() {
    close();
}

void THodnoceniForm::showEvent(QShowEvent* udalost) {
    if (!udalost->spontaneous()) {
        Ukazano.start();
        FormShow();
    }
    QDialog::showEvent(udalost);
}
