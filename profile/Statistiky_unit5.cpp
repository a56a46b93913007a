#include "profile/Statistiky_unit5.h"

TStatistikyForm* StatistikyForm = nullptr;

TStatistikyForm::TStatistikyForm(QWidget* vlastnik) : QDialog(vlastnik) {
    setWindowTitle(QStringLiteral("Statistiky"));
}
