// SPDX-License-Identifier: GPL-3.0-or-later
// Klavko: the program entry.
#include "app/Klavko_unit1.h"
#include "app/aboutbox_unit6.h"
#include "game/Hiscore_unit8.h"
#include "game/Hra_unit7.h"
#include "lesson/Hodnoceni_unit4.h"
#include "platform/qt/Aplikace.h"
#include "platform/qt/Spusteni.h"
#include "platform/qt/Text.h"
#include "profile/Jmeno_unit3.h"
#include "profile/Profil_unit2.h"
#include "profile/Statistiky_unit5.h"
#include "trida/Csv.h"

#include <cstdio>
#include <exception>
#include <memory>

namespace {

// Each argv entry goes through ArgumentZBajtu, the program's name at index 0 included.
QStringList Argumenty(int argc, char** argv) {
    QStringList argumenty;
    for (int i = 0; i < argc; ++i)
        argumenty << ArgumentZBajtu(argv[i]);
    return argumenty;
}

} // namespace

int main(int argc, char** argv) {
    const TSpusteni spusteni = RozeberPrikazovouRadku(Argumenty(argc, argv));
    // When the parsed command line says not to start, its text goes to stdout for exit code 0 and
    // to stderr otherwise, and the program ends with that code before any application object
    // exists.
    if (!spusteni.Spustit) {
        std::fputs(spusteni.Vystup.toLocal8Bit().constData(),
                   spusteni.KodUkonceni == 0 ? stdout : stderr);
        return spusteni.KodUkonceni;
    }
    // The CSV export runs before TAplikace is made, in the given course folder or SlozkaKurzu()
    // when none was given; a nonzero code also prints the error after "klavko: " on stderr.
    if (!spusteni.PrehledCsv.empty()) { // no window, no display
        std::string chyba;
        const int kod = ExportTridy(spusteni.Kurz.empty() ? SlozkaKurzu() : spusteni.Kurz,
                                    spusteni.PrehledCsv, chyba);
        if (kod)
            std::fputs((Text("klavko: ") + Text(chyba) + '\n').toLocal8Bit().constData(), stderr);
        return kod;
    }
    TAplikace aplikace(argc, argv);
    NastavZpravyQt();
    try {
        // A failed entry into the course ends the program with 1 before any form is built.
        if (!VstupDoKurzu(spusteni))
            return 1;
        // The forms, the main window first; its constructor sets KlavkoForm itself,
        // since the profile dialogs need it while it is being built.
        auto hlavni = std::make_unique<TKlavkoForm>();
        // The main window's construction may already have asked to quit; then no other form is
        // made and nothing is shown.
        if (UkonceniPozadano())
            return 0;
        // Each form is owned here and its global pointer set at once. The unique_ptrs are
        // destroyed in reverse order, so the dialogs parented to hlavni go before it.
        auto uzivatel = std::make_unique<TUzivatelForm>();
        UzivatelForm = uzivatel.get();
        auto jmeno = std::make_unique<TJmenoForm>();
        JmenoForm = jmeno.get();
        auto hodnoceni = std::make_unique<THodnoceniForm>();
        HodnoceniForm = hodnoceni.get();
        auto statistiky = std::make_unique<TStatistikyForm>(hlavni.get());
        StatistikyForm = statistiky.get();
        auto about = std::make_unique<TAboutBox>(hlavni.get());
        AboutBox = about.get();
        auto hra = std::make_unique<THraForm>(hlavni.get());
        HraForm = hra.get();
        auto hiscore = std::make_unique<THiScoreForm>(hlavni.get());
        HiScoreForm = hiscore.get();
        hlavni->show();
        return aplikace.exec();
    } catch (const std::exception& vyjimka) {
        UkazVyjimku(QString::fromUtf8(vyjimka.what()));
    } catch (...) {
        UkazVyjimku(Text("Neznámá chyba."));
    }
    return 0;
}
