#include "platform/qt/Aplikace.h"

#include "platform/Zprava.h"
#include "platform/qt/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>

namespace {
bool ukonceni = false;
}

void NastavZpravyQt() {
    NastavObsluhuZprav([](const char* text, const char* titulek, Ikona ikona) {
        QMessageBox::Icon icon = ikona == Ikona::Chyba      ? QMessageBox::Critical
                                 : ikona == Ikona::Varovani ? QMessageBox::Warning
                                                            : QMessageBox::Information;
        QMessageBox box(icon, Text(titulek), Text(text), QMessageBox::Ok);
        box.exec();
    });
}

void UkonciAplikaci() {
    ukonceni = true;
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool UkonceniPozadano() {
    return ukonceni;
}

void ZrusUkonceni() {
    ukonceni = false;
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
}

void VyprazdniSchranku() {
    QApplication::clipboard()->clear();
}
