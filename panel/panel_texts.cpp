// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_texts.h"

#include <QCoreApplication>

#include "line_texts.h"

using namespace tolvane;

namespace panel_texts {

QString infeed_text(const Counts& c)
{
    const QString tray = c.infeed_trays == 0
                             ? QCoreApplication::translate("TolvaneSimulator", "Current tray: none")
                             : QCoreApplication::translate(
                                   "TolvaneSimulator", "Current tray: %1 / %n devices", nullptr, TRAY_SIZE)
                                   .arg(c.active_tray_devices);
    return QCoreApplication::translate("TolvaneSimulator", "%n trays, %1 devices remaining", nullptr,
                                       c.infeed_trays)
               .arg(c.infeed_devices) +
           QLatin1Char('\n') + tray;
}

QString duration(double seconds, bool line_time)
{
    return line_time ? QCoreApplication::translate("TolvaneSimulator", "%1 of line time", "a duration")
                           .arg(line_texts::duration(seconds))
                     : line_texts::duration(seconds);
}

QString warning_text(double seconds, bool first, bool line_time)
{
    if (seconds < 0.5)
        return first ? QCoreApplication::translate("TolvaneSimulator", "Stops the line at the next tick")
                     : QCoreApplication::translate("TolvaneSimulator", "Then at the next tick");
    return (first ? QCoreApplication::translate("TolvaneSimulator", "Stops the line in %1")
                  : QCoreApplication::translate("TolvaneSimulator", "Then in %1"))
        .arg(duration(seconds, line_time));
}

QString onset_text(const QString& box, double seconds, bool first, bool line_time)
{
    if (seconds < 0.5)
        return (first ? QCoreApplication::translate("TolvaneSimulator", "%1: stops the line at the next tick")
                      : QCoreApplication::translate("TolvaneSimulator",
                                                    "%1: stops the line too, at the next tick"))
            .arg(box);
    return (first ? QCoreApplication::translate("TolvaneSimulator", "%1: stops the line in %2")
                  : QCoreApplication::translate("TolvaneSimulator", "%1: stops the line too, in %2"))
        .arg(box, duration(seconds, line_time));
}

QString first_out_text()
{
    return QCoreApplication::translate("TolvaneSimulator", "First out: stopped the line");
}
QString also_text(Level level)
{
    return level == Level::FILLS
               ? QCoreApplication::translate("TolvaneSimulator", "Also full: stops the line too")
               : QCoreApplication::translate("TolvaneSimulator", "Also empty: stops the line too");
}

QString status_text(Status status)
{
    return QCoreApplication::translate("TolvaneSimulator", "Status: %1").arg(line_texts::status(status));
}

QString speed_text(const QString& speed, const QString& percent)
{
    return QCoreApplication::translate("TolvaneSimulator", "Line Speed: %1 devices/min (%2%)")
        .arg(speed, percent);
}

QString said(const QString& name, const QString& text)
{
    return QCoreApplication::translate("TolvaneSimulator", "%1: %2", "a box's name: what it says")
        .arg(name, text);
}

QString one_line(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral(", ")); }

QString count_text(int count, int maximum, const QString& unit)
{
    return QCoreApplication::translate("TolvaneSimulator", "%1 / %2 %3", "count / maximum unit")
        .arg(count)
        .arg(maximum)
        .arg(unit);
}

}  // namespace panel_texts
