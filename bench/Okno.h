// SPDX-License-Identifier: GPL-3.0-or-later
// What the benchmarks of the program's windows share: a course folder of their
// own, a key as the keyboard delivers it, timed and taken back, and the profile
// choice at start-up answered.
#pragma once

#include "profile/Profil_unit2.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

inline double CasVlakna() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

// One key pressed and released in the box, and everything it makes the window do:
// the time it takes, and the processor time of this thread in it (microseconds).
struct Cas {
    double skutecny, vlakna;
};
inline Cas Stisk2(QWidget* box, QChar znak) {
    const auto t0 = std::chrono::steady_clock::now();
    const double v0 = CasVlakna();
    QKeyEvent stisk(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(znak));
    QKeyEvent pusteni(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(znak));
    QCoreApplication::sendEvent(box, &stisk);
    QCoreApplication::sendEvent(box, &pusteni);
    QCoreApplication::processEvents();
    return {std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count(),
            CasVlakna() - v0};
}

// A key's cost: the processor time of the window thread, which handles and paints
// the key from start to end. On a machine shared with other work, the elapsed time
// also holds whatever the other processes take from this thread meanwhile.
inline double Stisk(QWidget* box, QChar znak) {
    return Stisk2(box, znak).vlakna;
}

// Takes the key back (outside the measured time), so every key lands at the same place.
inline void Vrat(QTextEdit* box) {
    QTextCursor kurzor = box->textCursor();
    kurzor.movePosition(QTextCursor::End);
    kurzor.deletePreviousChar();
    box->setTextCursor(kurzor);
    QCoreApplication::processEvents();
}

// The profile choice at start-up: the first profile of the list, whenever it is shown.
class VolbaProfilu {
public:
    VolbaProfilu() {
        QObject::connect(&casovac, &QTimer::timeout, [] {
            if (auto* d = qobject_cast<TUzivatelForm*>(QApplication::activeModalWidget())) {
                d->SeznamUzivatelu->setCurrentRow(0);
                d->Vybrat->click();
            }
        });
        casovac.start(1);
    }

private:
    QTimer casovac;
};

// A course folder in the temporary folder, with the layout and the key sounds
// of the shipped course and an empty les/; removed at the end.
struct KurzBenchmarku {
    std::filesystem::path koren;
    KurzBenchmarku() {
        namespace fs = std::filesystem;
        std::string sablona = (fs::temp_directory_path() / "klavko-bench-XXXXXX").string();
        if (!mkdtemp(sablona.data()))
            std::abort();
        koren = sablona;
        fs::create_directory(koren / "les");
        // The window's settings: none, so it opens at the design size, never the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString((koren / "nastaveni").string()));
        for (const char* soubor : {"layout.key", "Type.wav", "Mistake.wav"})
            fs::copy_file(fs::path(KLAVKO_DATA) / soubor, koren / soubor);
    }
    ~KurzBenchmarku() {
        std::error_code chyba;
        std::filesystem::current_path(koren.parent_path(), chyba);
        std::filesystem::remove_all(koren, chyba);
    }
    KurzBenchmarku(const KurzBenchmarku&) = delete;
    KurzBenchmarku& operator=(const KurzBenchmarku&) = delete;
};
