// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises in the window: a trainer's round with the keyboard alone, the
// forecasts hidden, and asking before anything ends an exercise under way.

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>

#include "in_german.h"
#include "panel_fixture.h"
#include "panel_texts.h"
#include "run_record_window.h"
#include "setup_window.h"

namespace {

class ExerciseTest : public PanelTest {
protected:
    ExerciseTest()
    {
        window.activateWindow();
        EXPECT_TRUE(becomes_active(&window));
        sim.confirm = [this](const QString& question) {
            asked.append(question);
            return answer;
        };
    }
    // Each box that counts down has its key pressed until it no longer does.
    void act_on_warnings()
    {
        int key = 0;
        for (QGroupBox* frame : {sim.infeed_frame, sim.outfeed_frame, sim.carton_frame, sim.ifu_frame,
                                 sim.case_supply_frame, sim.pallet_frame}) {
            ++key;
            QLabel* note = frame->findChild<QLabel*>(QStringLiteral("warning"));
            for (int press = 0;
                 press < 60 && note->isVisible() && note->text().startsWith("Stops the line in"); ++press) {
                QTest::keySequence(&window, QKeySequence(Qt::CTRL | (Qt::Key_0 + key)));
                sim.update_display();
            }
        }
    }
    QWidget* window_named(const char* name) const
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(name) && top->isVisible())
                return top;
        return nullptr;
    }
    QString text_of(const char* name) const
    {
        QWidget* top = window_named(name);
        if (!top)
            return {};
        if (auto* box = qobject_cast<QMessageBox*>(top))
            return box->text();
        const QLabel* text = top->findChild<QLabel*>(QStringLiteral("keys"));
        return (text ? text : top->findChild<QLabel*>(QStringLiteral("text")))->text();
    }
    QLabel* progress() const { return window.findChild<QLabel*>(QStringLiteral("exercise_progress")); }
    QLabel* coming() const { return window.findChild<QLabel*>(QStringLiteral("coming_stops")); }
    // An exercise started, its brief read and closed, the main window active.
    void start(const tolvane::SetUp& set_up)
    {
        sim.start_exercise(set_up);
        if (QWidget* brief = window_named("brief"))
            brief->close();
        window.activateWindow();
        EXPECT_TRUE(becomes_active(&window));
    }

    QStringList asked;
    bool answer = true;
};

