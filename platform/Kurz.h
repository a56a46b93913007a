// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's course folder: made from the course shipped with the program on
// first start, brought up to date on later starts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What a preparation did besides copying. Paths are relative to the course
// folder, as the system gives them.
struct CPripravaKurzu {
    // Shipped files left as they are because the learner or a teacher changed them.
    std::vector<std::string> Ponechane;
    // Files whose new version could not be written (a protected file, a read-only
    // folder, a full disk), and the record when it could not be written: they stay
    // as they are, and the next start tries again.
    std::vector<std::string> Nezapsane;
    // Shipped files that could not be read, and so were not brought up to date.
    std::vector<std::string> Neprectene;
    // The shipped course was not found: the folder is used as it is.
    bool BezDodanehoKurzu = false;
    // Why the folder cannot be used (Windows-1250), when PripravKurz fails.
    std::string Chyba;
};

// The record of what was delivered into the learner's folder, one line per file:
// its fingerprint and its path. Its name is none that the start-up cleanup of
// temporary files could ever take.
inline constexpr const char* kSeznamDodanych = ".klavko.dodano";
// Its name in earlier versions: read once, then replaced by the record above.
inline constexpr const char* kDrivejsiSeznamDodanych = ".klavko-dodano";
// Shipped beside the course, never copied: the fingerprint of every version the
// program has ever shipped of each file, in the record's form (tools/gen-otisky).
// A file that matches one of them is no one's work, and a new version replaces it.
inline constexpr const char* kOtiskyKurzu = "otisky-kurzu.txt";

// The fingerprint of a file's bytes, as the record and the shipped list hold it.
std::string OtiskSouboru(std::string_view obsah);

// Copies every shipped file into the course folder, creating the folder, unless
// the copy there is someone's work: a file that matches no version ever shipped
// of it, nor the one the record says was delivered. Never touches the learner's
// own files (*.usr, *.usr.bak, *.his, hiscore.hra with its copy and lock), even when the
// shipped tree has them. What cannot be written is left for the next start.
// On success the course folder is the current directory. False when the folder
// cannot be used at all (it cannot be made or entered, or holds no lessons);
// priprava.Chyba then says why.
bool PripravKurz(const std::filesystem::path& dodany, const std::filesystem::path& kurz,
                 CPripravaKurzu& priprava);

// Whether the folder has its lesson folder les/ inside it, so that everything the
// program reaches through "../" from there lies in this folder.
bool MaSlozkuLekci(const std::filesystem::path& slozka);

// Whether the file belongs to the learner and is never shipped or replaced.
bool SouborUzivatele(const std::filesystem::path& cesta);
