// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for what the user sees: a main window of the program's size
// with one label, which, once F5 is pressed, changes its text RATE times a
// second (default once): at once a second from a one-shot precise timer
// restarted after each change, as the line's tick is at x1; faster, each
// change due on a schedule from the first, as the line's ticks are above x1.
// Its size is ONE_LABEL_SIZE (WIDTHxHEIGHT, the program's window measured in
// the same run), else 849 x 947.
//   one_label_window [RATE]
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QShortcut>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int rate = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("One Label"));
    auto* label = new QLabel(QStringLiteral("Status: Ready"));
    window.setCentralWidget(label);
    QSize size(849, 947);
    if (const char* given = std::getenv("ONE_LABEL_SIZE"); given && std::strchr(given, 'x'))
        size = QSize(std::atoi(given), std::atoi(std::strchr(given, 'x') + 1));
    window.resize(size);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QElapsedTimer clock;
    int count = 0;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        label->setText(QStringLiteral("Status: Running %1").arg(++count));
        if (rate == 1) {
            timer.start(1000);
            return;
        }
        const double due = count * 1000.0 / rate;
        timer.start(static_cast<int>(std::max(0.0, std::ceil(due - static_cast<double>(clock.elapsed())))));
    });
    QShortcut start(QKeySequence(Qt::Key_F5), &window);
    QObject::connect(&start, &QShortcut::activated, &timer, [&] {
        clock.start();
        timer.start(0);
    });
    window.show();
    return app.exec();
}
