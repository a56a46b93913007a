// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the start-up: a bare Qt program showing a dialog with a list
// and two buttons, as the program's first window (the profile choice) is.
#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>

int main(int argc, char** argv) {
    QApplication aplikace(argc, argv);
    QDialog dialog;
    auto* rozlozeni = new QHBoxLayout(&dialog);
    auto* seznam = new QListWidget(&dialog);
    seznam->addItem(QStringLiteral("Jana"));
    rozlozeni->addWidget(seznam);
    rozlozeni->addWidget(new QPushButton(QStringLiteral("Vybrat"), &dialog));
    rozlozeni->addWidget(new QPushButton(QStringLiteral("Novy uzivatel"), &dialog));
    return dialog.exec();
}
