// SPDX-License-Identifier: GPL-3.0-or-later
// For comparison only: the key sounds through Qt's QAudioSink, one long-lived
// output stream fed 5 ms at a time from the program's player, in a thread of
// its own. Loaded by klavko_cvakani through the sound module's entry points.
#include "platform/Prehravac.h"
#include "platform/qt/zvuky/Soubor.h"
#include "platform/qt/zvuky/Zvuky.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QThread>
#include <QTimer>

#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

// Plays key sounds through a single Qt audio output stream on a thread of its own. The constructor
// moves the object to that thread and queues Otevri there, which opens the default device and
// starts a 2 ms precise timer whose Krmeni tops up the sink with periods mixed by the player.
// Priprav loads each path's sound under the mutex, and Prehraj reads it under the same mutex.
// Ukonci stops the timer and sink on their thread before ending it.
constexpr int kFrekvence = 44100;
// 44100 / 200 = 220 samples: 5 ms per period.
constexpr int kPerioda = kFrekvence / 200;

class CZvuky : public QObject {
public:
    explicit CZvuky(const CObsluhaZvuku& obsluha) : Obsluha(obsluha) {
        moveToThread(&Vlakno);
        Vlakno.start();
        QMetaObject::invokeMethod(this, [this] { Otevri(); });
    }

    void Priprav(const std::string& cesta) {
        auto zvuk = NactiZvuk(cesta, kFrekvence);
        std::lock_guard zamek(Zamek);
        // A path already in the map keeps its first sound. A sound that failed to load is stored
        // empty, so Prehraj falls back to Obsluha.Vychozi.
        Zvuky.try_emplace(cesta, std::move(zvuk));
    }

    void Prehraj(const std::string& cesta) {
        std::lock_guard zamek(Zamek);
        auto it = Zvuky.find(cesta);
        if (it == Zvuky.end() || !it->second)
            Obsluha.Vychozi();
        else
            Prehravac.Spust(it->second.get());
    }

    void Ukonci() {
        // The caller waits until the timer and sink are gone on the thread that made them, and
        // only then quits that thread.
        QMetaObject::invokeMethod(
            this,
            [this] {
                Casovac.reset();
                if (Sink)
                    Sink->stop();
                Sink.reset();
            },
            Qt::BlockingQueuedConnection);
        Vlakno.quit();
        Vlakno.wait();
    }

private:
    void Otevri() {
        QAudioFormat format;
        format.setSampleRate(kFrekvence);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QAudioDevice zarizeni = QMediaDevices::defaultAudioOutput();
        if (zarizeni.isNull()) {
            Obsluha.BezZarizeni();
            return;
        }
        Sink = std::make_unique<QAudioSink>(zarizeni, format);
        // 44100 * 15 / 1000 = 661 samples, times 2 bytes = 1322 bytes: room for three 440-byte
        // periods.
        Sink->setBufferSize(kFrekvence * 15 / 1000 * 2);
        Proud = Sink->start();
        Casovac = std::make_unique<QTimer>();
        Casovac->setTimerType(Qt::PreciseTimer);
        QObject::connect(Casovac.get(), &QTimer::timeout, [this] { Krmeni(); });
        Casovac->start(2);
    }

    void Krmeni() {
        std::int16_t perioda[kPerioda];
        // Only whole periods are written, while the sink has room for one.
        while (Proud && Sink->bytesFree() >= static_cast<qsizetype>(sizeof perioda)) {
            Prehravac.Napln(perioda, kPerioda);
            Proud->write(reinterpret_cast<const char*>(perioda), sizeof perioda);
        }
    }

    const CObsluhaZvuku Obsluha;
    QThread Vlakno;
    std::unique_ptr<QAudioSink> Sink;
    QIODevice* Proud = nullptr;
    std::unique_ptr<QTimer> Casovac;
    std::mutex Zamek;
    std::map<std::string, std::unique_ptr<CZvuk>> Zvuky;
    CPrehravac Prehravac;
};

} // namespace

using CModulZvuku = CZvuky;
#include "bench/VstupyModulu.h"