// The round of the trainer's brief: "Cartons nearly out" started from the set-up
// window with the keyboard alone; the trainee misses the warning; back to
// it; the trainee refills in time, reaches the goal and reads the score of
// both tries beside the par.
TEST_F(ExerciseTest, ATrainersRoundWithTheKeyboardAlone)
{
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_E));
    SetUpWindow* set_up = sim.set_up_window();
    ASSERT_NE(set_up, nullptr);
    ASSERT_TRUE(becomes_active(set_up));
    QTest::keyClick(set_up, Qt::Key_F, Qt::AltModifier);  // Start from:
    for (int i = 0; i < 3; ++i)                           // from Defaults, past Infeed and Outfeed
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // Start Exercise: a button pressed by its key clicks a moment later.
    QTest::keyClick(set_up, Qt::Key_X, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([this] { return window_named("brief") != nullptr; }));
    QWidget* brief = window_named("brief");
    ASSERT_NE(brief, nullptr);
    EXPECT_TRUE(
        text_of("brief").startsWith("The cartons are nearly out. Keep the line running for 30 minutes."))
        << text_of("brief").toStdString();
    ASSERT_TRUE(becomes_active(brief));
    QTest::keyClick(brief, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window_named("brief"); }));
    EXPECT_FALSE(sim.live.run().operator_on());
    EXPECT_EQ(text(progress()), "Exercise: 0 min of 30 min, 0 stops");

    // Missed: the cartons run out 1 min 43 s in, and the line stands.
    window.activateWindow();
    ASSERT_TRUE(becomes_active(&window));
    QTest::keyClick(&window, Qt::Key_F5);
    run_for(200);
    sim.update_display();  // while the line stands, what a second's refresh shows
    EXPECT_EQ(text(sim.status_label), "Status: Stopped - No cartons");
    EXPECT_EQ(text(progress()), "Exercise: 3 min of 30 min, 1 stop");

    // Back to the warning missed, not to its stop: the line paused there,
    // and the status line says where.
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_EQ(text(sim.status_label), "Status: Paused");
    const QString where = QStringLiteral(
        "Back to the warning: Carton Magazine, 1 min 43 s before the stop, at 0 s; the line is paused "
        "there.");
    EXPECT_TRUE(coming()->text().startsWith(where)) << text(coming());
    EXPECT_EQ(sim.status_label->findChild<QWidget*>(QStringLiteral("notice"))->accessibleName(), where);
    EXPECT_EQ(text(progress()), "Exercise: 0 min of 30 min, 0 stops");
    EXPECT_EQ(sim.line.cartons, 25);

    // This time the trainee acts on every warning at once.
    QTest::keyClick(&window, Qt::Key_F5);
    act_on_warnings();
    run_for(1800, [this] { act_on_warnings(); });
    EXPECT_EQ(text(progress()), "Exercise over: goal reached");
    const QString score = text_of("score");
    EXPECT_TRUE(score.contains("You: 0 stops, 100 % running.")) << score.toStdString();
    EXPECT_TRUE(score.contains("An operator acting 1 min 0 s after each warning: 0 stops, 100 %."))
        << score.toStdString();

    // The run record: both tries, each with its score.
    window.activateWindow();
    ASSERT_TRUE(becomes_active(&window));
    QTest::keyClick(&window, Qt::Key_F9);
    RunRecordWindow* record = sim.record_window();
    ASSERT_NE(record, nullptr);
    record->refresh();
    auto value = [](const QTableWidget* table, const QString& figure) {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == figure)
                return table->item(row, 1)->text();
        return QString();
    };
    EXPECT_EQ(value(record->table(RunRecordWindow::PRESENT), "Outcome"), "Goal reached");
    EXPECT_EQ(value(record->table(RunRecordWindow::PRESENT), "Tries"), "2");
    EXPECT_EQ(value(record->table(RunRecordWindow::COMPARED), "Outcome"), "Gone back at 3 min 20 s");
    EXPECT_EQ(value(record->table(RunRecordWindow::COMPARED), "Warnings"), "1 warning: 0 answered, 1 missed");
    EXPECT_TRUE(value(record->table(RunRecordWindow::PRESENT), "Against the par").startsWith("You: 0 stops"));
    // Copy has the score's figures, a column each.
    const std::vector<std::map<QString, QString>> rows = parse_tsv(record->figures_text());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].at("Exercise: goal reached"), "yes");
    EXPECT_EQ(rows[1].at("Exercise: warnings missed"), "1");
    EXPECT_EQ(rows[0].at("Par: stops"), "0");
}

// With the forecasts hidden, the trainee reads the levels: no box counts
// down, nothing says what comes, F7 says they are hidden (and is counted),
// the record draws nothing ahead.
TEST_F(ExerciseTest, ForecastsHidden)
{
    tolvane::SetUp s = tolvane::with_levels(tolvane::SetUp{}, tolvane::PRESETS[2].levels);
    s.goal = tolvane::Goal{.span = 600, .standing = 0, .help = false, .par_reaction = 60};
    start(s);
    QTest::keyClick(&window, Qt::Key_F5);
    run_for(30);
    QLabel* note = sim.carton_frame->findChild<QLabel*>(QStringLiteral("warning"));
    EXPECT_FALSE(note->isVisible());
    EXPECT_EQ(text(window.findChild<QLabel*>(QStringLiteral("coming_stops"))), "");
    QTest::keyClick(&window, Qt::Key_F7);
    EXPECT_EQ(sim.status_label->findChild<QWidget*>(QStringLiteral("notice"))->accessibleName(),
              "The forecasts are hidden in this exercise: read the levels");
    EXPECT_EQ(sim.live.run().record().current().exercise->forecasts_asked, 1);
    // The stop is marked all the same: it is no forecast.
    run_for(100);
    EXPECT_EQ(text(note), "First out: stopped the line");
}

