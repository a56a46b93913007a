// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview's opening time: a class of 35 pupils and a school of 1,000,
// each with a profile and a history of a term's practice, read, shown and drawn
// on the screen, against the target of a second for a class; and the command
// line's CSV of the 1,000.
//   klavko_bench_trida [OPENINGS] [RECORDS]     (on the display of $DISPLAY)
#include "bench/Merici.h"
#include "bench/Okno.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"
#include "platform/qt/Aplikace.h"
#include "pokrok/Historie.h"
#include "trida/Csv.h"
#include "trida/Trida_unit11.h"

#include <QProgressDialog>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>

namespace fs = std::filesystem;

namespace {

constexpr double kCilTridy = 1000; // milliseconds for a class of 35

// A pupil's term: n exercises over 120 days, through the course's lessons.
std::string Historie(int n, int zak, std::time_t ted) {
    std::uint32_t nahoda = 12345u + static_cast<std::uint32_t>(zak);
    auto Nahodne = [&](int do_) {
        nahoda = nahoda * 1103515245u + 12345u;
        return static_cast<int>((nahoda >> 8) % static_cast<std::uint32_t>(do_));
    };
    std::string obsah = HlavickaHistorie();
    for (int i = 0; i < n; ++i) {
        CZaznamCviceni z;
        z.Cas = ted - 120LL * 86400 + static_cast<std::int64_t>(i) * 120 * 86400 / n;
        z.Posun = 60;
        z.Cislo = std::min(40, i * 41 / n);
        z.Soubor = "lekce" + std::to_string(z.Cislo) + ".les";
        z.Druh = DruhCviceni::Lekce;
        z.Napsano = 250 + Nahodne(51);
        z.Chyby = Nahodne(12);
        z.Sekundy = 60 + Nahodne(240);
        z.Chybovost = static_cast<double>(z.Chyby) * 100 / 300;
        z.CisteUhozy = 60 + i * 180 / n + Nahodne(60);
        z.Verdikt = z.Chyby < 9 ? VerdiktCviceni::Splneno : VerdiktCviceni::LimitChybovosti;
        for (std::uint32_t kod : {32u, 97u, 101u, 105u, 111u, 269u, 345u, 382u})
            z.Znaky.push_back({kod, 5 + Nahodne(20), Nahodne(3)});
        obsah += RadekZaznamu(z);
    }
    return obsah;
}

void Trida(const fs::path& koren, int zaku, int zaznamu) {
    std::string profil;
    for (int i = 0; i < 256; ++i)
        profil += "0\r\n";
    profil += "1\r\n-15\r\nlekce12.les\r\n";
    for (int i = 0; i < zaku; ++i) {
        const std::string jmeno = "zak" + std::to_string(1000 + i);
        Zapis(koren / (jmeno + ".usr"), profil);
        Zapis(koren / (jmeno + ".his"), Historie(zaznamu, i, std::time(nullptr)));
    }
}

// The window read, shown and drawn, then closed; whether its progress showed.
double Otevri(bool& prubeh) {
    prubeh = false;
    QTimer hlidac;
    QObject::connect(&hlidac, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            prubeh = prubeh || (qobject_cast<QProgressDialog*>(w) && w->isVisible());
    });
    hlidac.start(20);
    const auto t0 = std::chrono::steady_clock::now();
    TTridaForm okno(SeznamProfilu(), std::time(nullptr), CKlavesnice());
    UkazNakreslene(&okno);
    return Ms(std::chrono::steady_clock::now() - t0);
}

} // namespace

int main(int argc, char** argv) {
    TAplikace aplikace(argc, argv);
    const int otevreni = argc > 1 ? std::atoi(argv[1]) : 7;
    const int zaznamu = argc > 2 ? std::atoi(argv[2]) : 200;
    NastavObsluhuZprav([](const char*, const char*, Ikona) {});
    bool splneno = true;
    for (const int zaku : {35, 1000}) {
        const KurzBenchmarku kurz;
        const fs::path& koren = kurz.koren;
        Trida(koren, zaku, zaznamu);
        fs::current_path(koren / "les");
        std::vector<double> casy;
        bool prubeh = false, ukazan = false;
        for (int i = 0; i < (zaku > 100 ? 3 : otevreni); ++i) {
            casy.push_back(Otevri(prubeh));
            ukazan = ukazan || prubeh;
        }
        const double median = MedianVzorku(casy);
        char popis[80];
        std::snprintf(popis, sizeof popis, "%d pupils, %d records each", zaku, zaznamu);
        if (zaku <= 35) {
            const bool met = median <= kCilTridy;
            splneno = splneno && met;
            std::printf("%-44s %9.1f  max %7.1f | target <= %.0f ms %s\n", popis, median,
                        Percentil(casy, 1.0), kCilTridy, met ? "met" : "MISSED");
        } else {
            // Usable: open within the second, or with its progress on the screen.
            const bool met = median <= kCilTridy || ukazan;
            splneno = splneno && met;
            std::printf("%-44s %9.1f  max %7.1f | progress shown: %s, %s\n", popis, median,
                        Percentil(casy, 1.0), ukazan ? "yes" : "no", met ? "met" : "MISSED");
            const auto t0 = std::chrono::steady_clock::now();
            std::string chyba;
            const int kod = ExportTridy(koren.string(), (koren / "trida.csv").string(), chyba);
            std::printf("%-44s %9.1f ms (status %d)\n", "the CSV of them from the command line",
                        Ms(std::chrono::steady_clock::now() - t0), kod);
        }
    }
    return splneno ? 0 : 1;
}
