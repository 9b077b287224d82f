// SPDX-License-Identifier: GPL-3.0-or-later
// CPU time the program uses per minute of wall time: the window standing
// idle, then the line running at 100 %, measured in the same process.
//   cpu_use [SECONDS]   (default 20 each)

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include "tolvane_simulator.h"

namespace {

double cpu_seconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto s = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return s(usage.ru_utime) + s(usage.ru_stime);
}

// CPU seconds per wall-clock minute while the event loop runs for `seconds`.
double cpu_per_minute(QApplication& app, int seconds)
{
    QElapsedTimer wall;
    wall.start();
    const double cpu = cpu_seconds();
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    app.exec();
    return (cpu_seconds() - cpu) / (static_cast<double>(wall.elapsed()) / 60000.0);
}

}  // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    QMainWindow window;
    TolvaneSimulator sim(window);
    window.show();
    cpu_per_minute(app, 2);  // the first paint and font loading are start-up, not use

    const double idle = cpu_per_minute(app, seconds);
    sim.line.start();
    const double running = cpu_per_minute(app, seconds);
    std::printf("CPU per minute, window idle:          %7.1f ms\n", idle * 1000);
    std::printf("CPU per minute, line running at 100%%: %7.1f ms (%.2f%% of one core; %.1fx idle)\n",
                running * 1000, running / 60 * 100, running / idle);
    return 0;
}
