// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Hiscore_unit8.h"

#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"

#include <QLabel>

#include <algorithm>

THiScoreForm* HiScoreForm = nullptr;

namespace {

constexpr int kOkraj = 10;  // from the window's left and right edges
constexpr int kMezera = 12; // between a name and its score

} // namespace

// A window of its own with a close box; Escape closes it too.
THiScoreForm::THiScoreForm(QWidget* vlastnik) : QDialog(vlastnik, OknoDialogu) {
    setWindowTitle(QStringLiteral("HiScore"));
    setFont(PismoFormulare());
    setFixedSize(237, 282);
}

void THiScoreForm::UkazTabulku(const CHiScore& tabulka) {
    int sirkaBodu = 0;
    for (int k = 1; k <= PocetMist; ++k) {
        const CMisto& misto = tabulka.Mista[k - 1];
        delete Radky[k - 1];
        delete Body[k - 1];
        // Plain text, placed below: a name from the file is never markup.
        Radky[k - 1] =
            Popisek(this, QString::number(k) + QStringLiteral(". ") + Text(misto.Jmeno), 0, 0);
        Body[k - 1] = Popisek(this, QString::number(misto.Skore), 0, 0);
        Body[k - 1]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sirkaBodu = std::max(sirkaBodu, Body[k - 1]->sizeHint().width());
    }
    // The scores end at the right margin; a long name is cut before them.
    const int bodyOd = width() - kOkraj - sirkaBodu;
    for (int k = 1; k <= PocetMist; ++k) {
        const int top = 10 + 20 * (k - 1);
        const int vyska = Radky[k - 1]->sizeHint().height();
        Radky[k - 1]->setGeometry(kOkraj, top, bodyOd - kMezera - kOkraj, vyska);
        Body[k - 1]->setGeometry(bodyOd, top, sirkaBodu, vyska);
        Radky[k - 1]->show();
        Body[k - 1]->show();
    }
}
