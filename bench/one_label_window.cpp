// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for what the user sees: a main window of the program's size
// with one label, which, once F5 is pressed, changes its text every second
// from a one-shot precise timer restarted after each change, as the line's
// tick is.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QShortcut>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("One Label"));
    auto* label = new QLabel(QStringLiteral("Status: Ready"));
    window.setCentralWidget(label);
    window.resize(711, 947);
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    int count = 0;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&] {
        label->setText(QStringLiteral("Status: Running %1").arg(++count));
        timer.start(1000);
    });
    QShortcut start(QKeySequence(Qt::Key_F5), &window);
    QObject::connect(&start, &QShortcut::activated, &timer, [&] { timer.start(0); });
    window.show();
    return app.exec();
}
