// SPDX-License-Identifier: GPL-3.0-or-later
// The run record window: opened from the main window, its plots and its
// tables drawn from the record, and the main window left as it was.

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include <QAbstractItemView>
#include <QAccessible>
#include <QAreaSeries>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QLineSeries>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QScatterSeries>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QValueAxis>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include "colours.h"
#include "panel_fixture.h"
#include "run_record_window.h"
#include "supplies.h"

namespace {

using tolvane::StopReason;

class RecordTest : public PanelTest {
protected:
    // Runs ticks a second apart until the line stops; the timer never fires.
    void run_to_stop()
    {
        sim.line.start();
        while (sim.line.running) {
            clock += 1;
            sim.line.tick();
        }
        sim.live.timer().stop();
    }

    // F9 on the main window, as the user presses it there.
    RunRecordWindow* open()
    {
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::keyClick(&window, Qt::Key_F9);
        RunRecordWindow* record = sim.record_window();
        if (record) {
            // It becomes the active window once the event loop has run.
            EXPECT_TRUE(QTest::qWaitFor([record] { return QApplication::activeWindow() == record; }));
            record->refresh();
        }
        return record;
    }

    // The value beside a figure's name in a table.
    static QString value(const QTableWidget* table, const QString& figure)
    {
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0)->text() == figure)
                return table->item(row, 1)->text();
        ADD_FAILURE() << "no figure " << figure.toStdString();
        return {};
    }

    // The names a legend shows, as drawn: each visible entry's.
    static QStringList legend(const RunRecordWindow* record, RunRecordWindow::Side side)
    {
        QStringList names;
        const QWidget* legend = record->legend(side);
        for (const QWidget* entry : legend->findChildren<QWidget*>(QStringLiteral("legend_entry")))
            if (entry->isVisibleTo(legend))
                names.append(entry->findChild<QLabel*>()->text());
        return names;
    }

    template <typename Series>
    static QList<Series*> series_of(const QChart* chart)
    {
        QList<Series*> found;
        for (QAbstractSeries* series : chart->series())
            if (auto* s = qobject_cast<Series*>(series))
                found.append(s);
        return found;
    }
};

TEST_F(RecordTest, F9OpensItAndEscapeClosesIt)
{
    EXPECT_EQ(sim.record_window(), nullptr);  // nothing of it exists before
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(record->isVisible());
    EXPECT_TRUE(record->isWindow());
    // Screen readers find a window (a plain widget would be a mere filler).
    EXPECT_EQ(QAccessible::queryAccessibleInterface(record)->role(), QAccessible::Window);
    ASSERT_EQ(QApplication::activeWindow(), record);
    QTest::keyClick(record, Qt::Key_Escape);
    EXPECT_FALSE(record->isVisible());
    EXPECT_EQ(open(), record);  // the same window, shown again
    EXPECT_TRUE(record->isVisible());
}

TEST_F(RecordTest, TheContextMenuOpensIt)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            sim.status_label->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(sim.status_label, &event);
    // The menu is up, and waits for no choice.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* record = nullptr;
    for (QAction* action : menu->actions())
        if (action->text() == QLatin1String("Run Record"))
            record = action;
    ASSERT_NE(record, nullptr);
    menu->close();
    record->trigger();
    ASSERT_NE(sim.record_window(), nullptr);
    EXPECT_TRUE(sim.record_window()->isVisible());
}

// The unattended run to its first stop, "+5 Trays" a minute into 90 s of
// standing, Start, and the second stop, 30 s ago: the outfeed is full with
// the trays of the first run.
class TwoStops : public RecordTest {
protected:
    TwoStops()
    {
        run_to_stop();  // 1351 ticks
        clock += 60;
        click("+5 Trays");
        clock += 30;
        run_to_stop();  // 27 ticks: 26 devices, then the 27th empties a tray
        clock += 30;
    }
};

