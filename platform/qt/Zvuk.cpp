#include "platform/qt/Zvuk.h"

#include "platform/qt/Text.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include <map>
#include <utility>

namespace {

// Keyed by the absolute path: a lesson opened from another folder moves the
// current directory, and "../Type.wav" then means another file.
// A missing file is remembered as null. The effects belong to the application.
std::map<QString, QSoundEffect*>& Zvuky() {
    static std::map<QString, QSoundEffect*> zvuky;
    return zvuky;
}

QSoundEffect* Zvuk(const char* jmeno) {
    QString cesta = QDir::current().absoluteFilePath(Text(jmeno));
    auto& zvuky = Zvuky();
    auto it = zvuky.find(cesta);
    if (it == zvuky.end()) {
        QSoundEffect* zvuk = nullptr;
        if (QFileInfo(cesta).isFile()) {
            zvuk = new QSoundEffect(qApp);
            zvuk->setSource(QUrl::fromLocalFile(cesta));
        }
        it = zvuky.emplace(cesta, zvuk).first;
    }
    return it->second;
}

void PrehrajQt(const std::string& jmeno) {
    QSoundEffect* zvuk = Zvuk(jmeno.c_str());
    for (auto& [cesta, jiny] : Zvuky())
        if (jiny && jiny != zvuk && jiny->isPlaying())
            jiny->stop();
    if (!zvuk || zvuk->status() == QSoundEffect::Error) {
        QApplication::beep();
        return;
    }
    zvuk->stop();
    zvuk->play();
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
    Zvuk(jmeno);
}

ObsluhaZvuku NastavObsluhuZvuku(ObsluhaZvuku obsluha) {
    if (!obsluha)
        obsluha = PrehrajQt;
    return std::exchange(Obsluha(), std::move(obsluha));
}
