// SPDX-License-Identifier: GPL-3.0-or-later
// The file system as the program sees it. Every name is Windows-1250, relative
// to the current directory or absolute, with forward slashes; it is turned into
// UTF-8 only here, where it meets the operating system.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

// The file's name in a path: what follows its last "/".
std::string NazevSouboru(std::string_view cesta);

// Makes the folder the current directory.
bool ZmenAdresar(const char* cesta);

// Why a file could not be read.
enum class Otevreni {
    Otevreno,
    Chybi,       // no such file: the name, a folder on its way, or a folder in its place
    NelzeOtevrit // it is there, but cannot be read: no permission, a FIFO, a device, an I/O error
};

// Opens an existing regular file for reading ("r" or "rb"). It never waits:
// a FIFO or a device is refused at once.
std::FILE* OtevriSoubor(const char* jmeno, const char* rezim, Otevreni* proc = nullptr);

// What the program reads of its text files at most: far beyond any profile,
// table or layout, and it keeps a huge or endless file from filling the memory.
inline constexpr std::size_t NejvetsiSoubor = 1 << 20;

// The file as bytes, nothing converted, at most nejvice of them.
bool NactiCelySoubor(const char* jmeno, std::string& obsah, std::size_t nejvice = NejvetsiSoubor,
                     Otevreni* proc = nullptr);

// The names of the profiles "../*.usr" (with the extension, no folder), sorted by
// name without regard to letter case. Names that Windows-1250 cannot hold are left out.
std::vector<std::string> SeznamProfilu();

// Whether a file of this name (no folder) can stand in the folder: its name on
// disk must not pass the folder's file system's limit.
bool JmenoSeVejde(const char* slozka, const char* jmeno);

// Writes the file so that a crash or a full disk leaves either the old file or
// the new one, whole: a temporary file beside it, flushed to disk, renamed over it.
// A file that exists and may not be written (no write permission) is left alone.
bool UlozAtomicky(const char* jmeno, std::string_view obsah);

// Removes what saves killed half-way left in the folder and in its subfolders
// (les/, napoveda/, where the course's preparation writes): the temporary files
// of UlozAtomicky whose saving copy of the program is gone (a save holds a lock
// on its file), and those of earlier versions, which held none, once they are an
// hour old. A save running now in another copy keeps its file. Only names that
// the saves make are touched.
void OdstranStareDocasne(const char* slozka);

// For a lesson chosen in the file dialog: cesta is the file's absolute path as
// the system names it, in any characters. Makes the file's folder the current
// directory and gives the name the lesson loader holds (Windows-1250, shorter
// than nejvice bytes): the whole path when it fits, else the file's name alone,
// found in the folder just entered. False, with nothing changed, when not even
// the file's name fits.
bool VstupDoSlozkySouboru(const std::string& cesta, std::size_t nejvice, std::string& jmeno);
