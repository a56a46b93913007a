// SPDX-License-Identifier: GPL-3.0-or-later
// The command line, and the course folder the program runs in.
#include "platform/Kurz.h"
#include "platform/Zprava.h"
#include "platform/qt/Spusteni.h"
#include "platform/qt/Text.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

TSpusteni Rozeber(QStringList argumenty) {
    argumenty.prepend(QStringLiteral("klavko"));
    return RozeberPrikazovouRadku(argumenty);
}

TEST(PrikazovaRadka, NapovedaVerzeAChyby) {
    QTemporaryDir docasna;
    ASSERT_TRUE(docasna.isValid());
    const QString soubor = docasna.filePath(QStringLiteral("soubor"));
    std::ofstream(soubor.toStdString()) << "x";
    // A folder without les/, and one whose les/ is a link into another folder:
    // the program would work in the folder above them.
    const fs::path koren = docasna.path().toStdString();
    fs::create_directories(koren / "bez-les");
    fs::create_directories(koren / "jinde/les");
    fs::create_directories(koren / "odkaz");
    fs::create_directory_symlink(koren / "jinde/les", koren / "odkaz/les");
    struct Pripad {
        QStringList argumenty;
        int kod;
        QString vypis; // part of what is printed
    } pripady[] = {
        {{"--help"}, 0, Text("Použití: klavko")},
        {{"-h"}, 0, QStringLiteral("--kurz")},
        {{"--version"}, 0, QStringLiteral("Klavko " KLAVKO_VERZE "\n")},
        {{"-v"}, 0, QStringLiteral("Klavko " KLAVKO_VERZE "\n")},
        {{"--kurs", "x"}, 2, Text("Neznámá volba: --kurs")},
        {{"-x"}, 2, Text("Neznámá volba: -x")},
        {{"--kurz"}, 2, Text("Chybná příkazová řádka")},
        {{"--kurz", docasna.filePath("neni")}, 2, Text("Složka s kurzem neexistuje")},
        {{"--kurz", soubor}, 2, Text("Složka s kurzem neexistuje")},
        {{"--kurz", ""}, 2, Text("Složka s kurzem neexistuje")},
        {{"--kurz", docasna.filePath("bez-les")}, 2, Text("chybí složka les")},
        {{"--kurz", docasna.filePath("odkaz")}, 2, Text("chybí složka les")},
        {{"navic"}, 2, Text("Nečekaný argument: navic")},
        {{"-h"}, 0, QStringLiteral("--prehled-csv SOUBOR")},
        {{"--prehled-csv"}, 2, Text("Chybná příkazová řádka")},
        {{"--prehled-csv", ""}, 2, Text("Volba --prehled-csv potřebuje název souboru")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        const TSpusteni s = Rozeber(p.argumenty);
        EXPECT_FALSE(s.Spustit);
        EXPECT_EQ(s.KodUkonceni, p.kod);
        EXPECT_TRUE(s.Vystup.contains(p.vypis)) << s.Vystup.toStdString();
    }
}

TEST(PrikazovaRadka, SpusteniSeSlozkouKurzu) {
    QTemporaryDir docasna;
    ASSERT_TRUE(docasna.isValid());
    QDir(docasna.path()).mkpath(Text("třída/les"));
    const QString trida = QDir(docasna.path()).absoluteFilePath(Text("třída"));
    const std::string bajty = QFile::encodeName(trida).toStdString();
    const QString puvodni = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(docasna.path()));
    struct Pripad {
        QStringList argumenty;
        std::string kurz;
    } pripady[] = {
        {{}, ""},
        {{"--kurz", trida}, bajty},
        {{"--kurz", Text("třída")}, bajty}, // relative to where it started
        {{"--kurz", trida + "/"}, bajty},
        {{"--kurz=" + trida}, bajty},
        {{"-platform", "offscreen", "-kurz", trida}, bajty}, // Qt's options are Qt's
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.argumenty.join(' ').toStdString());
        const TSpusteni s = Rozeber(p.argumenty);
        EXPECT_TRUE(s.Spustit) << s.Vystup.toStdString();
        EXPECT_EQ(s.Kurz, p.kurz);
    }
    // The class overview's file, "-" for standard output, as the system names it.
    EXPECT_EQ(Rozeber({"--kurz", trida, "--prehled-csv", "-"}).PrehledCsv, "-");
    EXPECT_EQ(Rozeber({"--prehled-csv", Text("přehled.csv")}).PrehledCsv,
              QFile::encodeName(Text("přehled.csv")).toStdString());
    EXPECT_EQ(Rozeber({"--kurz", trida}).PrehledCsv, "");
    QDir::setCurrent(puvodni);
}

