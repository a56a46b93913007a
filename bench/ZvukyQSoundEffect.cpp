// SPDX-License-Identifier: GPL-3.0-or-later
// For comparison only: the key sounds as the program played them before, one
// QSoundEffect per file in a thread of their own, stopped and started again on
// each key. Loaded by klavko_cvakani through the sound module's entry points.

#include "platform/qt/zvuky/Zvuky.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QThread>
#include <QUrl>

#include <map>

namespace {

class CZvuky : public QObject {
public:
    explicit CZvuky(const CObsluhaZvuku& obsluha) : Obsluha(obsluha) {
        moveToThread(&Vlakno);
        Vlakno.start();
    }

    void Priprav(const char* cesta) {
        QMetaObject::invokeMethod(this, [this, c = QString::fromUtf8(cesta)] { Zvuk(c); });
    }

    void Prehraj(const char* cesta) {
        QMetaObject::invokeMethod(this, [this, c = QString::fromUtf8(cesta)] { Hraj(c); });
    }

    void Ukonci() {
        QMetaObject::invokeMethod(
            this,
            [this] {
                for (auto& [cesta, zvuk] : Zvuky)
                    delete zvuk;
                Zvuky.clear();
            },
            Qt::BlockingQueuedConnection);
        Vlakno.quit();
        Vlakno.wait();
    }

private:
    QSoundEffect* Zvuk(const QString& cesta) {
        auto it = Zvuky.find(cesta);
        if (it == Zvuky.end()) {
            QSoundEffect* zvuk = nullptr;
            if (QFileInfo(cesta).isFile()) {
                zvuk = new QSoundEffect(this);
                zvuk->setSource(QUrl::fromLocalFile(cesta));
            }
            it = Zvuky.emplace(cesta, zvuk).first;
        }
        return it->second;
    }

    void Hraj(const QString& cesta) {
        QSoundEffect* zvuk = Zvuk(cesta);
        for (auto& [jina, jiny] : Zvuky)
            if (jiny && jiny != zvuk && jiny->isPlaying())
                jiny->stop();
        if (!zvuk || zvuk->status() == QSoundEffect::Error) {
            Obsluha.Vychozi();
            return;
        }
        zvuk->stop();
        zvuk->play();
    }

    const CObsluhaZvuku Obsluha;
    QThread Vlakno;
    std::map<QString, QSoundEffect*> Zvuky;
};

} // namespace

using CModulZvuku = CZvuky;
#include "bench/VstupyModulu.h"
