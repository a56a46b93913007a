// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Zvuk.h"

#include "platform/Posix.h"
#include "platform/qt/zvuky/Zvuky.h"

#include <QApplication>
#include <QLibrary>
#include <QPointer>

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Set only from the window's thread.
bool bezZarizeni = false;
std::vector<std::function<void()>> praceBezZarizeni;
const char* vystup = nullptr;
bool hledano = false;

// The module's calls, from its thread: the work is done in the window's.
void VychoziZvuk() {
    QMetaObject::invokeMethod(qApp, &QApplication::beep, Qt::QueuedConnection);
}

void OznamBezZarizeni() {
    QMetaObject::invokeMethod(
        qApp,
        [] {
            bezZarizeni = true;
            for (auto& prace : std::exchange(praceBezZarizeni, {}))
                prace();
        },
        Qt::QueuedConnection);
}

// Whether the machine may have something to play on: a sound server's socket
// or name, a sound card, or an ALSA configuration that may name other devices.
// Only looks, loads nothing: without any of these the module is never loaded.
bool MozneZarizeni() {
    std::error_code chyba;
    auto je = [&](const fs::path& cesta) { return fs::exists(cesta, chyba); };
    if (std::getenv("PULSE_SERVER"))
        return true;
    if (const char* pulse = std::getenv("PULSE_RUNTIME_PATH");
        pulse && je(fs::path(pulse) / "native"))
        return true;
    if (const char* beh = std::getenv("XDG_RUNTIME_DIR"); beh && je(fs::path(beh) / "pulse/native"))
        return true;
    if (const char* domov = std::getenv("HOME"); domov && je(fs::path(domov) / ".asoundrc"))
        return true;
    if (je("/run/pulse/native") || je("/etc/asound.conf"))
        return true;
    for (const auto& polozka : fs::directory_iterator("/dev/snd", chyba)) {
        const std::string jmeno = polozka.path().filename().string();
        if (jmeno.starts_with("pcmC") && jmeno.ends_with('p'))
            return true;
    }
    return false;
}

// The sounds themselves are a module (platform/qt/zvuky), loaded on first use:
// the sound libraries and the sound server then cost nothing to a profile with
// sounds off. Where it cannot be loaded, every sound is the desktop's default one.
struct CModulZvuku {
    decltype(&KlavkoZacniZvuky) Zacni = nullptr;
    decltype(&KlavkoPripravZvuk) Priprav = nullptr;
    decltype(&KlavkoPrehrajZvuk) Prehraj = nullptr;
    decltype(&KlavkoUkonciZvuky) Ukonci = nullptr;
    bool Nacten() const { return Zacni && Priprav && Prehraj && Ukonci; }
};

const CModulZvuku& Modul() {
    static const CModulZvuku modul = [] {
        hledano = true;
        CModulZvuku m;
        if (!MozneZarizeni()) {
            OznamBezZarizeni();
            return m;
        }
        const QString adresar = QCoreApplication::applicationDirPath();
        // Beside a program in its build folder; where the installation puts it.
        for (const QString& cesta : {adresar + QStringLiteral("/libklavko_zvuky.so"),
                                     adresar + QStringLiteral("/" KLAVKO_MODUL)}) {
            QLibrary knihovna(cesta);
            if (!knihovna.load())
                continue;
            m.Zacni = reinterpret_cast<decltype(m.Zacni)>(knihovna.resolve("KlavkoZacniZvuky"));
            m.Priprav =
                reinterpret_cast<decltype(m.Priprav)>(knihovna.resolve("KlavkoPripravZvuk"));
            m.Prehraj =
                reinterpret_cast<decltype(m.Prehraj)>(knihovna.resolve("KlavkoPrehrajZvuk"));
            m.Ukonci = reinterpret_cast<decltype(m.Ukonci)>(knihovna.resolve("KlavkoUkonciZvuky"));
            if (m.Nacten())
                break;
            m = {};
        }
        if (m.Nacten()) {
            CObsluhaZvuku obsluha;
            obsluha.Vychozi = VychoziZvuk;
            obsluha.BezZarizeni = OznamBezZarizeni;
            obsluha.Vystup = vystup;
            m.Zacni(&obsluha);
            qAddPostRoutine(m.Ukonci); // the sounds end before the application does
        }
        return m;
    }();
    return modul;
}

// The absolute path of a Windows-1250 name relative to the current directory:
// a lesson opened from another folder moves the current directory, and
// "../Type.wav" then means another file.
bool CestaZvuku(const char* jmeno, std::string& cesta) {
    if (!JmenoProSystem(jmeno, cesta))
        return false;
    std::error_code chyba;
    const fs::path absolutni = fs::absolute(cesta, chyba);
    if (chyba)
        return false;
    cesta = absolutni.lexically_normal().string();
    return true;
}

void PrehrajModulem(const std::string& jmeno) {
    const CModulZvuku& modul = Modul();
    std::string cesta;
    if (!modul.Nacten()) {
        if (!bezZarizeni)
            QApplication::beep();
    } else if (CestaZvuku(jmeno.c_str(), cesta)) {
        modul.Prehraj(cesta.c_str());
    } else {
        QApplication::beep();
    }
}

ObsluhaZvuku& Obsluha() {
    static ObsluhaZvuku obsluha = PrehrajModulem;
    return obsluha;
}

} // namespace

void PrehrajZvuk(const char* jmeno) {
    Obsluha()(jmeno);
}

void PripravZvuk(const char* jmeno) {
    std::string cesta;
    if (Modul().Nacten() && CestaZvuku(jmeno, cesta))
        Modul().Priprav(cesta.c_str());
}

void KdyzZvukyNelzePrehrat(QObject* kontext, std::function<void()> prace) {
    auto jeste = [kontext = QPointer<QObject>(kontext), prace = std::move(prace)] {
        if (kontext)
            prace();
    };
    if (bezZarizeni)
        QMetaObject::invokeMethod(qApp, jeste, Qt::QueuedConnection);
    else
        praceBezZarizeni.push_back(std::move(jeste));
}

bool ZvukyHledany() {
    return hledano;
}

void VystupZvuku(const char* jmeno) {
    vystup = jmeno;
}

ObsluhaZvuku NastavObsluhuZvuku(ObsluhaZvuku obsluha) {
    if (!obsluha)
        obsluha = PrehrajModulem;
    return std::exchange(Obsluha(), std::move(obsluha));
}