// The command line's bytes as text and back: UTF-8 as its characters, any other
// byte as a character of its own, so that a folder's name comes back exactly.
TEST(PrikazovaRadka, ArgumentSeVratiPoBajtech) {
    struct Pripad {
        std::string bajty;
        QString text; // empty: not checked, only the way back
    } pripady[] = {
        {"kurz", QStringLiteral("kurz")},
        {reinterpret_cast<const char*>(u8"/home/Μαθήματα/レッスン 😀"),
         QString::fromUtf8(reinterpret_cast<const char*>(u8"/home/Μαθήματα/レッスン 😀"))},
        {"/tmp/\xff\xfe-kurz", QStringLiteral("/tmp/") + QChar(0xDCFF) + QChar(0xDCFE) + "-kurz"},
        {"\xe8\xed\xf8", {}},             // Windows-1250: číř
        {"a\xc3", {}},                    // cut short
        {"\xc0\xaf \xe0\x80\xaf", {}},    // long forms of "/"
        {"\xed\xa0\x80\xed\xb0\x80", {}}, // a surrogate pair written out
        {"\xf4\x90\x80\x80", {}},         // beyond U+10FFFF
        {"\xef\xbf\xbd", QString(QChar(0xFFFD))},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.bajty);
        const QString text = ArgumentZBajtu(p.bajty.c_str());
        if (!p.text.isEmpty()) {
            EXPECT_EQ(text, p.text);
        }
        EXPECT_EQ(BajtyArgumentu(text), p.bajty);
    }
}

// A course folder whose name is no UTF-8 at all is entered by its very bytes.
TEST(PrikazovaRadka, SlozkaKurzuVJakychkoliBajtech) {
    QTemporaryDir docasna;
    ASSERT_TRUE(docasna.isValid());
    const std::string slozka = QFile::encodeName(docasna.path()).toStdString() + "/\xff\xfe-kurz";
    fs::create_directories(slozka + "/les");
    const std::string argumenty[] = {"klavko", "--kurz", slozka};
    QStringList text;
    for (const std::string& a : argumenty)
        text << ArgumentZBajtu(a.c_str());
    const TSpusteni s = RozeberPrikazovouRadku(text);
    ASSERT_TRUE(s.Spustit) << s.Vystup.toStdString();
    EXPECT_EQ(s.Kurz, slozka);
    const fs::path puvodni = fs::current_path();
    ASSERT_TRUE(VstupDoKurzu(s));
    EXPECT_EQ(fs::current_path(), fs::path(slozka));
    fs::current_path(puvodni);
    fs::remove_all(slozka); // a name Qt cannot remove
}

TEST(DodanyKurz, VedleInstalaceJinakZeZdrojovehoStromu) {
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    QDir(prefix.path()).mkpath(QStringLiteral("bin"));
    const QString bin = prefix.filePath(QStringLiteral("bin"));
    // Not installed yet: the sources' course, as for a program run from the build tree.
    EXPECT_EQ(DodanyKurz(bin), QDir(QStringLiteral(KLAVKO_ZDROJOVA_DATA)).canonicalPath());
    QDir(prefix.path()).mkpath(QStringLiteral("share/klavko"));
    EXPECT_EQ(DodanyKurz(bin), QDir(prefix.filePath("share/klavko")).canonicalPath());
}

// The learner's own folder in $XDG_DATA_HOME, and the message when it cannot be made.
class VlastniKurz : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(docasna.isValid());
        puvodniData = qgetenv("XDG_DATA_HOME");
        puvodni = QDir::currentPath();
        predchozi = NastavObsluhuZprav([this](const char* text, const char* titulek, Ikona ikona) {
            zpravy.push_back({text, titulek, ikona});
        });
    }
    void TearDown() override {
        NastavObsluhuZprav(predchozi);
        qputenv("XDG_DATA_HOME", puvodniData);
        QDir::setCurrent(puvodni);
    }
    struct Zaznam {
        std::string text, titulek;
        Ikona ikona;
    };
    QTemporaryDir docasna;
    std::vector<Zaznam> zpravy;
    QByteArray puvodniData;
    QString puvodni;
    ObsluhaZprav predchozi;
};

TEST_F(VlastniKurz, PrvniStartPripraviSlozkuVDatechUzivatele) {
    qputenv("XDG_DATA_HOME", docasna.path().toUtf8());
    ASSERT_TRUE(VstupDoKurzu(TSpusteni{}));
    const fs::path kurz = docasna.filePath(QStringLiteral("klavko")).toStdString();
    EXPECT_EQ(fs::current_path(), kurz);
    EXPECT_TRUE(fs::is_regular_file(kurz / "les/lekce0.les"));
    EXPECT_TRUE(fs::is_regular_file(kurz / "layout.key"));
    EXPECT_TRUE(fs::is_regular_file(kurz / kSeznamDodanych));
    EXPECT_TRUE(zpravy.empty());
}

// What the start says on standard error.
class ChybovyVystup {
public:
    ChybovyVystup() {
        std::fflush(stderr);
        puvodni = dup(2);
        soubor = std::tmpfile();
        dup2(fileno(soubor), 2);
    }
    ~ChybovyVystup() {
        std::fflush(stderr);
        dup2(puvodni, 2);
        close(puvodni);
        std::fclose(soubor);
    }
    std::string Text() {
        std::fflush(stderr);
        std::rewind(soubor);
        std::string text;
        for (int c; (c = std::fgetc(soubor)) != EOF;)
            text += static_cast<char>(c);
        return text;
    }

private:
    int puvodni = -1;
    std::FILE* soubor = nullptr;
};

