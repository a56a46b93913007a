// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/Spusteni.h"

#include "platform/Kodovani.h"
#include "platform/Kurz.h"
#include "platform/Zprava.h"
#include "platform/qt/Text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A one-letter name gets one dash and a longer one two, with the value's name after them: {h,
// help} gives "-h, --help", and kurz gives "--kurz SLOŽKA".
QString Volba(const QCommandLineOption& volba) {
    QStringList nazvy;
    for (const QString& nazev : volba.names())
        nazvy << (nazev.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nazev;
    QString text = nazvy.join(QStringLiteral(", "));
    if (!volba.valueName().isEmpty())
        text += QLatin1Char(' ') + volba.valueName();
    return text;
}

// Lists only the options handed in, each with its names on one line and its description indented
// below.
QString Napoveda(const QList<QCommandLineOption>& volby) {
    QString text = Text("Použití: klavko [volby]\n"
                        "Klavko, výuka psaní všemi deseti.\n\n"
                        "Volby:\n");
    for (const QCommandLineOption& volba : volby)
        text += QStringLiteral("  %1\n      %2\n").arg(Volba(volba), volba.description());
    return text;
}

// Qt reads these itself (-platform offscreen, -style fusion, ...); they are not ours to refuse.
void PridejVolbyQt(QCommandLineParser& parser) {
    // The value name makes each of these take a value, so in "-platform offscreen" the second word
    // is consumed as the option's value, not refused as a stray argument.
    for (const char* nazev : {"platform", "platformpluginpath", "platformtheme", "plugin",
                              "qwindowgeometry", "qwindowicon", "qwindowtitle", "display",
                              "geometry", "title", "name", "style", "stylesheet", "session"}) {
        QCommandLineOption volba(QString::fromLatin1(nazev), QString(), QStringLiteral("x"));
        volba.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(volba);
    }
    for (const char* nazev : {"reverse", "widgetcount", "nograb", "dograb", "sync"}) {
        QCommandLineOption volba(QString::fromLatin1(nazev));
        volba.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(volba);
    }
}

// A command line that cannot be used: nothing starts, the exit code is 2, and the text points to
// --help.
TSpusteni Chyba(const QString& text) {
    TSpusteni s;
    s.Spustit = false;
    s.KodUkonceni = 2;
    s.Vystup = text + Text("\nVolby vypíše: klavko --help\n");
    return s;
}

// The unknown option as the user wrote it, with its dashes.
QString JakNapsano(const QStringList& argumenty, const QString& nazev) {
    // Each argument is cut at its first "=" and stripped of one or two dashes before the
    // comparison: for the name "kurs", "--kurs=x" gives "--kurs". With no match the bare name
    // comes back.
    for (const QString& argument : argumenty) {
        QString holy = argument.section(QLatin1Char('='), 0, 0);
        if (holy.startsWith(QLatin1Char('-')) &&
            holy.mid(holy.startsWith(QStringLiteral("--")) ? 2 : 1) == nazev)
            return holy;
    }
    return nazev;
}

// Help and version: the text is the output, and nothing starts.
TSpusteni Konec(const QString& text) {
    TSpusteni s;
    s.Spustit = false;
    s.Vystup = text;
    return s;
}

} // namespace

// Decodes the bytes as UTF-8. A byte that starts no valid sequence is kept as the lone surrogate
// U+DC00 plus its value (0xE9 becomes U+DCE9), which BajtyArgumentu turns back into the byte.
QString ArgumentZBajtu(const char* bajty) {
    QString text;
    for (std::string_view zbytek = bajty; !zbytek.empty();) {
        char32_t znak = 0;
        const std::size_t delka = ZnakUtf8(zbytek, znak);
        if (delka == 0) {
            text += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(zbytek[0])));
            zbytek.remove_prefix(1);
            continue;
        }
        text += QString::fromUcs4(&znak, 1);
        zbytek.remove_prefix(delka);
    }
    return text;
}

