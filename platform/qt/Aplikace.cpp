#include "platform/qt/Aplikace.h"

#include "platform/Zprava.h"
#include "platform/qt/Text.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>
#include <exception>

namespace {

bool ukonceni = false;

// Watches every event until a window is first exposed.
class CPoPrvnimOkne : public QObject {
public:
    CPoPrvnimOkne(QObject* kontext, std::function<void()> prace)
        : QObject(kontext), prace(std::move(prace)) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* udalost) override {
        if (udalost->type() == QEvent::Expose && objekt->isWindowType() &&
            static_cast<QWindow*>(objekt)->isExposed()) {
            qApp->removeEventFilter(this);
            // After the window has been drawn: the expose is handled first.
            QTimer::singleShot(0, this, [this] {
                const std::function<void()> p = std::move(prace);
                deleteLater();
                p();
            });
        }
        return false;
    }

private:
    std::function<void()> prace;
};

} // namespace

TAplikace::TAplikace(int& argc, char** argv) : QApplication(argc, argv) {
    // Numbers are shown with a decimal point ("3.85% chyb"), whatever the language.
    std::setlocale(LC_NUMERIC, "C");
    // Qt's own dialogs and buttons speak Czech too.
    auto* preklad = new QTranslator(this);
    if (preklad->load(QStringLiteral("qtbase_cs"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(preklad);
}

bool TAplikace::notify(QObject* prijemce, QEvent* udalost) {
    try {
        return QApplication::notify(prijemce, udalost);
    } catch (const std::exception& vyjimka) {
        UkazVyjimku(QString::fromUtf8(vyjimka.what()));
    } catch (...) {
        UkazVyjimku(Text("Neznámá chyba."));
    }
    return false;
}

void UkazVyjimku(const QString& popis) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Klavko"), popis, QMessageBox::Ok);
    box.exec();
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

void PoPrvnimOkne(QObject* kontext, std::function<void()> prace) {
    new CPoPrvnimOkne(kontext, std::move(prace));
}

void VyprazdniSchranku() {
    QApplication::clipboard()->clear();
}
