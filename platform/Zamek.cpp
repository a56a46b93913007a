// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Zamek.h"

#include "platform/Posix.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// The lock file, created when missing. One made by another learner may be
// read-only for us, and a read-only folder may still hold one: a lock needs
// no more than reading.
int OtevriZamek(const std::string& jmeno) {
    const int fd = OtevriRegularni(jmeno, O_RDWR | O_CREAT | O_NOFOLLOW);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS))
        return OtevriRegularni(jmeno, O_RDONLY | O_NOFOLLOW);
    return fd;
}

} // namespace

CZamek::~CZamek() {
    Odemkni();
}

CZamek::CZamek(CZamek&& jiny) noexcept : Soubor(std::exchange(jiny.Soubor, -1)) {}

CZamek& CZamek::operator=(CZamek&& jiny) noexcept {
    if (this != &jiny) {
        Odemkni();
        Soubor = std::exchange(jiny.Soubor, -1);
    }
    return *this;
}

void CZamek::Odemkni() {
    if (Soubor >= 0)
        ::close(Soubor); // the lock goes with the last descriptor
    Soubor = -1;
}

Zamceni CZamek::Zkus(const char* jmeno) {
    Odemkni();
    std::string utf8;
    if (!JmenoProSystem(jmeno, utf8))
        return Zamceni::NelzeZamknout;
    const int fd = OtevriZamek(utf8);
    if (fd < 0)
        return Zamceni::NelzeZamknout;
    if (Zamkni(fd, LOCK_EX | LOCK_NB) == 0) {
        Soubor = fd;
        return Zamceni::Zamceno;
    }
    const bool drziJiny = errno == EWOULDBLOCK;
    ::close(fd);
    return drziJiny ? Zamceni::DrziJiny : Zamceni::NelzeZamknout;
}

Zamceni CZamek::Cekej(const char* jmeno, std::chrono::milliseconds nejdele) {
    using Hodiny = std::chrono::steady_clock;
    const Hodiny::time_point konec = Hodiny::now() + nejdele;
    std::chrono::milliseconds pauza{1};
    for (;;) {
        const Zamceni stav = Zkus(jmeno);
        const Hodiny::time_point ted = Hodiny::now();
        if (stav != Zamceni::DrziJiny || ted >= konec)
            return stav;
        std::this_thread::sleep_for(std::min<Hodiny::duration>(pauza, konec - ted));
        pauza = std::min(pauza * 2, std::chrono::milliseconds{20});
    }
}
