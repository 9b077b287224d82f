#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QMainWindow>

#include "tolvane_simulator.h"

int main(int argc, char* argv[])
{
    // Without a display the toolkit would abort with a trace; say it plainly instead.
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::fputs(
            "tolvane-simulator: no display found; start it from a desktop session, "
            "or under a virtual one with: xvfb-run -a build/panel/tolvane-simulator\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tolvane Simulator"));
    QApplication::setDesktopFileName(QStringLiteral("org.tolvane.Simulator"));  // ties the window to its launcher
    QMainWindow window;
    TolvaneSimulator simulator(window);
    window.show();
    return app.exec();
}
