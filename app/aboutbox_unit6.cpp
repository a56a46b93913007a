#include "app/aboutbox_unit6.h"

TAboutBox* AboutBox = nullptr;

TAboutBox::TAboutBox(QWidget* vlastnik) : QDialog(vlastnik) {
    setWindowTitle(QStringLiteral("O Programu"));
}
