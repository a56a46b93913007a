#include "game/Hra_unit7.h"

THraForm* HraForm = nullptr;

THraForm::THraForm(QWidget* vlastnik) : QDialog(vlastnik) {
    setWindowTitle(QStringLiteral("Hra"));
}