// Runs of ordinary characters are encoded to UTF-8 together, and each U+DC80 to U+DCFF becomes the
// byte 0x80 to 0xFF: "a", U+DCE9, "b" gives 0x61 0xE9 0x62.
std::string BajtyArgumentu(const QString& argument) {
    std::string bajty;
    QString usek;
    auto pridejUsek = [&] {
        bajty += usek.toUtf8().toStdString();
        usek.clear();
    };
    for (qsizetype i = 0; i < argument.size(); ++i) {
        const QChar znak = argument[i];
        // A surrogate pair joins the run whole, so its halves are never encoded apart.
        if (znak.isHighSurrogate() && i + 1 < argument.size() && argument[i + 1].isLowSurrogate()) {
            usek += znak;
            usek += argument[++i];
        } else if (znak.unicode() >= 0xDC80 && znak.unicode() <= 0xDCFF) {
            // The run before the byte is written first, which keeps the bytes in order.
            pridejUsek();
            bajty += static_cast<char>(znak.unicode() - 0xDC00);
        } else {
            usek += znak;
        }
    }
    pridejUsek();
    return bajty;
}

// Parse errors and stray arguments are refused first. Help wins over version, so "--help
// --version" gives the help. Only after that are the course and CSV options read.
TSpusteni RozeberPrikazovouRadku(const QStringList& argumenty) {
    const QCommandLineOption kurz(QStringLiteral("kurz"),
                                  Text("Spustí program ve vlastní složce s kurzem (např. ve "
                                       "sdílené složce třídy) tak, jak je; nic do ní nekopíruje."),
                                  Text("SLOŽKA"));
    const QCommandLineOption prehled(QStringLiteral("prehled-csv"),
                                     Text("Zapíše přehled třídy ze složky s kurzem do souboru "
                                          "CSV (\"-\": na standardní výstup) a skončí; "
                                          "nepotřebuje obrazovku a nic jiného nezapisuje."),
                                     Text("SOUBOR"));
    const QCommandLineOption napoveda({QStringLiteral("h"), QStringLiteral("help")},
                                      Text("Vypíše tuto nápovědu."));
    const QCommandLineOption verze({QStringLiteral("v"), QStringLiteral("version")},
                                   Text("Vypíše verzi programu."));
    QCommandLineParser parser;
    // Single-dash words such as "-platform" are read as long options, the way Qt's own are
    // written, so "-kurz" works like "--kurz".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({kurz, prehled, napoveda, verze});
    PridejVolbyQt(parser);

    if (!parser.parse(argumenty)) {
        // An unknown option is named as the user typed it. Any other failure takes the parser's
        // own text.
        if (!parser.unknownOptionNames().isEmpty())
            return Chyba(Text("Neznámá volba: ") +
                         JakNapsano(argumenty, parser.unknownOptionNames().first()));
        return Chyba(Text("Chybná příkazová řádka: ") + parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty())
        return Chyba(Text("Nečekaný argument: ") + parser.positionalArguments().first());
    if (parser.isSet(napoveda))
        return Konec(Napoveda({kurz, prehled, napoveda, verze}));
    if (parser.isSet(verze))
        return Konec(QStringLiteral("Klavko " KLAVKO_VERZE "\n"));

    TSpusteni s;
    if (parser.isSet(kurz)) {
        // The path is the bytes the user typed, so a folder whose name is not UTF-8 is still
        // found.
        const fs::path slozka = BajtyArgumentu(parser.value(kurz));
        std::error_code chyba;
        if (slozka.empty() || !fs::is_directory(slozka, chyba))
            return Chyba(Text("Složka s kurzem neexistuje: ") + parser.value(kurz));
        // Without les/ the program would work one folder up, in someone else's files.
        if (!MaSlozkuLekci(slozka))
            return Chyba(Text("Ve složce s kurzem chybí složka les s lekcemi: ") +
                         parser.value(kurz));
        // The folder is made absolute against the current directory and normalized, so "a/./b/"
        // becomes "<current>/a/b/". The trailing slash is then dropped, except from "/" itself.
        s.Kurz = fs::absolute(slozka, chyba).lexically_normal().string();
        if (s.Kurz.size() > 1 && s.Kurz.back() == '/')
            s.Kurz.pop_back();
    }
    if (parser.isSet(prehled)) {
        // Kept as bytes too. "-" passes through unchanged, and only an empty name is refused.
        s.PrehledCsv = BajtyArgumentu(parser.value(prehled));
        if (s.PrehledCsv.empty())
            return Chyba(Text("Volba --prehled-csv potřebuje název souboru, nebo \"-\"."));
    }
    return s;
}

// An absolute XDG_DATA_HOME comes first, then HOME, then the effective user's password entry. The
// result is empty when none of them gives a folder.
std::string SlozkaKurzu() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') // a relative one counts as unset
        return std::string(data) + "/klavko";
    std::string domov;
    if (const char* home = std::getenv("HOME"))
        domov = home;
    // A HOME that is set but empty counts as unset.
    if (domov.empty())
        if (const passwd* uzivatel = ::getpwuid(::geteuid()); uzivatel && uzivatel->pw_dir)
            domov = uzivatel->pw_dir;
    return domov.empty() ? std::string() : domov + "/.local/share/klavko";
}