TEST_F(TwoStops, PlotsSixLevelsABandAStopAndTheRefill)
{
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    const QChart* chart = record->chart(RunRecordWindow::PRESENT);

    QStringList levels;
    for (QLineSeries* series : series_of<QLineSeries>(chart))
        if (!series->name().startsWith(QLatin1String("Forecast")) && series->count() > 0)
            levels.append(series->name());
    EXPECT_EQ(levels.size(), 6) << levels.join(QLatin1Char(',')).toStdString();
    for (const tolvane::Supply& s : tolvane::SUPPLIES)
        EXPECT_TRUE(levels.contains(QLatin1String(s.series_name))) << s.series_name;

    // Bands of four corners, each from the stop to the Start (or now), in
    // minutes, named by the reason.
    struct Band {
        QString name;
        double from;
        double to;
    };
    std::vector<Band> bands;
    for (QAreaSeries* area : series_of<QAreaSeries>(chart)) {
        const QList<QPointF> corners = area->upperSeries()->points();
        ASSERT_EQ(corners.size() % 4, 0);
        for (qsizetype i = 0; i < corners.size(); i += 4)
            bands.push_back({area->name(), corners[i].x(), corners[i + 2].x()});
    }
    std::sort(bands.begin(), bands.end(), [](const Band& a, const Band& b) { return a.from < b.from; });
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].name, "No infeed trays");
    EXPECT_DOUBLE_EQ(bands[0].from, 1350 / 60.0);
    EXPECT_DOUBLE_EQ(bands[0].to, (1350 + 90) / 60.0);
    EXPECT_EQ(bands[1].name, "Tray outfeed full");
    EXPECT_DOUBLE_EQ(bands[1].from, (1350 + 90 + 26) / 60.0);
    EXPECT_DOUBLE_EQ(bands[1].to, (1350 + 90 + 26 + 30) / 60.0);

    QList<QScatterSeries*> marks = series_of<QScatterSeries>(chart);
    marks.removeIf([](const QScatterSeries* s) { return s->name() != "Supply actions"; });
    ASSERT_EQ(marks.size(), 1);
    ASSERT_EQ(marks.front()->count(), 1);
    EXPECT_DOUBLE_EQ(marks.front()->at(0).x(), (1350 + 60) / 60.0);  // within the first band
}

TEST_F(TwoStops, TableSaysTheRecordsFigures)
{
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    const QTableWidget* table = record->table(RunRecordWindow::PRESENT);
    EXPECT_EQ(value(table, "Run"), "Run 1: 4-Pack, mean set speed 100 %");
    EXPECT_EQ(value(table, "Running time"), "22 min 56 s");  // 1350 + 26 ticks that left it running
    EXPECT_EQ(value(table, "Standing time"), "2 min 0 s");   // 90 s, and 30 s so far
    EXPECT_EQ(value(table, "Availability"), "92.0 %");       // 1376 / 1496
    EXPECT_EQ(value(table, "Devices packed"), "1376");
    EXPECT_EQ(value(table, "Cartons closed"), "344");  // 1376 = 344 x 4
    EXPECT_EQ(value(table, "Cases closed"), "19");     // 344 = 19 x 18 + 2
    EXPECT_EQ(value(table, "Pallets completed"), "0");
    EXPECT_EQ(value(table, "First stop"), "Stopped - No infeed trays, after 22 min 30 s");
    EXPECT_EQ(value(table, "Throughput while running"),
              "60.0 devices/min at a mean set speed of 60.0 devices/min");
    EXPECT_EQ(value(table, "Stopped - No infeed trays"),
              "1 stop, standing 1 min 30 s in all, longest 1 min 30 s");
    EXPECT_EQ(value(table, "Stopped - Tray outfeed full"), "1 stop, standing 30 s in all, longest 30 s");
    EXPECT_EQ(value(table, "Stopped - No cartons"), "No stop");
    EXPECT_EQ(value(table, "Tray refills"), "1");
    EXPECT_EQ(value(table, "Carton refills"), "0");
    EXPECT_EQ(value(table, "Forecast: Tray Outfeed"), "Full now");
    EXPECT_EQ(value(table, "Forecast: Device Infeed"), "Does not run out before the line stops");

    // It follows the clock while the line stands.
    clock += 60;
    record->refresh();
    EXPECT_EQ(value(table, "Standing time"), "3 min 0 s");
}

