// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <utility>
#include <vector>

#include "countdown.h"
#include "exercise.h"
#include "packaging_line.h"

// The main window's words, in the operator's language: its readouts, the
// notes beside the boxes' buttons, what screen readers hear of them.
namespace panel_texts {

// The infeed's readout: its trays and devices above the active tray.
QString infeed_text(const tolvane::Counts& c);
// A duration in words: "1 min 40 s", and " of line time" while line time
// runs faster than the clock.
QString duration(double seconds, bool line_time);
// The countdown beside a box's button: "Stops the line in 1 min 40 s" for
// the stop that comes first, "Then in 2 min 0 s" for those that follow.
QString warning_text(double seconds, bool first, bool line_time);
// What a screen reader hears as a box begins to count down: "Carton
// Magazine: stops the line in 2 min 0 s", or "...: stops the line too, in
// ..." for a stop that follows another.
QString onset_text(const QString& box, double seconds, bool first, bool line_time);
// At a stop: the box that stopped the line, and each other whose supply is
// empty or buffer full, so that it stops the line too.
QString first_out_text();
QString also_text(tolvane::Level level);
// The status line: "Status: Running".
QString status_text(tolvane::Status status);
// The speed readout: "Line Speed: 60 devices/min (100%)".
QString speed_text(const QString& speed, const QString& percent);
// What a box says, with its name first: "Carton Magazine: 663 / 1000 cartons".
QString said(const QString& name, const QString& text);
// A readout of two lines on one.
QString one_line(QString text);
// Every other readout: "663 / 1000 cartons".
QString count_text(int count, int maximum, const QString& unit);

// An exercise's brief, in one sentence or two: "The cartons are nearly out.
// Keep the line running for 30 minutes."
QString brief_text(const tolvane::SetUp& set_up);
// Beside the status while it runs: "Exercise: 12 min of 30 min, 1 stop";
// once over, whether the goal was reached.
QString exercise_progress(const tolvane::Score& score);
// The score against the par, in a sentence each: "You: 2 stops, 91 %
// running. An operator acting 1 min after each warning: 0 stops, 100 %."
QString score_summary(const tolvane::Score& score);
// The score in full, a name and a value a row.
std::vector<std::pair<QString, QString>> score_rows(const tolvane::Score& score);
// The score as a sheet a spreadsheet reads (tab-separated, the locale's
// decimal separator): the set-up's line, the goal, when it was done, the
// trainee, the score and the par; then a row for each warning.
QString score_sheet(const tolvane::Score& score, const tolvane::SetUp& set_up);
// Where going back took the exercise: "Back to the warning: Carton
// Magazine, 1 min 42 s before the stop, at 2 min 3 s" (how long before the
// stop only where the forecasts are shown), or to its start.
QString back_text(const tolvane::Moment& moment, bool forecasts_shown);

// The forecast in words, as of now: the status line's ("Stops in 1 min 40
// s: Stopped - No cartons"), and each stop reason's box's ("Runs out in
// ..."); a stopped line's as if started now; in an exercise that hides the
// forecasts, that they are hidden, in each.
struct ForecastTexts {
    QString stop;
    std::array<QString, tolvane::STOP_REASON_COUNT> boxes;
};
ForecastTexts forecast_texts(const tolvane::Run& run);
// What an exercise that hides the forecasts says in their place.
QString hidden_text();
// On a line that stopped with no stop near: where a Start would lead.
QString outlook_text(const tolvane::Countdown::Outlook& outlook, bool line_time);

}  // namespace panel_texts