// Looks first for ../share/klavko from the program's folder, as an installed copy has it, then for
// the source tree's data folder when the build names one. Links are resolved, and the result is
// empty when neither is a folder.
QString DodanyKurz(const QString& slozkaProgramu) {
    const QFileInfo instalovany(slozkaProgramu + QStringLiteral("/../share/klavko"));
    if (instalovany.isDir())
        return instalovany.canonicalFilePath();
#ifdef KLAVKO_ZDROJOVA_DATA
    const QFileInfo zdrojovy(QStringLiteral(KLAVKO_ZDROJOVA_DATA));
    if (zdrojovy.isDir())
        return zdrojovy.canonicalFilePath();
#endif
    return QString();
}

namespace {

// One line on standard error per file, naming it.
void Poznamka(const char* text, const std::string& cesta) {
    std::fprintf(stderr, "%s%s\n", (Text("klavko: ") + Text(text)).toLocal8Bit().constData(),
                 cesta.c_str());
}

} // namespace

// A --kurz folder is entered as it is; otherwise the user's course is prepared from the shipped
// one. A failure shows a message box and gives false. Notes about single files go to standard
// error, and the program still starts.
bool VstupDoKurzu(const TSpusteni& spusteni) {
    if (!spusteni.Kurz.empty()) {
        std::error_code chyba;
        // les/ is checked again when the folder is entered, not only when the command line was
        // read.
        if (MaSlozkuLekci(spusteni.Kurz)) {
            fs::current_path(spusteni.Kurz, chyba);
            if (!chyba)
                return true;
        }
        Zprava("Do složky s kurzem nelze vstoupit.", "Chyba", Ikona::Chyba);
        return false;
    }
    const std::string cil = SlozkaKurzu();
    if (cil.empty()) {
        Zprava("Program nenašel složku pro data uživatele (není nastaven domovský adresář).",
               "Chyba", Ikona::Chyba);
        return false;
    }
    CPripravaKurzu priprava;
    // Found from the program's own folder, not from the current directory.
    const std::string dodany = DodanyKurz(QCoreApplication::applicationDirPath()).toStdString();
    if (!PripravKurz(dodany, cil, priprava)) {
        Zprava(priprava.Chyba.c_str(), "Chyba", Ikona::Chyba);
        return false;
    }
    if (priprava.BezDodanehoKurzu)
        Poznamka("program nenašel svůj kurz, kurz nelze aktualizovat: ", dodany);
    for (const std::string& soubor : priprava.Neprectene)
        Poznamka("soubor kurzu nelze přečíst: ", dodany + '/' + soubor);
    for (const std::string& soubor : priprava.Nezapsane)
        Poznamka("soubor kurzu nelze aktualizovat, zkusím to při příštím spuštění: ",
                 cil + '/' + soubor);
    for (const std::string& soubor : priprava.Ponechane)
        Poznamka("ponechávám změněný soubor kurzu ", cil + '/' + soubor);
    return true;
}
