// SPDX-License-Identifier: GPL-3.0-or-later
// How the program starts: its command line, and the course folder it runs in.
#pragma once

#include <QString>
#include <QStringList>

#include <string>

struct TSpusteni {
    // False: the program ends at once with KodUkonceni, after printing Vystup
    // (the help or the version on standard output, an error on standard error).
    bool Spustit = true;
    int KodUkonceni = 0;
    QString Vystup;
    // The folder given with --kurz, absolute, as the system names it (any bytes);
    // empty for the learner's own folder.
    std::string Kurz;
    // The file named with --prehled-csv (as the system names it), or "-" for
    // standard output: the class overview is written there, without a window.
    std::string PrehledCsv;
};

// An argument of the command line as text. Bytes that are not UTF-8 each become
// a character of their own (U+DC80 to U+DCFF), so that BajtyArgumentu gives the
// very bytes back: a folder's name passes through whatever its bytes.
QString ArgumentZBajtu(const char* bajty);
std::string BajtyArgumentu(const QString& argument);

// Reads the command line (made by ArgumentZBajtu), Qt's own options included, so
// that --help and --version answer without a display.
TSpusteni RozeberPrikazovouRadku(const QStringList& argumenty);

// The learner's own course folder, as the system names it: klavko in the user's
// data folder ($XDG_DATA_HOME, or ~/.local/share); empty when there is no home.
std::string SlozkaKurzu();

// The course shipped with the program: share/klavko under the prefix the
// executable is installed in, or data/ of the source tree for a built program.
QString DodanyKurz(const QString& slozkaProgramu);

// Makes the course folder the current directory, preparing the learner's own
// one first; what the preparation left undone is said on standard error, one
// line per file. False, after a message box, when the program cannot run there.
bool VstupDoKurzu(const TSpusteni& spusteni);
