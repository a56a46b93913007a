#include "lesson/Hodnoceni_unit4.h"

THodnoceniForm* HodnoceniForm = nullptr;

THodnoceniForm::THodnoceniForm(QWidget* vlastnik) : QDialog(vlastnik) {}
