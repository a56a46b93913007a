// SPDX-License-Identifier: GPL-3.0-or-later
// Big lessons: the time from the start of the main window to its first paint
// with the lesson shown, and the cost of a key at the start of the assignment
// and at the end of its longest paragraph, for lessons as large as the loader
// takes; the time to refuse a paragraph beyond the cap; and the instructions
// box with a text of the lesson's whole size in one word.
//
//   klavko_bench_otevreni [RUNS [KEYS]]      on the platform of QT_QPA_PLATFORM
#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "bench/Merici.h"
#include "bench/Okno.h"
#include "lesson/Lekce.h"
#include "platform/Soubory.h"
#include "platform/Zprava.h"
#include "platform/qt/Aplikace.h"
#include "platform/qt/Text.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

namespace fs = std::filesystem;

namespace {

using Hodiny = std::chrono::steady_clock;

// The targets: a window up within a second, a key within a frame.
constexpr double kOtevreniMs = 1000;
constexpr double kKlavesaMs = 16;

// Czech words (Windows-1250) in paragraphs of the given length, each paragraph
// either words with blanks between them or one word.
std::string Zadani(size_t delka, size_t odstavec, bool jednoSlovo) {
    const char* slova[] = {"žluťoučký", "kůň", "úpěl", "ďábelské", "ódy", "příliš", "hřebec"};
    std::string text;
    size_t i = 0, vOdstavci = 0;
    while (text.size() < delka) {
        if (vOdstavci >= odstavec) {
            text += "\r\n";
            vOdstavci = 0;
        }
        std::string slovo = slova[i++ % std::size(slova)];
        if (!jednoSlovo && vOdstavci > 0)
            slovo.insert(0, 1, ' ');
        slovo.resize(std::min(slovo.size(), odstavec - vOdstavci));
        text += slovo;
        vOdstavci += slovo.size();
    }
    text.resize(delka);
    return text;
}

// Keys at the place: the typed text up to it, then a wrong key, taken back, again.
std::vector<double> Klavesy(TKlavkoForm& okno, const QString& napsano, int klaves) {
    okno.NapsanoEdit->setPlainText(napsano);
    okno.NapsanoEdit->moveCursor(QTextCursor::End);
    okno.NapsanoEdit->setFocus();
    QCoreApplication::processEvents();
    std::vector<double> casy;
    for (int i = 0; i < klaves; ++i) {
        casy.push_back(Stisk(okno.NapsanoEdit, QLatin1Char('q')) / 1000);
        Vrat(okno.NapsanoEdit);
        okno.Uzivatel->PocetChyb = 0;
    }
    return casy;
}

void Vypis(const char* co, double hodnota, double cil) {
    std::printf("  %-44s %9.1f ms   target <= %.0f ms %s\n", co, hodnota, cil,
                hodnota <= cil ? "met" : "MISSED");
}

// The course: lesson 0, and the one profile, on the lesson under test.
struct Kurz : KurzBenchmarku {
    Kurz() {
        std::string profil;
        for (int i = 0; i < 256; ++i)
            profil += "0\r\n";
        Zapis(koren / "Jana.usr", profil + "0\r\n-15\r\nlekce1.les\r\n");
        Zapis(koren / "les/lekce0.les", "[INSTRUKCE]0[ZADANI]asdf[CAS]-10[CHYBOVOST]100[KONEC]");
    }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplikace aplikace(argc, argv);
    const int behu = argc > 1 ? std::atoi(argv[1]) : 5;
    const int klaves = argc > 2 ? std::atoi(argv[2]) : 50;
    std::vector<std::string> zpravy;
    NastavObsluhuZprav([&](const char* text, const char*, Ikona) { zpravy.push_back(text); });
    VolbaProfilu volba;
    Kurz kurz;
    bool vse = true;

