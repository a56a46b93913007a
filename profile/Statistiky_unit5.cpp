// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/Statistiky_unit5.h"

#include "app/Klavko_unit1.h"
#include "platform/qt/Text.h"

#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

TStatistikyForm* StatistikyForm = nullptr;

namespace {

constexpr int kVyskaUkazatele = 17;

// "konec řádky : 5 chyb", "mezera : 1 chyb", "a : 3 chyb".
QString TextRadku(int kod, std::int32_t pocet) {
    char text[64];
    // Codes 10 and 32 are written as words because a bare line end or space would not show in the
    // label. Every other code becomes a one-character string.
    if (kod == 10)
        std::snprintf(text, sizeof text, "konec řádky : %d chyb", pocet);
    else if (kod == 32)
        std::snprintf(text, sizeof text, "mezera : %d chyb", pocet);
    else
        return Text(std::string(1, static_cast<char>(kod))) +
               Text(" : " + std::to_string(pocet) + " chyb");
    return Text(text);
}

} // namespace

TStatistikyForm::TStatistikyForm(QWidget* vlastnik) : QDialog(vlastnik) {
    setWindowTitle(QStringLiteral("Statistiky"));
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setFont(PismoFormulare());
    resize(544, 375);

    Posuvnik = new QScrollArea(this);
    Posuvnik->setFrameShape(QFrame::NoFrame);
    Posuvnik->setWidgetResizable(false);
    Plocha = new QWidget;
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    rozvrzeni->addWidget(Posuvnik);

    Label1 = new QLabel(Text("Ještě neexistují žádné chyby"), Plocha);
    Label1->move(200, 136);
    Label1->adjustSize();
    Label2 = new QLabel(QStringLiteral("Label2"), Plocha);
    Label2->setTextFormat(Qt::PlainText);
    Label2->setFont(PismoFormulare(23, true));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->move(0, 0);
    Label2->adjustSize();

    if (!vlastnik)
        VytvorRadky();
    // This must run after VytvorRadky, because the rows are Plocha's children. The width is at
    // least 520: the bars end at x = 500, so the width comes out as 520 + 10 = 530.
    Plocha->resize(Plocha->childrenRect().united(QRect(0, 0, 520, 1)).size() + QSize(10, 10));
    Posuvnik->setWidget(Plocha);
}

void TStatistikyForm::VytvorRadky() {
    const CUzivatel& uzivatel = *KlavkoForm->Uzivatel;
    std::int32_t chyby[256];
    std::copy(std::begin(uzivatel.ChybyZnaku), std::end(uzivatel.ChybyZnaku), chyby);
    // The bars' scale: the largest count. A negative count (only a hand-edited
    // profile has one) gets a row with an empty bar and no say in the scale.
    const std::int32_t nejvic = std::max(1, *std::max_element(std::begin(chyby), std::end(chyby)));

    // The title shows the profile name up to its first dot, so "abc.x" is shown as "abc".
    const char* tecka = std::strchr(uzivatel.Jmeno, '.');
    Label2->setText(Text(tecka ? std::string(uzivatel.Jmeno, tecka) : std::string(uzivatel.Jmeno)));
    Label2->adjustSize();

    int radky = 0;
    // Rows follow character code order. There are 256 codes, so radky never goes past the 256
    // slots of Ukazatele and Popisky.
    for (int kod = 0; kod < 256; ++kod) {
        if (chyby[kod] == 0)
            continue;
        // Rows start 40 pixels down, below the title. The third row (radky = 2) has its top at 80.
        const int top = 40 + 20 * radky;
        auto* ukazatel = new QProgressBar(Plocha);
        ukazatel->setGeometry(150, top, 350, kVyskaUkazatele);
        ukazatel->setRange(0, nejvic);
        ukazatel->setTextVisible(false);
        ukazatel->setValue(std::max(0, chyby[kod]));
        Ukazatele[radky] = ukazatel;

        auto* popisek = new QLabel(TextRadku(kod, chyby[kod]), Plocha);
        popisek->setTextFormat(Qt::PlainText);
        popisek->move(10, top);
        popisek->adjustSize();
        Popisky[radky] = popisek;
        ++radky;
    }
    // The "no errors yet" label shows only when no row was made.
    Label1->setVisible(radky == 0);
}
