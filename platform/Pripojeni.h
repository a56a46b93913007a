// SPDX-License-Identifier: GPL-3.0-or-later
// Appending to a file that only ever grows, such as the learner's history: the
// file is opened, created when missing, and locked against another copy of the
// program appending at the same moment; each append is one write and an fsync.
// The file is never truncated or rewritten.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class CPripojeni {
public:
    // Opens the file (a Windows-1250 name) for appending. A FIFO, a device or a
    // folder is refused at once.
    explicit CPripojeni(const char* jmeno);
    ~CPripojeni();
    CPripojeni(const CPripojeni&) = delete;
    CPripojeni& operator=(const CPripojeni&) = delete;

    bool Otevreno() const { return Soubor >= 0; }
    // What the file holds, from its start, at most nejvice bytes of it.
    std::string Obsah(std::size_t nejvice) const;
    // Whether the file is empty or its last byte is a line feed.
    bool KonciRadkem() const;
    // Writes the bytes behind the end of the file and waits until they are on
    // the disk. False when they could not all be written.
    bool Pripoj(std::string_view data);

private:
    int Soubor = -1;
};
