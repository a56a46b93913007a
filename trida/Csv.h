// SPDX-License-Identifier: GPL-3.0-or-later
// The class overview as a CSV file for the school's spreadsheet: UTF-8 with a
// byte-order mark (without it Excel takes the file for the system's 8-bit code
// page and garbles the diacritics; LibreOffice recognises it as well), fields
// separated by ";" and numbers with a decimal comma, as a Czech spreadsheet
// reads them (with "," as the separator every decimal comma would split a
// field), quoted as RFC 4180 says, CR LF line ends. The header is Czech; the
// class's medians are the last row.
#pragma once

#include "trida/Trida.h"

#include <string>
#include <string_view>
#include <vector>

std::string CsvTridy(const std::vector<CZakTridy>& zaci, const CMedianTridy& median);

// The command line's export: reads the class folder kurz (as the system names
// it, with les/ inside) and writes its CSV to the file soubor, or to standard
// output for "-". Returns the exit status: 0, 1 when the file cannot be
// written, 2 when the folder cannot be read; chyba then says why (Windows-1250).
int ExportTridy(const std::string& kurz, const std::string& soubor, std::string& chyba);
