// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of shifts.
//   plan_bench cost     the whole plan for an 8 h shift from the defaults, at a
//                       minute's reaction, beside stepping the same number of
//                       ticks with no operator (a line and its record, refilled
//                       by Reset whenever it stops). A micro-benchmark: no
//                       window. Prints CPU ms of the plan, CPU ms of the
//                       stepping and the ticks (medians of 7).
//   plan_bench pauses   the plan window shown on the X display working out a
//                       7-day shift: the longest pause of the event loop while
//                       it computes, beside the same window shown with nothing
//                       to compute for as long. Prints ms of computing, the
//                       longest pause computing and the longest pause idle.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QTimer>

#include "plan.h"
#include "plan_window.h"

namespace {

using Clock = std::chrono::steady_clock;
using tolvane::SetUp;

double ms_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The CPU time this process has used, in ms: what a machine that is busy
// with other work does not add to.
double cpu_ms()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Ticks a line with its record `ticks` times, a second each; a stop is
// answered by Reset and Start, with no operator to time.
void step(long ticks)
{
    double clock = 0;
    tolvane::PackagingLine line;
    tolvane::RunRecord record;
    line.hooks.note = [&](tolvane::LineEvent event) { record.note(line, event, clock); };
    record.begin(line);
    line.start();
    for (long n = 1; n < ticks; ++n) {
        clock += 1;
        if (!line.running) {
            line.reset();
            line.start();
            continue;
        }
        line.tick();
    }
}

int cost()
{
    std::vector<double> plan_ms;
    std::vector<double> step_ms;
    long ticks = 0;
    for (int round = 0; round < 7; ++round) {
        const double start = cpu_ms();
        tolvane::Plan plan(SetUp{}, 8 * 3600, 60);
        while (!plan.run(100'000)) {
        }
        plan_ms.push_back(cpu_ms() - start);
        ticks = 0;
        for (const tolvane::PlanRow& row : plan.rows())
            ticks += static_cast<long>(std::lround(row.figures.running_s));
        const double stepping = cpu_ms();
        step(ticks);
        step_ms.push_back(cpu_ms() - stepping);
    }
    std::printf("%.1f\n%.1f\n%ld\n", median(plan_ms), median(step_ms), ticks);
    return 0;
}

// The longest gap between two runs of the event loop's idle work (a zero
// timer) from now until `done` says so.
template <typename Done>
double longest_pause(Done done)
{
    double longest = 0;
    Clock::time_point last = Clock::now();
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, &beat, [&] {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        if (done())
            QCoreApplication::quit();
    });
    beat.start(0);
    QCoreApplication::exec();
    return longest;
}

int pauses()
{
    LiveRun live;
    PlanWindow window(live, nullptr);
    window.show();
    // Shown, the first plan (8 h) worked out and painted.
    longest_pause([&window] { return !window.computing(); });
    const Clock::time_point start = Clock::now();
    window.set_shift(7 * 24 * 3600);
    const double computing = longest_pause([&window] { return !window.computing(); });
    const double took = ms_since(start);
    const Clock::time_point idle_start = Clock::now();
    const double idle = longest_pause([&] { return ms_since(idle_start) >= took; });
    std::printf("%.0f\n%.1f\n%.1f\n", took, computing, idle);
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "cost") == 0)
        return cost();
    if (argc == 2 && std::strcmp(argv[1], "pauses") == 0)
        return pauses();
    std::fprintf(stderr, "usage: plan_bench cost | pauses\n");
    return 2;
}
