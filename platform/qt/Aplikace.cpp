#include "platform/qt/Aplikace.h"

#include "platform/Zprava.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <QWindow>

#include <QLibraryInfo>
#include <QTranslator>

#include <clocale>
#include <exception>
#include <initializer_list>

namespace {

bool ukonceni = false;

// The box knows its size only once it is being shown.
class VycentrovanaZprava : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* udalost) override {
        QMessageBox::showEvent(udalost);
        Vycentruj(this);
    }
};

// A message box as the program shows it: plain text (a "<" in a lesson's
// instructions is a character, not markup), OK only, centred, not maximizable.
void UkazZpravu(QMessageBox::Icon ikona, const QString& titulek, const QString& text) {
    VycentrovanaZprava box(ikona, titulek, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setWindowFlags(OknoDialogu);
    box.exec();
}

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

// Qt's notes that tell a learner nothing and the program nothing to act on:
// the offscreen platform, which has no window manager, says that it cannot pass
// a fixed window size on to one.
QtMessageHandler predchoziObsluha = nullptr;

void FiltrZpravQt(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    if (text != QLatin1StringView("This plugin does not support propagateSizeHints()"))
        predchoziObsluha(typ, kontext, text);
}

QIcon IkonaProgramu(std::initializer_list<int> velikosti) {
    QIcon ikona;
    for (int velikost : velikosti)
        ikona.addFile(QStringLiteral(":/ikona/klavko-%1.png").arg(velikost));
    return ikona;
}

} // namespace

TAplikace::TAplikace(int& argc, char** argv) : QApplication(argc, argv) {
    predchoziObsluha = qInstallMessageHandler(FiltrZpravQt);
    // Numbers are shown with a decimal point ("3.85% chyb"), whatever the language.
    std::setlocale(LC_NUMERIC, "C");
    NastavVzhled(*this);
    // Qt's own dialogs and buttons speak Czech too.
    auto* preklad = new QTranslator(this);
    if (preklad->load(QStringLiteral("qtbase_cs"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(preklad);
    // Every window carries the program's icon.
    Q_INIT_RESOURCE(klavko);
    // The first window goes up with the small sizes; the large ones, whose decoding
    // and transfer to the X server would delay it, follow once it is drawn.
    setWindowIcon(IkonaProgramu({16, 22, 24, 32, 48, 64}));
    PoPrvnimOkne(this, [this] {
        setWindowIcon(IkonaProgramu({16, 22, 24, 32, 48, 64, 128, 256}));
    });
    // The desktop ties the windows to the launcher: by the desktop file's name
    // under Wayland (the app_id), by the class "klavko" under X11 (the entry's
    // StartupWMClass), whatever name the program was started by.
    setDesktopFileName(QStringLiteral(KLAVKO_ID));
    setApplicationName(QStringLiteral("klavko"));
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
    UkazZpravu(QMessageBox::Critical, QStringLiteral("Klavko"), popis);
}

void NastavZpravyQt() {
    NastavObsluhuZprav([](const char* text, const char* titulek, Ikona ikona) {
        QMessageBox::Icon icon = ikona == Ikona::Chyba      ? QMessageBox::Critical
                                 : ikona == Ikona::Varovani ? QMessageBox::Warning
                                                            : QMessageBox::Information;
        UkazZpravu(icon, Text(titulek), Text(text));
    });
}

void UkonciAplikaci() {
    ukonceni = true;
    // exit(), not quit(): quit() would close the windows first and run their close
    // handlers, which save the profile.
    QMetaObject::invokeMethod(
        qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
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

void UkazNakreslene(QWidget* okno) {
    okno->show();
    QWindow* w = okno->windowHandle();
    QElapsedTimer cas;
    cas.start();
    QEventLoop smycka;
    QTimer hlidac;
    QObject::connect(&hlidac, &QTimer::timeout, &smycka, [&] {
        if (!w || w->isExposed() || cas.elapsed() > 2000)
            smycka.quit();
    });
    hlidac.start(5);
    smycka.exec(QEventLoop::ExcludeUserInputEvents);
    okno->repaint();
}

void VyprazdniSchranku() {
    QApplication::clipboard()->clear();
}