// Reset ends the run and keeps it beside the next: here 100 % against 121 %
// (two steps of 10 % up).
TEST_F(RecordTest, FinishedRunBesideThePresentOne)
{
    run_to_stop();
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->compared_run()->isEnabled());  // nothing finished yet

    click("Reset");
    sim.line.speed_up();
    sim.line.speed_up();
    run_to_stop();
    record->refresh();
    ASSERT_EQ(record->compared_run()->count(), 1);
    EXPECT_EQ(record->compared_run()->currentText(), "Run 1: 4-Pack, mean set speed 100 %");
    const QTableWidget* before = record->table(RunRecordWindow::COMPARED);
    const QTableWidget* after = record->table(RunRecordWindow::PRESENT);
    EXPECT_TRUE(before->isVisible());
    EXPECT_EQ(value(after, "Run"), "Run 2: 4-Pack, mean set speed 121 %");
    EXPECT_EQ(value(before, "Devices packed"), "1350");
    EXPECT_EQ(value(after, "Devices packed"), "1350");
    EXPECT_EQ(value(before, "First stop"), "Stopped - No infeed trays, after 22 min 30 s");
    EXPECT_EQ(value(after, "First stop"), "Stopped - No infeed trays, after 18 min 36 s");
    EXPECT_EQ(
        series_of<QAreaSeries>(record->chart(RunRecordWindow::COMPARED)).front()->upperSeries()->count(),
        4);  // its one stop
    // Its legend names the six levels and its one stop, nothing else.
    EXPECT_EQ(legend(record, RunRecordWindow::COMPARED),
              (QStringList{"Infeed devices", "Outfeed trays", "Cartons", "IFUs", "Cases", "Pallet cases",
                           "No infeed trays"}));
    // A finished run has no forecast.
    for (QLineSeries* series : series_of<QLineSeries>(record->chart(RunRecordWindow::COMPARED)))
        if (series->name().startsWith(QLatin1String("Forecast"))) {
            EXPECT_EQ(series->count(), 0);
        }

    // The screenshot of the README, when asked for.
    const QString shot = qEnvironmentVariable("TOLVANE_RECORD_SCREENSHOT");
    if (!shot.isEmpty()) {
        // With a refill, a stop standing a minute and the forecast ahead.
        click("+5 Trays");
        clock += 60;
        run_to_stop();
        clock += 40;
        click("Clear Outfeed");
        clock += 20;
        click("+5 Trays");
        sim.line.start();
        for (int i = 0; i < 30; ++i) {
            clock += 1;
            sim.line.tick();
        }
        sim.live.timer().stop();
        record->resize(1360, 860);
        record->refresh();
        QTest::qWait(100);  // the legends lay out again
        record->grab().save(shot);
    }
}

// A run names every reaction time its operator served with, in order; the
// list of runs to compare with shows the whole of such a name, however
// narrow the window.
TEST_F(RecordTest, ARunsNameNamesEveryReactionTimeAndTheListShowsItWhole)
{
    sim.apply_set_up(tolvane::with_levels(tolvane::SetUp{}, tolvane::PRESETS[2].levels));
    sim.set_operator_reaction(60);
    sim.set_operator_on(true);
    sim.set_operator_reaction(300);
    run_to_stop();
    click("Reset");
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    const QString name = "Run 1: Cartons nearly out, 4-Pack, 100 %, operator after 1 min 0 s, then 5 min 0 s";
    ASSERT_EQ(record->compared_run()->count(), 1);
    EXPECT_EQ(record->compared_run()->itemText(0), name);
    // The box as wide as the name, at the window's size on a laptop's screen.
    settle();
    EXPECT_GE(record->compared_run()->width(), record->compared_run()->sizeHint().width());
    record->resize(400, record->height());
    record->compared_run()->showPopup();
    QAbstractItemView* list = record->compared_run()->view();
    ASSERT_TRUE(QTest::qWaitFor([list] { return list->isVisible(); }));
    EXPECT_GE(list->visualRect(list->model()->index(0, 0)).width(),
              list->fontMetrics().horizontalAdvance(name));
    record->compared_run()->hidePopup();
}

// Past the record's bound, supply actions are counted but no longer marked:
// the legend says up to when they are.
TEST_F(RecordTest, TheLegendSaysUpToWhenActionsAreMarked)
{
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    QAction* cartons = nullptr;
    for (QAction* action : sim.commands())
        if (action->text() == "+20 Cartons")
            cartons = action;
    ASSERT_NE(cartons, nullptr);
    auto marks = [&] { return legend(record, RunRecordWindow::PRESENT).filter("Supply actions"); };
    sim.line.pallet_cases = tolvane::PALLET_CAPACITY;
    click("Start");  // the line stands, its time running on
    cartons->trigger();
    record->refresh();
    EXPECT_EQ(marks(), QStringList{"Supply actions"});
    for (int i = 0; i < 1200; ++i) {
        clock += 1;
        cartons->trigger();
    }
    record->refresh();
    // The thousandth action, the bound, 999 s into the stop.
    EXPECT_EQ(marks(), QStringList{"Supply actions, marked up to 16 min 39 s"});
}

TEST_F(RecordTest, F9BringsBackAMinimisedRecordWindow)
{
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    record->showMinimized();
    ASSERT_TRUE(record->isMinimized());
    window.activateWindow();  // the user is back in the main window
    ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window; }));
    QTest::keyClick(&window, Qt::Key_F9);
    EXPECT_FALSE(record->isMinimized());
    EXPECT_TRUE(record->isVisible());
}

// On small and scaled screens the record window fits, the two runs one above
// the other where the screen is narrow, and every control can be scrolled to.
class RecordOnScreen : public ::testing::TestWithParam<const char*> {};