// A mode change, Reset, a new set-up or the operator during an exercise ask
// first; no leaves it running, yes ends it and shows the score.
TEST_F(ExerciseTest, WhatEndsAnExerciseAsksFirst)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Reset", [this] { click("Reset"); }},
        {"1-Pack", [this] { click("1-Pack"); }},
        {"Operator", [this] { QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_O)); }},
        {"Set-up", [this] { sim.apply_set_up(tolvane::SetUp{}); }},
    };
    for (const auto& [name, end] : ways) {
        SCOPED_TRACE(name);
        start(tolvane::SetUp{});
        click("Start");
        run_for(5);
        asked.clear();
        answer = false;
        end();
        EXPECT_EQ(asked.size(), 1);
        EXPECT_TRUE(sim.live.run().exercising());
        EXPECT_TRUE(sim.line.running);
        EXPECT_EQ(sim.line.mode, tolvane::PackMode::FOUR_PACK);
        EXPECT_FALSE(sim.live.run().operator_on());
        EXPECT_TRUE(button<QRadioButton>("4-Pack")->isChecked());
        answer = true;
        end();
        EXPECT_FALSE(sim.live.run().exercising());
        EXPECT_TRUE(text_of("score").contains("Exercise given up")) << text_of("score").toStdString();
        if (sim.live.run().operator_on())
            sim.set_operator_on(false);
        if (sim.line.mode != tolvane::PackMode::FOUR_PACK)
            click("4-Pack");
    }
    // Outside an exercise nothing asks.
    asked.clear();
    click("Reset");
    EXPECT_TRUE(asked.isEmpty());
}

// Back to the Warning stands 10 px right of the progress it belongs to.
TEST_F(ExerciseTest, TheBackButtonStandsApartFromTheProgress)
{
    start(tolvane::SetUp{});
    QWidget* back = button("Back to the Warning");
    ASSERT_TRUE(back->isVisible());
    EXPECT_EQ(back->x() - (progress()->x() + progress()->width()), 10);
}

// Back to the Warning makes the status line taller: the window grows with
// it, and every box stays in view without scrolling.
TEST_F(ExerciseTest, TheWindowGrowsWithTheBackButton)
{
    settle();
    const QScrollBar* scroll_bar = window.findChild<QScrollArea*>()->verticalScrollBar();
    ASSERT_FALSE(scroll_bar->isVisible());
    const int height = window.height();
    start(tolvane::SetUp{});
    settle();
    EXPECT_GT(window.height(), height);
    EXPECT_FALSE(scroll_bar->isVisible());
}

// A new exercise keeps nothing of the last one to go back to: its first
// going back lands on its own start, and the next goes nowhere.
TEST_F(ExerciseTest, ANewExerciseGoesBackToItsOwnStart)
{
    start(tolvane::with_levels(tolvane::SetUp{}, tolvane::PRESETS[2].levels));
    QTest::keyClick(&window, Qt::Key_F5);
    run_for(200);  // the cartons' warning kept, and their stop
    answer = true;
    start(tolvane::SetUp{});
    QTest::keyClick(&window, Qt::Key_F5);
    run_for(30);
    const QWidget* notice = sim.status_label->findChild<QWidget*>(QStringLiteral("notice"));
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_EQ(notice->accessibleName(), "Back to the start of the exercise; the line is paused there.");
    EXPECT_EQ(sim.line.cartons, tolvane::START_CARTONS);
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_B));
    EXPECT_FALSE(notice->accessibleName().startsWith("Back to the warning")) << "the last exercise's";
    EXPECT_EQ(sim.line.cartons, tolvane::START_CARTONS);
}

