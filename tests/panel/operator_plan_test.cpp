// SPDX-License-Identifier: GPL-3.0-or-later
// The operator serving the live line, and the plan window: each plan row is
// what a live run with that operator gives over the same line time.

#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineSeries>
#include <QProgressBar>
#include <QScatterSeries>
#include <QSpinBox>
#include <QTableWidget>

#include "operator_bound.h"
#include "panel_fixture.h"
#include "plan_window.h"
#include "run_record_window.h"
#include "same_run.h"
#include "supplies.h"

namespace {

using tolvane::PackMode;
using tolvane::SetUp;

class OperatorTest : public PanelTest {
protected:
    OperatorTest()
    {
        window.activateWindow();
        EXPECT_TRUE(becomes_active(&window));
    }
    QLabel* operator_label() const { return window.findChild<QLabel*>(QStringLiteral("operator")); }
};

// Ctrl+O switches the operator on and off; the window says so, with its
// reaction time, which the box beside the switch sets.
TEST_F(OperatorTest, TheSwitchAndWhatTheWindowSays)
{
    QCheckBox* box = window.findChild<QCheckBox*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(operator_label()), "");
    QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_TRUE(sim.live.run().operator_on());
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(text(operator_label()), "Operator: acts 1 min 0 s after a warning");
    QSpinBox* reaction = nullptr;
    for (QSpinBox* spin : window.findChildren<QSpinBox*>())
        if (spin->accessibleName() == QLatin1String("Operator's reaction time"))
            reaction = spin;
    ASSERT_NE(reaction, nullptr);
    reaction->setValue(90);
    EXPECT_EQ(sim.live.run().reaction(), 90);
    EXPECT_EQ(text(operator_label()), "Operator: acts 1 min 30 s after a warning");
    box->click();
    EXPECT_FALSE(sim.live.run().operator_on());
    EXPECT_EQ(text(operator_label()), "");
}

// With the operator on at a minute, the default line at 100 % runs a shift
// at x60 with no stop but the pallet's, and the record's figures are the
// plan's row for 100 % in 4-Pack.
struct Live {
    const char* name;
    PackMode mode;
    int preset;  // a starting point, or -1 for the defaults
    double reaction;
    double hours;
    int speed_steps = 0;
};

void PrintTo(const Live& l, std::ostream* os) { *os << l.name; }

class LiveEqualsPlan : public OperatorTest, public ::testing::WithParamInterface<Live> {};