TEST_P(RecordOnScreen, FitsAndEveryControlIsReachable)
{
    QScreen* screen = nullptr;
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == QLatin1String(GetParam()))
            screen = s;
    ASSERT_NE(screen, nullptr);
    QMainWindow window;
    window.setScreen(screen);
    window.move(screen->availableGeometry().topLeft());
    TolvaneSimulator sim(window);
    window.show();
    sim.open_record();
    RunRecordWindow* record = sim.record_window();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(record));
    // Where a window manager would place it: on the main window's screen.
    record->move(screen->availableGeometry().topLeft());
    EXPECT_TRUE(QTest::qWaitFor([&] { return record->screen() == screen; }));
    settle();
    EXPECT_TRUE(screen->availableGeometry().contains(record->frameGeometry()))
        << record->width() << " x " << record->height() << " on " << record->screen()->name().toStdString()
        << " at " << record->x() << "," << record->y();
    auto* scroll = record->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    QList<QWidget*> controls = {record->compared_run()};
    for (QPushButton* b : record->findChildren<QPushButton*>())
        controls.append(b);
    for (QWidget* control : controls) {
        scroll->ensureWidgetVisible(control, 0, 0);
        EXPECT_TRUE(scroll->viewport()->rect().contains(
            QRect(control->mapTo(scroll->viewport(), QPoint(0, 0)), control->size())))
            << control->metaObject()->className();
    }
    // Buttons side by side keep the style's gap between them; none touch.
    const auto buttons = record->findChildren<QPushButton*>();
    for (QPushButton* a : buttons) {
        for (QPushButton* b : buttons) {
            if (a == b || !a->isVisible() || !b->isVisible())
                continue;
            EXPECT_FALSE(QRect(a->mapTo(record, QPoint(0, 0)), a->size())
                             .adjusted(-1, -1, 1, 1)
                             .intersects(QRect(b->mapTo(record, QPoint(0, 0)), b->size())))
                << a->text().toStdString() << " touches " << b->text().toStdString();
        }
    }
    record->close();
}

INSTANTIATE_TEST_SUITE_P(Screens, RecordOnScreen, ::testing::Values("laptop", "small", "halfsize"));

TEST_F(RecordTest, MainWindowIsLeftAsItWas)
{
    const QRect geometry = window.geometry();
    const QSize hint = window.sizeHint();
    const QRect status = sim.status_label->geometry();
    run_to_stop();
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    QTest::qWait(20);
    click("Reset");
    record->refresh();
    record->close();
    EXPECT_EQ(window.geometry(), geometry);
    EXPECT_EQ(window.sizeHint(), hint);
    EXPECT_EQ(sim.status_label->geometry(), status);
}

// While the line stands the levels stay flat, and a refill is a step where
// it was made: the infeed lies empty through the first stop until "+5 Trays"
// a minute in, then at 135 devices until the Start; through the second stop
// (standing still) every level holds.
TEST_F(TwoStops, LevelsAreFlatWhileTheLineStandsAndStepAtARefill)
{
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    const auto levels = [&](const char* name) {
        for (QLineSeries* series : series_of<QLineSeries>(record->chart(RunRecordWindow::PRESENT)))
            if (series->name() == QLatin1String(name))
                return series->points();
        ADD_FAILURE() << "no series " << name;
        return QList<QPointF>();
    };
    const double stop = 1350 / 60.0, refill = 1410 / 60.0, start = 1440 / 60.0;
    QList<QPointF> inside;  // the infeed's points within the first stop, in order
    for (const QPointF& p : levels("Infeed devices"))
        if (p.x() >= stop && p.x() <= start)
            inside.append(p);
    const double refilled = 100.0 * 5 * 27 / 1350;
    const QList<QPointF> expected = {{stop, 0}, {refill, 0}, {refill, refilled}, {start, refilled}};
    ASSERT_GE(inside.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_DOUBLE_EQ(inside[i].x(), expected[i].x()) << i;
        EXPECT_DOUBLE_EQ(inside[i].y(), expected[i].y()) << i;
    }
    // After the Start, the first tick takes a device.
    for (qsizetype i = expected.size(); i < inside.size(); ++i)
        EXPECT_LT(inside[i].y(), refilled);

    // The second stop stands now: from its tick to now, every level is flat.
    const double second = (1350 + 90 + 26) / 60.0, now = (1350 + 90 + 26 + 30) / 60.0;
    for (const tolvane::Supply& s : tolvane::SUPPLIES) {
        const char* name = s.series_name;
        const QList<QPointF> points = levels(name);
        ASSERT_FALSE(points.isEmpty());
        EXPECT_DOUBLE_EQ(points.back().x(), now) << name;
        for (const QPointF& p : points) {
            if (p.x() >= second) {
                EXPECT_EQ(p.y(), points.back().y()) << name << " at " << p.x();
            }
        }
    }
}

