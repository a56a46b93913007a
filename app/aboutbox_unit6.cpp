// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/aboutbox_unit6.h"

#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShowEvent>

TAboutBox* AboutBox = nullptr;

namespace {

// The course folder: the one above the lesson folder the program works in.
QString AktualniSlozkaKurzu() {
    QDir slozka = QDir::current();
    slozka.cdUp();
    return QDir::toNativeSeparators(slozka.absolutePath());
}

} // namespace

TAboutBox::TAboutBox(QWidget* vlastnik)
    : QDialog(vlastnik, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("O Programu"));
    setFont(PismoFormulare());
    setFixedSize(298, 213);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 281, 161);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);

    ProgramIcon = new QLabel(Panel1);
    ProgramIcon->setGeometry(8, 8, 57, 33);
    ProgramIcon->setScaledContents(true);
    ProgramIcon->setPixmap(QPixmap(QStringLiteral(":/klavesnice.jpg")));

    ProductName = Popisek(Panel1, QStringLiteral("Klavko"), 88, 16);
    ProductName->setFont(PismoFormulare(16, true));
    ProductName->adjustSize();
    Version = Popisek(Panel1, Text("Verze ") + QStringLiteral(KLAVKO_VERZE), 88, 40);
    Popis = Popisek(Panel1, Text("Výuka psaní všemi deseti na české klávesnici."), 16, 96);

    // Where lessons and profiles live, so a teacher can find them; long paths wrap.
    Label1 = new QLabel(Panel1);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label1->setGeometry(16, 120, 257, 36);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setGeometry(111, 180, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &TAboutBox::OKButtonClick);
}

TAboutBox::~TAboutBox() {
    if (AboutBox == this)
        AboutBox = nullptr;
}

void TAboutBox::OKButtonClick() {
    accept();
}

// The folder is read when the box is shown: opening a lesson elsewhere moves it.
void TAboutBox::showEvent(QShowEvent* udalost) {
    QString slozka = AktualniSlozkaKurzu();
    slozka.replace(QLatin1Char('/'), QStringLiteral("/\u200B")); // a long path may break after "/"
    Label1->setText(Text("Složka kurzu: ") + slozka);
    QDialog::showEvent(udalost);
}
