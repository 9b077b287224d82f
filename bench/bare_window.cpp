// SPDX-License-Identifier: GPL-3.0-or-later
// An empty main window and nothing else: what any program of this toolkit costs.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    window.show();
    return app.exec();
}
