// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Pripojeni.h"

#include "platform/Posix.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

CPripojeni::CPripojeni(const char* jmeno, std::chrono::milliseconds nejdele) {
    if (!JmenoProSystem(jmeno, Jmeno))
        return;
    // Another copy may move the file to a name of its own (a history's older
    // part) while this one waits for its lock: the file is opened again.
    for (int pokus = 0; pokus < 5; ++pokus) {
        const int fd = OtevriRegularni(Jmeno, O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW);
        if (fd < 0) {
            if (errno == ELOOP || errno == EISDIR || errno == EINVAL)
                Vysledek = StavPripojeni::NeniSoubor;
            return;
        }
        // A file system that keeps no locks appends without one.
        if (ZamkniNejdele(fd, nejdele) != 0 && errno == EWOULDBLOCK) {
            ::close(fd);
            Vysledek = StavPripojeni::Zamceno;
            return;
        }
        struct stat otevreny, podJmenem;
        if (::fstat(fd, &otevreny) == 0 && ::lstat(Jmeno.c_str(), &podJmenem) == 0 &&
            otevreny.st_dev == podJmenem.st_dev && otevreny.st_ino == podJmenem.st_ino) {
            Soubor = fd;
            Vysledek = StavPripojeni::Otevreno;
            return;
        }
        ::close(fd);
    }
}

CPripojeni::~CPripojeni() {
    if (Soubor >= 0)
        ::close(Soubor); // lets go of the lock
}

std::uint64_t CPripojeni::Velikost() const {
    struct stat st;
    return Soubor >= 0 && ::fstat(Soubor, &st) == 0 ? static_cast<std::uint64_t>(st.st_size) : 0;
}

std::string CPripojeni::Konec(std::size_t nejvice) const {
    const std::uint64_t velikost = Velikost();
    const std::size_t delka = static_cast<std::size_t>(std::min<std::uint64_t>(nejvice, velikost));
    std::string obsah(delka, '\0');
    std::size_t precteno = 0;
    while (Soubor >= 0 && precteno < delka) {
        const ssize_t n = ::pread(Soubor, obsah.data() + precteno, delka - precteno,
                                  static_cast<off_t>(velikost - delka + precteno));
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
    const std::string posledni = Konec(1);
    return posledni.empty() || posledni == "\n" || posledni == "\r";
}

bool CPripojeni::Pripoj(std::string_view data) {
    if (Soubor < 0)
        return false;
    const std::uint64_t pred = Velikost();
    // One write; only a write cut short (a full disk, a signal) takes a second.
    if (ZapisVse(Soubor, data) && ::fsync(Soubor) == 0)
        return true;
    // What was written of it would stay as a record cut short.
    if (::ftruncate(Soubor, static_cast<off_t>(pred)) == 0)
        ::fsync(Soubor);
    return false;
}

bool CPripojeni::Presun(const char* noveJmeno) {
    std::string cil;
    if (Soubor < 0 || !JmenoProSystem(noveJmeno, cil))
        return false;
    // Never over a file that is there. A file system that cannot promise that
    // in one step is asked first; the lock keeps other copies from moving it.
    bool presunuto =
        ::renameat2(AT_FDCWD, Jmeno.c_str(), AT_FDCWD, cil.c_str(), RENAME_NOREPLACE) == 0;
    struct stat st;
    if (!presunuto && (errno == EINVAL || errno == ENOSYS) && ::lstat(cil.c_str(), &st) != 0 &&
        errno == ENOENT)
        presunuto = ::rename(Jmeno.c_str(), cil.c_str()) == 0;
    if (presunuto) {
        ::close(Soubor); // the lock goes once the file has its new name
        Soubor = -1;
    }
    return presunuto;
}
