// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pripojeni.h"

#include "platform/Posix.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

CPripojeni::CPripojeni(const char* jmeno) {
    std::string utf8;
    if (!JmenoProSystem(jmeno, utf8))
        return;
    const int fd = OtevriRegularni(utf8, O_RDWR | O_APPEND | O_CREAT);
    if (fd < 0)
        return;
    // Another copy appending for the same learner waits for this one. A file
    // system that keeps no locks appends without one.
    Zamkni(fd, LOCK_EX);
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
    // One write; only a write cut short (a full disk, a signal) takes a second.
    return Soubor >= 0 && ZapisVse(Soubor, data) && ::fsync(Soubor) == 0;
}
