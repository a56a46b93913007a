// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Napoveda.h"

#include "app/Klavko_unit1.h"
#include "platform/Zprava.h"
#include "platform/qt/Plocha.h"
#include "platform/qt/Text.h"

#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The one help window, or null; the destructor clears it, so UkazNapovedu makes a new one next
// time.
TNapovedaForm* NapovedaForm = nullptr;

TNapovedaForm::TNapovedaForm(QWidget* vlastnik) : QDialog(vlastnik) {
    setWindowTitle(Text("Jak psát"));
    setWindowFlags(Qt::Window);
    setFont(PismoFormulare(13));
    Prohlizec = new QTextBrowser(this);
    Prohlizec->setOpenLinks(true);
    // Links are followed inside the browser and never handed to the desktop.
    Prohlizec->setOpenExternalLinks(false);
    auto* rozvrzeni = new QVBoxLayout(this);
    rozvrzeni->setContentsMargins(0, 0, 0, 0);
    rozvrzeni->addWidget(Prohlizec);
    resize(760, 600);
}

// Cleared only when the global points at this window, so a different window's destruction leaves
// it alone.
TNapovedaForm::~TNapovedaForm() {
    if (NapovedaForm == this)
        NapovedaForm = nullptr;
}

void TNapovedaForm::Otevri(const QString& soubor) {
    // QFileInfo resolves the relative course path against the working directory into the absolute
    // file URL.
    Prohlizec->setSource(QUrl::fromLocalFile(QFileInfo(soubor).absoluteFilePath()));
}

void UkazNapovedu() {
    const QString chm = Text(SouborNapovedyChm);
    // The compiled help wins only if the file exists and the desktop manages to open it.
    if (QFileInfo(chm).isFile() && OtevriNaPlose(chm))
        return;
    const QString html = Text(SouborNapovedy);
    if (!QFileInfo(html).isFile()) {
        Zprava("Nápověda nebyla nalezena.\nV složce kurzu chybí soubor napoveda/index.html.",
               "Chyba", Ikona::Varovani);
        return;
    }
    // The pages always open here: a desktop without a browser would show nothing.
    if (!NapovedaForm)
        NapovedaForm = new TNapovedaForm(KlavkoForm);
    NapovedaForm->Otevri(html);
    NapovedaForm->show();
    NapovedaForm->raise();
    NapovedaForm->activateWindow();
}
