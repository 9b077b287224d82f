// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up window, as a trainer uses it with the keyboard and with the
// mouse: a ready starting point, Apply, the line's first stop, Copy, the
// defaults, Paste and the same line again; and a bad line that changes
// nothing and says why.

#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyleHints>

#include "panel_fixture.h"
#include "run_record_window.h"
#include "setup_window.h"

namespace {

using tolvane::SetUp;

class SetUpTest : public PanelTest {
protected:
    SetUpTest()
    {
        window.activateWindow();
        EXPECT_TRUE(becomes_active(&window));
    }
    SetUpWindow* set_up_window() const { return sim.set_up_window(); }
    template <typename Widget = QPushButton>
    Widget* in_set_up(const QString& text)
    {
        for (Widget* w : set_up_window()->findChildren<Widget*>())
            if (w->text() == text)
                return w;
        ADD_FAILURE() << "no " << text.toStdString() << " in the set-up window";
        return nullptr;
    }
    QComboBox* starting_point() const { return set_up_window()->findChild<QComboBox*>(); }
    static tolvane::SetUp cartons_nearly_out()
    {
        return tolvane::with_levels(tolvane::SetUp{}, tolvane::PRESETS[2].levels);
    }
    // The line run a second at a time until it stops.
    void run_to_stop()
    {
        while (sim.line.running) {
            clock += 1;
            sim.live.timer().stop();
            sim.line.tick();
        }
    }
    // The line as the given set-up starts it.
    static tolvane::Counts counts_of(const tolvane::SetUp& s)
    {
        tolvane::PackagingLine line;
        line.apply(s);
        return line.counts();
    }
    void key(QWidget* target, QKeySequence keys) { QTest::keySequence(target, keys); }
};

// With the keyboard alone: Ctrl+E, a starting point, Enter to apply; F5 and
// the cartons stop the line first; Ctrl+Shift+C; the defaults applied;
// Ctrl+Shift+V in the set-up window and Enter: the same line again.
TEST_F(SetUpTest, ATrainersRoundWithTheKeyboard)
{
    key(&window, QKeySequence(Qt::CTRL | Qt::Key_E));
    ASSERT_NE(set_up_window(), nullptr);
    ASSERT_TRUE(becomes_active(set_up_window()));
    QTest::keyClick(set_up_window(), Qt::Key_F, Qt::AltModifier);  // Start from:
    ASSERT_EQ(QApplication::focusWidget(), starting_point());
    for (int i = 0; i < 3; ++i)  // from Defaults, past Infeed and Outfeed
        QTest::keyClick(starting_point(), Qt::Key_Down);
    EXPECT_EQ(starting_point()->currentText(), "Cartons nearly out");
    EXPECT_EQ(set_up_window()->set_up(), cartons_nearly_out());
    QTest::keyClick(starting_point(), Qt::Key_Return);  // Apply, the default button
    EXPECT_EQ(sim.line.set_up, cartons_nearly_out());
    EXPECT_EQ(sim.line.counts(), counts_of(cartons_nearly_out()));
    EXPECT_EQ(text(sim.status_label), "Status: Ready");

    window.activateWindow();
    ASSERT_TRUE(becomes_active(&window));
    QTest::keyClick(&window, Qt::Key_F5);
    run_to_stop();
    EXPECT_EQ(text(sim.status_label), "Status: Stopped - No cartons");
    EXPECT_EQ(sim.marked_frame(), sim.carton_frame);
    key(&window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              tolvane::write_set_up(cartons_nearly_out()));

    key(&window, QKeySequence(Qt::CTRL | Qt::Key_E));
    ASSERT_TRUE(becomes_active(set_up_window()));
    // A button's letter presses it as a click would, a moment later.
    QTest::keyClick(set_up_window(), Qt::Key_D, Qt::AltModifier);  // Defaults
    EXPECT_TRUE(QTest::qWaitFor([this] { return set_up_window()->set_up() == tolvane::SetUp{}; }));
    QTest::keyClick(set_up_window(), Qt::Key_A, Qt::AltModifier);  // Apply
    EXPECT_TRUE(QTest::qWaitFor([this] { return sim.line.set_up == tolvane::SetUp{}; }));
    EXPECT_EQ(sim.line.counts(), counts_of(tolvane::SetUp{}));
    key(set_up_window(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));  // applied, and shown
    EXPECT_EQ(set_up_window()->set_up(), cartons_nearly_out());
    EXPECT_EQ(sim.line.set_up, cartons_nearly_out());
    EXPECT_EQ(sim.line.counts(), counts_of(cartons_nearly_out()));
}

// The same round with the mouse, the starting point chosen from the list.
TEST_F(SetUpTest, ATrainersRoundWithTheMouse)
{
    click("Set Up...");
    ASSERT_NE(set_up_window(), nullptr);
    settle();
    QTest::mouseClick(starting_point(), Qt::LeftButton);
    QAbstractItemView* list = starting_point()->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    // The list takes no click within a double click's time of opening.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50);
    const QModelIndex cartons = list->model()->index(starting_point()->findText("Cartons nearly out"), 0);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(cartons).center());
    EXPECT_EQ(set_up_window()->set_up(), cartons_nearly_out());
    QTest::mouseClick(in_set_up("&Apply"), Qt::LeftButton);
    EXPECT_EQ(sim.line.counts(), counts_of(cartons_nearly_out()));
    QTest::mouseClick(in_set_up("Copy"), Qt::LeftButton);
    QTest::mouseClick(in_set_up("&Defaults"), Qt::LeftButton);
    QTest::mouseClick(in_set_up("&Apply"), Qt::LeftButton);
    EXPECT_EQ(sim.line.counts(), counts_of(tolvane::SetUp{}));
    QTest::mouseClick(in_set_up("Paste"), Qt::LeftButton);
    QTest::mouseClick(in_set_up("&Apply"), Qt::LeftButton);
    EXPECT_EQ(sim.line.set_up, cartons_nearly_out());
    EXPECT_EQ(sim.line.counts(), counts_of(cartons_nearly_out()));
}

