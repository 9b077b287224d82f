// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first shown frame, and peak memory, of programs run in
// turn on the current X display.
//   startup_probe RUNS PROGRAM...
// The first frame is the first drawing into a window after it is mapped, seen
// through the X Damage extension. Peak memory is the program's maximum
// resident set, read when it is stopped half a second after that frame.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "damage_watch.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double map_ms = 0;
    double frame_ms = 0;
    double peak_mib = 0;
};

bool measure(const char* program, Sample& out)
{
    DamageWatch display;
    if (!display.open("startup_probe"))
        return false;
    xcb_connection_t* c = display.c;

    const auto start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    auto ms_since_start = [&] {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    };

    std::set<xcb_window_t> mapped;
    bool framed = false;
    int creates = 0, damages = 0;
    while (!framed && ms_since_start() < 20000) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watch every new top-level window from its creation, before it can draw.
            ++creates;
            display.watch(reinterpret_cast<xcb_create_notify_event_t*>(event));
        } else if (type == XCB_MAP_NOTIFY) {
            mapped.insert(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            if (out.map_ms == 0)
                out.map_ms = ms_since_start();
        } else if (type == display.damage_notify) {
            ++damages;
            if (mapped.count(reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable)) {
                out.frame_ms = ms_since_start();
                framed = true;
            }
        }
        std::free(event);
    }
    if (!framed)
        std::fprintf(stderr, "startup_probe: %d windows created, %zu mapped, %d damaged\n", creates,
                     mapped.size(), damages);

    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    out.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return framed;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fputs("usage: startup_probe RUNS PROGRAM...\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    const int programs = argc - 2;
    std::vector<std::vector<double>> frame(programs), map(programs), peak(programs);
    for (int r = 0; r < runs; ++r) {
        for (int p = 0; p < programs; ++p) {  // in turn, so that a slow moment of the machine hits all alike
            Sample s;
            if (!measure(argv[2 + p], s)) {
                std::fprintf(stderr, "startup_probe: no frame from %s\n", argv[2 + p]);
                return 1;
            }
            frame[p].push_back(s.frame_ms);
            map[p].push_back(s.map_ms);
            peak[p].push_back(s.peak_mib);
        }
    }
    // One line a program: medians of mapped (ms), first frame (ms), peak resident memory (MiB).
    for (int p = 0; p < programs; ++p)
        std::printf("%.1f %.1f %.1f\n", median(map[p]), median(frame[p]), median(peak[p]));
    return 0;
}
