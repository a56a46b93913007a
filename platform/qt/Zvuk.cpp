#include "platform/qt/Zvuk.h"

#include "platform/qt/Text.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <map>
#include <utility>

namespace {

// The sounds live in a thread of their own: starting a sound means talking to
// the sound server, which takes longer than a whole keystroke may. A keystroke
// only posts its request there, as the system's asynchronous sound call did.
class CZvuky : public QObject {
public:
    CZvuky() {
        vlakno.setObjectName(QStringLiteral("Zvuky"));
        moveToThread(&vlakno);
        vlakno.start();
    }

    // Run in the sound thread.
    QSoundEffect* Zvuk(const QString& cesta) {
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

    void Prehraj(const QString& cesta) {
        QSoundEffect* zvuk = Zvuk(cesta);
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
    }

private:
    QThread vlakno;
    // Keyed by the absolute path: a lesson opened from another folder moves the
    // current directory, and "../Type.wav" then means another file.
    // A missing file is remembered as null.
    std::map<QString, QSoundEffect*> zvuky;
};

CZvuky* Vlakno() {
    static CZvuky* zvuky = [] {
        auto* z = new CZvuky;
        qAddPostRoutine([] {
            Vlakno()->Ukonci();
            delete Vlakno();
        });
        return z;
    }();
    return zvuky;
}

// The path is taken here, where the current directory is the caller's.
QString Cesta(const std::string& jmeno) {
    return QDir::current().absoluteFilePath(Text(jmeno));
}

void PrehrajQt(const std::string& jmeno) {
    CZvuky* zvuky = Vlakno();
    QMetaObject::invokeMethod(zvuky, [zvuky, cesta = Cesta(jmeno)] { zvuky->Prehraj(cesta); });
}

ObsluhaZvuku& Obsluha() {
    static ObsluhaZvuku obsluha = PrehrajQt;
    return obsluha;
}

} // namespace

void PrehrajZvuk(const char* jmeno) {
    Obsluha()(jmeno);
}

void PripravZvuk(const char* jmeno) {
    CZvuky* zvuky = Vlakno();
    QMetaObject::invokeMethod(zvuky, [zvuky, cesta = Cesta(jmeno)] { zvuky->Zvuk(cesta); });
}

ObsluhaZvuku NastavObsluhuZvuku(ObsluhaZvuku obsluha) {
    if (!obsluha)
        obsluha = PrehrajQt;
    return std::exchange(Obsluha(), std::move(obsluha));
}