// A line that is no set-up, or breaks the line's rules, changes nothing:
// neither the line nor the set-up in force; the set-up window says why in
// one sentence, and so does a screen reader's notice.
TEST_F(SetUpTest, ABadLineChangesNothingAndSaysWhy)
{
    sim.apply_set_up(cartons_nearly_out());
    click("Start");
    const tolvane::Counts before = sim.line.counts();
    const std::string good = tolvane::write_set_up(tolvane::SetUp{});
    auto with = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return QString::fromStdString(text);
    };
    // A version 2 line, its goal 30 min, no standing, the forecasts shown,
    // the par at 1 min, with one field changed.
    auto goal = [&](const std::string& field) {
        std::string text =
            with("setup 1", "setup 2").toStdString() + " span=1800 standing=0 help=shown par=60";
        const std::string key = field.substr(0, field.find('=') + 1);
        const std::size_t at = text.find(" " + key) + 1;
        return QString::fromStdString(text.replace(
            at, text.find(' ', at) == std::string::npos ? std::string::npos : text.find(' ', at) - at,
            field));
    };
    const std::pair<QString, const char*> rows[] = {
        {with("cartons=1000", "cartons=1200"), "cartons: 1200 is more than the magazine holds (1000)"},
        {with("setup 1", "setup 3"),
         "version: set-ups of version 3 are not known here; this program reads set-ups up to version 2"},
        {QStringLiteral("Hello"),
         "This is no set-up: a set-up is one line that begins with \"tolvane-setup 1\""},
        {with("case=0", "case=18"), "case: 18 is more than a 4-Pack case holds before it closes (17)"},
        {with("mode=4-Pack", "mode=Vier"), "mode: \"Vier\" is no mode; it is 4-Pack or 1-Pack"},
        {with("ifus=2000", "ifus=02000"),
         "ifus: \"02000\" is no count; it is a whole number without sign or leading zeros"},
        {with(" ifus", "  ifus"),
         "ifus: two spaces in a row before \"ifus=\"; a set-up's words are parted by one space"},
        {QString::fromStdString(good + "\n" + good),
         "This is 2 lines; a set-up is one line: copy one of them"},
        // Control and format characters in a value are quoted where they stand, on one line.
        {with("pallet=0", "pallet=0\tx"),
         "pallet: \"0\\tx\" is no count; it is a whole number without sign or leading zeros"},
        {with("mode=4-Pack", "mode=4-Pack\u200b\u202e"),
         "mode: \"4-Pack\\u{200B}\\u{202E}\" is no mode; it is 4-Pack or 1-Pack"},
        // The goal's fields, as a trainer pastes them.
        {goal("span=59"), "span: 59 s is shorter than an exercise lasts: 60 s to 86400 s"},
        {goal("span=0"), "span: 0 s is shorter than an exercise lasts: 60 s to 86400 s"},
        {goal("span=8640000"), "span: 8640000 s is longer than an exercise lasts: 60 s to 86400 s"},
        {goal("span=NaN"), "span: \"NaN\" is no count; it is a whole number without sign or leading zeros"},
        {goal("standing=2000"), "standing: 2000 s is more than the span of the exercise (1800 s)"},
        {goal("help=maybe"), "help: \"maybe\" is neither shown nor hidden"},
        {goal("par=601"), "par: 601 s is a slower reaction than the par operator may have (600 s)"},
        {goal("par=60 x"), "The set-up ends with \"par=\"; \"x\" follows it"},
    };
    const QWidget* notice = sim.status_label->findChild<QWidget*>(QStringLiteral("notice"));
    for (const auto& [line, why] : rows) {
        QGuiApplication::clipboard()->setText(line);
        window.activateWindow();
        ASSERT_TRUE(becomes_active(&window));
        key(&window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
        EXPECT_EQ(sim.line.counts(), before) << why;
        EXPECT_TRUE(sim.line.running) << why;
        EXPECT_EQ(sim.line.set_up, cartons_nearly_out()) << why;
        ASSERT_NE(set_up_window(), nullptr);
        EXPECT_EQ(set_up_window()->message(), why);
        EXPECT_TRUE(set_up_window()->refused()) << why;
        EXPECT_EQ(notice->accessibleName(), why);
        // In the set-up window too, the fields as they were.
        const tolvane::SetUp shown = set_up_window()->set_up();
        set_up_window()->paste();
        EXPECT_EQ(set_up_window()->set_up(), shown) << why;
        EXPECT_EQ(set_up_window()->message(), why);
    }
    // What was done is no refusal.
    QGuiApplication::clipboard()->setText(QString::fromStdString(good));
    set_up_window()->paste();
    EXPECT_TRUE(set_up_window()->message().startsWith("Pasted: "));
    EXPECT_FALSE(set_up_window()->refused());
}

