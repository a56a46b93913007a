// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the time from launch to the first window mapped, and the peak memory
// by then, of the program against a bare Qt dialog, started in turns on the X
// display of $DISPLAY.
//
//   klavko_bench_start RUNS COURSE_DIR PROGRAM BARE_PROGRAM
//
// The program starts on COURSE_DIR (--kurz; one profile there, so its first
// window is the profile choice); the bare program anywhere.
#include "bench/Merici.h"

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Hodiny = std::chrono::steady_clock;

struct Vysledek {
    double ms = 0;
    double kb = 0;        // peak resident memory when the window is mapped
    double kbPozdeji = 0; // and one second later
};

double PametKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string radek;
    while (std::getline(status, radek))
        if (radek.rfind("VmHWM:", 0) == 0)
            return std::atof(radek.c_str() + 6);
    return 0;
}

// The next window mapped on the screen, waiting at most the given time.
bool CekejNaOkno(xcb_connection_t* x, int ms) {
    const auto konec = Hodiny::now() + std::chrono::milliseconds(ms);
    while (Hodiny::now() < konec) {
        while (xcb_generic_event_t* u = xcb_poll_for_event(x)) {
            const bool mapovano = (u->response_type & 0x7f) == XCB_MAP_NOTIFY;
            std::free(u);
            if (mapovano)
                return true;
        }
        pollfd p{xcb_get_file_descriptor(x), POLLIN, 0};
        poll(&p, 1, 10);
    }
    return false;
}

Vysledek Spust(xcb_connection_t* x, const char* program, const char* adresar) {
    while (xcb_generic_event_t* u = xcb_poll_for_event(x))
        std::free(u);
    const auto t0 = Hodiny::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (adresar)
            execl(program, program, "--kurz", adresar, static_cast<char*>(nullptr));
        else
            execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    Vysledek v;
    if (!CekejNaOkno(x, 20000)) {
        std::fprintf(stderr, "%s showed no window\n", program);
        std::exit(2);
    }
    v.ms = Ms(Hodiny::now() - t0);
    v.kb = PametKb(pid);
    usleep(1000 * 1000);
    v.kbPozdeji = PametKb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return v;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS COURSE_DIR PROGRAM BARE_PROGRAM\n", argv[0]);
        return 2;
    }
    const int behu = std::atoi(argv[1]);
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    // Every window mapped at the top of the screen (a frame of the window
    // manager, or the window itself) is reported to us.
    xcb_screen_t* obrazovka = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t maska = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, obrazovka->root, XCB_CW_EVENT_MASK, &maska);
    xcb_flush(x);

    // One start of each first, so both find their files in the page cache.
    Spust(x, argv[3], argv[2]);
    Spust(x, argv[4], nullptr);
    std::vector<double> cas, casHoly, pamet, pametHoly, pozdeji, pozdejiHoly;
    for (int i = 0; i < behu; ++i)
        for (int strana = 0; strana < 2; ++strana) {
            if ((strana + i) % 2 == 0) {
                const Vysledek v = Spust(x, argv[3], argv[2]);
                cas.push_back(v.ms);
                pamet.push_back(v.kb);
                pozdeji.push_back(v.kbPozdeji);
            } else {
                const Vysledek v = Spust(x, argv[4], nullptr);
                casHoly.push_back(v.ms);
                pametHoly.push_back(v.kb);
                pozdejiHoly.push_back(v.kbPozdeji);
            }
        }
    xcb_disconnect(x);

    std::printf("Start-up: Klavko (first window: the profile choice) against a bare Qt dialog "
                "with a list and two buttons, %d starts each, in turns\n",
                behu);
    Hlavicka("Start-up", "", "Klavko", "dialog");
    bool vse = Radek("first window mapped (ms)", cas, casHoly, 1.3);
    vse &= Radek("peak memory by then (kB)", pamet, pametHoly, 1.15);
    Radek("peak memory 1 s later (kB, for reference)", pozdeji, pozdejiHoly, 0);
    std::printf("\n%s\n", vse ? "All start-up targets met." : "Some start-up targets MISSED.");
    return vse ? 0 : 1;
}