// Ctrl+C, wherever the focus is in the window, and the Copy button put both
// runs' figures on the clipboard as tab-separated text, a header row and a
// row a run, numbers as numbers; and their plots as one image with titles.
TEST_F(RecordTest, CopyPutsTheFiguresAndThePlotsOnTheClipboard)
{
    run_to_stop();
    click("Reset");
    sim.line.speed_up();
    sim.line.speed_up();
    run_to_stop();
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    QClipboard* clipboard = QGuiApplication::clipboard();
    auto copied_by = [&](const std::function<void()>& copy) {
        clipboard->clear();
        copy();
        return clipboard->mimeData();
    };
    QWidget* table = record->table(RunRecordWindow::PRESENT);
    QPushButton* copy_button = nullptr;
    for (QPushButton* b : record->findChildren<QPushButton*>())
        if (b->text().remove(QLatin1Char('&')) == QLatin1String("Copy"))
            copy_button = b;
    ASSERT_NE(copy_button, nullptr);
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Ctrl+C in the table",
         [&] {
             table->setFocus();
             QTest::keyClick(record->windowHandle(), Qt::Key_C, Qt::ControlModifier);
         }},
        {"Ctrl+C in the run list",
         [&] {
             record->compared_run()->setFocus();
             QTest::keyClick(record->windowHandle(), Qt::Key_C, Qt::ControlModifier);
         }},
        {"the Copy button", [&] { QTest::mouseClick(copy_button, Qt::LeftButton); }},
    };
    for (const auto& [way, copy] : ways) {
        SCOPED_TRACE(way);
        const QMimeData* data = copied_by(copy);
        ASSERT_NE(data, nullptr);
        const std::vector<std::map<QString, QString>> runs = parse_tsv(data->text());
        ASSERT_EQ(runs.size(), 2u) << data->text().toStdString();
        EXPECT_EQ(runs[0].at("Run"), "2");
        EXPECT_EQ(runs[1].at("Run"), "1");
        EXPECT_EQ(runs[0].at("Mode"), "4-Pack");
        for (const auto& run : runs) {
            EXPECT_EQ(run.at("Devices packed"), "1350");
            EXPECT_EQ(run.at("First stop"), "Stopped - No infeed trays");
        }
        EXPECT_EQ(runs[0].at("First stop after (s)").toDouble(), 1116.0);  // 18 min 36 s
        EXPECT_EQ(runs[1].at("First stop after (s)").toDouble(), 1350.0);
        EXPECT_NEAR(runs[0].at("Mean set speed (%)").toDouble(), 121, 0.5);
        EXPECT_EQ(runs[1].at("Availability (%)"), "100.0");
        // Every figure but the words is a number a spreadsheet reads.
        for (const auto& run : runs)
            for (const auto& [header, cell] : run) {
                if (header == "Mode" || header == "First stop" || header == "Set-up" ||
                    header.startsWith("Forecast: ") || cell.isEmpty())
                    continue;
                bool number = false;
                cell.toDouble(&number);
                EXPECT_TRUE(number) << header.toStdString() << ": " << cell.toStdString();
            }
        EXPECT_FALSE(runs[0].at("Forecast: Device Infeed").isEmpty());
        EXPECT_TRUE(runs[1].at("Forecast: Device Infeed").isEmpty());  // a finished run has none
        // The plots side by side, each below its run's title.
        ASSERT_TRUE(data->hasImage());
        const QImage plots = qvariant_cast<QImage>(data->imageData());
        const int title = 2 * record->fontMetrics().height();
        EXPECT_GE(plots.width(), 2 * 360);
        EXPECT_GE(plots.height(), 240 + title);
        EXPECT_TRUE(has_ink(plots, QRect(0, 0, plots.width() / 2, title)));
        EXPECT_TRUE(has_ink(plots, QRect(plots.width() / 2, 0, plots.width() / 2, title)));
        // The window says that it copied.
        EXPECT_EQ(record->findChild<QLabel*>(QStringLiteral("copied"))->text(),
                  "Copied the figures and plots of 2 runs");
    }
}

// "Copied ..." shows in room kept for it: Copy stays where it was.
TEST_F(RecordTest, CopyStaysPutAsItSaysWhatItCopied)
{
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    settle();
    QPushButton* copy = nullptr;
    for (QPushButton* b : record->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("&Copy"))
            copy = b;
    ASSERT_NE(copy, nullptr);
    const QRect before = copy->geometry();
    record->copy();
    settle();
    EXPECT_FALSE(record->findChild<QLabel*>(QStringLiteral("copied"))->text().isEmpty());
    EXPECT_EQ(copy->geometry(), before);
}