// Reset returns to the set-up in force, its speed included; the run it
// starts is named after it in the run record; a change of mode keeps it.
TEST_F(SetUpTest, ResetReturnsToItAndTheRunIsNamedAfterIt)
{
    tolvane::SetUp s = cartons_nearly_out();
    s.speed_steps = 2;
    sim.apply_set_up(s);
    EXPECT_EQ(text(sim.speed_label), "Line Speed: 73 devices/min (121%)");
    click("Start");
    for (int i = 0; i < 20; ++i) {
        clock += 1;
        sim.live.timer().stop();
        sim.line.tick();
    }
    click("Speed +10%");
    click("Reset");
    EXPECT_EQ(sim.line.counts(), counts_of(s));
    EXPECT_EQ(text(sim.speed_label), "Line Speed: 73 devices/min (121%)");
    sim.open_record();
    sim.record_window()->refresh();
    EXPECT_EQ(sim.record_window()->compared_run()->currentText(), "Run 1: Cartons nearly out, 4-Pack, 121 %");
    click("1-Pack");
    EXPECT_EQ(sim.line.counts().cartons, 25);
    EXPECT_EQ(sim.line.mode, tolvane::PackMode::ONE_PACK);
    EXPECT_EQ(text(sim.speed_label), "Line Speed: 73 devices/min (121%)");
}

