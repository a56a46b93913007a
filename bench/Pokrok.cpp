// SPDX-License-Identifier: GPL-3.0-or-later
// The progress window's opening time with a long history (10,000 exercises,
// years of daily practice), drawn on the screen, against its target; and what
// the record costs at the end of an exercise, beside the profile's save that the
// end has always done.
//   klavko_bench_pokrok [OPENINGS]          the bench (on the display of $DISPLAY)
//   klavko_bench_pokrok --zapis FILE [N]    writes the generated history of N records
//   klavko_bench_pokrok --mez               a history at its cap: its reading (time and
//                                           memory) and an append to it; needs no display
#include "app/Klavesnice.h"
#include "bench/Merici.h"
#include "bench/Okno.h"
#include "platform/Zprava.h"
#include "platform/qt/Aplikace.h"
#include "pokrok/Cviceni.h"
#include "pokrok/Pokrok_unit9.h"
#include "profile/Uzivatel.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr double kCilOtevreni = 300; // milliseconds

// N exercises over the last two years, climbing through the course's lessons,
// getting faster, with the characters of a Czech lesson and a few mistakes.
std::string Historie(int n, std::time_t ted) {
    std::uint32_t nahoda = 12345;
    auto Nahodne = [&](int do_) {
        nahoda = nahoda * 1103515245u + 12345u;
        return static_cast<int>((nahoda >> 8) % static_cast<std::uint32_t>(do_));
    };
    const std::uint32_t znaky[] = {32,  97,  98,  99,  100, 101, 104, 105, 106, 107, 108,
                                   109, 110, 111, 112, 114, 115, 116, 117, 118, 121, 122,
                                   225, 233, 237, 253, 269, 283, 345, 353, 367, 382};
    std::string obsah = HlavickaHistorie();
    const std::int64_t zacatek = ted - 730LL * 86400;
    for (int i = 0; i < n; ++i) {
        CZaznamCviceni z;
        z.Cas = zacatek + static_cast<std::int64_t>(i) * 730 * 86400 / n + Nahodne(3600);
        z.Posun = 60;
        z.Cislo = std::min(40, i * 41 / std::max(n, 1));
        z.Soubor = "lekce" + std::to_string(z.Cislo) + ".les";
        z.Druh = Nahodne(10) == 0 ? DruhCviceni::Procviceni : DruhCviceni::Lekce;
        z.Zadani = 300;
        z.Napsano = 250 + Nahodne(51);
        z.Chyby = Nahodne(12);
        z.Sekundy = 60 + Nahodne(240);
        z.ZnakuZaMinutu = static_cast<double>(z.Napsano) * 60 / static_cast<double>(z.Sekundy);
        z.Chybovost = static_cast<double>(z.Chyby) * 100 / 300;
        z.Uhozy = z.Napsano * 115 / 100;
        z.CisteUhozy = 60 + i * 180 / std::max(n, 1) + Nahodne(60) - 30;
        z.Verdikt = z.Chyby < 9 ? VerdiktCviceni::Splneno : VerdiktCviceni::LimitChybovosti;
        for (std::uint32_t kod : znaky)
            z.Znaky.push_back({kod, 5 + Nahodne(20), Nahodne(3)});
        for (int k = 0; k < 5; ++k)
            z.Zameny.push_back({znaky[k * 5], znaky[k * 5 + 1], 1 + Nahodne(2)});
        obsah += RadekZaznamu(z);
    }
    return obsah;
}

// The window opened, shown and drawn, then closed.
double Otevri() {
    const auto t0 = std::chrono::steady_clock::now();
    TPokrokForm okno("../Jana.his", "Jana", ".", true);
    UkazNakreslene(&okno); // everything drawn, the charts too
    const auto t1 = std::chrono::steady_clock::now();
    return Ms(t1 - t0);
}

// The largest memory the process has held, in MiB.
double PametMiB() {
    rusage vyuziti{};
    getrusage(RUSAGE_SELF, &vyuziti);
    return static_cast<double>(vyuziti.ru_maxrss) / 1024;
}

// The processor time this process has taken, in milliseconds.
double CasProcesoru() {
    rusage vyuziti{};
    getrusage(RUSAGE_SELF, &vyuziti);
    return (static_cast<double>(vyuziti.ru_utime.tv_sec + vyuziti.ru_stime.tv_sec)) * 1000 +
           static_cast<double>(vyuziti.ru_utime.tv_usec + vyuziti.ru_stime.tv_usec) / 1000;
}

