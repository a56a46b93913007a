// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Nastaveni.h"

#include <QSettings>
#include <QString>

namespace {

const QString kMistoOkna = QStringLiteral("okno/misto");
const QString kBarvyPrstu = QStringLiteral("klavesnice/barvyPrstu");

// The same file whatever the application object is called. QSettings writes it
// through a temporary file renamed over the old one.
QSettings Soubor() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("klavko"),
                     QStringLiteral("klavko"));
}

} // namespace

QByteArray NactiMistoOkna() {
    return Soubor().value(kMistoOkna).toByteArray();
}

void UlozMistoOkna(const QByteArray& misto) {
    Soubor().setValue(kMistoOkna, misto);
}

bool NactiBarvyPrstu() {
    return Soubor().value(kBarvyPrstu, false).toBool();
}

void UlozBarvyPrstu(bool zapnuto) {
    Soubor().setValue(kBarvyPrstu, zapnuto);
}