// What the set-up will do, worked out as the fields change, is what the
// line does once applied: F7 says the same stop at the same time.
TEST_F(SetUpTest, WhatItWillDoIsWhatTheLineDoes)
{
    sim.open_set_up();
    set_up_window()->show_set_up(cartons_nearly_out());
    const QString outcome = set_up_window()->outcome();
    EXPECT_TRUE(
        outcome.startsWith("Started, it stops after 1 min 43 s: Carton Magazine, Stopped - No cartons."))
        << outcome.toStdString();
    EXPECT_TRUE(outcome.contains("Device Infeed after 22 min 30 s")) << outcome.toStdString();
    QSpinBox* cartons = nullptr;
    for (QSpinBox* box : set_up_window()->findChildren<QSpinBox*>())
        if (box->value() == 25)
            cartons = box;
    ASSERT_NE(cartons, nullptr);
    cartons->setValue(50);  // 204 devices
    EXPECT_TRUE(set_up_window()->outcome().startsWith("Started, it stops after 3 min 23 s: Carton Magazine"));
    EXPECT_EQ(starting_point()->currentText(), "Own set-up");
    sim.apply_set_up(set_up_window()->set_up());
    QTest::keyClick(&window, Qt::Key_F7);
    EXPECT_EQ(sim.status_label->findChild<QWidget*>(QStringLiteral("notice"))->accessibleName(),
              "If started now, stops in 3 min 23 s: Stopped - No cartons");
}

// The fields keep to the line's rules: the carton and case below the mode's
// ratio, the active tray only where there are trays.
TEST_F(SetUpTest, FieldsKeepToTheLinesRules)
{
    sim.open_set_up();
    tolvane::SetUp s = cartons_nearly_out();
    s.carton = 3;
    s.case_cartons = 17;
    set_up_window()->show_set_up(s);
    in_set_up<QRadioButton>("1-Pack")->click();
    EXPECT_EQ(set_up_window()->set_up().carton, 0);
    EXPECT_EQ(tolvane::check(set_up_window()->set_up()), std::nullopt);
    s.trays = 0;
    s.active_tray = 0;
    set_up_window()->show_set_up(s);
    EXPECT_EQ(set_up_window()->set_up().active_tray, 0);
    EXPECT_EQ(tolvane::check(set_up_window()->set_up()), std::nullopt);
    // The trays taken down to none with the active tray full: it holds none
    // then, and Copy writes a line that Paste takes.
    set_up_window()->show_set_up(cartons_nearly_out());
    for (QSpinBox* box : set_up_window()->findChildren<QSpinBox*>())
        if (box->value() == tolvane::MAX_INFEED_TRAYS)
            box->setValue(0);
    EXPECT_EQ(set_up_window()->set_up().trays, 0);
    EXPECT_EQ(set_up_window()->set_up().active_tray, 0);
    set_up_window()->copy();
    EXPECT_TRUE(std::holds_alternative<tolvane::SetUp>(
        tolvane::read_set_up(QGuiApplication::clipboard()->text().toStdString())));
}