TEST_P(LiveEqualsPlan, CountsStopsAndTimes)
{
    const Live& p = GetParam();
    tolvane::SetUp s;
    s.mode = p.mode;
    if (p.preset >= 0)
        s = tolvane::with_levels(s, tolvane::PRESETS[static_cast<std::size_t>(p.preset)].levels);
    s.speed_steps = p.speed_steps;
    sim.apply_set_up(s);
    sim.set_operator_reaction(p.reaction);
    sim.set_operator_on(true);
    sim.live.set_time_scale(60);
    click("Start");
    const double line_time = p.hours * 3600;
    // The live run: as much line time as the shift.
    while (sim.live.run().plot_now() < line_time - 1e-9) {
        const double before = sim.live.run().plot_now();
        run_for(std::min(60.0, (line_time - before) / 60));
        if (sim.live.run().plot_now() == before)
            break;
    }
    const tolvane::RunRecord::Run& live = sim.live.run().record().current();
    const tolvane::RunFigures live_figures = tolvane::figures(live, sim.live.run().line_now());

    tolvane::Shift shift(s, line_time, p.reaction);
    while (!shift.run(100'000)) {
    }
    const tolvane::RunRecord::Run& planned = shift.run_record();
    const tolvane::RunFigures planned_figures = tolvane::figures(planned, line_time);
    tolvane::testing::expect_same_run(live, live_figures, planned, planned_figures);
    if (p.preset < 0 && p.reaction == 60 && p.mode == PackMode::FOUR_PACK) {
        for (std::size_t i = 0; i < tolvane::STOP_REASON_COUNT; ++i)
            if (static_cast<tolvane::StopReason>(i) != tolvane::StopReason::PALLET_FULL) {
                EXPECT_EQ(live_figures.by_reason[i].count, 0) << "only the pallet stops the line";
            }
    }
    // The record notes the operator on the run.
    EXPECT_EQ(live.operator_reactions, std::vector<double>{p.reaction});
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LiveEqualsPlan,
    ::testing::Values(Live{"DefaultsFourPackAtAMinuteForEightHours", PackMode::FOUR_PACK, -1, 60, 8},
                      Live{"DefaultsOnePackAtNoTime", PackMode::ONE_PACK, -1, 0, 2},
                      Live{"TwoStopsFourPackAtTenMinutes", PackMode::FOUR_PACK, 6, 600, 3},
                      Live{"CasesOnePackAtAMinute", PackMode::ONE_PACK, 4, 60, 2},
                      Live{"OutfeedFourPackAtTenMinutes", PackMode::FOUR_PACK, 1, 600, 2},
                      // One device short of a full pallet at a stop: started again once served.
                      Live{"DefaultsOnePackFivePressesAtThreeMinutes", PackMode::ONE_PACK, -1, 180, 8, 5}),
    [](const auto& info) { return std::string(info.param.name); });

class PlanTest : public OperatorTest {
protected:
    PlanWindow* open_plan()
    {
        QTest::keySequence(&window, QKeySequence(Qt::CTRL | Qt::Key_P));
        PlanWindow* plan = sim.plan_window();
        EXPECT_NE(plan, nullptr);
        return plan;
    }
    static void until_done(PlanWindow* plan)
    {
        EXPECT_TRUE(QTest::qWaitFor([plan] { return !plan->computing(); }, 120'000));
    }
};

// The engineer's question answered on screen: the plan over 8 h at a
// minute's reaction, every speed in both modes, the best of each marked on
// the plot and said in words; Copy gives numbers a spreadsheet takes.
TEST_F(PlanTest, AnswersWhichSpeedPacksTheMost)
{
    PlanWindow* plan = open_plan();
    ASSERT_NE(plan, nullptr);
    until_done(plan);
    EXPECT_EQ(plan->table()->rowCount(), 36);
    const QString answer = plan->findChild<QLabel*>(QStringLiteral("answer"))->text();
    EXPECT_TRUE(
        answer.startsWith("Most devices in a shift of 8 h 0 min 0 s, with an operator who acts 1 min 0 s "
                          "after a call: 4-Pack at "))
        << answer.toStdString();
    int best_marked = 0;
    for (QAbstractSeries* series : plan->chart()->series())
        if (auto* best = qobject_cast<QScatterSeries*>(series))
            best_marked += static_cast<int>(best->count());
    EXPECT_EQ(best_marked, 2);
    // The best of each mode is the row with the most devices.
    for (PackMode mode : tolvane::PACK_MODES) {
        long most = 0;
        for (const tolvane::PlanRow& row : plan->plan().rows())
            if (row.mode == mode)
                most = std::max(most, row.run.devices);
        EXPECT_TRUE(answer.contains(QStringLiteral("(%1 devices)").arg(most))) << answer.toStdString();
    }
    // With the operator acting a minute after each call, no stop stands longer.
    for (const tolvane::PlanRow& row : plan->plan().rows())
        for (const std::string& stop : tolvane::testing::overdue_stops(row.run, 60, 8 * 3600))
            ADD_FAILURE() << "stood too long: " << stop;
    // The row for 100 % in 4-Pack is the shift from the defaults.
    // Copy says what it is of: the set-up's line of text, the shift and the
    // reaction time, on a line above the table.
    QString copied = plan->figures_text();
    const QString heading = copied.section(QLatin1Char('\n'), 0, 0);
    EXPECT_EQ(heading, "Set-up\t" + QString::fromStdString(tolvane::write_set_up(tolvane::SetUp{})) +
                           "\tShift (h)\t8\tOperator's reaction time (s)\t60");
    const std::vector<std::map<QString, QString>> rows = parse_tsv(copied.section(QLatin1Char('\n'), 1));
    ASSERT_EQ(rows.size(), 36u);
    // Speeds rounded as printf rounds them: 1.1 to the tenth is 2.5937...
    QStringList speeds;
    for (const auto& row : rows)
        speeds.append(row.at("Speed (%)"));
    EXPECT_TRUE(speeds.contains("259.4")) << speeds.join(' ').toStdString();
    EXPECT_TRUE(speeds.contains("47.8")) << speeds.join(' ').toStdString();
    tolvane::Shift shift(tolvane::SetUp{}, 8 * 3600, 60);
    while (!shift.run(100'000)) {
    }
    bool found = false;
    for (const auto& row : rows)
        if (row.at("Mode") == "4-Pack" && row.at("Speed (%)") == "100.0") {
            found = true;
            EXPECT_EQ(row.at("Devices packed").toLong(), shift.run_record().devices);
            EXPECT_EQ(row.at("Devices per hour (devices/h)"), "3600.0");
            EXPECT_EQ(row.at("Cases per hour (cases/h)"),
                      QString::number(static_cast<double>(shift.run_record().cases) / 8, 'f', 1));
            bool number = false;
            EXPECT_GT(row.at("Availability (%)").toDouble(&number), 99);
            EXPECT_TRUE(number);
            EXPECT_EQ(row.at("Stopped - No infeed trays: stops"), "0");
        }
    EXPECT_TRUE(found);
    QTest::keySequence(plan, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), plan->figures_text());
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
    // From wherever the focus is: the shift's field, say, which would take
    // the key for its own text.
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(becomes_active(plan));
    for (QSpinBox* field : plan->findChildren<QSpinBox*>()) {
        field->setFocus();
        QTest::keySequence(field, QKeySequence::Copy);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), plan->figures_text());
        QGuiApplication::clipboard()->clear();
    }
}

// A change of the reaction time, the shift or the set-up works the plan
// out again, in pieces: the window keeps answering, and shows its progress
// while it takes longer than a blink. The reaction time is the main
// window's too.
TEST_F(PlanTest, RecomputesInPiecesOnEveryChange)
{
    PlanWindow* plan = open_plan();
    QSpinBox* shift = plan->findChild<QSpinBox*>(QStringLiteral("shift"));
    QSpinBox* reaction = nullptr;
    for (QSpinBox* spin : plan->findChildren<QSpinBox*>())
        reaction = spin == shift ? reaction : spin;
    ASSERT_TRUE(reaction && shift);
    shift->setValue(3600);  // an hour: quick to work out, under the sanitizers too
    until_done(plan);
    reaction->setValue(180);
    EXPECT_EQ(sim.live.run().reaction(), 180);
    EXPECT_TRUE(plan->computing());
    until_done(plan);
    EXPECT_TRUE(plan->findChild<QLabel*>(QStringLiteral("answer"))->text().contains("acts 3 min 0 s"));
    sim.set_operator_reaction(30);
    EXPECT_EQ(reaction->value(), 30);
    // Two days at every speed take longer than a blink: the progress shows,
    // and the event loop goes on between the pieces.
    shift->setValue(48 * 3600);
    bool shown = false;
    int answers = 0;
    while (plan->computing() && !(shown && answers > 10)) {
        QCoreApplication::processEvents();
        ++answers;
        shown = shown || plan->findChild<QProgressBar*>()->isVisible();
    }
    EXPECT_GT(answers, 10);
    EXPECT_TRUE(shown);
    // Copied while it works, the heading says how far it has come.
    const QString heading = plan->figures_text().section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(
        heading.contains(QStringLiteral("\tincomplete: %1 of 36 rows").arg(plan->plan().rows().size())))
        << heading.toStdString();
    // A change while it works starts it afresh.
    shift->setValue(3600);
    sim.apply_set_up(tolvane::with_levels(tolvane::SetUp{}, tolvane::PRESETS[2].levels));
    EXPECT_TRUE(plan->computing());
    until_done(plan);
    EXPECT_TRUE(plan->findChild<QLabel*>(QStringLiteral("answer"))->text().contains("Cartons nearly out"));
    EXPECT_TRUE(plan->findChild<QLabel*>(QStringLiteral("answer"))->text().contains("1 h 0 min 0 s"));
    EXPECT_FALSE(plan->findChild<QProgressBar*>()->isVisible());
}

// Copy Levels: the run's levels over time, a row a sample, numbers a
// spreadsheet takes, the stop in force where the line stood.
TEST_F(OperatorTest, TheRecordCopiesTheLevelsOverTime)
{
    sim.line.cartons = 2;  // the line stops at its ninth device
    sim.update_display();
    click("Start");
    for (int i = 0; i < 20 && sim.line.running; ++i) {
        clock += 1;
        sim.live.timer().stop();
        sim.line.tick();
    }
    sim.open_record();
    ASSERT_TRUE(becomes_active(sim.record_window()));
    const std::vector<std::map<QString, QString>> rows = parse_tsv(sim.record_window()->levels_text());
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().at("Line time (s)"), "0.0");
    EXPECT_EQ(rows.front().at("Infeed devices"), "1349");
    EXPECT_EQ(rows.back().at("Stop in force"), "Stopped - No cartons");
    EXPECT_EQ(rows.back().at("Cartons"), "0");
    QTest::keySequence(sim.record_window(), QKeySequence(Qt::CTRL | Qt::Key_L));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), sim.record_window()->levels_text());
}

