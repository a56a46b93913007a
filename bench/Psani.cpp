// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one keystroke: the real main window against a plain window of two
// text boxes holding the same texts and receiving the same key. Each key is its
// whole handling and repaint; the two windows take turns key by key.
#include "app/Klavko_unit1.h"
#include "app/Ovladace.h"
#include "bench/Merici.h"
#include "bench/Okno.h"
#include "lesson/Lekce.h"
#include "platform/Zprava.h"
#include "platform/qt/Aplikace.h"
#include "platform/qt/Text.h"
#include "profile/Profil_unit2.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QSettings>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>

namespace fs = std::filesystem;

namespace {

int Opakovani = 1000; // keys per case and window
const int Kola = 10;  // rounds, each of the start and the end in turn

// A Czech text of the given length (Windows-1250), broken with CR LF into lines
// of about 60 characters, or into paragraphs as long as a lesson may have them.
std::string Zadani(size_t delka, bool radky) {
    const size_t sirka = radky ? 60 : NejdelsiOdstavecZadani - 20;
    const char* slova[] = {"žluťoučký", "kůň", "úpěl", "ďábelské", "ódy", "příliš", "hřebec",
                           "ťukal",     "do",  "skla", "Kája",     "má",  "čtyři",  "lístky"};
    std::string text;
    size_t i = 0, radek = 0;
    while (text.size() < delka) {
        const std::string slovo = slova[(i * 7 + i / 3) % std::size(slova)];
        ++i;
        if (radek > sirka) {
            text += "\r\n";
            radek = 0;
        } else if (!text.empty()) {
            text += ' ';
            ++radek;
        }
        text += slovo;
        radek += slovo.size();
    }
    text.resize(delka);
    return text;
}

std::string BezCR(const std::string& text) {
    std::string s;
    for (char c : text)
        if (c != '\r')
            s += c;
    return s;
}

// The typed text that puts the next key on a letter near the given place.
size_t PoziceNaPismenu(const std::string& zadani, size_t pozice) {
    while (pozice > 0 && (zadani[pozice] == ' ' || zadani[pozice] == '\n'))
        --pozice;
    return pozice;
}

// A text of the course with its CR LF line breaks, for a box.
QString Prefix(const std::string& zadaniSCR, size_t znaku) {
    size_t i = 0, n = 0;
    for (; i < zadaniSCR.size() && n < znaku; ++i)
        n += zadaniSCR[i] != '\r';
    return Text(zadaniSCR.substr(0, i));
}

// A lesson's length and shape, as the tables name it.
std::string Tvar(size_t delka, bool radky) {
    return std::to_string(delka) + (radky                            ? " lines"
                                    : delka > NejdelsiOdstavecZadani ? " paragraphs"
                                                                     : " paragraph");
}

// A plain window of two text boxes, as the main window's boxes are set up.
struct Vzor {
    QWidget okno;
    QTextEdit* zadani;
    QTextEdit* napsano;

