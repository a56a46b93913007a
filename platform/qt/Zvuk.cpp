// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Zvuk.h"

#include "platform/qt/Text.h"

#include <QApplication>
#include <QLibrary>
#include <QPointer>

#include <utility>

namespace {

// The sounds themselves are a module (platform/qt/zvuky), loaded on first use:
// the multimedia libraries and the sound server then cost the start nothing.
// Where it cannot be loaded, every sound is the desktop's default one.
struct CModulZvuku {
    void (*Priprav)(const QString& jmeno) = nullptr;
    void (*Prehraj)(const QString& jmeno) = nullptr;
    void (*Ukonci)() = nullptr;
    void (*BezZarizeni)(const std::function<void()>& prace) = nullptr;
};

const CModulZvuku& Modul() {
    static const CModulZvuku modul = [] {
        CModulZvuku m;
        const QString adresar = QCoreApplication::applicationDirPath();
        // Beside a program in its build folder; where the installation puts it.
        for (const QString& cesta : {adresar + QStringLiteral("/libklavko_zvuky.so"),
                                     adresar + QStringLiteral("/" KLAVKO_MODUL)}) {
            QLibrary knihovna(cesta);
            if (!knihovna.load())
                continue;
            m.Priprav =
                reinterpret_cast<decltype(m.Priprav)>(knihovna.resolve("KlavkoPripravZvuk"));
            m.Prehraj =
                reinterpret_cast<decltype(m.Prehraj)>(knihovna.resolve("KlavkoPrehrajZvuk"));
            m.Ukonci = reinterpret_cast<decltype(m.Ukonci)>(knihovna.resolve("KlavkoUkonciZvuky"));
            m.BezZarizeni =
                reinterpret_cast<decltype(m.BezZarizeni)>(knihovna.resolve("KlavkoBezZarizeni"));
            if (m.Priprav && m.Prehraj && m.Ukonci && m.BezZarizeni)
                break;
            m = {};
        }
        if (m.Ukonci)
            qAddPostRoutine(m.Ukonci); // the sounds end before the application does
        return m;
    }();
    return modul;
}

void PrehrajQt(const std::string& jmeno) {
    if (Modul().Prehraj)
        Modul().Prehraj(Text(jmeno));
    else
        QApplication::beep();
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
    if (Modul().Priprav)
        Modul().Priprav(Text(jmeno));
}

void KdyzZvukyNelzePrehrat(QObject* kontext, std::function<void()> prace) {
    if (!Modul().BezZarizeni)
        return; // no module: every sound is the desktop's beep
    Modul().BezZarizeni([kontext = QPointer<QObject>(kontext), prace = std::move(prace)] {
        if (kontext)
            prace();
    });
}

ObsluhaZvuku NastavObsluhuZvuku(ObsluhaZvuku obsluha) {
    if (!obsluha)
        obsluha = PrehrajQt;
    return std::exchange(Obsluha(), std::move(obsluha));
}