// A history at its cap, as the appends leave it: the newest part just short of
// NejvetsiCastHistorie and one older part as large, read whole by a reader of
// the default limit; its reading in a process of its own (so that its memory
// is its own), then appends to it and the one that begins a new part.
int Mez() {
    const KurzBenchmarku kurz;
    fs::current_path(kurz.koren / "les");
    {
        const std::string radky = Historie(10000, std::time(nullptr));
        const std::string zaznamy = radky.substr(HlavickaHistorie().size());
        std::string cast = HlavickaHistorie();
        while (cast.size() + zaznamy.size() < NejvetsiCastHistorie - 200000)
            cast += zaznamy;
        while (cast.size() + 600 < NejvetsiCastHistorie - 200000)
            cast += zaznamy.substr(0, zaznamy.find('\n') + 1);
        Zapis("../Jana.1.his", cast);
        Zapis("../Jana.his", cast);
        std::printf("A history at its cap: two parts of %.1f MiB\n",
                    static_cast<double>(cast.size()) / (1 << 20));
    }
    std::fflush(stdout);
    const pid_t dite = fork();
    if (dite == 0) {
        const double pred = PametMiB();
        const auto t0 = std::chrono::steady_clock::now();
        const double cpu0 = CasProcesoru();
        const CHistorie h = NactiHistorii("../Jana.his");
        const double ms = Ms(std::chrono::steady_clock::now() - t0);
        const double cpu = CasProcesoru() - cpu0;
        std::printf("%-44s %9.1f ms (processor %.1f ms), %zu records, %s\n", "reading it whole", ms,
                    cpu, h.Zaznamy.size(), h.Varovani.empty() ? "no warning" : h.Varovani.c_str());
        std::printf("%-44s %9.1f MiB (%.1f MiB before)\n", "the reader's largest memory",
                    PametMiB(), pred);
        std::fflush(stdout);
        _exit(h.Zaznamy.empty() ? 2 : 0);
    }
    int stav = 0;
    waitpid(dite, &stav, 0);

    CZaznamCviceni z = NactiHistorii("../Jana.his", 1 << 20).Zaznamy.back();
    std::vector<double> pripojeni;
    for (int i = 0; i < 30; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        if (!PripojZaznam("../Jana.his", z))
            return 2;
        pripojeni.push_back(Ms(std::chrono::steady_clock::now() - t0));
    }
    std::printf("%-44s %9.2f  p99 %7.2f ms\n", "an append to the part at the cap",
                MedianVzorku(pripojeni), Percentil(pripojeni, 0.99));
    z.Soubor.assign(200000, 'x'); // a record that does not fit: a new part begins
    const auto t0 = std::chrono::steady_clock::now();
    if (!PripojZaznam("../Jana.his", z))
        return 2;
    std::printf("%-44s %9.2f ms (Jana.2.his %s)\n", "the append that begins a new part",
                Ms(std::chrono::steady_clock::now() - t0),
                fs::exists("../Jana.2.his") ? "made" : "MISSING");
    return WIFEXITED(stav) && WEXITSTATUS(stav) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--zapis") == 0) {
        Zapis(argv[2], Historie(argc > 3 ? std::atoi(argv[3]) : 10000, std::time(nullptr)));
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "--mez") == 0)
        return Mez();
    TAplikace aplikace(argc, argv);
    const int otevreni = argc > 1 ? std::atoi(argv[1]) : 15;
    NastavObsluhuZprav([](const char*, const char*, Ikona) {});

    const KurzBenchmarku kurz;
    for (const auto& soubor : fs::directory_iterator(fs::path(KLAVKO_DATA) / "les"))
        fs::copy_file(soubor.path(), kurz.koren / "les" / soubor.path().filename());
    fs::current_path(kurz.koren / "les");
    const std::string historie = Historie(10000, std::time(nullptr));
    Zapis("../Jana.his", historie);

    std::printf("The progress window: 10,000 exercises (%.1f MiB), opened, shown and drawn on "
                "%s, %d times (milliseconds)\n",
                static_cast<double>(historie.size()) / (1 << 20),
                qPrintable(QGuiApplication::platformName()), otevreni);
    std::vector<double> casy;
    for (int i = 0; i < otevreni; ++i)
        casy.push_back(Otevri());
    const double median = MedianVzorku(casy), nejdele = Percentil(casy, 1.0);
    const bool splneno = median <= kCilOtevreni;
    std::printf("%-44s %9.1f  max %7.1f | target <= %.0f ms %s\n", "opening with 10,000 records",
                median, nejdele, kCilOtevreni, splneno ? "met" : "MISSED");

    // The reader alone, as a teacher's overview runs it over every pupil's file.
    std::vector<double> cteni;
    for (int i = 0; i < otevreni; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        const CHistorie h = NactiHistorii("../Jana.his");
        cteni.push_back(Ms(std::chrono::steady_clock::now() - t0));
        if (h.Zaznamy.size() != 10000)
            return 2;
    }
    std::printf("%-44s %9.1f  max %7.1f ms\n", "reading the 10,000 records alone",
                MedianVzorku(cteni), Percentil(cteni, 1.0));

    // The end of an exercise: the profile's save it has always had, and now the
    // record too, appended to the same long history (each with its fsync).
    CUzivatel uzivatel;
    std::strcpy(uzivatel.Jmeno, "Jana.usr");
    uzivatel.Lekce->NactiLekci("lekce5.les");
    uzivatel.Lekce->Citac = 100;
    std::string napsano(uzivatel.Lekce->Zadani.get());
    std::vector<double> profil, zaznam;
    for (int i = 0; i < 30; ++i) {
        auto t0 = std::chrono::steady_clock::now();
        uzivatel.UlozProfil();
        auto t1 = std::chrono::steady_clock::now();
        ZapisDoHistorie(uzivatel, napsano);
        auto t2 = std::chrono::steady_clock::now();
        profil.push_back(Ms(t1 - t0));
        zaznam.push_back(Ms(t2 - t1));
    }
    std::printf("%-44s %9.2f  p99 %7.2f ms\n", "end of an exercise: the profile's save",
                MedianVzorku(profil), Percentil(profil, 0.99));
    std::printf("%-44s %9.2f  p99 %7.2f ms (added to the end; target: a few ms)\n",
                "end of an exercise: the history's record", MedianVzorku(zaznam),
                Percentil(zaznam, 0.99));
    return splneno ? 0 : 1;
}
