// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_texts.h"

#include <QCoreApplication>

#include "forecast.h"
#include "supplies.h"
#include "widgets.h"

namespace line_texts {

// Looks the text up in the line's own context; a text with no translation comes back unchanged.
QString translated(const char* text) { return QCoreApplication::translate(tolvane::LINE_CONTEXT, text); }

// The line's status texts are its literals, each ended as literals are.
QString status(tolvane::Status status) { return translated(status.text().data()); }

QString short_name(tolvane::StopReason reason) { return translated(tolvane::supply(reason).short_name); }

QString mode(tolvane::PackMode mode) { return qstr(tolvane::text(mode)); }

QString duration(double seconds)
{
    constexpr double MOST_HOURS = 1e6;
    // From 3.6e9 seconds on, infinity included, the fixed text stands in. The 'f' format with no
    // decimals writes 1000000, where the default would give 1e+06.
    if (seconds >= MOST_HOURS * 3600)
        return QCoreApplication::translate("Line", "more than %1 h").arg(MOST_HOURS, 0, 'f', 0);
    return QString::fromStdString(tolvane::format_duration(seconds));
}

QString speed(int steps) { return local_fixed(tolvane::speed_percent(steps), 0) + QStringLiteral(" %"); }

QString set_up_title(const tolvane::SetUp& set_up)
{
    const char* name = tolvane::set_up_name(set_up);
    // A null name has to be caught before translated() gets it. The third argument is part of the
    // catalogue key, so changing it loses the translation. One arg() call fills the places in a
    // single pass, leaving inserted texts unsearched.
    if (!name)
        return QCoreApplication::translate("SetUpWindow", "Defaults, %1, %2", "mode, speed")
            .arg(mode(set_up.mode), speed(set_up.speed_steps));
    return QCoreApplication::translate("SetUpWindow", "%1, %2, %3", "starting point, mode, speed")
        .arg(translated(name), mode(set_up.mode), speed(set_up.speed_steps));
}

}  // namespace line_texts
