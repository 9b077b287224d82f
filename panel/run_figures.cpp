// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_figures.h"

#include <cmath>
#include <functional>

#include <QCoreApplication>
#include <QStringList>

#include "line_texts.h"
#include "panel_texts.h"
#include "supplies.h"
#include "widgets.h"

using namespace tolvane;
using line_texts::duration;

namespace run_figures {

namespace {

// The run record's words.
struct Words {
    // Makes tr look its texts up under the context RunRecordWindow, not under this struct's name.
    // The context is part of the key, so changing it here alone would leave the existing
    // translations unfound and the source texts showing.
    Q_DECLARE_TR_FUNCTIONS(RunRecordWindow)
};

// Declared ahead because columns calls it and its body stands at the end. Both unnamed namespaces
// of one source file are the same namespace, so this names that very function.
void add_score_columns(Columns& columns, const std::optional<Score>& s);

// The line's speed has no bound (a double overflows to infinity after enough
// presses of Speed +10%), so past a billion a figure says only that.
constexpr double MOST = 1e9;

// The operator's reaction times in the order it served with them: "1 min 0
// s, then 5 min 0 s".
QString reaction_times(const RunRecord::Run& run)
{
    // Empty also marks the first pass, which takes the duration alone. Each later pass puts the
    // text so far into %1, so three times read "a, then b, then c". A run without an operator
    // gives an empty text, which run_title avoids by testing the list first.
    QString times;
    for (double seconds : run.operator_reactions)
        times = times.isEmpty() ? line_texts::duration(seconds)
                                : Words::tr("%1, then %2", "reaction times, the next")
                                      .arg(times, line_texts::duration(seconds));
    return times;
}

}  // namespace

// A figure with `decimals` decimals, in the user's locale's way.
QString amount(double value, int decimals)
{
    // Written as a negated less-than so that NaN, for which every ordered comparison is false,
    // lands here together with infinity. Exactly a billion does too; 999999999 is still shown as a
    // figure.
    if (!(value < MOST))
        return Words::tr("more than %1").arg(local_fixed(MOST, 0));
    return local_fixed(value, decimals);
}

QString series_name(std::size_t series)
{
    // The index is cast to Series unchecked, so callers keep it below SERIES, as the loop in
    // levels_text does.
    return line_texts::translated(supply(static_cast<Series>(series)).series_name);
}

SupplyForecast supply_forecast(const Run& run)
{
    const panel_texts::ForecastTexts texts = panel_texts::forecast_texts(run);
    SupplyForecast supplies;
    // The position is the StopReason itself: the caption from the supply table and the forecast
    // box at the same index make one pair. The boxes must therefore stay in the order of the
    // enumeration.
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
        supplies[i] = {line_texts::translated(supply(static_cast<StopReason>(i)).caption), texts.boxes[i]};
    return supplies;
}

// "Run 2: 4-Pack, mean set speed 120 %": the set speed is a mean over the
// seconds the line ran. A run from a set-up other than the defaults is
// named after it: "Run 3: Cartons nearly out, 4-Pack, 121 %"; one an
// operator served says so: "..., operator after 1 min".
QString run_title(const RunRecord::Run& run, int base_speed)
{
    QString title;
    // The first case that applies wins: a named set-up, then a measurable mean speed, then the
    // mode alone. The mean is divided by base_speed, which stands for 100 %: a mean of 150 over a
    // base of 120 gives 1.25, shown as 125 %. base_speed must not be zero.
    if (set_up_name(run.set_up))
        title =
            Words::tr("Run %1: %2").arg(QString::number(run.number), line_texts::set_up_title(run.set_up));
    else if (const std::optional<double> mean = mean_set_speed(run))
        title = Words::tr("Run %1: %2, mean set speed %3 %")
                    .arg(QString::number(run.number), line_texts::mode(run.mode),
                         amount(*mean / base_speed * 100, 0));
    else
        title = Words::tr("Run %1: %2").arg(QString::number(run.number), line_texts::mode(run.mode));
    // Wraps whichever title was chosen above, so a named set-up and a plain mode both get the
    // operator's part.
    if (!run.operator_reactions.empty())
        title = Words::tr("%1, operator after %2", "a run's title, the operator's reaction times")
                    .arg(title, reaction_times(run));
    return title;
}

Columns rows(const RunRecord::Run& run, double now, int base_speed, const SupplyForecast* supplies)
{
    const RunFigures f = figures(run, now);
    // Tells a run that has not begun from one whose figure cannot be measured yet; the two get
    // different words in the rows for availability and throughput.
    const bool ran = run.ticks > 0;
    const QString not_run = Words::tr("Not run");
    Columns rows;
    rows.emplace_back(Words::tr("Run"), run_title(run, base_speed));
    rows.emplace_back(Words::tr("Running time"), duration(f.running_s));
    rows.emplace_back(Words::tr("Standing time"), duration(f.standing_s));
    // The share is a fraction and is shown in percent: 0.953 becomes 95.3 %. It is dereferenced
    // only after both other cases are ruled out.
    rows.emplace_back(Words::tr("Availability"), !ran ? not_run
                                                 : f.availability
                                                     ? Words::tr("%1 %").arg(amount(*f.availability * 100, 1))
                                                     : Words::tr("Not measurable yet"));
    rows.emplace_back(Words::tr("Devices packed"), QString::number(run.devices));
    rows.emplace_back(Words::tr("Cartons closed"), QString::number(run.cartons));
    rows.emplace_back(Words::tr("Cases closed"), QString::number(run.cases));
    rows.emplace_back(Words::tr("Pallets completed"), QString::number(run.pallets));
    // Only the throughput is tested, yet mean_set_speed is dereferenced with it: figures has to
    // set the two together.
    rows.emplace_back(Words::tr("Throughput while running"),
                      !ran           ? not_run
                      : f.throughput ? Words::tr("%1 devices/min at a mean set speed of %2 devices/min")
                                           .arg(amount(*f.throughput, 1), amount(*f.mean_set_speed, 1))
                                     : Words::tr("Not measurable: the line has not run a second"));
    rows.emplace_back(
        Words::tr("First stop"),
        f.first_stop ? Words::tr("%1, after %2", "a stop, after how long")
                           .arg(line_texts::status(f.first_stop->reason), duration(f.first_stop->tick_at))
                     : Words::tr("None"));
    // A row for each reason, also one that never stopped the line, so the rows keep their places
    // as the run goes on. by_reason is indexed by StopReason, and the count is passed to tr for %n
    // so that a translation can pick its plural form.
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const RunRecord::ByReason& by = f.by_reason[i];
        rows.emplace_back(line_texts::status(static_cast<StopReason>(i)),
                          by.count == 0
                              ? Words::tr("No stop")
                              : Words::tr("%n stops, standing %1 in all, longest %2", nullptr, by.count)
                                    .arg(duration(by.standing_s), duration(by.longest_s)));
    }
    // Shown only when something was left out, unlike in columns, where the same figure keeps its
    // column at zero.
    if (run.stops_not_kept > 0)
        rows.emplace_back(Words::tr("Stops not shown in the plot"), QString::number(run.stops_not_kept));
    // The counts are indexed by the supply's event, not by its position in SUPPLIES, so reordering
    // that table moves the rows but not the numbers.
    for (const Supply& s : SUPPLIES)
        rows.emplace_back(line_texts::translated(s.action_name),
                          QString::number(run.action_counts[static_cast<std::size_t>(s.event)]));
    if (run.actions_not_kept > 0)
        rows.emplace_back(Words::tr("Supply actions not shown in the plot"),
                          QString::number(run.actions_not_kept));
    // A null pointer leaves the forecast rows out altogether; columns instead keeps the headers
    // and empties the cells.
    if (supplies)
        for (const auto& [name, forecast] : *supplies)
            rows.emplace_back(Words::tr("Forecast: %1").arg(name), forecast);
    // An exercise's score, below the run's figures.
    if (const std::optional<Score> s = score(run, now))
        for (const auto& row : panel_texts::score_rows(*s))
            rows.push_back(row);

