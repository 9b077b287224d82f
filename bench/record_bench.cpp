// SPDX-License-Identifier: GPL-3.0-or-later
// The run record at its bound, with the program's window shown on the X
// display.
//   record_bench redraw          a second of the open record window while
//                                the line runs (a tick, the refresh and the
//                                paint of what changed): an hour's run beside
//                                another, then a week's beside a week's (at
//                                the bound).
//                                A line each: ms in all and ms of the refresh
//                                (medians of 15), samples and stops kept
//   record_bench memory SECONDS  resident memory after SECONDS of line time
//                                have been recorded (MiB), and the samples kept
// The line runs in fast time: ticks are called one after another with the
// panel refresh left out, the clock moved by hand, and the line refilled
// whenever it stops.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include "run_record_window.h"
#include "tolvane_simulator.h"

namespace {

using Clock = std::chrono::steady_clock;

double resident_mib()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

// Runs `seconds` ticks of line time, a second each on `clock`, refilling the
// line (and standing 10 s) whenever it stops; the main window is not
// refreshed meanwhile.
void run_for(TolvaneSimulator& sim, double& clock, long seconds)
{
    auto refresh = sim.line.hooks.update_display;
    auto schedule = sim.line.hooks.schedule_tick;
    sim.line.hooks.update_display = [] {};
    sim.line.hooks.schedule_tick = [](int) {};
    for (long tick = 0; tick < seconds; ++tick) {
        clock += 1;
        if (sim.line.running) {
            sim.line.tick();
            continue;
        }
        clock += 10;
        sim.line.reset_values();
        sim.line.start();
    }
    sim.line.hooks.update_display = refresh;
    sim.line.hooks.schedule_tick = schedule;
}

constexpr long WEEK = 7 * 24 * 3600;

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool redraw = argc > 1 && std::strcmp(argv[1], "redraw") == 0;
    const bool memory = argc > 2 && std::strcmp(argv[1], "memory") == 0;
    if (!redraw && !memory) {
        std::fprintf(stderr, "usage: record_bench redraw | record_bench memory SECONDS\n");
        return 2;
    }
    double clock = 0;
    QMainWindow window;
    TolvaneSimulator sim(window, [&clock] { return clock; });
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;

    if (memory) {
        run_for(sim, clock, std::atol(argv[2]));
        sim.update_display();
        QTest::qWait(200);
        std::printf("%.1f %zu\n", resident_mib(), sim.live.run().record().current().samples.size());
        return 0;
    }

    // An hour's run beside another, then a week's beside a week's.
    for (long seconds : {3600L, WEEK}) {
        run_for(sim, clock, seconds);
        sim.line.reset();  // kept as the finished run
        run_for(sim, clock, seconds);
        sim.update_display();
        sim.open_record();
        RunRecordWindow* record = sim.record_window();
        if (!QTest::qWaitForWindowExposed(record))
            return 1;
        QTest::qWait(300);
        // A second of the open window while the line runs: a tick, the
        // refresh, and the paint the event loop then does of what changed.
        std::vector<double> totals;
        std::vector<double> refreshes;
        for (int i = 0; i < 15; ++i) {
            run_for(sim, clock, 1);
            const auto start = Clock::now();
            record->refresh();
            const auto refreshed = Clock::now();
            for (int round = 0; round < 5; ++round)
                QCoreApplication::processEvents();
            const auto end = Clock::now();
            totals.push_back(std::chrono::duration<double, std::milli>(end - start).count());
            refreshes.push_back(std::chrono::duration<double, std::milli>(refreshed - start).count());
            QTest::qWait(50);
        }
        std::sort(totals.begin(), totals.end());
        std::sort(refreshes.begin(), refreshes.end());
        std::printf("%.2f %.2f %zu %zu\n", totals[totals.size() / 2], refreshes[refreshes.size() / 2],
                    sim.live.run().record().current().samples.size(),
                    sim.live.run().record().current().stops.size());
        record->close();
        sim.line.reset();
    }
    return 0;
}
