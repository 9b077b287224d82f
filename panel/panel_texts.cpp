// SPDX-License-Identifier: GPL-3.0-or-later
#include "panel_texts.h"

#include <QCoreApplication>

#include "forecast.h"
#include "line_texts.h"
#include "supplies.h"
#include "widgets.h"

using namespace tolvane;

namespace {

// The main window's words.
struct Words {
    // Gives Words a static tr() in the context "TolvaneSimulator", the same one the plain
    // translate() calls here name by hand. The two forms share their translations, so a new
    // context name has to go into both.
    Q_DECLARE_TR_FUNCTIONS(TolvaneSimulator)
};

}  // namespace

namespace panel_texts {

// Builds two lines joined by a newline; one_line() makes one of them. The active tray gets its own
// text when there are no trays, so no device count is shown for a tray that is not there.
QString infeed_text(const Counts& c)
{
    // The number passed to translate() fills %n and picks its plural form, here by TRAY_SIZE,
    // while %1 is filled afterwards by arg().
    const QString tray = c.infeed_trays == 0
                             ? QCoreApplication::translate("TolvaneSimulator", "Current tray: none")
                             : QCoreApplication::translate(
                                   "TolvaneSimulator", "Current tray: %1 / %n devices", nullptr, TRAY_SIZE)
                                   .arg(c.active_tray_devices);
    // This arg() belongs to the first line alone: it runs before the + joins the tray's text,
    // which has its own %1 filled already.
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

// Words a countdown in one of four ways, by whether the stop comes first and whether it is due at
// once. The line-time wording matters only from half a second up, since "at the next tick" names
// no duration.
QString warning_text(double seconds, bool first, bool line_time)
{
    // Under half a second there is no duration worth naming: 0.4 gives "at the next tick", while
    // 0.5 goes on to duration(). onset_text() keeps the same limit, so what is seen and what is
    // heard agree.
    if (seconds < 0.5)
        return first ? QCoreApplication::translate("TolvaneSimulator", "Stops the line at the next tick")
                     : QCoreApplication::translate("TolvaneSimulator", "Then at the next tick");
    return (first ? QCoreApplication::translate("TolvaneSimulator", "Stops the line in %1")
                  : QCoreApplication::translate("TolvaneSimulator", "Then in %1"))
        .arg(duration(seconds, line_time));
}

// Follows the same cases as warning_text(), but puts the box's name in the sentence, as a listener
// does not see which button the countdown stands beside.
QString onset_text(const QString& box, double seconds, bool first, bool line_time)
{
    if (seconds < 0.5)
        return (first ? QCoreApplication::translate("TolvaneSimulator", "%1: stops the line at the next tick")
                      : QCoreApplication::translate("TolvaneSimulator",
                                                    "%1: stops the line too, at the next tick"))
            .arg(box);
    // Both values go in with one arg() call, which replaces the markers in a single pass. A "%2"
    // inside the box's name would therefore stay as it is, where chained calls would fill it.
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
    // FILLS gives the text for a full box; every other level is worded as an empty one.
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
    // The last % in "(%2%)" is a plain percent sign: arg() replaces a % only where a number
    // follows it. Both values arrive as finished strings, so their rounding and number format are
    // the caller's.
    return QCoreApplication::translate("TolvaneSimulator", "Line Speed: %1 devices/min (%2%)")
        .arg(speed, percent);
}

QString said(const QString& name, const QString& text)
{
    // The colon is part of the translated text, so a language can set it differently. One arg()
    // call fills both places, so a percent sign followed by a digit in the text is not taken for a
    // marker.
    return QCoreApplication::translate("TolvaneSimulator", "%1: %2", "a box's name: what it says")
        .arg(name, text);
}

// The parameter is a copy, so replacing in place leaves the caller's string alone. "a\nb" becomes
// "a, b", and a text without a newline comes back unchanged.
QString one_line(QString text) { return text.replace(QLatin1Char('\n'), QStringLiteral(", ")); }

QString count_text(int count, int maximum, const QString& unit)
{
    // The calls are chained, each filling the lowest marker left. The unit goes in last, so
    // nothing in it can be taken for a marker by a later call; the two numbers hold no markers.
    return QCoreApplication::translate("TolvaneSimulator", "%1 / %2 %3", "count / maximum unit")
        .arg(count)
        .arg(maximum)
        .arg(unit);
}

namespace {

// A span in whole minutes where it is one ("30 minutes"), else as durations are.
// (A count the translation tools read is a plain name, not an expression.)
QString span_text(int seconds)
{
    // 1800 s gives 30 minutes with no remainder and reads as minutes; 90 s leaves a remainder of
    // 30 and goes to line_texts::duration(). Zero counts as whole minutes too, which is why the
    // callers test for a standing of 0 before they ask.
    const int minutes = seconds / 60;
    return seconds % 60 == 0 ? QCoreApplication::translate("TolvaneSimulator", "%n minutes", nullptr, minutes)
                             : line_texts::duration(seconds);
}

// Takes a fraction, not a percentage: 0.91 becomes "91 %", with no decimals.
QString percent(double share) { return local_fixed(share * 100, 0) + QStringLiteral(" %"); }

}  // namespace

// Puts the brief together from the set-up alone: the situation it describes, then the goal, then a
// notice if the forecasts are hidden. The pieces are whole translated sentences with a space
// between them.
QString brief_text(const SetUp& set_up)
{
    const Goal goal = goal_of(set_up);
    QString text = line_texts::translated(situation_of(set_up)) + QLatin1Char(' ');
    // A goal with a standing of 0 has no allowance to name, so the shorter sentence is used.
    // Otherwise both spans go through span_text(), for instance 1800 and 120 as "30 minutes" and
    // "2 minutes".
    text += goal.standing == 0
                ? QCoreApplication::translate("TolvaneSimulator", "Keep the line running for %1.")
                      .arg(span_text(goal.span))
                : QCoreApplication::translate(
                      "TolvaneSimulator", "Keep the line running for %1, standing no more than %2 in all.")
                      .arg(span_text(goal.span), span_text(goal.standing));
    if (!goal.help)
        text += QLatin1Char(' ') +
                QCoreApplication::translate("TolvaneSimulator", "The forecasts are hidden: read the levels.");
    return text;
}

// While the exercise runs, this gives the time done and the stops so far; once it is over, how it
// ended. Going back and giving up are tested before the result, so an exercise that ended early is
// not called reached or missed.
QString exercise_progress(const Score& score)
{
    // translate() takes its plural number as an int, hence the cast, here and for the other counts
    // used with %n.
    const int stops = static_cast<int>(score.stops);
    // The cast cuts the time done down to whole minutes: 779 s shows as 12 min, and 13 min appears
    // at 780 s. The goal's span is not cut: one that is not whole minutes is written as a full
    // duration.
    if (!score.over)
        return QCoreApplication::translate("TolvaneSimulator", "Exercise: %1 of %2, %n stops", nullptr, stops)
            .arg(QCoreApplication::translate("TolvaneSimulator", "%1 min")
                     .arg(static_cast<int>(score.done / 60)),
                 score.goal.span % 60 == 0
                     ? QCoreApplication::translate("TolvaneSimulator", "%1 min").arg(score.goal.span / 60)
                     : line_texts::duration(score.goal.span));
    // Tested before given_up, so if both are set this text wins. score_rows() tests in the same
    // order and has to keep agreeing with it.
    if (score.gone_back)
        return QCoreApplication::translate("TolvaneSimulator", "Exercise gone back from");
    if (score.given_up)
        return QCoreApplication::translate("TolvaneSimulator", "Exercise given up");
    return score.passed ? QCoreApplication::translate("TolvaneSimulator", "Exercise over: goal reached")
                        : QCoreApplication::translate("TolvaneSimulator", "Exercise over: goal missed");
}

// Sets the trainee's result beside that of the par, which stands for an operator with the goal's
// fixed reaction time. score_rows() uses the same text as the value of one of its rows.
QString score_summary(const Score& score)
{
    const int stops = static_cast<int>(score.stops);
    const int par_stops = static_cast<int>(score.par.stops);
    // Without a running share to report, the value falls back to 1 and reads "100 %".
    const QString you =
        QCoreApplication::translate("TolvaneSimulator", "You: %n stops, %1 running.", nullptr, stops)
            .arg(percent(score.running_share.value_or(1)));
    // %n is filled by translate() before arg() runs, so the two strings land in %1, the reaction
    // time, and %2, the share of time running.
    const QString par =
        QCoreApplication::translate(
            "TolvaneSimulator", "An operator acting %1 after each warning: %n stops, %2.", nullptr, par_stops)
            .arg(line_texts::duration(score.goal.par_reaction), percent(score.par.running_share));
    return you + QLatin1Char(' ') + par;
}

// The order of the calls to add() is the order in which the rows appear, and score_sheet() writes
// these same rows into its sheet. The number of rows varies, because a reason that caused no stop
// gets none.
std::vector<std::pair<QString, QString>> score_rows(const Score& score)
{
    std::vector<std::pair<QString, QString>> rows;
    auto add = [&rows](const QString& name, const QString& value) { rows.emplace_back(name, value); };
    add(QCoreApplication::translate("TolvaneSimulator", "Goal"),
        score.goal.standing == 0
            ? QCoreApplication::translate("TolvaneSimulator", "Running for %1")
                  .arg(span_text(score.goal.span))
            : QCoreApplication::translate("TolvaneSimulator", "Running for %1, standing no more than %2")
                  .arg(span_text(score.goal.span), span_text(score.goal.standing)));
    // The first condition that holds decides the text, so the passed or missed wording is reached
    // only by an exercise that is over and was neither gone back from nor given up. Each arg()
    // belongs to its own branch. A missed goal names the time stood, not the time done.
    add(QCoreApplication::translate("TolvaneSimulator", "Outcome"),
        !score.over ? QCoreApplication::translate("TolvaneSimulator", "Under way: %1 of %2")
                          .arg(line_texts::duration(score.done), line_texts::duration(score.goal.span))
        : score.gone_back ? QCoreApplication::translate("TolvaneSimulator", "Gone back at %1")
                                .arg(line_texts::duration(score.done))
        : score.given_up ? QCoreApplication::translate("TolvaneSimulator", "Given up after %1")
                               .arg(line_texts::duration(score.done))
        : score.passed ? QCoreApplication::translate("TolvaneSimulator", "Goal reached")
                       : QCoreApplication::translate("TolvaneSimulator", "Goal missed: stood %1")
                             .arg(line_texts::duration(score.standing_s)));
    add(QCoreApplication::translate("TolvaneSimulator", "Against the par"), score_summary(score));
    // The index into by_reason is the value of the StopReason, which is what the cast below relies
    // on. Reordering one without the other would put the stops under the wrong reasons.
    for (std::size_t i = 0; i < score.by_reason.size(); ++i) {
        const int stops = static_cast<int>(score.by_reason[i].count);
        if (stops > 0)
            add(line_texts::status(static_cast<StopReason>(i)),
                QCoreApplication::translate("TolvaneSimulator", "%n stops, standing %1", nullptr, stops)
                    .arg(line_texts::duration(score.by_reason[i].standing_s)));
    }
    // A warning neither answered nor missed had no action on its box and no
    // stop for it: it still counts down, or its countdown ended otherwise.
    const int warnings = static_cast<int>(score.warnings);
    // Of 5 warnings with 3 answered and 1 missed, 1 is left over, and the longer text names it.
    // With nothing left over the shorter text is used.
    const long counting = score.warnings - score.answered - score.missed;
    add(QCoreApplication::translate("TolvaneSimulator", "Warnings"),
        counting == 0
            ? QCoreApplication::translate("TolvaneSimulator", "%n warnings: %1 answered, %2 missed", nullptr,
                                          warnings)
                  .arg(score.answered)
                  .arg(score.missed)
            : QCoreApplication::translate(
                  "TolvaneSimulator", "%n warnings: %1 answered, %2 missed, %3 with no action and no stop",
                  nullptr, warnings)
                  .arg(score.answered)
                  .arg(score.missed)
                  .arg(counting));
    const int acted = static_cast<int>(score.acted_on);
    // worst_reaction is read on the strength of mean_reaction alone, so the two have to be set
    // together. The plural goes by the number of warnings acted on, not by the number of all
    // warnings.
    add(QCoreApplication::translate("TolvaneSimulator", "Reaction to a warning"),
        score.mean_reaction
            ? QCoreApplication::translate("TolvaneSimulator",
                                          "%1 on average over the %n warnings acted on, %2 at the longest",
                                          nullptr, acted)
                  .arg(line_texts::duration(*score.mean_reaction),
                       line_texts::duration(*score.worst_reaction))
            : QCoreApplication::translate("TolvaneSimulator", "No action on a box that warned"));
    add(QCoreApplication::translate("TolvaneSimulator", "Presses that changed nothing"),
        QString::number(score.unchanged_presses));
    add(QCoreApplication::translate("TolvaneSimulator", "Forecast asked (F7)"),
        QString::number(score.forecasts_asked));
    add(QCoreApplication::translate("TolvaneSimulator", "Fast-forward used (F8)"),
        QString::number(score.fast_forwards));
    // Each scale reads as in "x4", and they are joined with commas in the order the score holds
    // them. No scales give an empty value, but the row stays.
    QStringList scales;
    for (int scale : score.scales)
        scales.append(QCoreApplication::translate("TolvaneSimulator", "x%1").arg(scale));
    add(QCoreApplication::translate("TolvaneSimulator", "Time scales used"),
        scales.join(QStringLiteral(", ")));
    add(QCoreApplication::translate("TolvaneSimulator", "Forecasts"),
        score.goal.help ? QCoreApplication::translate("TolvaneSimulator", "Shown")
                        : QCoreApplication::translate("TolvaneSimulator", "Hidden"));
    add(QCoreApplication::translate("TolvaneSimulator", "Tries"), QString::number(score.tries));
    return rows;
}

namespace {

// The text arrives here as a variable, which the translation tools cannot read. So each caller
// wraps its literal in QT_TRANSLATE_NOOP with the context "ScoreSheet"; without that the literal
// would not be collected for translation.
QString tr_sheet(const char* text) { return QCoreApplication::translate("ScoreSheet", text); }

// A cell of a sheet: on one line, and never read as a formula by a
// spreadsheet (a trainee's name may begin with "=").
QString cell(QString text)
{
    // A tab would start a new cell and a line break a new row, which would shift everything after
    // it. Each becomes a space, so a carriage return followed by a newline leaves two.
    text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // front() needs a text that is not empty, so that test comes first. "=A1" becomes "'=A1"; a
    // text that begins with a minus sign gets the apostrophe as well, even if it is a number.
    if (!text.isEmpty() && QStringLiteral("=+-@").contains(text.front()))
        text.prepend(QLatin1Char('\''));
    return text;
}

// One decimal, or an empty string where there is no value, so a missing time leaves its cell blank
// instead of reading as 0.
QString seconds(std::optional<double> value) { return value ? local_fixed(*value, 1) : QString(); }

QString outcome_of(const WarningScore& w)
{
    // There is no default, so a compiler can warn when a new outcome is not handled. NEITHER
    // leaves the switch for the return below it.
    switch (w.outcome) {
        case WarningScore::ANSWERED:
            return tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "answered"));
        case WarningScore::MISSED:
            return tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "missed"));
        case WarningScore::NEITHER:
            break;
    }
    return tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "neither"));
}

}  // namespace

