// The key sounds on Qt Multimedia: a module of its own, which the program loads
// once its first window is up, so that neither the multimedia libraries nor the
// sound server delay the start.
#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <map>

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
    static CZvuky* zvuky = new CZvuky;
    return zvuky;
}

} // namespace

// The module's entry points; the paths are absolute.
extern "C" Q_DECL_EXPORT void KlavkoPripravZvuk(const QString& cesta) {
    CZvuky* zvuky = Vlakno();
    QMetaObject::invokeMethod(zvuky, [zvuky, cesta] { zvuky->Zvuk(cesta); });
}

extern "C" Q_DECL_EXPORT void KlavkoPrehrajZvuk(const QString& cesta) {
    CZvuky* zvuky = Vlakno();
    QMetaObject::invokeMethod(zvuky, [zvuky, cesta] { zvuky->Prehraj(cesta); });
}

extern "C" Q_DECL_EXPORT void KlavkoUkonciZvuky() {
    Vlakno()->Ukonci();
    delete Vlakno();
}