    return rows;
}

// A run's figures as a spreadsheet takes them: a column each, numbers as
// numbers (in the user's locale, no thousands separator; times in seconds,
// shares in percent), words in columns of their own, empty where a figure
// cannot be measured.
Columns columns(const RunRecord::Run& run, double now, int base_speed, const SupplyForecast& supplies,
                bool present, bool exercise)
{
    const RunFigures f = figures(run, now);
    // Gives an empty cell for a missing value and for infinity or NaN, where amount would give
    // words: the column then holds nothing but numbers for the spreadsheet.
    auto number = [](std::optional<double> value, int decimals) {
        return value && std::isfinite(*value) ? local_fixed(*value, decimals) : QString();
    };
    // Passes a missing share on as missing, so that number leaves the cell empty instead of
    // writing 0.
    auto percent = [](std::optional<double> share) {
        return share ? std::optional<double>(*share * 100) : std::nullopt;
    };
    Columns columns;
    auto add = [&columns](const QString& header, const QString& cell) { columns.emplace_back(header, cell); };
    add(Words::tr("Run"), QString::number(run.number));
    add(Words::tr("Mode"), line_texts::mode(run.mode));
    add(Words::tr("Set-up"), QString::fromStdString(write_set_up(run.set_up)));
    // The times share one cell, as their number differs from run to run and a column each would
    // shift the columns after them. 60 and 300 give "60; 300".
    QStringList reactions;
    for (double seconds : run.operator_reactions)
        reactions.append(local_fixed(seconds, 0));
    add(Words::tr("Operator's reaction time (s)"), reactions.join(QStringLiteral("; ")));
    const std::optional<double> mean = mean_set_speed(run);
    add(Words::tr("Mean set speed (%)"),
        number(mean ? std::optional(*mean / base_speed * 100) : std::nullopt, 1));
    add(Words::tr("Running time (s)"), number(f.running_s, 1));
    add(Words::tr("Standing time (s)"), number(f.standing_s, 1));
    add(Words::tr("Availability (%)"), number(percent(f.availability), 1));
    add(Words::tr("Devices packed"), QString::number(run.devices));
    add(Words::tr("Cartons closed"), QString::number(run.cartons));
    add(Words::tr("Cases closed"), QString::number(run.cases));
    add(Words::tr("Pallets completed"), QString::number(run.pallets));
    add(Words::tr("Throughput while running (devices/min)"), number(f.throughput, 1));
    add(Words::tr("Mean set speed while running (devices/min)"), number(f.mean_set_speed, 1));
    add(Words::tr("First stop"), f.first_stop ? line_texts::status(f.first_stop->reason) : QString());
    add(Words::tr("First stop after (s)"), f.first_stop ? number(f.first_stop->tick_at, 1) : QString());
    // Three columns for each reason, with zeros where it never occurred. The set of columns must
    // not depend on the run, as table_text puts several runs under one header.
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const QString reason = line_texts::status(static_cast<StopReason>(i));
        const RunRecord::ByReason& by = f.by_reason[i];
        add(Words::tr("%1: stops").arg(reason), QString::number(by.count));
        add(Words::tr("%1: standing (s)").arg(reason), number(by.standing_s, 1));
        add(Words::tr("%1: longest (s)").arg(reason), number(by.longest_s, 1));
    }
    add(Words::tr("Stops not shown in the plot"), QString::number(run.stops_not_kept));
    for (const Supply& s : SUPPLIES)
        add(line_texts::translated(s.action_name),
            QString::number(run.action_counts[static_cast<std::size_t>(s.event)]));
    add(Words::tr("Supply actions not shown in the plot"), QString::number(run.actions_not_kept));
    // The names are needed for the headers even where the forecast does not apply to the run;
    // present decides only whether the cell is filled.
    for (const auto& [name, forecast] : supplies)
        add(Words::tr("Forecast: %1").arg(name), present ? forecast : QString());
    // The caller's flag, not the run's own score, decides whether these columns exist. A run
    // without a score then gets empty cells and still lines up with the others.
    if (exercise)
        add_score_columns(columns, score(run, now));
    return columns;
}