    // The boxes as large as the design's, or as those of a window of another size.
    explicit Vzor(const QString& text, QSize velikostZadani = {529, 65},
                  QSize velikostNapsaneho = {529, 65}) {
        auto* rozlozeni = new QVBoxLayout(&okno);
        zadani = new QTextEdit(&okno);
        napsano = new QTextEdit(&okno);
        zadani->setFixedSize(velikostZadani);
        napsano->setFixedSize(velikostNapsaneho);
        for (QTextEdit* box : {zadani, napsano}) {
            box->setFont(PismoTextu(15));
            box->setAcceptRichText(false);
            rozlozeni->addWidget(box);
        }
        zadani->setReadOnly(true);
        zadani->setPlainText(text);
        napsano->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        okno.show();
    }
};

struct Kurz : KurzBenchmarku {
    // The main window on a lesson with this assignment, the exercise started.
    std::unique_ptr<TKlavkoForm> Okno(const std::string& zadani, int zvuky) {
        Zapis(koren / "les/lekce0.les",
              "[INSTRUKCE]Test[ZADANI]" + zadani + "[CAS]-10[CHYBOVOST]100[KONEC]");
        std::string profil;
        for (int i = 0; i < 256; ++i)
            profil += "0\r\n";
        Zapis(koren / "Jana.usr", profil + std::to_string(zvuky) + "\r\n-15\r\nlekce0.les\r\n");
        fs::current_path(koren);
        auto okno = std::make_unique<TKlavkoForm>();
        okno->show();
        okno->Start->click();
        QCoreApplication::processEvents();
        return okno;
    }
};

struct Pripad {
    size_t delka;
    bool radky, naKonci, spravne;
    std::string Popis() const {
        return Tvar(delka, radky) + (naKonci ? ", end" : ", start") +
               (spravne ? ", right key" : ", wrong key");
    }
};

// Both windows typed up to the place; then keys taken in turns.
void Mer(TKlavkoForm& okno, Vzor& vzor, const std::string& zadani, const Pripad& p, int klaves,
         std::vector<double>& nase, std::vector<double>& ref) {
    const std::string z = BezCR(zadani);
    const size_t n = PoziceNaPismenu(z, p.naKonci ? z.size() - 2 : 1);
    const QString prefix = Prefix(zadani, n);
    okno.NapsanoEdit->setPlainText(prefix);
    vzor.napsano->setPlainText(prefix);
    for (QTextEdit* box : {static_cast<QTextEdit*>(okno.NapsanoEdit), vzor.napsano}) {
        box->moveCursor(QTextCursor::End);
        box->setFocus();
    }
    QCoreApplication::processEvents();
    const QChar spravny = Text(std::string(1, z[n]))[0];
    const QChar znak = p.spravne ? spravny : (spravny == QLatin1Char('q') ? u'w' : u'q');
    for (int i = 0; i < klaves; ++i) {
        for (int strana = 0; strana < 2; ++strana) {
            if ((strana + i) % 2 == 0) {
                nase.push_back(Stisk(okno.NapsanoEdit, znak));
                Vrat(okno.NapsanoEdit);
                okno.Uzivatel->PocetChyb = 0; // so that errors never reach the limit
            } else {
                ref.push_back(Stisk(vzor.napsano, znak));
                Vrat(vzor.napsano);
            }
        }
    }
}

// The window with its area below the menu at the size (the design's when none),
// against plain boxes as large as its boxes: the 1000-character lesson in lines.
bool MerVelikost(Kurz& kurz, QSize plocha, const std::string& nazev) {
    const std::string zadani = Zadani(1000, true);
    auto okno = kurz.Okno(zadani, 0);
    okno->resize(okno->size() + (plocha.isValid() ? plocha : QSize(545, 521)) -
                 okno->centralWidget()->size());
    QCoreApplication::processEvents();
    Vzor vzor(Text(zadani), okno->ZadaniEdit->size(), okno->NapsanoEdit->size());
    // A marker's move repaints pixels of the picture, which the plain boxes have
    // nothing of: four times as many at twice the screen scale, and at that scale
    // 3.5 times as many again in a picture grown with a window of 1000 x 760.
    const double cil = okno->devicePixelRatioF() == 1 ? 1.3
                       : okno->Image1->Meritko() <= 1 ? 1.5
                                                      : 2.0;
    bool vse = true;
    for (bool spravne : {true, false}) {
        std::vector<double> nase[2], ref[2];
        for (int kolo = 0; kolo < Kola; ++kolo)
            for (bool naKonci : {false, true})
                Mer(*okno, vzor, zadani, Pripad{1000, true, naKonci, spravne}, Opakovani / Kola,
                    nase[naKonci], ref[naKonci]);
        for (bool naKonci : {false, true})
            vse &= Radek(nazev + ", " + Pripad{1000, true, naKonci, spravne}.Popis(), nase[naKonci],
                         ref[naKonci], cil);
    }
    return vse;
}

std::vector<double> Rozdily(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        r.push_back(a[i] - b[i]);
    return r;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TAplikace aplikace(argc, argv);
    if (argc > 1)
        Opakovani = std::atoi(argv[1]);
    // Only the cases whose description holds this text (for a closer look).
    const std::string vyber = argc > 2 ? argv[2] : "";
    // "velikosti": only the window at other sizes (for a run at another screen scale).
    const bool jenVelikosti = argc > 3 && std::string(argv[3]) == "velikosti";
    NastavObsluhuZprav([](const char*, const char*, Ikona) {});
    VolbaProfilu volba;

    Kurz kurz;
    bool vse = true;
    std::printf(
        "Keystroke: the main window against two plain text boxes, offscreen, %d keys "
        "per case and window, in turns (microseconds of the window thread's processor time)\n",
        Opakovani);
    if (jenVelikosti) {
        Hlavicka(
            ("Keystroke, screen scale " + std::to_string(qApp->devicePixelRatio()).substr(0, 3))
                .c_str(),
            "window, lesson, place, key", "Klavko", "boxes");
        vse &= MerVelikost(kurz, {}, "design size");
        vse &= MerVelikost(kurz, {1000, 760}, "1000x760");
        std::printf("\n%s\n",
                    vse ? "All keystroke targets met." : "Some keystroke targets MISSED.");
        return vse ? 0 : 1;
    }
    Hlavicka("Keystroke, sounds off", "lesson, place, key", "Klavko", "boxes");
    // The program's own cost per key (Klavko minus boxes): at the start, at the end.
    std::map<std::string, std::pair<std::vector<double>, std::vector<double>>> vlastni;
    for (size_t delka : {size_t(1000), size_t(100000)})
        for (bool radky : {true, false}) {
            if (!vyber.empty() && Pripad{delka, radky, false, true}.Popis().find(vyber) != 0)
                continue;
            const std::string zadani = Zadani(delka, radky);
            auto okno = kurz.Okno(zadani, 0);
            Vzor vzor(Text(zadani));
            // The start and the end in rounds of a few keys each, so that the two
            // places are measured in the same stretch of time, whatever else the
            // machine does meanwhile.
            for (bool spravne : {true, false}) {
                std::vector<double> nase[2], ref[2]; // at the start, at the end
                for (int kolo = 0; kolo < Kola; ++kolo)
                    for (bool naKonci : {false, true})
                        Mer(*okno, vzor, zadani, Pripad{delka, radky, naKonci, spravne},
                            Opakovani / Kola, nase[naKonci], ref[naKonci]);
                const double cil = delka == 1000 ? 1.3 : radky ? 1.5 : 0;
                for (bool naKonci : {false, true})
                    vse &= Radek(Pripad{delka, radky, naKonci, spravne}.Popis(), nase[naKonci],
                                 ref[naKonci], cil);
                auto& v = vlastni[Tvar(delka, radky) + (spravne ? ", right key" : ", wrong key")];
                v = {Rozdily(nase[0], ref[0]), Rozdily(nase[1], ref[1])};
            }
        }

    Hlavicka("The program's own cost (Klavko minus boxes, key by key): end against start",
             "lesson, key", "end", "start");
    for (const auto& [co, v] : vlastni) {
        const bool cil = co.rfind("100000 lines", 0) == 0;
        vse &= Radek(co, v.second, v.first, cil ? 1.2 : 0);
    }

    // The window made larger: its boxes and picture grow, and so do the plain boxes.
    Hlavicka("Keystroke, the window resized", "window, lesson, place, key", "Klavko", "boxes");
    vse &= MerVelikost(kurz, {1000, 760}, "1000x760");

    // Sounds on a real audio path (the bench script starts a null sink): the same
    // window with sounds on and off, key by key. The sound plays in a thread of its
    // own, so the keystroke's cost is the window thread's processor time; the
    // elapsed time also holds whatever that thread and the sound server take from
    // it on a busy machine, with the keys only a fraction of a millisecond apart.
    Hlavicka("Keystroke, sounds on against off", "lesson, key", "on", "off");
    {
        const std::string zadani = Zadani(1000, true);
        auto okno = kurz.Okno(zadani, 1);
        const std::string z = BezCR(zadani);
        const size_t n = PoziceNaPismenu(z, 500);
        okno->NapsanoEdit->setPlainText(Prefix(zadani, n));
        okno->NapsanoEdit->moveCursor(QTextCursor::End);
        const QChar spravny = Text(std::string(1, z[n]))[0];
        for (bool spravne : {true, false}) {
            const QChar znak = spravne ? spravny : u'q';
            std::vector<double> zap, vyp, zapVlakna, vypVlakna;
            for (int i = 0; i < Opakovani; ++i)
                for (int strana = 0; strana < 2; ++strana) {
                    const bool zvuk = (strana + i) % 2 == 0;
                    okno->Uzivatel->Zvuky = zvuk;
                    const Cas cas = Stisk2(okno->NapsanoEdit, znak);
                    (zvuk ? zap : vyp).push_back(cas.skutecny);
                    (zvuk ? zapVlakna : vypVlakna).push_back(cas.vlakna);
                    okno->Uzivatel->Zvuky = 0; // taking the key back makes no sound
                    Vrat(okno->NapsanoEdit);
                    okno->Uzivatel->PocetChyb = 0;
                }
            const std::string klavesa = spravne ? "right key" : "wrong key";
            vse &= Radek("1000 lines, " + klavesa + ", window thread", zapVlakna, vypVlakna, 1.1);
            Radek("1000 lines, " + klavesa + ", elapsed", zap, vyp, 0);
        }
    }
    std::printf("\n%s\n", vse ? "All keystroke targets met." : "Some keystroke targets MISSED.");
    return vse ? 0 : 1;
}
