// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Plocha.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QUrl>

#include <utility>

namespace {

// Runs the dialog itself: false when it is cancelled or gives no file, else the first selected
// file.
bool SpustQt(QFileDialog& dialog, QString& soubor) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    soubor = dialog.selectedFiles().constFirst();
    return true;
}

ObsluhaDialoguSouboru& Obsluha() {
    static ObsluhaDialoguSouboru obsluha = SpustQt;
    return obsluha;
}

} // namespace

bool OtevriNaPlose(const QString& cesta) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(cesta).absoluteFilePath()));
}

bool SpustDialogSouboru(QFileDialog& dialog, QString& soubor) {
    if (!Obsluha()(dialog, soubor))
        return false;
    // Whatever the handler answered, a relative name included, is made absolute against the
    // current directory.
    soubor = QFileInfo(soubor).absoluteFilePath();
    return true;
}

ObsluhaDialoguSouboru NastavObsluhuDialoguSouboru(ObsluhaDialoguSouboru obsluha) {
    // An empty handler brings back the real dialog, so a test can undo its own by passing none.
    if (!obsluha)
        obsluha = SpustQt;
    return std::exchange(Obsluha(), std::move(obsluha));
}