// Needs at least one run, as the header comes from the first. Nothing checks that the others have
// the same columns in the same order: their cells are written by position alone.
QString table_text(const std::vector<Columns>& runs)
{
    // A cell holds no tab or line break of its own.
    auto cell = [](QString text) {
        // The text is taken by value, so replacing in place changes only this copy.
        return text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    };
    QStringList header;
    for (const auto& column : runs.front())
        header.append(cell(column.first));
    QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (const auto& run : runs) {
        QStringList cells;
        for (const auto& column : run)
            cells.append(cell(column.second));
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

QString levels_text(const RunRecord::Run& run, double now)
{
    auto cell = [](QString text) { return text.replace(QLatin1Char('\t'), QLatin1Char(' ')); };
    QStringList header = {Words::tr("Line time (s)")};
    for (std::size_t s = 0; s < SERIES; ++s)
        header.append(cell(series_name(s)));
    header.append(Words::tr("Stop in force"));
    QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    auto row = [&](double at, const Levels& levels, const QString& stop) {
        QStringList cells = {local_fixed(at, 1)};
        for (int level : levels)
            cells.append(QString::number(level));
        cells.append(stop);
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    // Kept outside the loop: stops and samples are walked side by side in one pass, which relies
    // on both being in order of tick.
    std::size_t stop = 0;
    for (const RunRecord::Sample& sample : run.samples) {
        // Skips stops before this sample's last tick. With stops at ticks 50 and 90, a sample
        // ending at 50 shows the first; one ending at 80 moves on to the second, finds 90 is not
        // 80, and leaves the cell empty.
        while (stop < run.stops.size() && run.stops[stop].tick < sample.last_tick)
            ++stop;
        // The bound is tested again because the loop above may have run past the last stop.
        const bool stopped = stop < run.stops.size() && run.stops[stop].tick == sample.last_tick;
        row(sample.last_at, sample.last, stopped ? line_texts::status(run.stops[stop].reason) : QString());
    }
    // A line standing now gets a closing row at the present plot time, repeating the last levels
    // with the reason. Without a sample there are no levels to repeat, so the row is left out.
    if (run.standing_for && !run.samples.empty())
        row(plot_now(run, now), run.samples.back().last, line_texts::status(*run.standing_for));
    return text;
}

namespace {

// An exercise's score as numbers a spreadsheet takes; empty for a run that
// is no exercise.
void add_score_columns(Columns& columns, const std::optional<Score>& s)
{
    // Adds the header in either case and calls the cell's function only when there is a score, so
    // the functions below need no test of their own. Their parameter s is the score itself and
    // hides the optional of the same name.
    auto add = [&columns, &s](const QString& header, const std::function<QString(const Score&)>& cell) {
        columns.emplace_back(header, s ? cell(*s) : QString());
    };
    add(Words::tr("Exercise: span (s)"), [](const Score& s) { return QString::number(s.goal.span); });
    add(Words::tr("Exercise: standing allowed (s)"),
        [](const Score& s) { return QString::number(s.goal.standing); });
    add(Words::tr("Exercise: forecasts shown"),
        [](const Score& s) { return s.goal.help ? Words::tr("yes") : Words::tr("no"); });
    add(Words::tr("Exercise: done (s)"), [](const Score& s) { return local_fixed(s.done, 1); });
    // Empty while the exercise is still going on and when it was given up; only one that ran to
    // its end says yes or no.
    add(Words::tr("Exercise: goal reached"), [](const Score& s) {
        return !s.over || s.given_up ? QString() : s.passed ? Words::tr("yes") : Words::tr("no");
    });
    // A share not yet measurable counts as 1 and gives 100, unlike the reaction times below, which
    // stay empty when there is none.
    add(Words::tr("Exercise: running (%)"),
        [](const Score& s) { return local_fixed(s.running_share.value_or(1) * 100, 1); });
    add(Words::tr("Exercise: stops"), [](const Score& s) { return QString::number(s.stops); });
    add(Words::tr("Exercise: warnings"), [](const Score& s) { return QString::number(s.warnings); });
    add(Words::tr("Exercise: warnings answered"), [](const Score& s) { return QString::number(s.answered); });
    add(Words::tr("Exercise: warnings missed"), [](const Score& s) { return QString::number(s.missed); });
    add(Words::tr("Exercise: mean reaction (s)"),
        [](const Score& s) { return s.mean_reaction ? local_fixed(*s.mean_reaction, 1) : QString(); });
    add(Words::tr("Exercise: worst reaction (s)"),
        [](const Score& s) { return s.worst_reaction ? local_fixed(*s.worst_reaction, 1) : QString(); });
    add(Words::tr("Exercise: presses that changed nothing"),
        [](const Score& s) { return QString::number(s.unchanged_presses); });
    add(Words::tr("Exercise: forecast asked (F7)"),
        [](const Score& s) { return QString::number(s.forecasts_asked); });
    // Joined in one cell for the same reason as the reaction times in columns: scales 1 and 10
    // give "x1; x10".
    add(Words::tr("Exercise: time scales used"), [](const Score& s) {
        QStringList scales;
        for (int scale : s.scales)
            scales.append(QStringLiteral("x%1").arg(scale));
        return scales.join(QStringLiteral("; "));
    });
    add(Words::tr("Exercise: try"), [](const Score& s) { return QString::number(s.tries); });
    add(Words::tr("Par: reaction time (s)"),
        [](const Score& s) { return QString::number(s.goal.par_reaction); });
    add(Words::tr("Par: stops"), [](const Score& s) { return QString::number(s.par.stops); });
    add(Words::tr("Par: running (%)"),
        [](const Score& s) { return local_fixed(s.par.running_share * 100, 1); });
}

}  // namespace

}  // namespace run_figures
