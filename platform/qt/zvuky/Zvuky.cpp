// SPDX-License-Identifier: GPL-3.0-or-later
// The key sounds on Qt Multimedia: a module of its own, which the program loads
// once its first window is up, so that neither the multimedia libraries nor the
// sound server delay the start.
#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <functional>
#include <map>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Qt Multimedia writes to standard error about what the program handles itself:
// no sound server, no device ("the sounds cannot be played" is the program's to
// say, once). What it says in the sound thread, in its own categories, or in
// the sound server's name (from that server's thread) stays unsaid; the rest
// goes to the handler before.
std::atomic<QThread*> vlaknoZvuku = nullptr;
QtMessageHandler predchoziObsluha = nullptr;

void FiltrZpravQt(QtMsgType typ, const QMessageLogContext& kontext, const QString& text) {
    const bool multimedia =
        QThread::currentThread() == vlaknoZvuku.load() ||
        (kontext.category &&
         QLatin1StringView(kontext.category).startsWith(QLatin1StringView("qt.multimedia"))) ||
        text.startsWith(QLatin1StringView("PulseAudioService"));
    if (!multimedia || typ == QtFatalMsg)
        predchoziObsluha(typ, kontext, text);
}

// The sounds live in a thread of their own: starting a sound means talking to
// the sound server, which takes longer than a whole keystroke may. A keystroke
// only posts its request there, as the system's asynchronous sound call did.
class CZvuky : public QObject {
public:
    CZvuky() {
        vlakno.setObjectName(QStringLiteral("Zvuky"));
        // Below the window's thread: a keystroke is handled first, its sound a
        // moment later. The sound server's client thread, started from here,
        // inherits this.
        QObject::connect(&vlakno, &QThread::started,
                         [] { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10); });
        moveToThread(&vlakno);
        vlaknoZvuku = &vlakno;
        predchoziObsluha = qInstallMessageHandler(FiltrZpravQt);
        vlakno.start();
    }

    // Run in the sound thread. The name is relative to the current directory.
    QSoundEffect* Zvuk(const QString& jmeno) {
        const QString cesta = QDir::current().absoluteFilePath(jmeno);
        auto it = zvuky.find(cesta);
        if (it == zvuky.end()) {
            QSoundEffect* zvuk = nullptr;
            if (QFileInfo(cesta).isFile()) {
                zvuk = new QSoundEffect(this);
                zvuk->setSource(QUrl::fromLocalFile(cesta));
            }
            it = zvuky.emplace(cesta, zvuk).first;
        }
        return it->second;
    }

    void Prehraj(const QString& jmeno) {
        QSoundEffect* zvuk = Zvuk(jmeno);
        for (auto& [jina, jiny] : zvuky)
            if (jiny && jiny != zvuk && jiny->isPlaying())
                jiny->stop();
        if (!zvuk || zvuk->status() == QSoundEffect::Error) {
            QMetaObject::invokeMethod(qApp, &QApplication::beep, Qt::QueuedConnection);
            return;
        }
        zvuk->stop();
        zvuk->play();
    }

    // Before the application goes: the sounds end in their own thread, then the thread.
    void Ukonci() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                for (auto& [cesta, zvuk] : zvuky)
                    delete zvuk;
                zvuky.clear();
            },
            Qt::BlockingQueuedConnection);
        vlakno.quit();
        vlakno.wait();
        vlaknoZvuku = nullptr;
    }

private:
    QThread vlakno;
    // Keyed by the absolute path: a lesson opened from another folder moves the
    // current directory, and "../Type.wav" then means another file.
    // A missing file is remembered as null.
    std::map<QString, QSoundEffect*> zvuky;
};

CZvuky* Vlakno() {
    static CZvuky* zvuky = new CZvuky;
    return zvuky;
}

} // namespace

// The module's entry points. A name is taken relative to the current directory
// by the sound thread: the window's thread only hands it over.
extern "C" Q_DECL_EXPORT void KlavkoPripravZvuk(const QString& jmeno) {
    CZvuky* zvuky = Vlakno();
    QMetaObject::invokeMethod(zvuky, [zvuky, jmeno] { zvuky->Zvuk(jmeno); });
}

extern "C" Q_DECL_EXPORT void KlavkoPrehrajZvuk(const QString& jmeno) {
    CZvuky* zvuky = Vlakno();
    QMetaObject::invokeMethod(zvuky, [zvuky, jmeno] { zvuky->Prehraj(jmeno); });
}

// The outputs are looked up in the sound thread (without a sound server or a
// sound card there are none); the work is run in the window's thread.
extern "C" Q_DECL_EXPORT void KlavkoBezZarizeni(const std::function<void()>& prace) {
    QMetaObject::invokeMethod(Vlakno(), [prace] {
        if (QMediaDevices::audioOutputs().isEmpty())
            QMetaObject::invokeMethod(qApp, prace, Qt::QueuedConnection);
    });
}

extern "C" Q_DECL_EXPORT void KlavkoUkonciZvuky() {
    Vlakno()->Ukonci();
    delete Vlakno();
}
