// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Zamek.h"

#include "platform/Posix.h"
#include "platform/Soubory.h"

#include <cerrno>
#include <string>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Why an existing lock file cannot serve, from the errno of its opening.
std::string ProcVadny(int chyba, const char* jmeno) {
    const std::string soubor(JmenoVCeste(jmeno));
    switch (chyba) {
    case ELOOP:
        return soubor + " je odkaz na jiný soubor";
    case EISDIR:
        return soubor + " je složka, ne soubor";
    case EINVAL:
        return soubor + " není soubor";
    case EACCES:
    case EPERM:
        return "soubor " + soubor + " nelze otevřít (chybí oprávnění)";
    default:
        return "soubor " + soubor + " nelze otevřít";
    }
}

// The lock file. A new one is made readable and writable by everyone who may
// reach the folder, whatever the umask of the copy that made it: one learner's
// umask must not lock the class out. One made by another learner may be
// read-only for us, and a read-only folder may still hold one: a lock needs no
// more than reading. -1 with vadny set when the file is there but serves no
// lock; -1 alone when there is none and none can be made.
int OtevriZamek(const std::string& utf8, bool& vadny, int& chyba) {
    vadny = false;
    for (int pokus = 0; pokus < 3; ++pokus) {
        const int novy = ::open(
            utf8.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666);
        if (novy >= 0) {
            if (::fchmod(novy, 0666) != 0) {
                // A file system without permissions (FAT) keeps what it has.
            }
            return novy;
        }
        if (errno != EEXIST) {
            chyba = errno;
            return -1; // no lock file, and none can be made: nothing can be written here
        }
        int fd = OtevriRegularni(utf8, O_RDWR | O_NOFOLLOW);
        if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
            fd = OtevriRegularni(utf8, O_RDONLY | O_NOFOLLOW);
        if (fd >= 0)
            return fd;
        if (errno != ENOENT) { // gone in between: made again
            chyba = errno;
            vadny = true;
            return -1;
        }
    }
    chyba = ENOENT;
    return -1;
}

} // namespace

CZamek::~CZamek() {
    Odemkni();
}

CZamek::CZamek(CZamek&& jiny) noexcept
    : Soubor(std::exchange(jiny.Soubor, -1)), Proc(std::move(jiny.Proc)) {}

CZamek& CZamek::operator=(CZamek&& jiny) noexcept {
    if (this != &jiny) {
        Odemkni();
        Soubor = std::exchange(jiny.Soubor, -1);
        Proc = std::move(jiny.Proc);
    }
    return *this;
}

void CZamek::Odemkni() {
    if (Soubor >= 0)
        ::close(Soubor); // the lock goes with the last descriptor
    Soubor = -1;
}

Zamceni CZamek::Zkus(const char* jmeno) {
    return Cekej(jmeno, std::chrono::milliseconds{0});
}

Zamceni CZamek::Cekej(const char* jmeno, std::chrono::milliseconds nejdele) {
    Odemkni();
    Proc.clear();
    std::string utf8;
    if (!JmenoProSystem(jmeno, utf8))
        return Zamceni::NelzeZamknout;
    bool vadny = false;
    int chyba = 0;
    const int fd = OtevriZamek(utf8, vadny, chyba);
    if (fd < 0) {
        if (!vadny)
            return Zamceni::NelzeZamknout;
        Proc = ProcVadny(chyba, jmeno);
        return Zamceni::VadnyZamek;
    }
    if (ZamkniNejdele(fd, nejdele) == 0) {
        Soubor = fd;
        return Zamceni::Zamceno;
    }
    // Only the lock call itself tells a file system that keeps no locks.
    const bool drziJiny = errno == EWOULDBLOCK;
    ::close(fd);
    return drziJiny ? Zamceni::DrziJiny : Zamceni::NelzeZamknout;
}
