// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Aplikace.h"

#include "platform/Zprava.h"
#include "platform/qt/Text.h"
#include "platform/qt/Vzhled.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStringTokenizer>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <QLibraryInfo>
#include <QTranslator>

#include <algorithm>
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

// A text that a message box would show taller than a screen: more than this
// many lines, counting a line for every 60 characters of a paragraph.
constexpr qsizetype kNejvicRadkuZpravy = 25;

bool DlouhyText(const QString& text) {
    qsizetype radku = 0;
    for (const QStringView odstavec : QStringTokenizer(text, QLatin1Char('\n'))) {
        radku += 1 + odstavec.size() / 60;
        if (radku > kNejvicRadkuZpravy)
            return true;
    }
    return false;
}

// A message box for a long text: the text scrolls in a box that fits the
// screen, with the icon and the OK button of a message box.
class DlouhaZprava : public QDialog {
public:
    DlouhaZprava(QMessageBox::Icon ikona, const QString& titulek, const QString& text)
        : QDialog(nullptr, OknoDialogu) {
        setWindowTitle(titulek);
        auto* obrazek = new QLabel(this);
        const QStyle::StandardPixmap druh =
            ikona == QMessageBox::Critical  ? QStyle::SP_MessageBoxCritical
            : ikona == QMessageBox::Warning ? QStyle::SP_MessageBoxWarning
                                            : QStyle::SP_MessageBoxInformation;
        const int velikost = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        obrazek->setPixmap(style()->standardIcon(druh).pixmap(velikost));
        auto* pole = new QTextEdit(this);
        pole->setReadOnly(true);
        pole->setAcceptRichText(false);
        pole->setWordWrapMode(ZalamovaniTextu(text));
        auto* tlacitka = new QDialogButtonBox(QDialogButtonBox::Ok, this);
        connect(tlacitka, &QDialogButtonBox::accepted, this, &QDialog::accept);
        auto* rozlozeni = new QGridLayout(this);
        rozlozeni->addWidget(obrazek, 0, 0, Qt::AlignTop);
        rozlozeni->addWidget(pole, 0, 1);
        rozlozeni->addWidget(tlacitka, 1, 0, 1, 2);
        const QScreen* obrazovka = QGuiApplication::primaryScreen();
        const QSize plocha = obrazovka ? obrazovka->availableSize() : QSize(640, 480);
        resize(std::min(560, plocha.width() * 9 / 10), std::min(420, plocha.height() * 4 / 5));
        rozlozeni->activate(); // the text is laid out once, at the box's width
        pole->setPlainText(text);
    }

protected:
    void showEvent(QShowEvent* udalost) override {
        QDialog::showEvent(udalost);
        Vycentruj(this);
    }
};

// A message box as the program shows it: plain text (a "<" in a lesson's
// instructions is a character, not markup), OK only, centred, not maximizable.
// A text too long for the screen scrolls in a box of its own size.
void UkazZpravu(QMessageBox::Icon ikona, const QString& titulek, const QString& text) {
    if (DlouhyText(text)) {
        DlouhaZprava box(ikona, titulek, text);
        box.exec();
        return;
    }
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
