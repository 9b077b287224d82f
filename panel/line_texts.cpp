// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_texts.h"

#include <QCoreApplication>

#include "forecast.h"
#include "supplies.h"
#include "widgets.h"

namespace line_texts {

QString translated(const char* text) { return QCoreApplication::translate(tolvane::LINE_CONTEXT, text); }

// The line's status texts are its literals, each ended as literals are.
QString status(tolvane::Status status) { return translated(status.text().data()); }

QString short_name(tolvane::StopReason reason) { return translated(tolvane::supply(reason).short_name); }

QString mode(tolvane::PackMode mode) { return qstr(tolvane::text(mode)); }

QString duration(double seconds)
{
    constexpr double MOST_HOURS = 1e6;
    if (seconds >= MOST_HOURS * 3600)
        return QCoreApplication::translate("Line", "more than %1 h").arg(MOST_HOURS, 0, 'f', 0);
    return QString::fromStdString(tolvane::format_duration(seconds));
}

}  // namespace line_texts
