// SPDX-License-Identifier: GPL-3.0-or-later
// The window on screens of every size: natural where it fits, and where it
// does not, within the screen with the status line in view.

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include "accessibility.h"
#include "level_bar.h"
#include "panel_fixture.h"
#include "plan_window.h"

namespace {

QScreen* screen_named(const char* name)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String(name))
            return screen;
    ADD_FAILURE() << "no screen " << name;
    return QGuiApplication::primaryScreen();
}

// A window opened on a given screen, as a window manager places it.
struct OpenedOn {
    explicit OpenedOn(QScreen* screen)
    {
        window.setScreen(screen);
        window.move(screen->availableGeometry().topLeft());
        sim.emplace(window);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QMainWindow window;
    std::optional<TolvaneSimulator> sim;
};

// Everything of the status line lies inside the window.
bool status_line_in_view(const QMainWindow& window, const QLabel* status)
{
    const QRect rect(status->mapTo(&window, QPoint(0, 0)), status->size());
    return status->isVisible() && window.rect().contains(rect);
}

struct Screen {
    const char* name;
    int columns;   // of boxes
    bool natural;  // the natural size fits
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class ScreenFit : public ::testing::TestWithParam<Screen> {};

// Every box's bar and button inside the window, in the columns the screen's
// height asks for; where even two columns are too tall, the boxes scroll.
TEST_P(ScreenFit, FrameFitsAndTheStatusLineIsInView)
{
    QScreen* screen = screen_named(GetParam().name);
    OpenedOn opened(screen);
    const QMainWindow& window = opened.window;
    settle();
    EXPECT_TRUE(screen->availableGeometry().contains(window.frameGeometry()))
        << "frame " << window.frameGeometry().height() << " px high on "
        << screen->availableGeometry().height();
    EXPECT_TRUE(status_line_in_view(window, opened.sim->status_label));
    auto* scroll = window.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    QList<int> columns;
    for (const QGroupBox* box : scroll->widget()->findChildren<QGroupBox*>())
        if (!columns.contains(box->x()))
            columns.append(box->x());
    EXPECT_EQ(columns.size(), GetParam().columns);
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    if (GetParam().natural) {
        EXPECT_EQ(window.size(), window.sizeHint());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
        for (const QWidget* part : scroll->widget()->findChildren<QWidget*>()) {
            const bool shown_part =
                part->objectName() == QLatin1String(LEVEL_BAR_NAME) || qobject_cast<const QPushButton*>(part);
            if (shown_part) {
                EXPECT_TRUE(window.rect().contains(QRect(part->mapTo(&window, QPoint(0, 0)), part->size())));
            }
        }
    } else {
        // The boxes scroll, and only up and down: the window is as wide as
        // the rows plus the scroll bar.
        EXPECT_LT(window.height(), window.sizeHint().height());
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QGroupBox* pallet = opened.sim->pallet_frame;
        const QRect box(pallet->mapTo(scroll->viewport(), QPoint(0, 0)), pallet->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(box));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit,
                         ::testing::Values(Screen{"desktop", 1, true}, Screen{"laptop", 2, true},
                                           Screen{"small", 2, true}, Screen{"netbook", 2, false},
                                           Screen{"halfsize", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenFollow, MovedToASmallerScreenTheWindowShrinksToFit)
{
    OpenedOn opened(screen_named("desktop"));
    QMainWindow& window = opened.window;
    ASSERT_EQ(window.size(), window.sizeHint());
    QScreen* laptop = screen_named("laptop");
    window.move(laptop->availableGeometry().topLeft() + QPoint(50, 50));
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.screen() == laptop; }));
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return laptop->availableGeometry().contains(window.frameGeometry()); }));
    EXPECT_TRUE(status_line_in_view(window, opened.sim->status_label));
}

// The speed readout has room for five digits of speed and of share: the
// window keeps its width as the speed grows, and no figure is cut.
TEST(ScreenFollow, LongerSpeedsKeepTheWindowWidthAndShowWhole)
{
    for (const char* name : {"desktop", "laptop"}) {
        SCOPED_TRACE(name);
        OpenedOn opened(screen_named(name));
        QMainWindow& window = opened.window;
        settle();
        const QSize size = window.size();
        auto* scroll = window.findChild<QScrollArea*>();
        for (int presses : {16, 50}) {  // 459 %, then 53759 %
            for (int i = 0; i < presses; ++i)
                opened.sim->line.speed_up();
            settle();
            EXPECT_EQ(window.size(), size);
            EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
            const QLabel* speed = opened.sim->speed_label;
            EXPECT_GE(speed->width(), speed->fontMetrics().horizontalAdvance(speed->text()))
                << speed->text().toStdString();
            EXPECT_TRUE(window.rect().contains(QRect(speed->mapTo(&window, QPoint(0, 0)), speed->size())));
        }
    }
}

