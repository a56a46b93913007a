// SPDX-License-Identifier: GPL-3.0-or-later
// A lock that several copies of the program share: an exclusive lock on a small
// file of its own beside what it guards (never on the guarded file, which a save
// replaces by another one). The lock goes when the object goes, and with the
// process when it dies, however it dies. The lock file itself stays: removing it
// would let a second holder in beside the first.
#pragma once

#include <chrono>
#include <string>

// How long a copy of the program waits for a lock that another copy holds,
// with the learner waiting for it.
inline constexpr std::chrono::milliseconds CekaniNaZamek{5000};

enum class Zamceni {
    Zamceno,       // the lock is ours
    DrziJiny,      // another holder has it
    NelzeZamknout, // nothing to lock here: the file system keeps no locks (the lock
                   // call says so), or the folder cannot be written at all
    VadnyZamek     // the lock file is there but serves no lock: it cannot be opened
                   // or it is no regular file (a folder, a FIFO, a link); see Duvod
};

class CZamek {
public:
    CZamek() = default;
    ~CZamek();
    CZamek(const CZamek&) = delete;
    CZamek& operator=(const CZamek&) = delete;
    CZamek(CZamek&& jiny) noexcept;
    CZamek& operator=(CZamek&& jiny) noexcept;

    // One attempt on the lock file (Windows-1250 name), created when missing; it never waits.
    Zamceni Zkus(const char* jmeno);
    // Attempts until the lock is had or the time is up; only another holder is waited for.
    Zamceni Cekej(const char* jmeno, std::chrono::milliseconds nejdele);
    void Odemkni();
    bool Zamceno() const { return Soubor >= 0; }
    // Why the last attempt gave VadnyZamek (Windows-1250): "soubor X nelze otevřít
    // (chybí oprávnění)", "X je složka", "X není soubor", "X je odkaz na jiný soubor".
    const std::string& Duvod() const { return Proc; }

private:
    int Soubor = -1;
    std::string Proc;
};