// Typed as a trainer types them: the speed as a percentage, taken to the
// nearest press and said so, or refused out of range; the span in any unit,
// to the second. A pasted span stays to the second, and a standing equal to
// the span is allowed in the window as in the line.
TEST_F(SetUpTest, TypedFieldsAreTakenAsTypedOrRefused)
{
    sim.open_set_up();
    ASSERT_TRUE(becomes_active(set_up_window()));
    auto* speed = set_up_window()->findChild<QSpinBox*>(QStringLiteral("speed"));
    auto* span = set_up_window()->findChild<QSpinBox*>(QStringLiteral("span"));
    ASSERT_TRUE(speed && span);
    auto type = [](QSpinBox* box, const char* text) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    };
    const struct {
        const char* typed;
        int steps;
        const char* said;
        bool refused;
    } speeds[] = {
        {"120", 2, "speed: 120 % is between two presses of 10 %; taken as the nearest, 121 %", false},
        {"100", 0, "", false},
        {"121 %", 2, "", false},
        {"50", -7, "speed: 50 % is between two presses of 10 %; taken as the nearest, 48 %", false},
        {"500", -7, "speed: 500 is outside the speeds a set-up takes, 10 % to 418 %", true},
        {"5", -7, "speed: 5 is outside the speeds a set-up takes, 10 % to 418 %", true},
    };
    for (const auto& row : speeds) {
        type(speed, row.typed);
        EXPECT_EQ(set_up_window()->set_up().speed_steps, row.steps) << row.typed;
        EXPECT_EQ(set_up_window()->message(), row.said) << row.typed;
        EXPECT_EQ(set_up_window()->refused(), row.refused) << row.typed;
    }
    set_up_window()->findChild<QGroupBox*>()->setChecked(true);
    const struct {
        const char* typed;
        int seconds;
        const char* shown;
    } spans[] = {{"90 s", 90, "1 min 30 s"}, {"45", 2700, "45 min"}, {"1 h 30 min", 5400, "1 h 30 min"}};
    for (const auto& row : spans) {
        type(span, row.typed);
        EXPECT_EQ(set_up_window()->set_up().goal->span, row.seconds) << row.typed;
        EXPECT_EQ(span->text(), row.shown) << row.typed;
    }
    // Room for its longest text in every style, not only its bounds' ("1 min", "1 d").
    EXPECT_GE(span->minimumSizeHint().width(), span->fontMetrics().horizontalAdvance("23 h 59 min 59 s"));
    type(span, "30 s");
    EXPECT_EQ(set_up_window()->set_up().goal->span, 5400);
    EXPECT_EQ(set_up_window()->message(), "span: 30 s is outside 1 min - 1 d");
    EXPECT_TRUE(set_up_window()->refused());

    tolvane::SetUp pasted = cartons_nearly_out();
    pasted.goal = tolvane::Goal{.span = 90, .standing = 90};
    QGuiApplication::clipboard()->setText(QString::fromStdString(tolvane::write_set_up(pasted)));
    set_up_window()->paste();
    EXPECT_FALSE(set_up_window()->refused()) << set_up_window()->message().toStdString();
    EXPECT_EQ(span->text(), "1 min 30 s");
    EXPECT_EQ(set_up_window()->set_up(), pasted);
    set_up_window()->copy();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), tolvane::write_set_up(pasted));
}

// With the keyboard alone every field is reached, and a screen reader finds
// each by its label.
TEST_F(SetUpTest, EveryFieldByTabAndByName)
{
    sim.open_set_up();
    ASSERT_TRUE(becomes_active(set_up_window()));
    QList<QWidget*> reached;
    starting_point()->setFocus();
    for (int i = 0; i < 40; ++i) {
        reached.append(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (QSpinBox* box : set_up_window()->findChildren<QSpinBox*>()) {
        if (box->isEnabled()) {
            EXPECT_TRUE(reached.contains(box)) << box->accessibleName().toStdString();
        }
        const QString name = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(name.contains(QLatin1Char('&'))) << name.toStdString();
    }
    for (const char* button : {"&Defaults", "From the Li&ne", "Copy", "Paste", "&Apply", "Close"})
        EXPECT_TRUE(reached.contains(in_set_up(button))) << button;
}

// On a laptop's screen, and a smaller one, the window lies inside it.
TEST_F(SetUpTest, FitsSmallScreens)
{
    for (const char* name : {"laptop", "small", "halfsize"}) {
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == QLatin1String(name))
                screen = s;
        ASSERT_NE(screen, nullptr);
        QMainWindow main;
        TolvaneSimulator on(main);
        main.setScreen(screen);
        main.move(screen->availableGeometry().topLeft());
        main.show();
        on.open_set_up();
        SetUpWindow* set_up = on.set_up_window();
        set_up->setScreen(screen);
        set_up->move(screen->availableGeometry().topLeft());
        settle();
        EXPECT_TRUE(screen->availableGeometry().contains(set_up->frameGeometry()))
            << name << ": " << set_up->frameGeometry().width() << " x " << set_up->frameGeometry().height();
    }
}

}  // namespace