// A value longer than its column wraps: every cell's row is as tall as its
// text needs at its column's width (German's are long; here a narrow window).
TEST_F(RecordTest, ValuesWrapRatherThanBeingCutOff)
{
    run_to_stop();
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    record->resize(900, 800);
    settle();
    const QTableWidget* table = record->table(RunRecordWindow::PRESENT);
    // The figures' names take the width they need; the values what is left.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QRect cell = table->visualRect(table->model()->index(row, 1));
        const QRect needed = table->fontMetrics().boundingRect(QRect(0, 0, cell.width() - margins, 10'000),
                                                               Qt::TextWordWrap, table->item(row, 1)->text());
        EXPECT_GE(cell.height(), needed.height()) << table->item(row, 1)->text().toStdString();
    }
}

TEST_F(RecordTest, HasTheProgramsHelp)
{
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    QPushButton* help = nullptr;
    for (QPushButton* b : record->findChildren<QPushButton*>())
        if (b->text() == QLatin1String("Help"))
            help = b;
    ASSERT_NE(help, nullptr);
    help->click();
    EXPECT_EQ(QApplication::activePopupWidget(), sim.help_menu());
    sim.help_menu()->close();
}

// At speeds a double barely holds, no axis gets an infinite or undefined
// range, no point lies at infinity, and no figure reads "inf" or "nan".
class ExtremeSpeed : public RecordTest, public ::testing::WithParamInterface<double> {};

TEST_P(ExtremeSpeed, AxesAndFiguresStayFinite)
{
    for (int run = 0; run < 2; ++run) {  // one finished, one present
        sim.line.speed_factor = GetParam();
        sim.line.start();
        for (int tick = 0; tick < 3 && sim.line.running; ++tick) {
            clock += 1;
            sim.line.tick();
        }
        sim.live.timer().stop();
        clock += 10;
        if (run == 0)
            click("Reset");
    }
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    const QRegularExpression not_a_number(QStringLiteral("\\b(inf|nan)\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    for (RunRecordWindow::Side side : {RunRecordWindow::PRESENT, RunRecordWindow::COMPARED}) {
        const QChart* chart = record->chart(side);
        for (QAbstractAxis* axis : chart->axes()) {
            const auto* values = qobject_cast<QValueAxis*>(axis);
            ASSERT_NE(values, nullptr);
            EXPECT_TRUE(std::isfinite(values->min()) && std::isfinite(values->max()))
                << values->min() << " to " << values->max();
            EXPECT_LT(values->min(), values->max());
        }
        for (QLineSeries* series : series_of<QLineSeries>(chart))
            for (const QPointF& p : series->points())
                EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y())) << series->name().toStdString();
        const QTableWidget* table = record->table(side);
        for (int row = 0; row < table->rowCount(); ++row)
            EXPECT_FALSE(table->item(row, 1)->text().contains(not_a_number))
                << table->item(row, 0)->text().toStdString() << ": "
                << table->item(row, 1)->text().toStdString();
    }
    EXPECT_FALSE(record->compared_run()->currentText().contains(not_a_number))
        << record->compared_run()->currentText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Factors, ExtremeSpeed,
                         ::testing::Values(1e300, std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::denorm_min()),
                         [](const auto& info) {
                             return std::isinf(info.param) ? std::string("Infinity")
                                    : info.param > 1       ? std::string("TenToThe300")
                                                           : std::string("Denormal");
                         });

}  // namespace

