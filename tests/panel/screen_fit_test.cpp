// SPDX-License-Identifier: GPL-3.0-or-later
// The window on screens of every size: natural where it fits, and where it
// does not, within the screen with the status line in view.

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

#include "panel_fixture.h"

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
    bool natural;  // the natural size fits
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class ScreenFit : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreenFit, FrameFitsAndTheStatusLineIsInView)
{
    QScreen* screen = screen_named(GetParam().name);
    OpenedOn opened(screen);
    const QMainWindow& window = opened.window;
    EXPECT_TRUE(screen->availableGeometry().contains(window.frameGeometry()))
        << "frame " << window.frameGeometry().height() << " px high on "
        << screen->availableGeometry().height();
    EXPECT_TRUE(status_line_in_view(window, opened.sim->status_label));
    auto* scroll = window.findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    if (GetParam().natural) {
        EXPECT_EQ(window.size(), window.sizeHint());
        EXPECT_FALSE(scroll->verticalScrollBar()->isVisible());
    } else {
        // The boxes scroll, and only up and down: the window is as wide as
        // the rows plus the scroll bar.
        EXPECT_LT(window.height(), window.sizeHint().height());
        EXPECT_TRUE(scroll->verticalScrollBar()->isVisible());
        EXPECT_FALSE(scroll->horizontalScrollBar()->isVisible());
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        QGroupBox* pallet = opened.sim->pallet_frame;
        const QRect box(pallet->mapTo(scroll->viewport(), QPoint(0, 0)), pallet->size());
        EXPECT_TRUE(scroll->viewport()->rect().contains(box));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit,
                         ::testing::Values(Screen{"desktop", true}, Screen{"laptop", false},
                                           Screen{"small", false}),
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

// A readout that grows (the speed) widens the window, as it always did,
// rather than hiding behind a sideways scroll.
TEST(ScreenFollow, LongerReadoutsWidenTheWindow)
{
    for (const char* name : {"desktop", "laptop"}) {
        SCOPED_TRACE(name);
        OpenedOn opened(screen_named(name));
        QMainWindow& window = opened.window;
        const int width = window.width();
        for (int i = 0; i < 16; ++i)
            opened.sim->line.speed_up();
        auto* scroll = window.findChild<QScrollArea*>();
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return window.width() > width && !scroll->horizontalScrollBar()->isVisible(); }));
        EXPECT_GE(scroll->viewport()->width(), scroll->widget()->minimumSizeHint().width());
    }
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
