// SPDX-License-Identifier: GPL-3.0-or-later
#include <charconv>

#include <QEvent>

#include "accessibility.h"
#include "level_bar.h"
#include "panel_fixture.h"
#include "widgets.h"

namespace {

using Readouts = PanelTest;

TEST_F(Readouts, OnePackSetsTheCartonAndCaseMaxima)
{
    click("1-Pack");
    EXPECT_EQ(text(sim.current_carton_label), "0 / 1 devices");
    EXPECT_EQ(sim.current_carton_bar->maximum(), 1);
    EXPECT_EQ(text(sim.current_case_label), "0 / 40 cartons");
    EXPECT_EQ(sim.current_case_bar->maximum(), 40);
    click("4-Pack");
    EXPECT_EQ(sim.current_carton_bar->maximum(), 4);
    EXPECT_EQ(sim.current_case_bar->maximum(), 18);
}

TEST_F(Readouts, EmptyInfeedHasNoCurrentTray)
{
    sim.line.infeed_trays.clear();
    sim.update_display();
    EXPECT_EQ(text(sim.infeed_label), "0 trays, 0 devices remaining\nCurrent tray: none");
    EXPECT_EQ(sim.infeed_bar->value(), 0);
}

TEST_F(Readouts, TwentySeventhDeviceSendsTheFirstTrayOut)
{
    for (int i = 0; i < 27; ++i)
        sim.line.process_one_device();
    sim.update_display();
    EXPECT_EQ(text(sim.infeed_label), "49 trays, 1323 devices remaining\nCurrent tray: 27 / 27 devices");
    EXPECT_EQ(text(sim.outfeed_label), "1 / 50 empty trays");
    EXPECT_EQ(sim.outfeed_bar->value(), 1);
}

TEST_F(Readouts, PalletButtonIsEnabledExactlyWhenThePalletReadsFull)
{
    for (int cases : {0, 59, 60}) {
        sim.line.pallet_cases = cases;
        sim.update_display();
        EXPECT_EQ(sim.pallet_button->isEnabled(), text(sim.pallet_label) == "60 / 60 cases") << cases;
        EXPECT_EQ(sim.pallet_button->isEnabled(), cases == 60);
    }
}

struct SpeedPresses {
    int up;
    int down;
    const char* expected;
};

void PrintTo(const SpeedPresses& p, std::ostream* os) { *os << p.up << " up, " << p.down << " down"; }

class SpeedReadout : public PanelTest, public ::testing::WithParamInterface<SpeedPresses> {};

TEST_P(SpeedReadout, ShowsWholeDevicesAndPercent)
{
    for (int i = 0; i < GetParam().up; ++i)
        click("Speed +10%");
    for (int i = 0; i < GetParam().down; ++i)
        click("Speed -10%");
    EXPECT_EQ(text(sim.speed_label), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Presses, SpeedReadout,
                         ::testing::Values(SpeedPresses{3, 0, "Line Speed: 80 devices/min (133%)"},
                                           SpeedPresses{1, 1, "Line Speed: 59 devices/min (99%)"},
                                           SpeedPresses{0, 2, "Line Speed: 49 devices/min (81%)"},
                                           SpeedPresses{10000, 0, "Line Speed: inf devices/min (inf%)"}));

// Exact halves go to the even neighbour: 37.5 to 38, 52.5 and 62.5 down.
TEST_F(Readouts, SpeedHalvesRoundToEven)
{
    const std::pair<double, const char*> factors[] = {
        {0.875, "Line Speed: 52 devices/min (88%)"},
        {0.625, "Line Speed: 38 devices/min (62%)"},
        {0.0125, "Line Speed: 1 devices/min (1%)"},  // 0.75 and 1.25
    };
    for (const auto& [factor, expected] : factors) {
        sim.line.speed_factor = factor;
        sim.update_display();
        EXPECT_EQ(text(sim.speed_label), expected) << factor;
    }
}

// However many digits the speed has, the readout holds them all (the
// window does not widen for them: the label elides what it cannot show,
// and says the whole in its tooltip).
TEST_F(Readouts, HugeSpeedIsExactAndDoesNotWidenTheWindowWithoutBound)
{
    for (int i = 0; i < 750; ++i)
        click("Speed +10%");
    double factor = 1.0;
    for (int i = 0; i < 750; ++i)
        factor *= 1.1;
    auto exact = [](double value) {
        char digits[400];
        const auto end =
            std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, 0).ptr;
        return std::string(digits, end);
    };
    const std::string expected =
        "Line Speed: " + exact(60 * factor) + " devices/min (" + exact(factor * 100) + "%)";
    EXPECT_EQ(text(sim.speed_label), expected);
    EXPECT_GT(expected.size(), 70u);
    EXPECT_EQ(sim.speed_label->toolTip().toStdString(), expected);
    // Twice the digits take no more room.
    settle();
    const int width = window.width();
    for (int i = 0; i < 750; ++i)
        click("Speed +10%");
    settle();
    EXPECT_EQ(window.width(), width);
    EXPECT_LE(sim.speed_label->sizeHint().width(), window.width());
}

// A waiting case can hold more cartons than the ratio; its bar shows full.
TEST_F(Readouts, CaseWithMoreCartonsThanTheRatioShowsAFullBar)
{
    sim.line.current_case_cartons = 19;
    sim.update_display();
    EXPECT_EQ(text(sim.current_case_label), "19 / 18 cartons");
    EXPECT_EQ(sim.current_case_bar->maximum(), 18);
    EXPECT_EQ(sim.current_case_bar->value(), 18);
    // Back under the ratio the bar follows the count again.
    sim.line.current_case_cartons = 2;
    sim.update_display();
    EXPECT_EQ(sim.current_case_bar->value(), 2);
}

// A tick rewrites the readouts but paints nothing itself: the event loop
// paints what changed after the tick, so painting never delays the next one.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

// A tick from the timer schedules the next one before the readouts follow
// it, so their refresh does not delay the line either; they follow as soon
// as the event loop has the hand again.
TEST_F(Readouts, TimerTickSchedulesTheNextTickBeforeTheRefresh)
{
    click("Start");
    const std::string before = text(sim.infeed_label);
    sim.live.timer().stop();
    sim.live.fire();
    EXPECT_TRUE(sim.live.timer().isActive());
    EXPECT_EQ(sim.line.total_infeed_devices(), 1348);
    EXPECT_EQ(text(sim.infeed_label), before);
    settle();
    EXPECT_EQ(text(sim.infeed_label), "50 trays, 1348 devices remaining\nCurrent tray: 25 / 27 devices");
    EXPECT_EQ(sim.infeed_bar->value(), 1348);
}

TEST_F(Readouts, TickLeavesPaintingToTheEventLoop)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    click("Start");
    QTest::qWait(50);  // the first frame
    PaintCounter counter;
    for (QWidget* bar : window.findChildren<QWidget*>(QLatin1String(LEVEL_BAR_NAME)))
        bar->installEventFilter(&counter);
    sim.live.timer().stop();
    sim.live.fire();  // one device: the carton and outfeed bars change
    EXPECT_EQ(counter.paints, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
}

// The readouts take the room of their longest texts in normal use once: a
// new count asks for none (the window does not lay itself out again), a
// count past capacity asks for more, and a larger font is measured again.
TEST_F(Readouts, SizedOnceForTheirLongestTexts)
{
    const QList<QLabel*> readouts = {sim.infeed_label,       sim.outfeed_label,     sim.carton_label,
                                     sim.ifu_label,          sim.case_supply_label, sim.current_carton_label,
                                     sim.current_case_label, sim.pallet_label};
    std::vector<QSize> hints;
    for (const QLabel* label : readouts)
        hints.push_back(label->sizeHint());
    sim.line.speed_factor = 3;
    sim.line.start();
    for (int tick = 0; tick < 200 && sim.line.running; ++tick)
        sim.line.tick();  // each refreshes the panel
    sim.live.timer().stop();
    ASSERT_LT(sim.line.total_infeed_devices(), 999);
    for (qsizetype i = 0; i < readouts.size(); ++i)
        EXPECT_EQ(readouts[i]->sizeHint(), hints[static_cast<std::size_t>(i)]) << text(readouts[i]);

    sim.line.current_case_cartons = 100;  // a waiting case, far past its ratio
    sim.update_display();
    EXPECT_GT(sim.current_case_label->sizeHint().width(), hints[6].width());

    QFont larger = sim.carton_label->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    sim.carton_label->setFont(larger);
    EXPECT_GT(sim.carton_label->sizeHint().width(), hints[2].width());
}

}  // namespace

