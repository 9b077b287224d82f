// SPDX-License-Identifier: GPL-3.0-or-later
// The tick handler's own time with the window shown on the X display, as the
// user runs it: an ordinary tick at 100 % (one device), and a tick that
// drains the whole infeed; each from the timer's call to the next tick
// scheduled. Then, apart, the refresh of the panel that follows each on the
// event loop. Between ticks the event loop runs, so the painting left for
// later is done outside the measure.
//   tick_cost [TICKS]   (default 200)
// Then F8 from a fresh Start at 100 % to the first warning (1229 ticks),
// the window painting as it goes. Last, line time at x60 against the wall
// clock over SECONDS (default 30), at 5 % so that the line runs throughout.
//   tick_cost [TICKS [SECONDS]]
// prints: tick median, max; draining tick median, max; refresh median after
// an ordinary tick, after a draining one; F8 to the warning (ms) and its
// ticks; line time's drift at x60 (%) and its ticks
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QMainWindow>
#include <QTest>

#include "tolvane_simulator.h"

namespace {

using Clock = std::chrono::steady_clock;

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int ticks = argc > 1 ? std::atoi(argv[1]) : 200;
    QMainWindow window;
    TolvaneSimulator sim(window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::qWait(300);

    std::vector<double> ordinary, draining, ordinary_refresh, draining_refresh;
    // The timer's tick, then the refresh it left on the event loop (and only that).
    auto tick = [&](std::vector<double>& handler, std::vector<double>& refresh) {
        const auto t0 = Clock::now();
        sim.live.fire();
        const auto t1 = Clock::now();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        handler.push_back(ms(t1 - t0));
        refresh.push_back(ms(Clock::now() - t1));
    };
    sim.line.start();
    for (int i = 0; i < ticks; ++i) {
        sim.live.timer().stop();  // fired now instead of in a second
        tick(ordinary, ordinary_refresh);
        QTest::qWait(20);  // paint
    }
    for (int i = 0; i < ticks / 10; ++i) {
        sim.line.reset();
        QTest::qWait(20);
        for (int up = 0; up < 100; ++up)
            sim.line.speed_factor *= 1.1;  // a hundred presses, without a refresh each
        sim.update_display();              // but the last one's
        QTest::qWait(20);
        sim.line.running = true;
        tick(draining, draining_refresh);
        QTest::qWait(20);
    }
    sim.line.reset();
    QTest::qWait(100);
    sim.line.start();
    const auto f8 = Clock::now();
    sim.fast_forward();
    while (sim.live.fast_forwarding())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double fast_forward_ms = ms(Clock::now() - f8);
    const long fast_forward_ticks = sim.live.run().record().current().ticks - 1;

    const double seconds = argc > 2 ? std::atof(argv[2]) : 30;
    sim.line.reset();
    sim.line.speed_factor = 0.05;
    sim.live.set_time_scale(60);
    QTest::qWait(100);
    sim.line.start();
    const auto x60 = Clock::now();
    QTest::qWait(static_cast<int>(seconds * 1000));
    const double wall = std::chrono::duration<double>(Clock::now() - x60).count();
    const long x60_ticks = sim.live.run().record().current().ticks - 1;  // after the Start tick
    const double drift = (static_cast<double>(x60_ticks) / (wall * 60) - 1) * 100;
    std::printf("%.4f %.4f %.4f %.4f %.4f %.4f %.1f %ld %.3f %ld\n", median(ordinary),
                *std::max_element(ordinary.begin(), ordinary.end()), median(draining),
                *std::max_element(draining.begin(), draining.end()), median(ordinary_refresh),
                median(draining_refresh), fast_forward_ms, fast_forward_ticks, drift, x60_ticks);
    return 0;
}
