// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first shown frame, and peak memory, of a program against a
// baseline program, run alternately on the current X display.
//   startup_probe RUNS PROGRAM BASELINE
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

#include <xcb/damage.h>
#include <xcb/xcb.h>

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double map_ms = 0;
    double frame_ms = 0;
    double peak_mib = 0;
};

bool measure(const char* program, Sample& out)
{
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return false;
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(c, &xcb_damage_id);
    if (!damage || !damage->present)
        return false;
    std::free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);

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
    while (!framed && ms_since_start() < 20000) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        if (!event) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            // Watch every new top-level window from its creation, before it can draw.
            auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            xcb_damage_create(c, xcb_generate_id(c), created->window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(c);
        } else if (type == XCB_MAP_NOTIFY) {
            mapped.insert(reinterpret_cast<xcb_map_notify_event_t*>(event)->window);
            if (out.map_ms == 0)
                out.map_ms = ms_since_start();
        } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
            if (mapped.count(reinterpret_cast<xcb_damage_notify_event_t*>(event)->drawable)) {
                out.frame_ms = ms_since_start();
                framed = true;
            }
        }
        std::free(event);
    }
    xcb_disconnect(c);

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
    if (argc != 4) {
        std::fputs("usage: startup_probe RUNS PROGRAM BASELINE\n", stderr);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    std::vector<double> frame[2], map[2], peak[2];
    for (int r = 0; r < runs; ++r) {
        for (int p = 0; p < 2; ++p) {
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
    std::printf("medians of %d runs each        program   baseline   ratio\n", runs);
    std::printf("start-up to window mapped     %7.1f ms %7.1f ms   %.2f\n", median(map[0]), median(map[1]),
                median(map[0]) / median(map[1]));
    std::printf("start-up to first frame       %7.1f ms %7.1f ms   %.2f\n", median(frame[0]),
                median(frame[1]), median(frame[0]) / median(frame[1]));
    std::printf("peak resident memory          %7.1f MiB%7.1f MiB  %.2f\n", median(peak[0]), median(peak[1]),
                median(peak[0]) / median(peak[1]));
    return 0;
}
