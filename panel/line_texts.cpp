// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_texts.h"

#include <array>

#include <QCoreApplication>

#include "forecast.h"
#include "widgets.h"

namespace line_texts {

namespace {

// Each stop reason's texts, in the order of STOP_REASONS.
struct ReasonTexts {
    const char* status;
    const char* short_name;
};
constexpr std::array<ReasonTexts, tolvane::STOP_REASON_COUNT> REASONS = {{
    {QT_TRANSLATE_NOOP("Line", "Stopped - No infeed trays"), QT_TRANSLATE_NOOP("Line", "No infeed trays")},
    {QT_TRANSLATE_NOOP("Line", "Stopped - Pallet full"), QT_TRANSLATE_NOOP("Line", "Pallet full")},
    {QT_TRANSLATE_NOOP("Line", "Stopped - Tray outfeed full"),
     QT_TRANSLATE_NOOP("Line", "Tray outfeed full")},
    {QT_TRANSLATE_NOOP("Line", "Stopped - No cartons"), QT_TRANSLATE_NOOP("Line", "No cartons")},
    {QT_TRANSLATE_NOOP("Line", "Stopped - No IFUs"), QT_TRANSLATE_NOOP("Line", "No IFUs")},
    {QT_TRANSLATE_NOOP("Line", "Stopped - No cases"), QT_TRANSLATE_NOOP("Line", "No cases")},
}};

QString translated(const char* text) { return QCoreApplication::translate("Line", text); }

}  // namespace

QString status(tolvane::Status status)
{
    if (const std::optional<tolvane::StopReason> reason = status.stop_reason())
        return translated(REASONS[static_cast<std::size_t>(*reason)].status);
    if (status == tolvane::Status::READY)
        return QCoreApplication::translate("Line", "Ready");
    if (status == tolvane::Status::RUNNING)
        return QCoreApplication::translate("Line", "Running");
    return QCoreApplication::translate("Line", "Paused");
}

QString short_name(tolvane::StopReason reason)
{
    return translated(REASONS[static_cast<std::size_t>(reason)].short_name);
}

QString mode(tolvane::PackMode mode) { return qstr(tolvane::text(mode)); }

QString duration(double seconds)
{
    constexpr double MOST_HOURS = 1e6;
    if (seconds >= MOST_HOURS * 3600)
        return QCoreApplication::translate("Line", "more than %1 h").arg(MOST_HOURS, 0, 'f', 0);
    return QString::fromStdString(tolvane::format_duration(seconds));
}

}  // namespace line_texts
