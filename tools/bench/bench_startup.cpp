// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time: from exec to the mapping of a window with the given title, read from the X
// server's own notification, so no polling blurs the figure.
//
//   velumar-bench-startup --title TITLE [--hold MS] -- PROGRAM [ARGS...]
//
// Prints "startup_ms X"; with --hold it then waits MS and prints the program's peak resident set
// ("peak_rss_kib X"). The program is started as a child and ended by its process id.
#include "BenchSupport.h"

#include <X11/Xlib.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/select.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int MapWaitMs = 30000;
constexpr int ExitWaitMs = 3000;

// A window may be gone by the time its name is asked for; that is no error here.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

bool hasTitle(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name)
        return false;
    const bool same = title == name;
    XFree(name);
    return same;
}

void end(pid_t child) {
    ::kill(child, SIGTERM);
    for (int waited = 0; waited < ExitWaitMs; waited += 10) {
        if (::waitpid(child, nullptr, WNOHANG) == child)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
}

} // namespace

int main(int argc, char* argv[]) {
    std::string title;
    int holdMs = -1;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc)
            break;
        if (std::strcmp(argv[i], "--title") == 0)
            title = argv[i + 1];
        else if (std::strcmp(argv[i], "--hold") == 0)
            holdMs = std::atoi(argv[i + 1]);
    }
    if (title.empty() || i + 1 >= argc || std::strcmp(argv[i], "--") != 0) {
        std::fprintf(stderr, "usage: %s --title TITLE [--hold MS] -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    char** command = argv + i + 1;

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    // Without a window manager top-level windows are the root's children: their mapping is
    // reported to whoever selects the root's substructure.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const bench::Clock::time_point started = bench::Clock::now();
    const pid_t child = ::fork();
    if (child < 0) {
        std::perror("fork");
        return 1;
    }
    if (child == 0) {
        ::execv(command[0], command);
        std::perror("exec");
        ::_exit(127);
    }

    const int connection = ConnectionNumber(display);
    bool mapped = false;
    bench::Clock::time_point mappedAt;
    while (!mapped && bench::msBetween(started, bench::Clock::now()) < MapWaitMs) {
        if (!XPending(display)) {
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(connection, &readable);
            timeval slice{0, 100000};
            ::select(connection + 1, &readable, nullptr, nullptr, &slice);
            if (::waitpid(child, nullptr, WNOHANG) == child) {
                std::fprintf(stderr, "%s ended before mapping its window\n", command[0]);
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && hasTitle(display, event.xmap.window, title)) {
            mappedAt = bench::Clock::now();
            mapped = true;
        }
    }
    if (!mapped) {
        std::fprintf(stderr, "no window \"%s\" within %d ms\n", title.c_str(), MapWaitMs);
        end(child);
        return 1;
    }
    std::printf("startup_ms %.1f\n", bench::msBetween(started, mappedAt));
    if (holdMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(holdMs));
        std::printf("peak_rss_kib %ld\n", bench::statusKiB("VmHWM", std::to_string(child)));
    }
    std::fflush(stdout);
    end(child);
    XCloseDisplay(display);
    return 0;
}
