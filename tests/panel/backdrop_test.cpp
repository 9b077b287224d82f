// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QVBoxLayout>

#include "panel_fixture.h"
#include "widgets.h"

namespace {

// A box as the panel has them: a bar and a centred readout on its interior.
struct BoxWindow {
    explicit BoxWindow(bool backed)
    {
        auto* rows = new QVBoxLayout(&window);
        box = new QGroupBox(QStringLiteral("Device Infeed"));
        auto* inner = new QVBoxLayout(box);
        inner->setContentsMargins(5, 5, 5, 5);
        if (backed) {
            backdrops = new FlatBackdrops(&window);
            bar = new CachedBar(*backdrops);
        } else {
            bar = new QProgressBar;
        }
        bar->setTextVisible(false);
        bar->setMaximum(1350);
        inner->addWidget(bar);
        label = new QLabel(QStringLiteral("50 trays, 1350 devices remaining\nCurrent tray: 27 / 27 devices"));
        label->setAlignment(Qt::AlignCenter);
        inner->addWidget(label, 0, Qt::AlignLeft);
        rows->addWidget(box);
        if (backed)
            backdrops->add(box, {bar, label});
        window.resize(500, 160);
        window.show();
    }
    // What the screen shows of the window, as left by the repaints so far.
    QImage shown() const { return window.screen()->grabWindow(window.winId()).toImage(); }

    QWidget window;
    FlatBackdrops* backdrops = nullptr;
    QGroupBox* box;
    QProgressBar* bar;
    QLabel* label;
};

// Empty if the two pictures are the same; else where and how they first differ.
std::string first_difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull())
        return "sizes differ, or no picture";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("at %1,%2: #%3 against #%4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .toStdString();
    return {};
}

struct Look {
    const char* style;
    bool dark;
};

void PrintTo(const Look& look, std::ostream* os) { *os << look.style << (look.dark ? " dark" : " light"); }

class Backdrop : public ::testing::TestWithParam<Look> {
protected:
    void SetUp() override
    {
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(GetParam().style)));
        QPalette palette = QApplication::style()->standardPalette();
        if (GetParam().dark) {
            palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
            palette.setColor(QPalette::WindowText, Qt::white);
            palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        }
        QApplication::setPalette(palette);
    }
    void TearDown() override
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
};

// The same changes, shown with and without the readout and bar painting
// their own background, leave the same picture on the screen: after the
// bar and the readout change alone, after the readout shrinks (it moves
// over the interior), and after a change of palette.
TEST_P(Backdrop, ReadoutsAndBarsOnTheirOwnBackgroundLookTheSame)
{
    BoxWindow backed(true), plain(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backed.window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain.window));
    auto both = [&](auto change) {
        change(backed);
        change(plain);
        settle();
    };
    both([](BoxWindow& w) { set_bar_value(w.bar, 1349); });
    EXPECT_TRUE(backed.bar->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_TRUE(backed.label->testAttribute(Qt::WA_OpaquePaintEvent));
    const struct {
        int devices;
        const char* text;
    } steps[] = {
        {1348, "50 trays, 1348 devices remaining\nCurrent tray: 25 / 27 devices"},
        {700, "26 trays, 700 devices remaining\nCurrent tray: 25 / 27 devices"},
        {3, "1 trays, 3 devices remaining\nCurrent tray: 3 / 27 devices"},
    };
    for (const auto& step : steps) {
        both([&](BoxWindow& w) {
            set_bar_value(w.bar, step.devices);
            w.label->setText(QString::fromLatin1(step.text));
        });
        EXPECT_EQ(first_difference(backed.shown(), plain.shown()), "") << step.devices;
    }
    both([](BoxWindow& w) {
        QPalette palette = w.window.palette();
        palette.setColor(QPalette::Window, QColor(0x20, 0x40, 0x60));
        w.window.setPalette(palette);
        set_bar_value(w.bar, 1000);
    });
    EXPECT_EQ(first_difference(backed.shown(), plain.shown()), "");
    EXPECT_EQ(backed.label->testAttribute(Qt::WA_OpaquePaintEvent), backed.label->isVisible());
}

// A bar drawn from its pictures shows, at every value it passes through on
// its way up and down, what the style paints.
TEST_P(Backdrop, BarFromPicturesLooksAsTheStylePaintsIt)
{
    BoxWindow backed(true), plain(false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&backed.window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&plain.window));
    for (const int maximum : {1, 4, 18, 60, 1350}) {
        for (BoxWindow* w : {&backed, &plain}) {
            w->bar->setMaximum(maximum);
            w->bar->setValue(0);
        }
        settle();
        std::vector<int> values;
        const int step = std::max(1, maximum / 150);
        for (int v = 1; v <= maximum; v += step)
            values.push_back(v);
        values.insert(values.end(), {maximum, maximum / 2, maximum / 3, 0, maximum, 1});
        for (const int value : values) {
            set_bar_value(backed.bar, value);
            set_bar_value(plain.bar, value);
            settle();
            ASSERT_EQ(first_difference(backed.shown(), plain.shown()), "") << value << " of " << maximum;
        }
    }
    // And it does draw from them (at other scales it may paint as a plain
    // bar instead, where its pictures do not fall on whole device pixels).
    if (backed.bar->devicePixelRatioF() == 1.0) {
        EXPECT_TRUE(static_cast<CachedBar*>(backed.bar)->from_pictures());
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, Backdrop,
                         ::testing::Values(Look{"Fusion", false}, Look{"Fusion", true},
                                           Look{"Windows", false}, Look{"Windows", true}),
                         [](const auto& info) {
                             return std::string(info.param.style) + (info.param.dark ? "Dark" : "Light");
                         });

// In the panel, every bar and readout on a box paints its own background
// once the window has been painted.
TEST_F(PanelTest, EveryBarAndReadoutIsOpaqueOnTheDefaultStyle)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    click("Start");
    settle();
    for (QGroupBox* box : window.findChildren<QGroupBox*>()) {
        EXPECT_TRUE(box->findChild<QProgressBar*>()->testAttribute(Qt::WA_OpaquePaintEvent))
            << box->title().toStdString();
        EXPECT_TRUE(box->findChild<QLabel*>()->testAttribute(Qt::WA_OpaquePaintEvent))
            << box->title().toStdString();
    }
}

}  // namespace