namespace {

using tolvane::PALLET_CAPACITY;

// Each plotted level, and its legend entry, is the level its name says: at
// the default stop the six end apart from one another.
TEST_F(RecordTest, EachLevelIsPlottedUnderItsOwnName)
{
    run_to_stop();  // outfeed 50, cartons 663, IFUs 1663, cases 82, pallet 18
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    const std::map<QString, double> ends = {{"Infeed devices", 0}, {"Outfeed trays", 100},
                                            {"Cartons", 66.3},     {"IFUs", 83.15},
                                            {"Cases", 82},         {"Pallet cases", 30}};
    int found = 0;
    QChart* chart = record->chart(RunRecordWindow::PRESENT);
    for (QLineSeries* series : series_of<QLineSeries>(chart)) {
        const auto end = ends.find(series->name());
        if (end == ends.end())
            continue;
        ++found;
        ASSERT_FALSE(series->points().isEmpty()) << series->name().toStdString();
        EXPECT_NEAR(series->points().back().y(), end->second, 1e-9) << series->name().toStdString();
        EXPECT_EQ(legend(record, RunRecordWindow::PRESENT).count(series->name()), 1);
    }
    EXPECT_EQ(found, 6);
}

// With the window open through Reset, stops, changes of mode and refills,
// each legend names every level, the forecast while one is drawn, every
// stop band and the supply actions the plot shows, each once and nothing
// else; and Copy takes the legend with the plot.
TEST_F(RecordTest, LegendNamesWhatIsDrawnWhateverHappened)
{
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    const QStringList levels = {"Infeed devices", "Outfeed trays", "Cartons",
                                "IFUs",           "Cases",         "Pallet cases"};
    // What a side's plot draws, named as the legend names it.
    auto drawn = [&](RunRecordWindow::Side side) {
        QStringList names = levels;
        const QChart* chart = record->chart(side);
        bool ahead = false;
        for (QLineSeries* series : series_of<QLineSeries>(chart))
            ahead = ahead || (series->name().startsWith(QLatin1String("Forecast")) && series->count() > 0);
        if (ahead)
            names.append("Forecast ahead");
        for (QAreaSeries* band : series_of<QAreaSeries>(chart))
            if (band->upperSeries()->count() > 0)
                names.append(band->name());
        if (series_of<QScatterSeries>(chart).front()->count() > 0)
            names.append("Supply actions");
        return names;
    };
    auto check = [&](const char* after) {
        record->refresh();
        settle();
        for (RunRecordWindow::Side side : {RunRecordWindow::PRESENT, RunRecordWindow::COMPARED}) {
            if (side == RunRecordWindow::COMPARED && !record->table(side)->isVisibleTo(record))
                continue;
            QStringList shown = legend(record, side);
            QStringList expected = drawn(side);
            EXPECT_EQ(shown.removeDuplicates(), 0) << after;
            shown.sort();
            expected.sort();
            EXPECT_EQ(shown, expected)
                << after << (side == RunRecordWindow::PRESENT ? ", this run" : ", compared");
        }
    };
    check("opening");
    run_to_stop();
    check("the first stop");
    clock += 30;
    click("+5 Trays");
    check("a refill");
    click("Reset");
    check("Reset");
    sim.line.cartons = 3;
    run_to_stop();
    check("a stop for cartons");
    click("1-Pack");
    check("a change of mode");
    sim.line.pallet_cases = tolvane::PALLET_CAPACITY;
    run_to_stop();
    click("Replace Full Pallet");
    run_to_stop();
    check("a pallet replaced and a second stop");
    EXPECT_TRUE(legend(record, RunRecordWindow::PRESENT).contains("Pallet full"));
    EXPECT_TRUE(legend(record, RunRecordWindow::COMPARED).contains("No cartons"));

    // The copied image holds each plot with its legend below it.
    record->copy();
    const QImage copied = qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    const QWidget* legend_widget = record->legend(RunRecordWindow::PRESENT);
    const QChartView* view = record->findChild<QChartView*>();
    ASSERT_NE(view, nullptr);
    EXPECT_GE(copied.height(), view->height() + legend_widget->height());
}

// The forecast goes on from where the run stands now: after its running and
// its standing.
TEST_F(RecordTest, TheForecastStartsWhereTheRunStandsNow)
{
    run_to_stop();
    clock += 300;  // five minutes standing
    click("+5 Trays");
    click("Clear Outfeed");
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    QLineSeries* level = nullptr;
    QLineSeries* ahead = nullptr;
    for (QLineSeries* series : series_of<QLineSeries>(record->chart(RunRecordWindow::PRESENT))) {
        if (series->name() == "Infeed devices")
            level = series;
        if (series->name() == "Forecast: Infeed devices")
            ahead = series;
    }
    ASSERT_TRUE(level && ahead);
    ASSERT_FALSE(level->points().isEmpty() || ahead->points().isEmpty());
    EXPECT_DOUBLE_EQ(ahead->points().front().x(), level->points().back().x());
    EXPECT_GT(level->points().back().x() * 60, 1350 + 299);  // minutes: the running and the standing
}

// A run longer than the samples kept (neighbours merged, each with its least
// and most) still draws a draining level as falling, never back up.
TEST_F(RecordTest, ALongRunDrawsItsLevelsInTheOrderTheyCame)
{
    sim.line.speed_factor = 0.2;  // a device every five seconds: 6750 s to drain
    sim.line.start();
    for (int i = 0; i < 6000 && sim.line.running; ++i) {
        clock += 1;
        sim.live.timer().stop();
        sim.line.tick();
    }
    ASSERT_GT(sim.live.run().record().current().ticks_a_sample, 1);
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    for (QLineSeries* series : series_of<QLineSeries>(record->chart(RunRecordWindow::PRESENT))) {
        if (series->name() != "Infeed devices")
            continue;
        const QList<QPointF> points = series->points();
        ASSERT_GT(points.size(), 100);
        for (qsizetype i = 1; i < points.size(); ++i)
            ASSERT_LE(points[i].y(), points[i - 1].y()) << "point " << i << " of " << points.size();
    }
}

// A figure only the compared run has is copied in its row, the present run's
// as nought.
TEST_F(RecordTest, CopyPutsAFigureOnlyTheComparedRunHasInItsColumn)
{
    sim.line.pallet_cases = PALLET_CAPACITY;
    for (int i = 0; i < 1001; ++i)
        sim.line.start();  // stops at once: the pallet is full; a thousand stops are kept whole
    click("Reset");
    sim.line.start();
    sim.line.pause();
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    const std::vector<std::map<QString, QString>> runs = parse_tsv(record->figures_text());
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].at("Stops not shown in the plot"), "0");
    EXPECT_EQ(runs[1].at("Stops not shown in the plot"), "1");
}

}  // namespace

