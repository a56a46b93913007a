// SPDX-License-Identifier: GPL-3.0-or-later
// Small steps on the operating system's files that the files of platform/
// share: a name for the system, a regular file opened, a whole write, a lock.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

// The UTF-8 name for the system of a Windows-1250 name; false for no name, an
// empty one, or one that cannot be converted.
bool JmenoProSystem(const char* jmeno, std::string& utf8);

// Opens a regular file (UTF-8 name) with the flags of open(), and with mode
// 0666 when it is created; -1 on failure. A FIFO opened here never waits for
// its other end. A folder, a FIFO or a device is refused and closed again:
// errno is then EISDIR for a folder and EINVAL for the rest; any other failure
// keeps open()'s errno (ELOOP for a symbolic link opened with O_NOFOLLOW).
int OtevriRegularni(const std::string& utf8, int priznaky);

// Writes all of obsah, again after a write cut short; false on an error.
bool ZapisVse(int fd, std::string_view obsah);

// flock(), again when a signal interrupts it; its result, and errno as it left it.
int Zamkni(int fd, int operace);

// An exclusive flock() that waits for another holder at most nejdele, trying
// again at growing pauses; 0 once it is had. -1 with errno EWOULDBLOCK when
// the time ran out, or with the error of flock() when no lock is possible.
int ZamkniNejdele(int fd, std::chrono::milliseconds nejdele);
