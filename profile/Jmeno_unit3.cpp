// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Jmeno_unit3.h"

#include "app/Klavko_unit1.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"
#include "profile/Uzivatel.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

TJmenoForm* JmenoForm = nullptr;

namespace {

// "../" + name + ".usr" must fit the program's 1000-byte paths.
constexpr size_t kNejdelsiJmeno = 992;

// Every file the program makes for a learner must fit the file system's names.
bool JmenaSeVejdou(const std::string& jmeno) {
    return std::all_of(
        std::begin(kPriponyUzivatele), std::end(kPriponyUzivatele),
        [&](const char* pripona) { return JmenoSeVejde("..", (jmeno + pripona).c_str()); });
}

bool ObsahujeRidiciZnak(const QString& jmeno) {
    return std::any_of(jmeno.begin(), jmeno.end(),
                       [](QChar znak) { return znak.unicode() < 32 || znak.unicode() == 127; });
}

// Why the typed name cannot name a new profile; null when it can.
const char* ChybaJmena(const QString& jmeno, std::string& cp1250) {
    if (jmeno.isEmpty() || jmeno.contains(QLatin1Char('.')))
        return "Jméno nesmí být prázdný řetězec a nesmí obsahovat tečku";
    // A NUL, pasted into the box, would cut the name short behind every check.
    if (ObsahujeRidiciZnak(jmeno))
        return "Jméno nesmí obsahovat řídicí znaky.";
    // As the first-start notice asks: the table of the best holds one word per name.
    if (std::any_of(jmeno.begin(), jmeno.end(), [](QChar znak) { return znak.isSpace(); }))
        return "Jméno nesmí obsahovat mezery.";
    if (jmeno.contains(QLatin1Char('/')) || jmeno.contains(QLatin1Char('\\')))
        return "Jméno nesmí obsahovat lomítko.";
    if (!Cp1250(jmeno, cp1250))
        return "Jméno obsahuje znaky, které nelze uložit.";
    if (cp1250.size() > kNejdelsiJmeno || !JmenaSeVejdou(cp1250))
        return "Jméno je příliš dlouhé.";
    // The new-user path would reset that profile to lesson 0 and zero counters.
    if (QFileInfo::exists(QStringLiteral("../") + jmeno + QStringLiteral(".usr")))
        return "Uživatel s tímto jménem již existuje.";
    return nullptr;
}

} // namespace

// A title bar without a close box: the buttons end the dialog.
TJmenoForm::TJmenoForm(QWidget* vlastnik) : QDialog(vlastnik, OknoDialoguBezZavreni) {
    setWindowTitle(QStringLiteral("Jmeno"));
    setFont(PismoFormulare());
    GroupBox1 = new QGroupBox(Text("Jméno uživatele"), this);
    Edit1 = new QLineEdit(GroupBox1);
    OkJmeno = new QPushButton(QStringLiteral("OK"), GroupBox1);
    StornoJmeno = new QPushButton(QStringLiteral("Storno"), GroupBox1);

    setFixedSize(342, 115); // client area, dialog border
    // clang-format off
    //                         x    y  width height
    GroupBox1->setGeometry(    0,   8,  337,   89);
    Edit1->setGeometry(        8,  16,  225,   21);
    OkJmeno->setGeometry(    248,  16,   73,   25);
    StornoJmeno->setGeometry(248,  48,   73,   25);
    // clang-format on

    // Enter in the box is "OK"; on a focused button it is that button.
    for (QPushButton* tlacitko : {OkJmeno, StornoJmeno})
        tlacitko->setAutoDefault(true);
    OkJmeno->setDefault(true);
    setTabOrder(Edit1, OkJmeno);
    setTabOrder(OkJmeno, StornoJmeno);

    connect(OkJmeno, &QPushButton::clicked, this, &TJmenoForm::OkJmenoClick);
    connect(StornoJmeno, &QPushButton::clicked, this, &TJmenoForm::StornoJmenoClick);
}

void TJmenoForm::OkJmenoClick() {
    std::string jmeno;
    if (const char* chyba = ChybaJmena(Edit1->text(), jmeno)) {
        Zprava(chyba, "Chyba", Ikona::Varovani);
        return;
    }
    CUzivatel& uzivatel = *KlavkoForm->Uzivatel;
    std::snprintf(uzivatel.Jmeno, sizeof uzivatel.Jmeno, "%s.usr", jmeno.c_str());
    accept();
}

void TJmenoForm::StornoJmenoClick() {
    reject(); // done() empties the name
}

void TJmenoForm::done(int vysledek) {
    if (vysledek != Accepted)
        KlavkoForm->Uzivatel->Jmeno[0] = '\0';
    QDialog::done(vysledek);
}