// On a smaller screen and back: the natural size again.
TEST(ScreenFollow, BackOnTheLargerScreenTheWindowTakesItsNaturalSizeAgain)
{
    OpenedOn opened(screen_named("desktop"));
    QMainWindow& window = opened.window;
    settle();
    const QSize natural = window.size();
    for (const char* name : {"netbook", "desktop"}) {
        QScreen* screen = screen_named(name);
        window.move(screen->availableGeometry().topLeft() + QPoint(20, 20));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.screen() == screen; }));
        settle();
        EXPECT_TRUE(screen->availableGeometry().contains(window.frameGeometry()))
            << name << " " << window.frameGeometry().x() << "," << window.frameGeometry().y() << " "
            << window.frameGeometry().width() << " x " << window.frameGeometry().height() << " min "
            << window.minimumSizeHint().width();
    }
    EXPECT_EQ(window.size(), natural);
    EXPECT_FALSE(window.findChild<QScrollArea*>()->verticalScrollBar()->isVisible());
}

// On a screen smaller than the window can be, during a fast-forward, and
// back: the natural size again, as after any other smaller screen.
TEST(ScreenFollow, BackFromAScreenTooSmallForItDuringAFastForward)
{
    OpenedOn opened(screen_named("desktop"));
    QMainWindow& window = opened.window;
    settle();
    const QSize natural = window.size();
    opened.sim->line.start();
    opened.sim->fast_forward();
    for (const char* name : {"tiny", "desktop"}) {
        QScreen* screen = screen_named(name);
        window.move(screen->availableGeometry().topLeft() + QPoint(10, 10));
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.screen() == screen; }));
        settle();
    }
    opened.sim->fast_forward();  // ends it
    settle();
    EXPECT_EQ(window.size(), natural);
}

// At half a laptop screen's width every control of the rows is in view,
// the control row on two lines; the boxes, one column of them, scroll.
TEST(ScreenFollow, HalfALaptopScreenWide)
{
    OpenedOn opened(screen_named("laptop"));
    QMainWindow& window = opened.window;
    settle();
    window.resize(680, window.height());
    settle();
    auto* scroll = window.findChild<QScrollArea*>();
    EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
    for (const QAbstractButton* control : window.findChildren<QAbstractButton*>())
        if (!scroll->widget()->isAncestorOf(control)) {
            EXPECT_TRUE(window.rect().contains(QRect(control->mapTo(&window, QPoint(0, 0)), control->size())))
                << control->text().toStdString();
        }
    const QLabel* speed = opened.sim->speed_label;
    EXPECT_GE(speed->width(), speed->fontMetrics().horizontalAdvance(speed->text()));
    for (const QGroupBox* box : scroll->widget()->findChildren<QGroupBox*>())
        EXPECT_EQ(box->x(), 10) << box->title().toStdString();
    EXPECT_TRUE(status_line_in_view(window, opened.sim->status_label));
}

TEST(ScreenFollow, TheUserCanShrinkTheWindowAndTheStatusLineStays)
{
    OpenedOn opened(screen_named("desktop"));
    QMainWindow& window = opened.window;
    EXPECT_LT(window.minimumSizeHint().height(), 300);
    window.resize(window.width(), 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.height(), 300);
    EXPECT_TRUE(status_line_in_view(window, opened.sim->status_label));
}

}  // namespace

namespace {

// The keyboard shortcuts list and the plan lie inside a laptop's screen and
// smaller ones, their buttons in view; on a wide screen the plan takes its
// width for the table's columns.
TEST(OtherWindows, FitTheScreen)
{
    for (const char* name : {"desktop", "laptop", "small"}) {
        SCOPED_TRACE(name);
        QScreen* screen = screen_named(name);
        OpenedOn opened(screen);
        opened.window.activateWindow();
        ASSERT_TRUE(becomes_active(&opened.window));
        QTest::keyClick(&opened.window, Qt::Key_F1);
        QWidget* shortcuts = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String("shortcuts") && top->isVisible())
                shortcuts = top;
        ASSERT_NE(shortcuts, nullptr);
        shortcuts->move(screen->availableGeometry().topLeft());
        settle();
        EXPECT_TRUE(screen->availableGeometry().contains(shortcuts->frameGeometry()))
            << shortcuts->frameGeometry().width() << " x " << shortcuts->frameGeometry().height();
        for (const QAbstractButton* button : shortcuts->findChildren<QAbstractButton*>())
            EXPECT_TRUE(
                shortcuts->rect().contains(QRect(button->mapTo(shortcuts, QPoint(0, 0)), button->size())));
        shortcuts->close();

        opened.sim->open_plan();
        QWidget* plan = opened.sim->plan_window();
        plan->setScreen(screen);
        plan->move(screen->availableGeometry().topLeft());
        settle();
        EXPECT_TRUE(screen->availableGeometry().contains(plan->frameGeometry()))
            << plan->frameGeometry().width() << " x " << plan->frameGeometry().height();
        if (screen->availableGeometry().width() > 1800) {
            EXPECT_GT(plan->width(), 1800);
        }
    }
}

}  // namespace
