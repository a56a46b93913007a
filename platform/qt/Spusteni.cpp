#include "platform/qt/Spusteni.h"

#include "platform/Kurz.h"
#include "platform/Zprava.h"
#include "platform/qt/Text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstdio>
#include <string>

namespace {

QString Volba(const QCommandLineOption& volba) {
    QStringList nazvy;
    for (const QString& nazev : volba.names())
        nazvy << (nazev.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nazev;
    QString text = nazvy.join(QStringLiteral(", "));
    if (!volba.valueName().isEmpty())
        text += QLatin1Char(' ') + volba.valueName();
    return text;
}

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

TSpusteni Chyba(const QString& text) {
    TSpusteni s;
    s.Spustit = false;
    s.KodUkonceni = 2;
    s.Vystup = text + Text("\nVolby vypíše: klavko --help\n");
    return s;
}

// The unknown option as the user wrote it, with its dashes.
QString JakNapsano(const QStringList& argumenty, const QString& nazev) {
    for (const QString& argument : argumenty) {
        QString holy = argument.section(QLatin1Char('='), 0, 0);
        if (holy.startsWith(QLatin1Char('-')) &&
            holy.mid(holy.startsWith(QStringLiteral("--")) ? 2 : 1) == nazev)
            return holy;
    }
    return nazev;
}

TSpusteni Konec(const QString& text) {
    TSpusteni s;
    s.Spustit = false;
    s.Vystup = text;
    return s;
}

} // namespace

TSpusteni RozeberPrikazovouRadku(const QStringList& argumenty) {
    const QCommandLineOption kurz(QStringLiteral("kurz"),
                                  Text("Spustí program ve vlastní složce s kurzem (např. ve "
                                       "sdílené složce třídy) tak, jak je; nic do ní nekopíruje."),
                                  Text("SLOŽKA"));
    const QCommandLineOption napoveda({QStringLiteral("h"), QStringLiteral("help")},
                                      Text("Vypíše tuto nápovědu."));
    const QCommandLineOption verze({QStringLiteral("v"), QStringLiteral("version")},
                                   Text("Vypíše verzi programu."));
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({kurz, napoveda, verze});
    PridejVolbyQt(parser);

    if (!parser.parse(argumenty)) {
        if (!parser.unknownOptionNames().isEmpty())
            return Chyba(Text("Neznámá volba: ") +
                         JakNapsano(argumenty, parser.unknownOptionNames().first()));
        return Chyba(Text("Chybná příkazová řádka: ") + parser.errorText());
    }
    if (!parser.positionalArguments().isEmpty())
        return Chyba(Text("Nečekaný argument: ") + parser.positionalArguments().first());
    if (parser.isSet(napoveda))
        return Konec(Napoveda({kurz, napoveda, verze}));
    if (parser.isSet(verze))
        return Konec(QStringLiteral("Klavko " KLAVKO_VERZE "\n"));

    TSpusteni s;
    if (parser.isSet(kurz)) {
        const QFileInfo slozka(parser.value(kurz));
        if (parser.value(kurz).isEmpty() || !slozka.isDir())
            return Chyba(Text("Složka s kurzem neexistuje: ") + parser.value(kurz));
        s.Kurz = slozka.absoluteFilePath();
    }
    return s;
}

QString SlozkaKurzu() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : data + QStringLiteral("/klavko");
}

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

bool VstupDoKurzu(const TSpusteni& spusteni) {
    if (!spusteni.Kurz.isEmpty()) {
        if (QDir::setCurrent(spusteni.Kurz))
            return true;
        Zprava("Do složky s kurzem nelze vstoupit.", "Chyba", Ikona::Chyba);
        return false;
    }
    const QString cil = SlozkaKurzu();
    if (cil.isEmpty()) {
        Zprava("Program nenašel složku pro data uživatele (není nastaven domovský adresář).",
               "Chyba", Ikona::Chyba);
        return false;
    }
    CPripravaKurzu priprava;
    const std::string dodany = DodanyKurz(QCoreApplication::applicationDirPath()).toStdString();
    if (!PripravKurz(dodany, cil.toStdString(), priprava)) {
        Zprava(priprava.Chyba.c_str(), "Chyba", Ikona::Chyba);
        return false;
    }
    const std::string slozka = cil.toStdString();
    if (priprava.BezDodanehoKurzu)
        Poznamka("program nenašel svůj kurz, kurz nelze aktualizovat: ", dodany);
    for (const std::string& soubor : priprava.Neprectene)
        Poznamka("soubor kurzu nelze přečíst: ", dodany + '/' + soubor);
    for (const std::string& soubor : priprava.Nezapsane)
        Poznamka("soubor kurzu nelze aktualizovat, zkusím to při příštím spuštění: ",
                 slozka + '/' + soubor);
    for (const std::string& soubor : priprava.Ponechane)
        Poznamka("ponechávám změněný soubor kurzu ", slozka + '/' + soubor);
    return true;
}