namespace {

// The leftmost column of `image`'s lower half that holds a pixel unlike the
// background in its top left corner: where the second line begins.
int second_line_starts(const QImage& image)
{
    const QRgb background = image.pixel(0, 0);
    for (int x = 0; x < image.width(); ++x)
        for (int y = image.height() / 2; y < image.height(); ++y)
            if (image.pixel(x, y) != background)
                return x;
    return -1;
}

// The infeed's second line stands still while its figures, and the first
// line's, change length.
TEST_F(Readouts, TheInfeedsSecondLineDoesNotMoveSideways)
{
    QList<int> starts;
    for (int devices : {27, 9, 1}) {
        sim.line.infeed_trays = std::deque<int>(devices == 27 ? 50 : 3, devices);
        sim.update_display();
        settle();
        starts.append(second_line_starts(sim.infeed_label->grab().toImage()));
    }
    EXPECT_EQ(starts, QList<int>(3, starts.front()));
}

}  // namespace

namespace {

// The coming stops beside the status line, too long for the room: cut after
// a whole word, never inside one, at every width.
TEST(ElidedWords, CutOnlyAfterAWholeWord)
{
    const QFontMetrics metrics(QApplication::font());
    const QString text = QStringLiteral(
        "If started now, in line time: Device Infeed at once, IFU Loader at once, Carton Magazine at once");
    const int full = metrics.horizontalAdvance(text);
    EXPECT_EQ(elided_words(metrics, text, full), text);
    for (int width = metrics.horizontalAdvance(QStringLiteral("If\u2026")); width < full; width += 3) {
        const QString shown = elided_words(metrics, text, width);
        EXPECT_LE(metrics.horizontalAdvance(shown), width) << shown.toStdString();
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        const QString kept = shown.chopped(1);
        ASSERT_TRUE(text.startsWith(kept)) << shown.toStdString();
        const QChar next = text[kept.size()];
        EXPECT_TRUE(next == u' ' || next == u',' || next == u':') << shown.toStdString();
    }
}

}  // namespace
