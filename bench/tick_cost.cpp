// SPDX-License-Identifier: GPL-3.0-or-later
// The tick handler's own time with the window shown on the X display, as the
// user runs it: an ordinary tick at 100 % (one device and a refresh), and a
// tick that drains the whole infeed. Between ticks the event loop runs, so
// whatever painting the tick left for later is done outside the measure.
//   tick_cost [TICKS]   (default 200)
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

    std::vector<double> ordinary, draining;
    sim.line.start();
    for (int i = 0; i < ticks; ++i) {
        sim.tick_timer().stop();  // fired now instead of in a second
        const auto t0 = Clock::now();
        sim.line.tick();
        ordinary.push_back(ms(Clock::now() - t0));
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
        const auto t0 = Clock::now();
        sim.line.tick();
        draining.push_back(ms(Clock::now() - t0));
        QTest::qWait(20);
    }
    std::printf("%.4f %.4f %.4f %.4f\n", median(ordinary),
                *std::max_element(ordinary.begin(), ordinary.end()), median(draining),
                *std::max_element(draining.begin(), draining.end()));
    return 0;
}
