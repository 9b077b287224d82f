// SPDX-License-Identifier: GPL-3.0-or-later
// Tick timing on the real event loop: two lines run side by side, one on the
// program's precise timer and one on the toolkit's default (coarse) timer.
// For each, the interval between consecutive ticks is compared with 1000 ms.
//   tick_timing [TICKS]   (default 20)

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "tolvane_simulator.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Probe {
    QMainWindow window;
    TolvaneSimulator sim{window};
    std::vector<Clock::time_point> ticks;

    explicit Probe(Qt::TimerType type)
    {
        sim.tick_timer().setTimerType(type);
        auto refresh = sim.line.hooks.update_display;
        // Every tick ends with a refresh; note when.
        sim.line.hooks.update_display = [this, refresh] {
            refresh();
            ticks.push_back(Clock::now());
        };
    }

    void report(const char* name, double* mean_out, double* max_out) const
    {
        double sum = 0, worst = 0;
        for (std::size_t i = 1; i < ticks.size(); ++i) {
            const double ms = std::chrono::duration<double, std::milli>(ticks[i] - ticks[i - 1]).count();
            const double deviation = ms - tolvane::UPDATE_MS;
            sum += std::abs(deviation);
            worst = std::max(worst, std::abs(deviation));
        }
        const double mean = sum / static_cast<double>(ticks.size() - 1);
        std::printf("%-28s %zu intervals: mean |deviation| %7.3f ms, max %7.3f ms\n", name, ticks.size() - 1,
                    mean, worst);
        *mean_out = mean;
        *max_out = worst;
    }
};

}  // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 20;

    Probe precise(Qt::PreciseTimer);
    Probe coarse(Qt::CoarseTimer);
    // Half a second apart, so neither line's tick and repaint delay the other's timer.
    precise.sim.line.start();
    QTimer::singleShot(tolvane::UPDATE_MS / 2, [&] { coarse.sim.line.start(); });
    QTimer::singleShot(ticks * tolvane::UPDATE_MS + 800, &app, &QApplication::quit);
    app.exec();

    double precise_mean = 0, precise_max = 0, coarse_mean = 0, coarse_max = 0;
    precise.report("PreciseTimer (the program)", &precise_mean, &precise_max);
    coarse.report("CoarseTimer (default)", &coarse_mean, &coarse_max);
    std::printf("coarse / precise: mean deviation %.2fx, max deviation %.2fx\n", coarse_mean / precise_mean,
                coarse_max / precise_max);
    return 0;
}
