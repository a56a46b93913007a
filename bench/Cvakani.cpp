// SPDX-License-Identifier: GPL-3.0-or-later
// Is every key's click heard, and how soon? Plays clicks through one or more
// sound paths, side by side in rounds, while recording what reaches the default
// sound output (a PulseAudio null sink's monitor); then finds the onsets in the
// recording and matches each click to the first onset after its key.
//
//   klavko_cvakani [-n CLICKS] [-k ROUNDS] [-r MIN-MAX] [-z FILE] [-m P99_MS] [-x EXTRA] PATH...
//
// A PATH is "pulse" or "alsa" (the program's own sounds through that output
// only), "program" (the program's own, the output it picks), or a module with
// the sound module's entry points (another way of playing, for comparison).
// Each path plays CLICKS clicks over ROUNDS rounds, taking turns with the
// others, each round in a process of its own; the keys are MIN-MAX ms apart
// (default 60-90). Prints, per path: clicks, onsets found for them, onsets
// that belong to no click, and the key-to-onset time at the median, the 99th
// percentile and the maximum. Exits non-zero when a click is not heard, more
// than EXTRA onsets are left over (default 0; a stream held up in the middle of
// a click splits it in two), or the 99th percentile is above P99_MS (when given).
//
// The recording's time line: the null sink plays by the monotonic clock, so
// sample i of the recording was played at T0 + i / rate, where T0 is the
// earliest (read time - samples read / rate) of the reads around it (a second's
// worth): no sample can be read before it was played, and the sink plays a
// block as it hands it on, so this is at most a block of the sink (a few ms)
// early. The test's and the bench's null sinks do without rewinds, which would
// record again what the sink plays anew, shifting the line.
#include "bench/Merici.h"
#include "platform/qt/Zvuk.h"
#include "platform/qt/zvuky/Zvuky.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QProcess>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Hodiny = std::chrono::steady_clock;

constexpr int kFrekvence = 44100;
constexpr std::size_t kBlok = kFrekvence / 500; // 2 ms read at a time
// An onset: a sample at this level (about -30 dBFS) after 5 ms below it.
constexpr int kPrah = 1000;
constexpr std::size_t kTicho = kFrekvence / 200;
// A click heard later than this after its key is no click of that key.
constexpr double kNejpozdejiMs = 250;

std::int64_t Ted() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Hodiny::now().time_since_epoch())
        .count();
}

struct CVolby {
    int Kliku = 200;
    int Kol = 4;
    int RozestupOd = 60, RozestupDo = 90;
    std::string Zvuk = KLAVKO_DATA "/Type.wav";
    double MezP99 = 0;
    int NejviceNavic = 0;
    std::vector<std::string> Cesty;
};

// --- one round of one path, in a process of its own ------------------------------

