// SPDX-License-Identifier: GPL-3.0-or-later
// The learner's profile: error counters per character, settings, the current
// lesson and the keyboard table, and the error figures of the running exercise.
#pragma once

#include "app/Klavesnice.h"
#include "lesson/Lekce.h"
#include "platform/Zamek.h"
#include "profile/Srovnani.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TUzivatelForm;
class TJmenoForm;
class THodnoceniForm;
class TStatistikyForm;
class THraForm;

// Results of KontrolaZnaku. "Wrong": the key made an error certain (see Srovnani.h).
enum KodKontroly : int {
    ZnakSpatne = 0,       // wrong, the exercise goes on
    ZnakSpravne = 1,      // right, the exercise goes on
    ZnakSpatneKonec = 2,  // wrong, and the learner's place is at the assignment's end
    ZnakSpravneKonec = 3, // right, and the learner's place is at the assignment's end
    ZnakLimitChyb = 4,    // wrong, and the error limit is exceeded
    ZnakZadny = -1,       // nothing to check: no error, no end, no sound
};

// The endings of the files the program makes beside the profiles for a
// learner: the profile, its lock and its copy, the history (whose older parts,
// "Jana.1.his", have shorter names than the lock).
inline constexpr const char* kPriponyUzivatele[] = {".usr", ".usr.lock", ".usr.bak", ".his"};

// Copies the text leaving out every carriage return; cil holds strlen(zdroj) + 1 bytes.
void OdstranCR(char* cil, const char* zdroj);
// The text without its carriage returns.
std::string BezCR(std::string_view text);

// The font height the main window uses for a profile's VyskaPisma: the value
// itself within -200..-1, otherwise (a hand-edited file) the normal -15.
std::int32_t VyskaPismaOkna(std::int32_t vyskaPisma);

// What a profile file holds, read by its rules: the numbers separated by any
// white space, the first that cannot be read stops the reading, and the lesson
// line is read from there. Cely says whether all of it was there as written.
// What the file does not hold keeps the value it had before.
struct ObsahProfilu {
    std::int32_t Cisla[258];
    std::string Lekce;
    bool Cely = true;
};
// Reads the file's bytes; touches no file.
void PrectiProfil(std::string_view obsah, ObsahProfilu& profil);

class CUzivatel {
public:
    CUzivatel();
    ~CUzivatel();
    CUzivatel(const CUzivatel&) = delete;
    CUzivatel& operator=(const CUzivatel&) = delete;

    // With dialogs (the windows' half): choose or create a profile and load it.
    void NactiProfil();
    // True when a profile was saved under the new name.
    bool ZadejJmeno();
    void ZobrazHodnoceni();
    void ZobrazStatistiky();
    void SpustHru();

    // Reads the file "../" + Jmeno and loads its lesson. False when the file
    // cannot be read; every member then keeps its value. A file read only in
    // part is first kept beside it as "<Jmeno>.bak", since the next save replaces it.
    bool NactiSoubor();
    // Writes the file "../" + Jmeno. False after the message when it cannot.
    bool UlozProfil();
    // Writes a new user's file "../" + Jmeno: zero counters, lesson 0, and the
    // sounds and font size in memory. Nothing in memory changes.
    bool UlozNovyProfil();
    // From now on the profile names the lesson that is loaded.
    void PrevezmiLekci();
    // Takes the lock of the profile named by Jmeno into zamek: another copy of
    // the program cannot choose the profile while it is held. False, after the
    // message, when another copy has it. Where no lock can be had (a folder that
    // cannot be written, a file system without locks) true after a warning.
    bool ZamkniProfil(CZamek& zamek) const;
    // Checks what has been typed since the last check against the learner's
    // place in the assignment (Srovnani); a KodKontroly. The typed text only
    // grows during an exercise; a shorter one (the box emptied) starts afresh.
    int KontrolaZnaku(const char* napsano);
    // The same check on texts already without carriage returns: the assignment
    // (the lesson's Zadani) and the typed text. Costs the same at any length.
    int KontrolaPoslednihoZnaku(std::string_view zadani, std::string_view napsano);
    // The exercise has ended: a slip still being read is settled and its
    // characters charged. Before the profile is saved.
    void UzavriKontrolu();

    std::unique_ptr<CLekce> Lekce;
    std::unique_ptr<CKlavesnice> Klavesnice;
    std::int32_t PocetChyb = 0;
    std::int32_t ChybyZnaku[256] = {};
    float AktualniChybovost = 0;
    // The learner's place in the assignment, and the exercise's figures as the
    // check has settled them.
    CSrovnani Srovnani;
    std::int32_t Zvuky = 1;
    std::int32_t VyskaPisma = -15;
    char Jmeno[1000] = {};
    // The lesson line of the profile file while another lesson stands in for it
    // (the profile's lesson could not be loaded, and lesson 0 is loaded in its
    // place): saves keep that line until the learner finishes an exercise or
    // opens another lesson. Empty when the profile names the lesson loaded.
    char LekceProfilu[1000] = {};
    // The active profile's lock, held for as long as the profile is active.
    CZamek Zamek;

    TUzivatelForm* UzivatelDlg = nullptr;
    TJmenoForm* JmenoDlg = nullptr;
    THodnoceniForm* HodnoceniDlg = nullptr;
    TStatistikyForm* StatistikyDlg = nullptr;
    THraForm* HraDlg = nullptr;

private:
    void UzavriKontrolu(std::string_view zadani);
    // Loads the profile's lesson, or lesson 0 in its place for this session.
    void NactiLekciProfilu(const char* jmeno);
};
