// SPDX-License-Identifier: GPL-3.0-or-later
// What the user sees of a running program on the X display, bare or under a
// window manager: it starts the program, waits for its first frame (its
// window is the first its process draws into), presses F5 (with xdotool, as
// a user would), and for SECONDS notes every frame the program draws, seen
// as X Damage events on its window. A burst of damage within 200 ms is one frame.
// It prints the intervals between frames against the tick interval, the
// drift over the whole run, the CPU time the program used per minute, and
// the size of its window.
// RATE ticks a wall second (default 1): KEYS (xdotool key names) are pressed
// before F5 to give the program that time scale, or else a one-label window
// is given RATE as its argument; a burst is then damage within a third of
// the interval.
//   screen_probe SECONDS PROGRAM [RATE [KEYS]]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "damage_watch.h"

namespace {

using Clock = std::chrono::steady_clock;

// The time the program's threads have run, to the nanosecond, from the
// scheduler's own accounts (the utime and stime of /proc/PID/stat are counted
// in 10 ms clock ticks, and sampled: too coarse for a program that wakes once
// a second for a millisecond or two).
double cpu_ms(pid_t pid)
{
    double ns = 0;
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        std::ifstream schedstat(task.path() / "schedstat");
        double run = 0;
        if (schedstat >> run)
            ns += run;
    }
    return ns / 1e6;
}

// The process a window belongs to, as the window says itself (_NET_WM_PID,
// which Qt sets); 0 where it says nothing. Under a window manager the first
// window mapped is the manager's frame, not the program's: this finds it.
uint32_t window_pid(xcb_connection_t* c, xcb_window_t window)
{
    static const xcb_atom_t atom = [c] {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, 11, "_NET_WM_PID"), nullptr);
        const xcb_atom_t found = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
        std::free(reply);
        return found;
    }();
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    uint32_t pid = 0;
    if (reply && xcb_get_property_value_length(reply) == 4)
        pid = *static_cast<uint32_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return pid;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || argc > 5) {
        std::fputs("usage: screen_probe SECONDS PROGRAM [RATE [KEYS]]\n", stderr);
        return 2;
    }
    const double seconds = std::atof(argv[1]);
    const int rate = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
    const std::string keys = argc > 4 ? std::string(" ") + argv[4] : std::string();
    const double interval = 1000.0 / rate;
    const auto burst = std::chrono::duration<double, std::milli>(std::min(200.0, interval / 3));
    const std::string rate_arg = std::to_string(rate);
    DamageWatch display;
    if (!display.open("screen_probe"))
        return 1;
    xcb_connection_t* c = display.c;

    const pid_t pid = fork();
    if (pid == 0) {
        if (keys.empty() && rate > 1)  // the one-label window takes the rate itself
            execl(argv[2], argv[2], rate_arg.c_str(), static_cast<char*>(nullptr));
        else
            execl(argv[2], argv[2], static_cast<char*>(nullptr));
        _exit(127);
    }
    xcb_window_t window = 0;
    std::vector<xcb_window_t> others;  // drawn into, and not the program's
    bool pressed = false;
    Clock::time_point started, last_damage;
    std::vector<Clock::time_point> frames;
    double cpu_at_start = 0;
    for (;;) {
        xcb_generic_event_t* event = xcb_poll_for_event(c);
        const auto now = Clock::now();
        if (pressed && now - started > std::chrono::duration<double>(seconds))
            break;
        if (!event) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            continue;
        }
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            display.watch(reinterpret_cast<xcb_create_notify_event_t*>(event));
        } else if (type == display.damage_notify) {
            auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            xcb_damage_subtract(c, notify->damage, XCB_NONE, XCB_NONE);
            xcb_flush(c);
            // The program's window is the first of its process's to draw.
            if (!window && std::find(others.begin(), others.end(), notify->drawable) == others.end()) {
                if (window_pid(c, notify->drawable) == static_cast<uint32_t>(pid))
                    window = notify->drawable;
                else
                    others.push_back(notify->drawable);
            }
            if (notify->drawable == window && !pressed) {
                // The first frame is up: let it settle, then start the line.
                std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                const std::string key = "xdotool windowfocus --sync " + std::to_string(window) +
                                        " key --delay 50" + keys + " F5 >/dev/null 2>&1";
                if (std::system(key.c_str()) != 0)
                    std::fputs("screen_probe: xdotool failed\n", stderr);
                pressed = true;
                started = Clock::now();
                cpu_at_start = cpu_ms(pid);
                frames.clear();
            } else if (notify->drawable == window && pressed) {
                if (frames.empty() || now - last_damage > burst)
                    frames.push_back(now);
                last_damage = now;
            }
        }
        std::free(event);
    }
    const double cpu = cpu_ms(pid) - cpu_at_start;
    // Its size, for a baseline of the same size.
    int width = 0, height = 0;
    if (xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr)) {
        width = geometry->width;
        height = geometry->height;
        std::free(geometry);
    }
    const double wall_min = std::chrono::duration<double>(Clock::now() - started).count() / 60;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);

    // The first frame answers the key press; the ticks follow a second apart.
    if (frames.size() < 3) {
        std::fprintf(stderr, "screen_probe: only %zu frames from %s\n", frames.size(), argv[2]);
        return 1;
    }
    double sum = 0, worst = 0;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const double ms = std::chrono::duration<double, std::milli>(frames[i] - frames[i - 1]).count();
        sum += ms - interval;
        worst = std::max(worst, std::abs(ms - interval));
    }
    const auto n = static_cast<double>(frames.size() - 1);
    const double span = std::chrono::duration<double, std::milli>(frames.back() - frames.front()).count();
    // intervals, mean lateness (ms), max |deviation| (ms), drift (%), CPU ms per minute, the window's size
    std::printf("%zu %.3f %.3f %.3f %.1f %dx%d\n", frames.size() - 1, sum / n, worst,
                (span / (n * interval) - 1) * 100, cpu / wall_min, width, height);
    return 0;
}
