#include "game/Hiscore_unit8.h"

THiScoreForm* HiScoreForm = nullptr;

THiScoreForm::THiScoreForm(QWidget* vlastnik) : QDialog(vlastnik) {
    setWindowTitle(QStringLiteral("HiScore"));
}
