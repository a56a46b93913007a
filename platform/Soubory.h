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
    Chybi,        // no such file: the name, a folder on its way, or a folder in its place
    NelzeOtevrit, // it is there, but cannot be read: no permission, an I/O error
    NeniSoubor,   // a FIFO, a device or a socket stands in its place
    Odkaz,        // a symbolic link stands in its place, and links are not followed
};

// Whether a symbolic link in place of the file is followed to what it names.
// The learner's own files (profiles, histories, the table) are never read or
// written through one: a link may lead to another learner's file, or out of the folder.
enum class Odkazy { Sledovat, Odmitnout };

// Opens an existing regular file for reading ("r" or "rb"). It never waits:
// a FIFO or a device is refused at once.
std::FILE* OtevriSoubor(const char* jmeno, const char* rezim, Otevreni* proc = nullptr,
                        Odkazy odkazy = Odkazy::Sledovat);

// What the program reads of its text files at most: far beyond any profile,
// table or layout, and it keeps a huge or endless file from filling the memory.
inline constexpr std::size_t NejvetsiSoubor = 1 << 20;

// The file as bytes, nothing converted, at most nejvice of them.
bool NactiCelySoubor(const char* jmeno, std::string& obsah, std::size_t nejvice = NejvetsiSoubor,
                     Otevreni* proc = nullptr, Odkazy odkazy = Odkazy::Sledovat);

// Whether anything stands under the name: a file, a folder, a link wherever it leads.
bool Existuje(const char* jmeno);

// The file's own name: the last part of its path.
std::string_view JmenoVCeste(std::string_view cesta);

// What stands in place of a file that the program would write, when it is no
// regular file, in words that follow a message's colon: "Jana.his je odkaz na
// jiný soubor", "Jana.his je složka", "Jana.his není obyčejný soubor". Empty for
// a regular file, for nothing at all, and for a name that cannot be looked at.
std::string CoJeMistoSouboru(const char* jmeno);

// The name with the current directory in front: the same file gives the same
// text for as long as the current directory stays.
std::string AbsolutniJmeno(const char* jmeno);

// The names of the profiles "../*.usr" (with the extension, no folder), sorted by
// name without regard to letter case. Names that Windows-1250 cannot hold are left
// out; mimoKodovani, when given, receives them as the system has them.
std::vector<std::string> SeznamProfilu(std::vector<std::string>* mimoKodovani = nullptr);

// Whether a file of this name (no folder) can stand in the folder: its name on
// disk must not pass the folder's file system's limit.
bool JmenoSeVejde(const char* slozka, const char* jmeno);

// Writes the file so that a crash or a full disk leaves either the old file or
// the new one, whole: a temporary file beside it, flushed to disk, renamed over it.
// A file that exists and may not be written (no write permission) is left alone,
// and so is anything that is no regular file: a symbolic link (nothing is written
// through it, and it is not replaced), a folder, a FIFO, a device.
bool UlozAtomicky(const char* jmeno, std::string_view obsah);

// Removes what saves killed half-way left in the folder and in its subfolders
// (les/, napoveda/, where the course's preparation writes): the temporary files
// of UlozAtomicky whose saving copy of the program is gone (a save holds a lock
// on its file), and those of earlier versions, which held none, once they are an
// hour old. A save running now in another copy keeps its file. Only names that
// the saves make are touched, and only where they made them: the names of the
// earliest versions ("<file>.ulozeni-<number>", ".klavko-" without ".tmp") only
// in the folder itself, where alone those versions saved.
void OdstranStareDocasne(const char* slozka);

// What an export's path (as the system names it, any bytes) names, its links
// followed: nothing yet in an existing folder, a regular file, a stream that is
// written into directly (standard output, a FIFO, a pipe, a socket, a
// terminal), or what no export may go into.
enum class DruhCile { Novy, Soubor, Proud, Slozka, Zarizeni, Nikam };
struct CCilZapisu {
    DruhCile Druh = DruhCile::Nikam;
    // Novy and Soubor: the file's absolute path with every link resolved.
    std::string Cesta;
};
CCilZapisu CilZapisu(const std::string& cesta);
// Writes everything into the stream (DruhCile::Proud) the path names: standard
// output itself when the path names it (/dev/stdout, /proc/self/fd/1), else the
// path opened for writing, which for a FIFO waits for its reader.
bool ZapisDoProudu(const std::string& cesta, std::string_view obsah);

// For a lesson chosen in the file dialog: cesta is the file's absolute path as
// the system names it, in any characters. Makes the file's folder the current
// directory and gives the name the lesson loader holds (Windows-1250, shorter
// than nejvice bytes): the whole path when it fits, else the file's name alone,
// found in the folder just entered. False, with nothing changed, when not even
// the file's name fits.
bool VstupDoSlozkySouboru(const std::string& cesta, std::size_t nejvice, std::string& jmeno);