void Cekej(std::int64_t kdy) {
    timespec t{static_cast<time_t>(kdy / 1000000000), static_cast<long>(kdy % 1000000000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
    }
}

void NicNedelej() {}

// Plays the clicks and prints each key's time (ns of the monotonic clock).
int Hraj(const CVolby& volby, const std::string& cesta, unsigned seminko) {
    QLibrary modul;
    decltype(&KlavkoPrehrajZvuk) prehraj = nullptr;
    decltype(&KlavkoUkonciZvuky) ukonci = nullptr;
    if (cesta == "pulse" || cesta == "alsa" || cesta == "program") {
        if (cesta != "program")
            VystupZvuku(cesta.c_str());
        PripravZvuk(volby.Zvuk.c_str());
    } else {
        modul.setFileName(QString::fromStdString(cesta));
        auto zacni =
            reinterpret_cast<decltype(&KlavkoZacniZvuky)>(modul.resolve("KlavkoZacniZvuky"));
        auto priprav =
            reinterpret_cast<decltype(&KlavkoPripravZvuk)>(modul.resolve("KlavkoPripravZvuk"));
        prehraj =
            reinterpret_cast<decltype(&KlavkoPrehrajZvuk)>(modul.resolve("KlavkoPrehrajZvuk"));
        ukonci = reinterpret_cast<decltype(&KlavkoUkonciZvuky)>(modul.resolve("KlavkoUkonciZvuky"));
        if (!zacni || !priprav || !prehraj || !ukonci) {
            std::fprintf(stderr, "%s: %s\n", cesta.c_str(), qPrintable(modul.errorString()));
            return 2;
        }
        CObsluhaZvuku obsluha;
        obsluha.Vychozi = NicNedelej;
        obsluha.BezZarizeni = NicNedelej;
        zacni(&obsluha);
        priprav(volby.Zvuk.c_str());
    }
    // The sounds are ready long before a learner's first key.
    QApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    std::mt19937 nahoda(seminko);
    std::uniform_int_distribution<int> rozestup(volby.RozestupOd, volby.RozestupDo);
    std::vector<std::int64_t> klavesy;
    std::int64_t klavesa = Ted();
    for (int i = 0; i < volby.Kliku; ++i) {
        // From the key before as it came: a round held up by the machine never
        // presses two keys at once (the second would cut off the first's click).
        Cekej(klavesa + std::int64_t{rozestup(nahoda)} * 1000000);
        klavesa = Ted();
        klavesy.push_back(klavesa);
        if (prehraj)
            prehraj(volby.Zvuk.c_str());
        else
            PrehrajZvuk(volby.Zvuk.c_str());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    if (ukonci)
        ukonci();
    for (std::int64_t k : klavesy)
        std::printf("%lld\n", static_cast<long long>(k));
    return 0;
}

// --- the recording ---------------------------------------------------------------

class CNahravka {
public:
    bool Zacni() {
        const pa_sample_spec format{PA_SAMPLE_S16NE, kFrekvence, 1};
        pa_buffer_attr zasobnik;
        zasobnik.maxlength = UINT32_MAX;
        zasobnik.fragsize = kBlok * sizeof(std::int16_t);
        zasobnik.tlength = zasobnik.prebuf = zasobnik.minreq = UINT32_MAX;
        int chyba = 0;
        Spojeni = pa_simple_new(nullptr, "klavko_cvakani", PA_STREAM_RECORD, "@DEFAULT_MONITOR@",
                                "nahravka", &format, nullptr, &zasobnik, &chyba);
        if (!Spojeni) {
            std::fprintf(stderr, "no recording from the sound server: %s\n", pa_strerror(chyba));
            return false;
        }
        Vlakno = std::thread([this] {
            std::int16_t blok[kBlok];
            while (!Konec && pa_simple_read(Spojeni, blok, sizeof blok, nullptr) == 0) {
                const std::int64_t cas = Ted();
                Vzorky.insert(Vzorky.end(), blok, blok + kBlok);
                Posuny.push_back(cas - Hrano(Vzorky.size()));
            }
        });
        return true;
    }

    void Skonci() {
        Konec = true;
        Vlakno.join();
        pa_simple_free(Spojeni);
    }

    // When each onset was played (ns of the monotonic clock).
    std::vector<std::int64_t> Nastupy() const {
        std::vector<std::int64_t> nastupy;
        std::size_t ticho = kTicho;
        for (std::size_t i = 0; i < Vzorky.size(); ++i) {
            if (std::abs(Vzorky[i]) < kPrah) {
                ++ticho;
                continue;
            }
            if (ticho >= kTicho)
                nastupy.push_back(T0(i / kBlok) + Hrano(i));
            ticho = 0;
        }
        return nastupy;
    }

private:
    static std::int64_t Hrano(std::size_t vzorku) {
        return static_cast<std::int64_t>(static_cast<double>(vzorku) * 1e9 / kFrekvence);
    }

    // The time line's start for the samples of the read k.
    std::int64_t T0(std::size_t k) const {
        const std::size_t okoli = kFrekvence / kBlok / 2;
        const auto od = Posuny.begin() + static_cast<std::ptrdiff_t>(k > okoli ? k - okoli : 0);
        const auto po =
            Posuny.begin() + static_cast<std::ptrdiff_t>(std::min(k + okoli, Posuny.size()));
        return od < po ? *std::min_element(od, po) : 0;
    }

    pa_simple* Spojeni = nullptr;
    std::thread Vlakno;
    std::atomic<bool> Konec = false;
    std::vector<std::int16_t> Vzorky;
    // Per read: its time less the time the samples read so far took to play.
    std::vector<std::int64_t> Posuny;
};

// --- the figures -------------------------------------------------------------------

struct CVysledek {
    int Kliku = 0, Slyseno = 0, Navic = 0;
    std::vector<double> Zpozdeni; // ms
};

// Each key takes the first onset after it, before the next key and within the
// latest time; an onset between the first key and the last one's latest time
// that no key takes is left over.
void Porovnej(const std::vector<std::int64_t>& klavesy, const std::vector<std::int64_t>& nastupy,
              CVysledek& vysledek) {
    if (klavesy.empty())
        return;
    const auto nejpozdeji = static_cast<std::int64_t>(kNejpozdejiMs * 1e6);
    auto o = std::lower_bound(nastupy.begin(), nastupy.end(), klavesy.front());
    const auto konec = std::lower_bound(o, nastupy.end(), klavesy.back() + nejpozdeji);
    int vzato = 0;
    for (std::size_t k = 0; k < klavesy.size(); ++k) {
        const std::int64_t dalsi =
            k + 1 < klavesy.size() ? klavesy[k + 1] : klavesy[k] + nejpozdeji;
        while (o != konec && *o < klavesy[k])
            ++o;
        if (o != konec && *o < dalsi && *o < klavesy[k] + nejpozdeji) {
            vysledek.Zpozdeni.push_back(static_cast<double>(*o - klavesy[k]) / 1e6);
            ++vysledek.Slyseno;
            ++vzato;
            ++o;
        }
    }
    vysledek.Kliku += static_cast<int>(klavesy.size());
    vysledek.Navic +=
        static_cast<int>(
            std::lower_bound(nastupy.begin(), nastupy.end(), klavesy.back() + nejpozdeji) -
            std::lower_bound(nastupy.begin(), nastupy.end(), klavesy.front())) -
        vzato;
}

bool Rozsah(const char* text, int& od, int& do_) {
    return std::sscanf(text, "%d-%d", &od, &do_) == 2 && od > 0 && do_ >= od;
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikace(argc, argv);
    CVolby volby;
    std::string hraj;
    unsigned seminko = 1;
    const QStringList argumenty = QApplication::arguments();
    for (int i = 1; i < argumenty.size(); ++i) {
        const std::string a = argumenty[i].toStdString();
        const bool dalsi = i + 1 < argumenty.size();
        const std::string hodnota = dalsi ? argumenty[i + 1].toStdString() : std::string();
        if (a == "-n" && dalsi)
            volby.Kliku = std::atoi(hodnota.c_str()), ++i;
        else if (a == "-k" && dalsi)
            volby.Kol = std::atoi(hodnota.c_str()), ++i;
        else if (a == "-r" && dalsi && Rozsah(hodnota.c_str(), volby.RozestupOd, volby.RozestupDo))
            ++i;
        else if (a == "-z" && dalsi)
            volby.Zvuk = hodnota, ++i;
        else if (a == "-m" && dalsi)
            volby.MezP99 = std::atof(hodnota.c_str()), ++i;
        else if (a == "-x" && dalsi)
            volby.NejviceNavic = std::atoi(hodnota.c_str()), ++i;
        else if (a == "--hraj" && i + 2 < argumenty.size())
            hraj = hodnota, seminko = argumenty[i + 2].toUInt(), i += 2;
        else if (!a.empty() && a[0] != '-')
            volby.Cesty.push_back(a);
        else {
            std::fprintf(stderr,
                         "usage: %s [-n CLICKS] [-k ROUNDS] [-r MIN-MAX] [-z FILE] "
                         "[-m P99_MS] [-x EXTRA] PATH...\n",
                         argv[0]);
            return 2;
        }
    }
    if (!hraj.empty())
        return Hraj(volby, hraj, seminko);
    if (volby.Cesty.empty() || volby.Kliku < 1 || volby.Kol < 1) {
        std::fprintf(stderr, "no path to measure\n");
        return 2;
    }

    CNahravka nahravka;
    if (!nahravka.Zacni())
        return 2;
    std::map<std::string, std::vector<std::vector<std::int64_t>>> klavesy;
    for (int kolo = 0; kolo < volby.Kol; ++kolo) {
        for (std::size_t c = 0; c < volby.Cesty.size(); ++c) {
            const int kliku = volby.Kliku / volby.Kol + (kolo < volby.Kliku % volby.Kol ? 1 : 0);
            QProcess proces;
            proces.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            proces.start(QApplication::applicationFilePath(),
                         {"-n", QString::number(kliku), "-r",
                          QStringLiteral("%1-%2").arg(volby.RozestupOd).arg(volby.RozestupDo), "-z",
                          QString::fromStdString(volby.Zvuk), "--hraj",
                          QString::fromStdString(volby.Cesty[c]),
                          QString::number(1 + kolo * 100 + static_cast<int>(c))});
            if (!proces.waitForFinished(600000) || proces.exitCode() != 0) {
                std::fprintf(stderr, "%s: the round did not finish\n", volby.Cesty[c].c_str());
                nahravka.Skonci();
                return 2;
            }
            std::vector<std::int64_t> casy;
            for (const QByteArray& radek : proces.readAllStandardOutput().split('\n'))
                if (!radek.isEmpty())
                    casy.push_back(radek.toLongLong());
            klavesy[volby.Cesty[c]].push_back(std::move(casy));
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    nahravka.Skonci();
    const std::vector<std::int64_t> nastupy = nahravka.Nastupy();

    std::printf("%-24s %7s %7s %7s %10s %10s %10s\n", "path", "clicks", "heard", "extra",
                "median ms", "p99 ms", "max ms");
    bool vse = true;
    for (const std::string& cesta : volby.Cesty) {
        CVysledek v;
        for (const auto& kolo : klavesy[cesta])
            Porovnej(kolo, nastupy, v);
        const double p99 = Percentil(v.Zpozdeni, 0.99);
        std::printf("%-24s %7d %7d %7d %10.1f %10.1f %10.1f\n",
                    QFileInfo(QString::fromStdString(cesta)).fileName().toUtf8().constData(),
                    v.Kliku, v.Slyseno, v.Navic, Percentil(v.Zpozdeni, 0.5), p99,
                    Percentil(v.Zpozdeni, 1.0));
        vse = vse && v.Slyseno == v.Kliku && v.Navic <= volby.NejviceNavic &&
              (volby.MezP99 <= 0 || p99 <= volby.MezP99);
    }
    return vse ? 0 : 1;
}