// Writes two blocks: rows of names and values for the whole exercise, then, after an empty line, a
// table with a row for each warning. The readable rows of score_rows() are followed by plain
// figures in seconds and percent, which a spreadsheet can work with.
QString score_sheet(const Score& score, const SetUp& set_up)
{
    QString text;
    // Every row goes through here, so each cell is cleaned by cell() before the tabs are put in.
    // Text added to the sheet past this lambda would miss that.
    auto line = [&text](const QStringList& cells) {
        QStringList row;
        for (const QString& c : cells)
            row.append(cell(c));
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    };
    const Goal& g = score.goal;
    line({tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Set-up")), QString::fromStdString(write_set_up(set_up))});
    line({tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Date and time")), QString::fromStdString(score.started)});
    line({tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Trainee")), QString::fromStdString(score.trainee)});
    line({tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Goal: span (s)")), QString::number(g.span),
          tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Goal: standing allowed (s)")),
          QString::number(g.standing), tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Forecasts")),
          g.help ? tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "shown"))
                 : tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "hidden"))});
    // Rows whose value is a sentence, such as the one against the par, stay in a single cell.
    for (const auto& [name, value] : score_rows(score))
        line({name, value});
    line({tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Running (s)")), seconds(score.running_s),
          tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Standing (s)")), seconds(score.standing_s)});
    line({tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Par: reaction time (s)")),
          QString::number(g.par_reaction), tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Par: stops")),
          QString::number(score.par.stops), tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Par: running (%)")),
          local_fixed(score.par.running_share * 100, 1)});
    // The empty line parts the names and values from the table of warnings, whose columns mean
    // something else.
    text += QLatin1Char('\n');
    // These six headers have to keep the order of the six cells written for each warning in the
    // loop below.
    line({tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Box")),
          tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Onset (s)")),
          tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "First action (s)")),
          tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Reaction (s)")),
          tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Outcome")),
          tr_sheet(QT_TRANSLATE_NOOP("ScoreSheet", "Standing it cost (s)"))});
    // seconds() gives an empty string for a time that is absent. The cell is still written, so the
    // later columns stay under their headers.
    for (const WarningScore& w : score.each_warning)
        line({line_texts::translated(supply(w.reason).caption), seconds(w.onset), seconds(w.acted),
              seconds(w.reaction()), outcome_of(w), seconds(w.standing)});
    return text;
}

// Chooses among three texts: back to the start if the moment has no warning, back to a warning, or
// the same with the time left before the stop.
QString back_text(const Moment& moment, bool forecasts_shown)
{
    if (!moment.warned.any())
        return QCoreApplication::translate("TolvaneSimulator",
                                           "Back to the start of the exercise; the line is paused there.");
    QStringList boxes;
    // Several boxes can have begun to warn at one moment, so each one set is named. Bit i stands
    // for the StopReason of value i.
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i)
        if (moment.warned[i])
            boxes.append(line_texts::translated(supply(static_cast<StopReason>(i)).caption));
    const QString which = boxes.join(QCoreApplication::translate("TolvaneSimulator", " and "));
    const QString at = line_texts::duration(moment.onset);
    // The stop as the box showed it: from the onset's tick, a second before
    // the moment's Start would run tick 0.
    const std::optional<double> stop = tolvane::forecast(moment.run.line).stop_tick;
    // The time to the stop is itself a forecast, so it is left out where forecasts are hidden, and
    // also where none is found.
    if (!forecasts_shown || !stop)
        return QCoreApplication::translate("TolvaneSimulator",
                                           "Back to the warning: %1, at %2; the line is paused there.")
            .arg(which, at);
    // The forecast counts from the moment's present time, which lies after the onset, so the
    // difference is added back. With plot_now() at 124, an onset of 123 and a stop at 101, the
    // result is 124 - 123 + 101 = 102 s, or 1 min 42 s before the stop.
    return QCoreApplication::translate(
               "TolvaneSimulator",
               "Back to the warning: %1, %2 before the stop, at %3; the line is paused there.")
        .arg(which, line_texts::duration(moment.run.plot_now() - moment.onset + *stop), at);
}

QString hidden_text()
{
    return QCoreApplication::translate("TolvaneSimulator",
                                       "The forecasts are hidden in this exercise: read the levels");
}

// Works out one forecast and words it for the status line and for each box, so that they all speak
// of the same moment.
ForecastTexts forecast_texts(const Run& run)
{
    ForecastTexts texts;
    // Returns before a forecast is made. Every box is filled with the notice, as an empty tip
    // would not say why it is empty.
    if (run.forecasts_hidden()) {
        texts.stop = hidden_text();
        texts.boxes.fill(hidden_text());
        return texts;
    }
    const Forecast f = forecast(run.line);
    const bool running = run.line.running;
    // Tick 0 is the pending tick, or the one Start would run at once.
    const double first = run.pending_wait();

    // "Stops in 1 min 40 s: Stopped - No cartons"; "If started now, stops in ...".
    const bool line_time = run.time_scale() != 1;
    // Words a time from now, with the half-second limit of warning_text(): with a wait of 0.3 s,
    // tick 0 reads "at once" and tick 100 is worded from 100.3 s. An approximate forecast gets
    // "about" in each text made here.
    auto in = [&](double at) {
        if (at < 0.5)
            return Words::tr("at once");
        return (f.approximate ? Words::tr("in about %1") : Words::tr("in %1")).arg(duration(at, line_time));
    };
    // No stop_tick means that the forecast found no stop at the present speed. The stop is counted
    // in ticks from the pending one, so the wait for that tick is added.
    if (f.stop_tick) {
        const QString when = in(first + *f.stop_tick);
        texts.stop = (running ? Words::tr("Stops %1: %2", "when, why")
                              : Words::tr("If started now, stops %1: %2", "when, why"))
                         .arg(when, line_texts::status(f.stop_reason));
    } else {
        texts.stop = Words::tr("At this speed the line does not stop");
    }
    for (std::size_t i = 0; i < STOP_REASON_COUNT; ++i) {
        const bool fills = supply(static_cast<StopReason>(i)).level == Level::FILLS;
        QString& tip = texts.boxes[i];
        // The order matters: a limit that holds now comes before any predicted one. A box with
        // neither gets one of two texts: if the line stops first, its limit is not reached before
        // that; if not, it is not reached at this speed.
        if (f.holds_now[i])
            tip = fills ? Words::tr("Full now") : Words::tr("Empty now");
        else if (f.limit_tick[i]) {
            const QString when = in(first + *f.limit_tick[i]);
            tip = fills ? (running ? Words::tr("Fills %1") : Words::tr("If started now, fills %1")).arg(when)
                        : (running ? Words::tr("Runs out %1") : Words::tr("If started now, runs out %1"))
                              .arg(when);
        } else if (f.stop_tick)
            tip = fills ? Words::tr("Does not fill before the line stops")
                        : Words::tr("Does not run out before the line stops");
        else
            tip = fills ? Words::tr("Does not fill at this speed")
                        : Words::tr("Does not run out at this speed");
    }
    return texts;
}

QString outlook_text(const Countdown::Outlook& outlook, bool line_time)
{
    // No seconds means that no stop lies ahead. outlook.reason is read only past this test.
    if (!outlook.seconds)
        return Words::tr("If started now: the line does not stop at this speed");
    const QString box = line_texts::translated(supply(outlook.reason).caption);
    const QString when = outlook.approximate
                             ? Words::tr("about %1", "a duration").arg(line_texts::duration(*outlook.seconds))
                             : line_texts::duration(*outlook.seconds);
    // Line time is named once in the sentence itself, so the duration above comes from line_texts
    // and not from duration() here, which would name it a second time.
    return (line_time ? Words::tr("If started now, in line time: stops in %1, %2", "when, which box")
                      : Words::tr("If started now: stops in %1, %2", "when, which box"))
        .arg(when, box);
}

}  // namespace panel_texts
