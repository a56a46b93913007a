#include "game/Hiscore_unit8.h"

#include "platform/qt/Text.h"

#include <QLabel>

THiScoreForm* HiScoreForm = nullptr;

THiScoreForm::THiScoreForm(QWidget* vlastnik) : QDialog(vlastnik) {
    setWindowTitle(QStringLiteral("HiScore"));
    setFont(PismoFormulare());
    move(400, 122);
    setFixedSize(237, 282);
}

void THiScoreForm::UkazTabulku(const CHiScore& tabulka) {
    for (int k = 1; k <= PocetMist; ++k) {
        QLabel*& radek = Radky[k - 1];
        delete radek;
        radek = new QLabel(Text(tabulka.Radek(k)), this);
        radek->setTextFormat(Qt::PlainText); // a name from the file is never markup
        radek->setGeometry(10, 10 + 20 * (k - 1), 200, radek->sizeHint().height());
    }
}