// A lesson the learner cannot overwrite, with a new version waiting: the start
// goes on with one warning naming the file, and the next start brings the version.
TEST_F(VlastniKurz, ChranenySouborSNovouVerziStartNezastavi) {
    qputenv("XDG_DATA_HOME", docasna.path().toUtf8());
    ASSERT_TRUE(VstupDoKurzu(TSpusteni{}));
    const fs::path kurz = docasna.filePath(QStringLiteral("klavko")).toStdString();
    const fs::path lekce = kurz / "les/lekce0.les";
    std::ifstream dodana(fs::path(KLAVKO_ZDROJOVA_DATA) / "les/lekce0.les", std::ios::binary);
    const std::string nova(std::istreambuf_iterator<char>(dodana), {});
    // An earlier version, as the record says it was delivered.
    const std::string stara = "[INSTRUKCE]stara[ZADANI]x[CAS]-10[CHYBOVOST]100[KONEC]";
    std::ofstream(lekce, std::ios::binary | std::ios::trunc) << stara;
    std::ofstream(kurz / kSeznamDodanych, std::ios::binary | std::ios::app)
        << OtiskSouboru(stara) << " les/lekce0.les\r\n";
    fs::permissions(lekce, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        ChybovyVystup chyby;
        ASSERT_TRUE(VstupDoKurzu(TSpusteni{}));
        EXPECT_EQ(fs::current_path(), kurz);
        EXPECT_TRUE(zpravy.empty());
        EXPECT_EQ(chyby.Text(), Text("klavko: soubor kurzu nelze aktualizovat, zkusím to při "
                                     "příštím spuštění: ")
                                        .toStdString() +
                                    (kurz / "les/lekce0.les").string() + "\n");
        std::ifstream f(lekce, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), stara);
    }

    fs::permissions(lekce, fs::perms::owner_write, fs::perm_options::add);
    ChybovyVystup chyby;
    ASSERT_TRUE(VstupDoKurzu(TSpusteni{}));
    EXPECT_EQ(chyby.Text(), "");
    std::ifstream f(lekce, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), nova);
}

// The learner's folder is found in the data folder of the desktop's rules, by
// its name as the system gives it.
TEST_F(VlastniKurz, SlozkaVDatechUzivatele) {
    const QByteArray domov = qgetenv("HOME");
    const std::string koren = QFile::encodeName(docasna.path()).toStdString();
    struct Pripad {
        const char* data; // $XDG_DATA_HOME; null for unset
        std::string home, slozka;
    } pripady[] = {
        {nullptr, koren, koren + "/.local/share/klavko"},
        {"relativni/cesta", koren, koren + "/.local/share/klavko"}, // counts as unset
        {"/data/\xff\xfe", koren, "/data/\xff\xfe/klavko"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.slozka);
        if (p.data)
            qputenv("XDG_DATA_HOME", p.data);
        else
            qunsetenv("XDG_DATA_HOME");
        qputenv("HOME", QByteArray::fromStdString(p.home));
        EXPECT_EQ(SlozkaKurzu(), p.slozka);
    }
    qputenv("HOME", domov);

    // The folder itself may have a name in any bytes.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(koren + "/\xff\xce\x9c"));
    ASSERT_TRUE(VstupDoKurzu(TSpusteni{}));
    EXPECT_EQ(fs::current_path(), fs::path(koren + "/\xff\xce\x9c/klavko"));
    EXPECT_TRUE(fs::is_regular_file("les/lekce0.les"));
    fs::current_path(puvodni.toStdString());
    fs::remove_all(koren + "/\xff\xce\x9c"); // a name Qt cannot remove
}

TEST_F(VlastniKurz, NepouzitelnaSlozkaDaChybu) {
    std::ofstream(docasna.filePath(QStringLiteral("soubor")).toStdString()) << "x";
    qputenv("XDG_DATA_HOME", docasna.filePath(QStringLiteral("soubor")).toUtf8());
    EXPECT_FALSE(VstupDoKurzu(TSpusteni{}));
    ASSERT_EQ(zpravy.size(), 1u);
    EXPECT_EQ(zpravy[0].titulek, "Chyba");
    EXPECT_EQ(zpravy[0].ikona, Ikona::Chyba);
    EXPECT_EQ(QDir::currentPath(), puvodni);
}

TEST_F(VlastniKurz, CiziSlozkaSePouzijeTakJakJe) {
    QDir(docasna.path()).mkdir(QStringLiteral("les"));
    TSpusteni s;
    s.Kurz = QFile::encodeName(docasna.path()).toStdString();
    ASSERT_TRUE(VstupDoKurzu(s));
    EXPECT_EQ(QDir::currentPath(), QDir(docasna.path()).canonicalPath());
    EXPECT_EQ(
        QDir(docasna.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList(QStringLiteral("les")));
}

} // namespace
