// SPDX-License-Identifier: GPL-3.0-or-later
// Appending to a file that only ever grows, such as the learner's history: the
// file is opened, created when missing, and locked against another copy of the
// program appending at the same moment; each append is one write and an fsync.
// The file is never rewritten: an append that fails takes back what it wrote.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum class StavPripojeni {
    Otevreno,
    Zamceno,    // another copy held the lock for longer than the wait
    NeniSoubor, // a symbolic link, a folder, a FIFO or a device stands in its place
    Chyba,      // it cannot be opened or made
};

class CPripojeni {
public:
    // Opens the file (a Windows-1250 name) for appending, never through a
    // symbolic link; a FIFO, a device or a folder is refused at once. Another
    // copy's lock is waited for at most nejdele.
    CPripojeni(const char* jmeno, std::chrono::milliseconds nejdele);
    ~CPripojeni();
    CPripojeni(const CPripojeni&) = delete;
    CPripojeni& operator=(const CPripojeni&) = delete;

    StavPripojeni Stav() const { return Vysledek; }
    bool Otevreno() const { return Soubor >= 0; }
    std::uint64_t Velikost() const;
    // The file's last bytes, at most nejvice of them.
    std::string Konec(std::size_t nejvice) const;
    // Whether the file is empty or its last byte ends a line (a line feed, or
    // the carriage return of a file with CR line ends).
    bool KonciRadkem() const;
    // Writes the bytes behind the end of the file and waits until they are on
    // the disk. False when they could not all be written; the file is then cut
    // back to what it held before.
    bool Pripoj(std::string_view data);
    // Gives the file, still locked, the new name, which must be free; the
    // object holds nothing afterwards. False when it could not be moved.
    bool Presun(const char* noveJmeno);

private:
    int Soubor = -1;
    std::string Jmeno; // UTF-8
    StavPripojeni Vysledek = StavPripojeni::Chyba;
};
