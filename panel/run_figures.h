// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <utility>
#include <vector>

#include <QString>

#include "exercise.h"
#include "run.h"

// A run's figures in the run record's words: its title, the rows of its
// table, and the columns a spreadsheet takes (an exercise's score among
// them), worked out from the record, not read off the window.
namespace run_figures {

// Figures by name: a table's rows, or a spreadsheet's columns.
using Columns = std::vector<std::pair<QString, QString>>;
// Each stop reason's supply or buffer: its name, and its forecast in words.
using SupplyForecast = std::array<std::pair<QString, QString>, tolvane::STOP_REASON_COUNT>;

// The run as it is now: each supply's forecast.
SupplyForecast supply_forecast(const tolvane::Run& run);
// What the plots name a level, in the operator's language.
QString series_name(std::size_t series);
// A figure with `decimals` decimals, in the user's locale's way; past a
// billion, only that it is more (the line's speed has no bound).
QString amount(double value, int decimals);
// "Run 2: 4-Pack, mean set speed 120 %", or after its set-up's name; and the
// operator who served it, if one did. `base_speed`: devices a minute at 100 %.
QString run_title(const tolvane::RunRecord::Run& run, int base_speed);

// The rows of a run's table of figures as of `now` (line clock); the
// present run's with each supply's forecast.
Columns rows(const tolvane::RunRecord::Run& run, double now, int base_speed, const SupplyForecast* supplies);
// A run's figures as a spreadsheet takes them: a column each, numbers as
// numbers (in the user's locale, no thousands separator; times in seconds,
// shares in percent), words in columns of their own, empty where a figure
// cannot be measured; the forecasts only for the `present` run; the score's
// columns where either run compared is an `exercise`.
Columns columns(const tolvane::RunRecord::Run& run, double now, int base_speed,
                const SupplyForecast& supplies, bool present, bool exercise);
// Runs' columns as tab-separated text: a header row, then a row a run.
QString table_text(const std::vector<Columns>& runs);
// The run's levels over time as a spreadsheet takes them: a row a sample
// (its line time, the six levels as its last tick left them, the stop then
// in force), so that a report can draw its own plot.
QString levels_text(const tolvane::RunRecord::Run& run, double now);

}  // namespace run_figures