// The shift typed as an engineer says it, in any unit; what is no shift,
// or beyond a week, is put back and the window says why.
TEST_F(PlanTest, TheShiftIsTypedInItsUnits)
{
    PlanWindow* plan = open_plan();
    auto* shift = plan->findChild<QSpinBox*>(QStringLiteral("shift"));
    ASSERT_NE(shift, nullptr);
    ASSERT_TRUE(becomes_active(plan));
    const struct {
        const char* typed;
        int seconds;  // as taken; the shift before where refused
        const char* shown;
        const char* said;  // in the answer, where refused
    } rows[] = {
        {"7 d", 7 * 86400, "7 d", nullptr},
        {"90 min", 5400, "1 h 30 min", nullptr},
        {"8 h", 8 * 3600, "8 h", nullptr},
        {"3 shifts", 86400, "1 d", nullptr},
        {"1,5 h", 5400, "1 h 30 min", nullptr},
        {"12", 12 * 3600, "12 h", nullptr},
        {"7 x", 12 * 3600, "12 h",
         "shift: \"7 x\" is no duration; it is a number with its unit (d, h, min, s, shifts), from 1 h - 7 "
         "d"},
        {"8 d", 12 * 3600, "12 h", "shift: 8 d is outside 1 h - 7 d"},
        {"30 min", 12 * 3600, "12 h", "shift: 30 min is outside 1 h - 7 d"},
    };
    for (const auto& row : rows) {
        shift->setFocus();
        shift->selectAll();
        QTest::keyClicks(shift, row.typed);
        QTest::keyClick(shift, Qt::Key_Return);
        EXPECT_EQ(shift->value(), row.seconds) << row.typed;
        EXPECT_EQ(shift->text(), row.shown) << row.typed;
        const QString answer = plan->findChild<QLabel*>(QStringLiteral("answer"))->text();
        if (row.said)
            EXPECT_TRUE(answer.startsWith(QString::fromUtf8(row.said))) << answer.toStdString();
        else
            EXPECT_FALSE(answer.startsWith(QStringLiteral("shift:"))) << answer.toStdString();
    }
}

}  // namespace
