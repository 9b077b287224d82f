// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QLocale>
#include <QMainWindow>
#include <QRegularExpression>

#include "tolvane_simulator.h"
#include "translations.h"

namespace {

// The value of a Qt option of the command line ("-platform wayland",
// "--display=:1"), as the toolkit reads it, or nothing.
QString option(int argc, char* argv[], const char* name)
{
    QString value;
    for (int i = 1; i < argc; ++i) {
        QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--")))
            arg.remove(0, 1);
        const QString flag = QLatin1Char('-') + QLatin1String(name);
        if (arg == flag && i + 1 < argc)
            value = QString::fromLocal8Bit(argv[++i]);
        else if (arg.startsWith(flag + QLatin1Char('=')))
            value = arg.mid(flag.size() + 1);
    }
    return value;
}

// What the command line and the environment ask for.
QString platform_option;
QString display_option;

// The display the toolkit is about to open, in words, the way it chooses it:
// the command line's platform and display first, then the environment's.
QString display_tried()
{
    QString platform = !platform_option.isEmpty() ? platform_option : qEnvironmentVariable("QT_QPA_PLATFORM");
    platform = platform.section(QLatin1Char(';'), 0, 0);
    platform = platform.section(QLatin1Char(':'), 0, 0);
    if (platform.isEmpty() && qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland"))
        platform = QStringLiteral("wayland");
    if (platform.isEmpty() || platform == QLatin1String("xcb")) {
        const QString display = !display_option.isEmpty() ? display_option : qEnvironmentVariable("DISPLAY");
        return display.isEmpty() ? QStringLiteral("an X display (DISPLAY is not set)")
                                 : QStringLiteral("the X display \"%1\"").arg(display);
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        const QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
        return QStringLiteral("the Wayland display \"%1\"")
            .arg(display.isEmpty() ? QStringLiteral("wayland-0") : display);
    }
    return QStringLiteral("the \"%1\" display").arg(platform);
}

// While the application starts, the toolkit's messages are held back: if it
// cannot open a display it ends the process with a fatal message, and then
// one sentence of ours stands in for all of them.
struct StartupMessage {
    QtMsgType type;
    const char* file;  // the context's strings are the toolkit's literals
    int line;
    const char* function;
    const char* category;
    QString text;
};
std::vector<StartupMessage> held;

// The platform plugin the toolkit said it could not find, if it did. (One it
// found but could not load is one that could not open its display.)
QString missing_plugin()
{
    static const QRegularExpression said(
        QStringLiteral("Could not find the Qt platform plugin \"([^\"]+)\""));
    for (const StartupMessage& m : held)
        if (const QRegularExpressionMatch match = said.match(m.text); match.hasMatch())
            return match.captured(1);
    return {};
}

void hold_message(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QString plugin = missing_plugin();
        if (!plugin.isEmpty()) {
            const char* package = plugin == QLatin1String("xcb")                ? " (Debian: qt6-qpa-plugins)"
                                  : plugin.startsWith(QLatin1String("wayland")) ? " (Debian: qt6-wayland)"
                                                                                : "";
            std::fprintf(stderr,
                         "tolvane-simulator: cannot open a window: Qt's \"%s\" platform plugin is not "
                         "installed%s\n",
                         qPrintable(plugin), package);
        } else {
            std::fprintf(stderr,
                         "tolvane-simulator: cannot open %s; it needs a desktop session, or without one "
                         "run it as: xvfb-run -a tolvane-simulator\n",
                         qPrintable(display_tried()));
        }
        std::_Exit(1);
    }
    held.push_back({type, context.file, context.line, context.function, context.category, text});
}

// What a wrong argument prints, on standard error, and --help first.
constexpr const char* USAGE_LINE = "Usage: tolvane-simulator [--help | --version | Qt options]\n";
constexpr const char* HELP =
    "\n"
    "Watch the end of a packaging line, and see which supply or buffer stops it first.\n"
    "It opens one window, where everything is done; its Help button lists the keys.\n"
    "\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version and exit\n"
    "\n"
    "Any other option is Qt's, such as -platform wayland or -style Fusion.\n";

// Writes `text` to standard output; a failure to (a full disk, a closed
// pipe) is said on standard error and ends the program with status 1.
int print(const std::string& text)
{
    if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "tolvane-simulator: cannot write to standard output: %s\n",
                     std::strerror(errno));
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A descriptor from 0 to 2 that was closed when the program started would
    // be the next one opened, the display's connection among them, and a
    // message written to standard error would then go into it. Each is
    // opened on /dev/null instead (open takes the lowest free descriptor).
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF && open("/dev/null", O_RDWR) != fd)
            return 1;

    // The two options every program has: they describe it, before any
    // display is opened. Everything else goes to the toolkit.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return print(std::string(USAGE_LINE) + HELP);
        if (std::strcmp(argv[i], "--version") == 0)
            return print("tolvane-simulator " TOLVANE_VERSION "\n");
    }
    platform_option = option(argc, argv, "platform");
    display_option = option(argc, argv, "display");

    // With no session bus announced, connecting to one (as the accessibility
    // bridge does) would make libdbus launch a bus of its own, which writes
    // under the home directory and outlives the program. An address that
    // cannot be parsed makes the connection fail at once instead; a desktop
    // session always announces its bus.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    const QtMessageHandler previous = qInstallMessageHandler(hold_message);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    for (const StartupMessage& m : held)
        previous(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    held.clear();
    // The toolkit has taken its own options out; anything left is no option
    // of the program's.
    if (argc > 1) {
        std::fprintf(stderr, "tolvane-simulator: unknown argument \"%s\"; %s", argv[1], USAGE_LINE);
        return 2;
    }
    install_translations(app, QLocale());

    // The name screen readers give the program, and the class of its window
    // (WM_CLASS "tolvane-simulator", "Tolvane Simulator"), which the
    // launcher's StartupWMClass names.
    QApplication::setApplicationName(QStringLiteral("Tolvane Simulator"));
    QApplication::setDesktopFileName(
        QStringLiteral("org.tolvane.Simulator"));  // ties the window to its launcher
    QMainWindow window;
    TolvaneSimulator simulator(window);
    window.show();
    return app.exec();
}