namespace {

// The simulated view of a deuteranope (Machado, Oliveira and Fernandes 2009,
// severity 1), on linear RGB.
QColor deuteranope(const QColor& c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    auto gamma = [](double v) {
        v = std::clamp(v, 0.0, 1.0);
        return v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
    };
    const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
    return QColor::fromRgbF(static_cast<float>(gamma(0.367322 * r + 0.860646 * g - 0.227968 * b)),
                            static_cast<float>(gamma(0.280085 * r + 0.672501 * g + 0.047413 * b)),
                            static_cast<float>(gamma(-0.011820 * r + 0.042940 * g + 0.968881 * b)));
}

double distance(const QColor& a, const QColor& b)
{
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

// The plot's levels are told apart by hue as seen with normal vision and as
// a deuteranope sees them, on light and dark backgrounds, and each reads on
// its background. The least distances are printed.
TEST(PlotColours, ApartForEveryoneAndFromTheBands)
{
    for (const QColor& background : {QColor(Qt::white), QColor(0x2d, 0x2d, 0x2d)}) {
        double least = 1e9, least_deuteranope = 1e9;
        for (std::size_t i = 0; i < tolvane::SERIES; ++i) {
            const QColor a = level_colour(static_cast<tolvane::Series>(i), background);
            EXPECT_GE(contrast_ratio(a, background), 3) << i;
            for (std::size_t j = i + 1; j < tolvane::SERIES; ++j) {
                const QColor b = level_colour(static_cast<tolvane::Series>(j), background);
                least = std::min(least, distance(a, b));
                least_deuteranope = std::min(least_deuteranope, distance(deuteranope(a), deuteranope(b)));
            }
        }
        std::printf("on %s: least distance between two levels %.0f, as a deuteranope sees them %.0f\n",
                    background.name().toStdString().c_str(), least, least_deuteranope);
        EXPECT_GE(least, 70);
        EXPECT_GE(least_deuteranope, 45);
    }
}

TEST_F(RecordTest, LinesThatLieOnEachOtherDifferInWidthAndBandsAreNoLevelsColour)
{
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    std::map<QString, QPen> pens;
    QList<QColor> band_colours;
    for (QAbstractSeries* series : record->chart(RunRecordWindow::PRESENT)->series()) {
        if (auto* line = qobject_cast<QLineSeries*>(series))
            pens[line->name()] = line->pen();
        if (auto* band = qobject_cast<QAreaSeries*>(series))
            band_colours.append(band->brush().color());
    }
    EXPECT_NE(pens["IFUs"].width(), pens["Cases"].width());
    for (const tolvane::Supply& s : tolvane::SUPPLIES)
        for (const QColor& band : band_colours)
            EXPECT_GT(distance(pens[QString::fromLatin1(s.series_name)].color(), band), 40) << s.series_name;
}

// The tables read at 4.5:1 or more in every palette state, even where the
// desktop's inactive text does not (Adwaita-Dark: #919190 on #2d2d2d).
TEST_F(RecordTest, TablesReadInEveryPaletteState)
{
    QPalette dark = QApplication::palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        dark.setColor(group, QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
        dark.setColor(group, QPalette::Window, QColor(0x35, 0x35, 0x35));
        dark.setColor(group, QPalette::Text, QColor(0xee, 0xee, 0xec));
    }
    dark.setColor(QPalette::Inactive, QPalette::Text, QColor(0x91, 0x91, 0x90));
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x60, 0x60, 0x60));
    const QPalette was = QApplication::palette();
    QApplication::setPalette(dark);
    RunRecordWindow* record = open();
    ASSERT_NE(record, nullptr);
    settle();
    const QPalette table = record->table(RunRecordWindow::PRESENT)->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_GE(contrast_ratio(table.color(group, QPalette::Text), table.color(group, QPalette::Base)), 4.5)
            << group;
    QApplication::setPalette(was);
}

}  // namespace
