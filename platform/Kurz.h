// The learner's course folder: made from the course shipped with the program on
// first start, brought up to date on later starts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// What a preparation did besides copying.
struct CPripravaKurzu {
    // Shipped files left as they are because the learner or a teacher changed
    // them (paths relative to the course folder, as the system gives them).
    std::vector<std::string> Ponechane;
    // Why the folder cannot be used (Windows-1250), when PripravKurz fails.
    std::string Chyba;
};

// The record of what was shipped, one line per file: its hash and its path.
inline constexpr const char* kSeznamDodanych = ".klavko-dodano";

// Copies every shipped file into the course folder, creating the folder, unless
// the copy there was changed since it was shipped. Never touches the learner's
// own files (*.usr, *.usr.bak, hiscore.hra with its copy and lock), even when the
// shipped tree has them.
// On success the course folder is the current directory. False when the folder
// cannot be created or written; priprava.Chyba then says why.
bool PripravKurz(const std::filesystem::path& dodany, const std::filesystem::path& kurz,
                 CPripravaKurzu& priprava);

// Whether the file belongs to the learner and is never shipped or replaced.
bool SouborUzivatele(const std::filesystem::path& cesta);