// The score window's Copy gives the score sheet: the set-up, the goal, the
// trainee named in the brief (never read as a formula), the par, a row per
// warning; numbers with the locale's decimal separator.
TEST_F(ExerciseTest, TheScoreSheetCopies)
{
    const tolvane::SetUp cartons = tolvane::with_levels(tolvane::SetUp{}, tolvane::PRESETS[2].levels);
    sim.start_exercise(cartons);
    QWidget* brief = window_named("brief");
    ASSERT_NE(brief, nullptr);
    auto* name = brief->findChild<QLineEdit*>(QStringLiteral("trainee"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(name)->text(QAccessible::Name), "Trainee:")
        << "a screen reader names the field by its label";
    name->setText(QStringLiteral("=Ana\tLima"));
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window_named("brief"); }));
    window.activateWindow();
    ASSERT_TRUE(becomes_active(&window));
    QTest::keyClick(&window, Qt::Key_F5);
    run_for(1800);
    QWidget* score = window_named("score");
    ASSERT_NE(score, nullptr);
    QGuiApplication::clipboard()->clear();
    score->activateWindow();
    ASSERT_TRUE(becomes_active(score));
    QTest::keySequence(score, QKeySequence::Copy);
    const QString sheet = QGuiApplication::clipboard()->text();
    const QStringList lines = sheet.split(QLatin1Char('\n'));
    EXPECT_EQ(lines[0], "Set-up\t" + QString::fromStdString(
                                         tolvane::write_set_up(sim.live.run().record().current().set_up)));
    EXPECT_TRUE(lines.contains("Trainee\t'=Ana Lima")) << sheet.toStdString();
    EXPECT_TRUE(lines.contains("Goal: span (s)\t1800\tGoal: standing allowed (s)\t0\tForecasts\tshown"));
    const qsizetype header =
        lines.indexOf("Box\tOnset (s)\tFirst action (s)\tReaction (s)\tOutcome\tStanding it cost (s)");
    ASSERT_GT(header, 0) << sheet.toStdString();
    EXPECT_EQ(lines[header + 1], "Carton Magazine\t0.0\t\t\tmissed\t1697.0");
    // Running and standing add up to the span.
    for (const QString& line : lines) {
        if (line.startsWith("Running (s)")) {
            EXPECT_EQ(line, "Running (s)\t103.0\tStanding (s)\t1697.0");
        }
    }
    // The run record's Copy gives it too, below the figures.
    window.activateWindow();
    ASSERT_TRUE(becomes_active(&window));
    QTest::keyClick(&window, Qt::Key_F9);
    ASSERT_NE(sim.record_window(), nullptr);
    EXPECT_TRUE(sim.record_window()->copy_text().endsWith(sheet));
    {
        const InGerman in_german;
        const std::optional<tolvane::Score> s =
            tolvane::score(sim.live.run().record().current(), sim.live.run().line_now());
        EXPECT_TRUE(panel_texts::score_sheet(*s, cartons)
                        .contains("Faltschachtelmagazin\t0,0\t\t\tverpasst\t1697,0"));
    }
}

// A span of whole minutes is said in minutes, another to the second.
TEST(ScoreRows, TheProgressSaysTheSpanAsSet)
{
    tolvane::Score score;
    score.goal.span = 1800;
    score.done = 750;
    EXPECT_EQ(panel_texts::exercise_progress(score), "Exercise: 12 min of 30 min, 0 stops");
    score.goal.span = 90;
    score.done = 30;
    EXPECT_EQ(panel_texts::exercise_progress(score), "Exercise: 0 min of 1 min 30 s, 0 stops");
}

// The warnings' row adds up: those neither answered nor missed (counting
// down at the end, say) are said too.
TEST(ScoreRows, WarningsAddUp)
{
    struct Case {
        long warnings, answered, missed;
        const char* said;
    };
    const Case cases[] = {
        {0, 0, 0, "0 warnings: 0 answered, 0 missed"},
        {1, 0, 1, "1 warning: 0 answered, 1 missed"},
        {2, 1, 0, "2 warnings: 1 answered, 0 missed, 1 with no action and no stop"},
        {3, 0, 0, "3 warnings: 0 answered, 0 missed, 3 with no action and no stop"},
    };
    for (const Case& c : cases) {
        tolvane::Score score;
        score.warnings = c.warnings;
        score.answered = c.answered;
        score.missed = c.missed;
        QString said;
        for (const auto& [name, value] : panel_texts::score_rows(score))
            if (name == QLatin1String("Warnings"))
                said = value;
        EXPECT_EQ(said, QLatin1String(c.said));
    }
}

}  // namespace
