// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pripojeni.h"

#include "platform/Kodovani.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

CPripojeni::CPripojeni(const char* jmeno) {
    std::string utf8;
    if (!jmeno || !*jmeno || !Cp1250NaUtf8(jmeno, utf8))
        return;
    // Without O_NONBLOCK, opening a FIFO would wait for a reader for ever.
    const int fd =
        ::open(utf8.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Another copy appending for the same learner waits for this one. A file
    // system that keeps no locks appends without one.
    int zamceno;
    do
        zamceno = ::flock(fd, LOCK_EX);
    while (zamceno != 0 && errno == EINTR);
    Soubor = fd;
}

CPripojeni::~CPripojeni() {
    if (Soubor >= 0)
        ::close(Soubor); // lets go of the lock
}

std::string CPripojeni::Obsah(std::size_t nejvice) const {
    struct stat st;
    if (Soubor < 0 || ::fstat(Soubor, &st) != 0)
        return {};
    nejvice = std::min(nejvice, static_cast<std::size_t>(st.st_size));
    std::string obsah(nejvice, '\0');
    std::size_t precteno = 0;
    while (Soubor >= 0 && precteno < nejvice) {
        const ssize_t n = ::pread(Soubor, obsah.data() + precteno, nejvice - precteno,
                                  static_cast<off_t>(precteno));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        precteno += static_cast<std::size_t>(n);
    }
    obsah.resize(precteno);
    return obsah;
}

bool CPripojeni::KonciRadkem() const {
    struct stat st;
    if (Soubor < 0 || ::fstat(Soubor, &st) != 0)
        return true;
    if (st.st_size == 0)
        return true;
    char posledni = 0;
    ssize_t n;
    do
        n = ::pread(Soubor, &posledni, 1, st.st_size - 1);
    while (n < 0 && errno == EINTR);
    return n == 1 && posledni == '\n';
}

bool CPripojeni::Pripoj(std::string_view data) {
    if (Soubor < 0)
        return false;
    // One write; only a write cut short (a full disk, a signal) takes a second.
    while (!data.empty()) {
        const ssize_t n = ::write(Soubor, data.data(), data.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return ::fsync(Soubor) == 0;
}
