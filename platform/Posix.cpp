// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Posix.h"

#include "platform/Kodovani.h"

#include <algorithm>
#include <cerrno>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// A null pointer or an empty name is refused before any conversion is tried.
bool JmenoProSystem(const char* jmeno, std::string& utf8) {
    return jmeno && *jmeno && Cp1250NaUtf8(jmeno, utf8);
}

int OtevriRegularni(const std::string& utf8, int priznaky) {
    // Without O_NONBLOCK, opening a FIFO would wait for its other end for ever.
    const int fd = ::open(utf8.c_str(), priznaky | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat st;
    const bool nacteno = ::fstat(fd, &st) == 0;
    // A failed fstat is reported as EINVAL, the same as a FIFO or a device.
    if (!nacteno || !S_ISREG(st.st_mode)) {
        ::close(fd);
        // errno is set after close(), so that close() cannot overwrite it.
        errno = nacteno && S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

bool ZapisVse(int fd, std::string_view obsah) {
    while (!obsah.empty()) {
        const ssize_t n = ::write(fd, obsah.data(), obsah.size());
        if (n < 0 && errno == EINTR)
            continue;
        // A write that returns 0 counts as a failure, because otherwise the loop could run for
        // ever without any progress.
        if (n <= 0)
            return false;
        obsah.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

int Zamkni(int fd, int operace) {
    int vysledek;
    do
        vysledek = ::flock(fd, operace);
    while (vysledek != 0 && errno == EINTR);
    return vysledek;
}

int ZamkniNejdele(int fd, std::chrono::milliseconds nejdele) {
    using Hodiny = std::chrono::steady_clock;
    const Hodiny::time_point konec = Hodiny::now() + nejdele;
    std::chrono::milliseconds pauza{1};
    for (;;) {
        // The lock is tried without blocking, so the deadline is checked between attempts.
        if (Zamkni(fd, LOCK_EX | LOCK_NB) == 0)
            return 0;
        const Hodiny::time_point ted = Hodiny::now();
        // Any error other than EWOULDBLOCK means waiting cannot help, so it is returned at once.
        if (errno != EWOULDBLOCK || ted >= konec)
            return -1;
        std::this_thread::sleep_for(std::min<Hodiny::duration>(pauza, konec - ted));
        // The pauses run 1, 2, 4, 8, 16, 20, 20… ms, and the last one is cut to the time that is
        // left.
        pauza = std::min(pauza * 2, std::chrono::milliseconds{20});
    }
}
