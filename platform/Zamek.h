// SPDX-License-Identifier: GPL-3.0-or-later
// A lock that several copies of the program share: an exclusive lock on a small
// file of its own beside what it guards (never on the guarded file, which a save
// replaces by another one). The lock goes when the object goes, and with the
// process when it dies, however it dies. The lock file itself stays: removing it
// would let a second holder in beside the first.
#pragma once

#include <chrono>

enum class Zamceni {
    Zamceno,      // the lock is ours
    DrziJiny,     // another holder has it
    NelzeZamknout // no lock is possible here: the folder cannot be written, the lock
                  // file cannot be opened, or the file system keeps no locks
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
    // Attempts until the lock is had or the time is up; only DrziJiny is tried again.
    Zamceni Cekej(const char* jmeno, std::chrono::milliseconds nejdele);
    void Odemkni();
    bool Zamceno() const { return Soubor >= 0; }

private:
    int Soubor = -1;
};
