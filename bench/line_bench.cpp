// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of the line's work: one device step, and a tick at its best and at
// its worst, each with the panel refresh the program does after it. Ratios are
// printed against measurements taken in the same run.

#include <cstdio>
#include <map>
#include <string>

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QMainWindow>

#include "forecast.h"
#include "run_record.h"
#include "tolvane_simulator.h"

using tolvane::PackagingLine;

namespace {

// Drains a refilled line device by device: 1350 device steps in 4-Pack. The
// refill (about 50 ns) is timed with them.
void BM_DeviceStep(benchmark::State& state)
{
    long devices = 0;
    PackagingLine line;
    for (auto _ : state) {
        line.reset_values();
        while (line.process_one_device())
            ++devices;
        benchmark::DoNotOptimize(line.status);
    }
    state.SetItemsProcessed(devices);
}
BENCHMARK(BM_DeviceStep);

// What the ordinary tick at 100 % costs: one device and a full refresh.
void BM_TickOneDevice(benchmark::State& state)
{
    QMainWindow window;
    TolvaneSimulator sim(window);
    sim.line.hooks.schedule_tick = [](int) {};
    for (auto _ : state) {
        if (sim.line.infeed_trays.empty())
            sim.line.reset_values();
        sim.line.running = true;
        sim.line.tick();
    }
}
BENCHMARK(BM_TickOneDevice);

// The worst tick: a speed that drains the whole infeed (1350 devices) in one
// tick of a fresh line, then the refresh.
void BM_TickWholeInfeed(benchmark::State& state)
{
    QMainWindow window;
    TolvaneSimulator sim(window);
    sim.line.hooks.schedule_tick = [](int) {};
    sim.line.speed_factor = 1e9;
    for (auto _ : state) {
        sim.line.reset_values();
        sim.line.start();
    }
}
BENCHMARK(BM_TickWholeInfeed);

// The forecast each refresh makes: a fresh line at 100 % (1351 device steps
// and 1351 ticks of credit), and a line so slow that the forecast counts its
// full 50,000 ticks and extrapolates the rest: the most it ever does.
void BM_ForecastFreshLine(benchmark::State& state)
{
    PackagingLine line;
    for (auto _ : state)
        benchmark::DoNotOptimize(tolvane::forecast(line));
}
BENCHMARK(BM_ForecastFreshLine);

void BM_ForecastSlowestCounted(benchmark::State& state)
{
    PackagingLine line;
    for (int i = 0; i < 60; ++i)
        line.speed_down();
    for (auto _ : state)
        benchmark::DoNotOptimize(tolvane::forecast(line));
}
BENCHMARK(BM_ForecastSlowestCounted);

// The warnings each refresh works out: before, the forecast's one stop
// (`warning`, a forecast of the running line); now, every stop reason's own
// limit within the warning horizon. On a fresh line at 100 % and on a line so
// slow that the forecast counts its full 50,000 ticks.
PackagingLine running_line(int slower)
{
    PackagingLine line;
    for (int i = 0; i < slower; ++i)
        line.speed_down();
    line.running = true;
    return line;
}
void BM_WarningBefore(benchmark::State& state)
{
    const PackagingLine line = running_line(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tolvane::warning(line));
}
void BM_WarningsNow(benchmark::State& state)
{
    const PackagingLine line = running_line(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(tolvane::stop_limits(line, tolvane::WARNING_SECONDS));
}
BENCHMARK(BM_WarningBefore)->Arg(0)->Arg(60);
BENCHMARK(BM_WarningsNow)->Arg(0)->Arg(60);

// The line's own tick at 100 % (one device, no panel), as the program runs
// it: telling a record of the run what it did, or telling nobody.
void line_ticks(benchmark::State& state, bool recorded)
{
    double clock = 0;
    PackagingLine line;
    tolvane::RunRecord record;
    record.begin(line);
    if (recorded)
        line.hooks.note = [&](tolvane::LineEvent event) { record.note(line, event, clock); };
    line.running = true;
    for (auto _ : state) {
        if (line.infeed_trays.empty())
            line.reset_values();
        line.running = true;
        clock += 1;
        line.tick();
    }
    benchmark::DoNotOptimize(record.current().ticks);
}
void BM_LineTickRecorded(benchmark::State& state) { line_ticks(state, true); }
void BM_LineTickUnrecorded(benchmark::State& state) { line_ticks(state, false); }
BENCHMARK(BM_LineTickRecorded);
BENCHMARK(BM_LineTickUnrecorded);

// A refresh that finds every text already in place, the floor under any tick.
void BM_UpdateDisplayUnchanged(benchmark::State& state)
{
    QMainWindow window;
    TolvaneSimulator sim(window);
    for (auto _ : state)
        sim.update_display();
}
BENCHMARK(BM_UpdateDisplayUnchanged);

// Collects per-iteration times so the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}  // plain text: the figures go into the README

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            ns[run.benchmark_name()] = run.GetAdjustedRealTime();  // ns per iteration
    }
    std::map<std::string, double> ns;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    const double step = reporter.ns["BM_DeviceStep"] / 1350;
    const double one = reporter.ns["BM_TickOneDevice"];
    const double worst = reporter.ns["BM_TickWholeInfeed"];
    const double refresh = reporter.ns["BM_UpdateDisplayUnchanged"];
    std::printf("\ndevice step: %.1f ns per device\n", step);
    std::printf("tick, 1 device + refresh: %.2f us (a refresh that changes no text: %.2f us)\n", one / 1e3,
                refresh / 1e3);
    std::printf("forecast per refresh: %.2f us for a fresh line, %.2f us at most (a very slow line)\n",
                reporter.ns["BM_ForecastFreshLine"] / 1e3, reporter.ns["BM_ForecastSlowestCounted"] / 1e3);
    std::printf(
        "tick, 1350 devices + refresh: %.2f us = %.1fx the ordinary tick, %.4f%% of the 1000 ms interval\n",
        worst / 1e3, worst / one, 100 * worst / 1e9);
    for (const char* arg : {"0", "60"})
        std::printf(
            "warnings per refresh (%s): every stop's own limit %.3f us, the forecast's one stop "
            "before %.3f us, ratio %.3f\n",
            arg[0] == '0' ? "fresh line" : "slowest counted line",
            reporter.ns[std::string("BM_WarningsNow/") + arg] / 1e3,
            reporter.ns[std::string("BM_WarningBefore/") + arg] / 1e3,
            reporter.ns[std::string("BM_WarningsNow/") + arg] /
                reporter.ns[std::string("BM_WarningBefore/") + arg]);
    const double recorded = reporter.ns["BM_LineTickRecorded"];
    const double unrecorded = reporter.ns["BM_LineTickUnrecorded"];
    // The program's tick (BM_TickOneDevice) is recorded; without the record it
    // would cost the difference less.
    std::printf(
        "tick of the line alone, recorded: %.1f ns, not recorded: %.1f ns, ratio %.2f (+%.1f ns); "
        "the program's tick with its refresh: %.3f us recorded, ratio %.4f to unrecorded\n",
        recorded, unrecorded, recorded / unrecorded, recorded - unrecorded, one / 1e3,
        one / (one - (recorded - unrecorded)));
    return 0;
}
