// SPDX-License-Identifier: GPL-3.0-or-later
// Saving what the class overview exports (the CSV, a pupil's report) to a path
// the teacher names: a new or regular file is replaced whole, a stream
// (standard output, a FIFO, a pipe, a process substitution) is written into;
// nothing else is touched, and no pupil's file of the class folder is replaced.
#pragma once

#include "platform/Soubory.h"

#include <string>
#include <string_view>

struct CExport {
    CCilZapisu Cil;
    std::string Cesta; // absolute, as the system names it
};

// Checks the path (as the system names it, any bytes) before anything is read
// for it: what it names, and whether that may take an export of the class
// folder slozkaTridy (as the system names it). False, with chyba (Windows-1250)
// saying why, when it may not; co names what is saved: "Přehled", "Zprávu".
bool PripravExport(const std::string& cesta, const std::string& slozkaTridy, const char* co,
                   CExport& vystup, std::string& chyba);
// Writes the export where PripravExport found it may go; false with chyba when it cannot.
bool DokonciExport(const CExport& vystup, std::string_view obsah, std::string& chyba);