    std::printf("Big lessons: the main window started on a lesson as large as the loader takes "
                "(%zu bytes),\n%s platform; opening: elapsed time from the window's start to its "
                "first paint, median of %d;\nkeys: the window thread's processor time of a wrong "
                "key, median and largest of %d\n",
                NejvetsiLekce, qgetenv("QT_QPA_PLATFORM").constData(), behu, klaves);
    struct Pripad {
        const char* popis;
        size_t odstavec;
        bool jednoSlovo;
    };
    const size_t cap = NejdelsiOdstavecZadani;
    const Pripad pripady[] = {
        {"lines of 60 characters", 60, false},
        {"paragraphs of the longest length, words", cap, false},
        {"paragraphs of the longest length, one word", cap, true},
    };
    for (const Pripad& p : pripady) {
        const std::string zadani = Zadani(NejvetsiLekce - 100, p.odstavec, p.jednoSlovo);
        Zapis(kurz.koren / "les/lekce1.les",
              "[INSTRUKCE]Test[ZADANI]" + zadani + "[CAS]-10[CHYBOVOST]100[KONEC]");
        std::printf("\n%zu bytes in %s\n", zadani.size(), p.popis);
        std::vector<double> otevreni;
        std::unique_ptr<TKlavkoForm> okno;
        for (int i = 0; i < behu; ++i) {
            okno.reset();
            zpravy.clear();
            fs::current_path(kurz.koren);
            const auto t0 = Hodiny::now();
            okno = std::make_unique<TKlavkoForm>();
            okno->show();
            okno->repaint();
            QCoreApplication::processEvents();
            otevreni.push_back(Ms(Hodiny::now() - t0));
            if (std::strcmp(okno->Uzivatel->Lekce->Soubor, "lekce1.les") != 0) {
                std::printf("  not opened: %s\n", zpravy.empty() ? "" : zpravy[0].c_str());
                return 2;
            }
        }
        vse &= MedianVzorku(otevreni) <= kOtevreniMs;
        Vypis("opening", MedianVzorku(otevreni), kOtevreniMs);
        okno->Start->click();
        QCoreApplication::processEvents();
        // The longest paragraph typed up to its last character.
        std::string prvni = zadani.substr(0, zadani.find('\r'));
        prvni.pop_back();
        const std::vector<double> zacatek = Klavesy(*okno, QString(), klaves);
        const std::vector<double> konec = Klavesy(*okno, Text(prvni), klaves);
        Vypis("key at the start, median", MedianVzorku(zacatek), kKlavesaMs);
        Vypis("key at the start, largest", Percentil(zacatek, 1), kKlavesaMs);
        Vypis("key at a paragraph's end, median", MedianVzorku(konec), kKlavesaMs);
        Vypis("key at a paragraph's end, largest", Percentil(konec, 1), kKlavesaMs);
        vse &= Percentil(zacatek, 1) <= kKlavesaMs && Percentil(konec, 1) <= kKlavesaMs;
        okno->Uzivatel->Lekce->Probiha = false;
    }

    // A paragraph beyond the cap is refused at once, lesson 0 in its place.
    {
        Zapis(kurz.koren / "les/lekce1.les", "[INSTRUKCE]Test[ZADANI]" +
                                                 std::string(NejvetsiLekce - 100, 'a') +
                                                 "[CAS]-10[CHYBOVOST]100[KONEC]");
        std::printf("\n%zu bytes in one line\n", NejvetsiLekce - 100);
        std::vector<double> otevreni;
        for (int i = 0; i < behu; ++i) {
            zpravy.clear();
            fs::current_path(kurz.koren);
            const auto t0 = Hodiny::now();
            auto okno = std::make_unique<TKlavkoForm>();
            okno->show();
            okno->repaint();
            QCoreApplication::processEvents();
            otevreni.push_back(Ms(Hodiny::now() - t0));
        }
        vse &= MedianVzorku(otevreni) <= kOtevreniMs;
        Vypis("refused, lesson 0 shown", MedianVzorku(otevreni), kOtevreniMs);
    }

    // Instructions of the lesson's whole size in one word, in the program's own box.
    {
        NastavZpravyQt();
        const std::string instrukce(NejvetsiLekce - 100, 'a');
        std::vector<double> casy;
        for (int i = 0; i < behu; ++i) {
            Hodiny::time_point t0;
            double ukazano = 0;
            QTimer::singleShot(0, [&] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box)
                    return;
                ukazano = Ms(Hodiny::now() - t0);
                box->close();
            });
            t0 = Hodiny::now();
            Zprava(instrukce.c_str(), "Instrukce", Ikona::Informace);
            casy.push_back(ukazano);
        }
        std::printf("\ninstructions of %zu bytes in one word\n", instrukce.size());
        vse &= MedianVzorku(casy) <= kOtevreniMs;
        Vypis("box shown", MedianVzorku(casy), kOtevreniMs);
    }

    std::printf("\n%s\n", vse ? "All big-lesson targets met." : "Some big-lesson targets MISSED.");
    return vse ? 0 : 1;
}
