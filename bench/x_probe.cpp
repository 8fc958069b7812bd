// SPDX-FileCopyrightText: 2026 De makers van Raadsloep
// SPDX-License-Identifier: GPL-3.0-or-later
// Times what bench/measure_window.sh cannot see from a shell: X events, not polling.
//   x_probe start PROGRAM [ARG...]   starts PROGRAM and waits for its first window to be mapped;
//                                    prints "PID WALL_NS CPU_NS" at that moment
//   x_probe resize WINDOW W H PID    resizes WINDOW and waits until the program has drawn the
//                                    whole new area; prints "WALL_NS CPU_NS" at that moment
// CPU is the kernel's run time in nanoseconds (/proc/PID/task/*/schedstat), all threads.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {

constexpr long long kTimeoutNs = 20'000'000'000;

long long NowNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1'000'000'000LL + t.tv_nsec;
}

long long CpuNs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) {
        return -1;
    }
    long long sum = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        long long runNs = 0;
        if (stat >> runNs) {
            sum += runNs;
        }
    }
    closedir(dir);
    return sum;
}

// Waits for the next X event, at most until `deadline`; false on a timeout.
bool NextEvent(Display* display, XEvent& event, long long deadline) {
    while (XPending(display) == 0) {
        const long long left = deadline - NowNs();
        if (left <= 0) {
            return false;
        }
        pollfd fd{ConnectionNumber(display), POLLIN, 0};
        poll(&fd, 1, static_cast<int>(left / 1'000'000 + 1));
    }
    XNextEvent(display, &event);
    return true;
}

int Start(Display* display, char** command) {
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const long long start = NowNs();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execv(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    const long long deadline = start + kTimeoutNs;
    XEvent event;
    while (NextEvent(display, event, deadline)) {
        if (event.type == MapNotify) {
            const long long wall = NowNs() - start;
            std::printf("%d %lld %lld\n", pid, wall, CpuNs(pid));
            return 0;
        }
    }
    std::fprintf(stderr, "x_probe: no window within the time\n");
    return 1;
}

int Resize(Display* display, Window window, int width, int height, pid_t pid) {
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "x_probe: the X server has no DAMAGE extension\n");
        return 1;
    }
    const Damage damage = XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    const long long start = NowNs();
    const long long cpuStart = CpuNs(pid);
    XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XFlush(display);
    // The fin's ticks draw small areas meanwhile; the repaint is done when drawn areas add up
    // to nearly the whole window.
    const double whole = 0.9 * width * height;
    double drawn = 0;
    const long long deadline = start + kTimeoutNs;
    XEvent event;
    while (NextEvent(display, event, deadline)) {
        if (event.type != damageEvent + XDamageNotify) {
            continue;
        }
        const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
        if (notify.geometry.width != width || notify.geometry.height != height) {
            continue;  // still the old size
        }
        drawn += double(notify.area.width) * notify.area.height;
        if (drawn >= whole) {
            const long long wall = NowNs() - start;
            std::printf("%lld %lld\n", wall, CpuNs(pid) - cpuStart);
            XDamageDestroy(display, damage);
            return 0;
        }
    }
    std::fprintf(stderr, "x_probe: the window was not drawn within the time\n");
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "x_probe: no X display\n");
        return 2;
    }
    int result = 2;
    if (argc >= 3 && std::strcmp(argv[1], "start") == 0) {
        result = Start(display, argv + 2);
    } else if (argc == 6 && std::strcmp(argv[1], "resize") == 0) {
        result = Resize(display, std::strtoul(argv[2], nullptr, 0), std::atoi(argv[3]),
                        std::atoi(argv[4]), static_cast<pid_t>(std::atoi(argv[5])));
    } else {
        std::fprintf(stderr, "usage: x_probe start PROGRAM [ARG...] | resize WINDOW W H PID\n");
    }
    XCloseDisplay(display);
    return result;
}
