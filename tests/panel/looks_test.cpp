// SPDX-License-Identifier: GPL-3.0-or-later
// The panel as the style paints it, in every palette state: after the
// readouts and bars have changed while the window was active, inactive or
// disabled, what the screen shows is what a fresh paint of the whole window
// gives (nothing of an earlier state is left behind them), and the readouts
// write in the palette's text colour of that state. In Fusion, Windows and
// Adwaita (adwaita-qt6), light and dark; ctest runs it again at scale 1.5.

#include <map>

#include <QApplication>
#include <QBackingStore>
#include <QHeaderView>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>

#include "accessibility.h"
#include "colours.h"
#include "level_bar.h"
#include "panel_fixture.h"
#include "run_record_window.h"

namespace {

struct Look {
    const char* style;
    bool dark;
};

enum class State { ACTIVE, INACTIVE, DISABLED };

struct Case {
    Look look;
    State state;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.look.style << (c.look.dark ? " dark" : " light") << ", "
        << (c.state == State::ACTIVE     ? "active"
            : c.state == State::INACTIVE ? "inactive"
                                         : "disabled");
}

// The style's own palette, or a dark one for styles that have none; with a
// window colour of its own when the window is inactive, as some desktops'
// colour schemes have.
QPalette palette_of(const Look& look, QStyle* style)
{
    QPalette palette = style->standardPalette();
    if (look.dark && QString::fromLatin1(look.style) != QLatin1String("Adwaita-Dark")) {
        palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
        palette.setColor(QPalette::WindowText, Qt::white);
        palette.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        palette.setColor(QPalette::Text, Qt::white);
        palette.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
        palette.setColor(QPalette::ButtonText, Qt::white);
        palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    }
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    palette.setColor(QPalette::Inactive, QPalette::Window,
                     look.dark ? window.lighter(130) : window.darker(120));
    return palette;
}

class Looks : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        QStyle* style = QStyleFactory::create(QString::fromLatin1(GetParam().look.style));
        ASSERT_NE(style, nullptr) << "no style " << GetParam().look.style;
        QApplication::setStyle(style);
        QApplication::setPalette(palette_of(GetParam().look, style));
    }
    void TearDown() override
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }

    // Ticks that change the readouts and bars, each painted as the event
    // loop paints it.
    static void ticks(TolvaneSimulator& sim, int n)
    {
        for (int i = 0; i < n; ++i) {
            sim.live.timer().stop();
            sim.live.fire();
            settle();
        }
    }
};

QImage as_argb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }

// Where two pictures first differ, if they do.
std::string first_difference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ: %1x%2 against %3x%4")
            .arg(a.width())
            .arg(a.height())
            .arg(b.width())
            .arg(b.height())
            .toStdString();
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("at %1,%2: #%3 shown, #%4 painted afresh")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .toStdString();
    return {};
}

int distance(QRgb a, QRgb b)
{
    return std::max(
        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// Some pixel of `area` is written in `colour`, or nearly: a glyph's core at
// least three quarters of the way from the background `behind` to it.
bool written_in(const QImage& image, const QRect& area, QRgb colour, QRgb behind)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (4 * distance(image.pixel(x, y), colour) <= distance(colour, behind))
                return true;
    return false;
}

TEST_P(Looks, ReadoutsAndBarsAsTheStylePaintsThem)
{
    QMainWindow window;
    TolvaneSimulator sim(window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    sim.line.speed_factor = 7;  // the counts change every tick
    sim.line.start();
    ticks(sim, 3);

    QWidget other;
    const State state = GetParam().state;
    if (state == State::INACTIVE) {
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isActiveWindow(); }));
    } else if (state == State::DISABLED) {
        window.centralWidget()->setEnabled(false);
    }
    ticks(sim, 3);
    // What the partial repaints left in the window's backing store, which the
    // screen shows (in device pixels at any scale).
    const auto* store = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    ASSERT_NE(store, nullptr);
    const QImage shown = as_argb(store->copy(QRect(QPoint(0, 0), window.size() * window.devicePixelRatio())));
    const QImage fresh = as_argb(window.grab().toImage());
    EXPECT_EQ(first_difference(shown, fresh), "");

    const QPalette::ColorGroup group = state == State::ACTIVE     ? QPalette::Active
                                       : state == State::INACTIVE ? QPalette::Inactive
                                                                  : QPalette::Disabled;
    const QRgb text = sim.carton_label->palette().color(group, QPalette::WindowText).rgb();
    const qreal ratio = window.devicePixelRatio();
    for (const QLabel* label : {sim.infeed_label, sim.outfeed_label, sim.carton_label}) {
        const QRect area(label->mapTo(&window, QPoint(0, 0)) * ratio, label->size() * ratio);
        // Behind the text, the box's interior as it is beside the readout.
        const QPoint left = label->mapTo(&window, QPoint(0, 0)) * ratio;
        EXPECT_TRUE(written_in(shown, area, text, shown.pixel(left)))
            << label->text().toStdString() << " in #" << std::hex << text;
        const QPoint right = label->mapTo(&window, QPoint(label->width() - 1, label->height() - 1)) * ratio;
        EXPECT_EQ(QColor(shown.pixel(left)), QColor(shown.pixel(left - QPoint(2, 0))))
            << label->text().toStdString() << ": its top left corner";
        EXPECT_EQ(QColor(shown.pixel(right)), QColor(shown.pixel(right + QPoint(2, 0))))
            << label->text().toStdString() << ": its bottom right corner";
    }
    // Every bar a line of text high at least, its level in the highlight
    // colour and the rest in the base colour, in every style.
    for (const QWidget* bar : window.findChildren<QWidget*>(QLatin1String(LEVEL_BAR_NAME))) {
        EXPECT_GE(bar->height(), bar->fontMetrics().height());
        const QPoint middle = bar->mapTo(&window, QPoint(bar->width() / 2, bar->height() / 2)) * ratio;
        const QColor seen(shown.pixel(middle));
        EXPECT_TRUE(seen == bar->palette().color(group, QPalette::Highlight) ||
                    seen == bar->palette().color(group, QPalette::Base))
            << seen.name().toStdString();
    }
}

// A readout paints what its box paints behind it itself, so that a new text
// repaints it alone: behind an empty readout the window shows, pixel for
// pixel, what it shows where the readout is hidden.
TEST_P(Looks, ReadoutsStandOnTheirBoxsOwnBackground)
{
    QMainWindow window;
    TolvaneSimulator sim(window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QWidget other;
    if (GetParam().state == State::INACTIVE) {
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isActiveWindow(); }));
    } else if (GetParam().state == State::DISABLED) {
        window.centralWidget()->setEnabled(false);
    }
    // Every box's readout, and the notes beside the buttons.
    QList<QLabel*> readouts;
    for (QGroupBox* box : window.findChildren<QGroupBox*>())
        for (QLabel* label : box->findChildren<QLabel*>()) {
            label->setText(QString());
            label->show();
            QSizePolicy keep = label->sizePolicy();
            keep.setRetainSizeWhenHidden(true);
            label->setSizePolicy(keep);
            readouts.append(label);
        }
    ASSERT_EQ(readouts.size(), 14);  // eight readouts, six notes
    settle();
    const QImage with = as_argb(window.grab().toImage());
    for (QLabel* label : readouts)
        label->hide();
    settle();
    const QImage without = as_argb(window.grab().toImage());
    const qreal ratio = window.devicePixelRatio();
    for (const QLabel* label : readouts) {
        const QRect area(label->mapTo(&window, QPoint(0, 0)) * ratio, label->size() * ratio);
        EXPECT_EQ(first_difference(with.copy(area), without.copy(area)), "")
            << label->parentWidget()->property("title").toString().toStdString();
    }
}

// What a box is asked to do while the line runs and its readout's count
// changes: nothing. The readout paints itself alone and keeps its size, so
// that nothing is laid out again (a layout request goes to the window).
class BoxEvents : public QObject {
public:
    int paints = 0;
    int layouts = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint && qobject_cast<QGroupBox*>(watched);
        layouts += event->type() == QEvent::LayoutRequest;
        return false;
    }
};

TEST_P(Looks, ANewCountRepaintsItsReadoutAlone)
{
    QMainWindow window;
    TolvaneSimulator sim(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    if (GetParam().state == State::DISABLED)
        window.centralWidget()->setEnabled(false);
    sim.line.speed_factor = 7;  // every count changes
    sim.line.start();
    settle();  // the status line says "Running"
    BoxEvents events;
    for (QGroupBox* box : window.findChildren<QGroupBox*>())
        box->installEventFilter(&events);
    window.installEventFilter(&events);
    const QString before = sim.infeed_label->text();
    ticks(sim, 3);
    EXPECT_NE(sim.infeed_label->text(), before);
    EXPECT_EQ(events.paints, 0);
    EXPECT_EQ(events.layouts, 0);
}

const Look looks[] = {{"Fusion", false}, {"Fusion", true},   {"Windows", false},
                      {"Windows", true}, {"Adwaita", false}, {"Adwaita-Dark", true}};

std::vector<Case> cases()
{
    std::vector<Case> all;
    for (const Look& look : looks)
        for (State state : {State::ACTIVE, State::INACTIVE, State::DISABLED})
            all.push_back({look, state});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Styles, Looks, ::testing::ValuesIn(cases()), [](const auto& info) {
    std::string name = info.param.look.style;
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    name += info.param.look.dark ? "Dark" : "Light";
    const State s = info.param.state;
    return name + (s == State::ACTIVE ? "Active" : s == State::INACTIVE ? "Inactive" : "Disabled");
});

}  // namespace

namespace {

// The contrast of what is written in `area` of a painted window: its most
// common colour is the background, and the pixel that stands out most from it
// the text.
double written_contrast(const QImage& image, const QRect& area)
{
    std::map<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y)];
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                                return a.second < b.second;
                            })->first;
    double most = 1;
    for (const auto& [colour, n] : counts)
        most = std::max(most, contrast_ratio(QColor(colour), QColor(background)));
    return most;
}

// Every text of the run record window, its tables' headers too, reads at
// 4.5:1 or more on what is behind it, as the style paints it in each state.
// (Measured off the painted window: the style chooses the colours.)
TEST_P(Looks, RunRecordTextsReadInEveryState)
{
    QMainWindow window;
    double clock = 0;
    TolvaneSimulator sim(window, [&clock] { return clock; });
    window.show();
    sim.line.start();
    for (int i = 0; i < 30; ++i) {
        clock += 1;
        sim.live.timer().stop();
        sim.line.tick();
    }
    sim.line.pause();
    sim.open_record();
    RunRecordWindow* record = sim.record_window();
    ASSERT_TRUE(QTest::qWaitForWindowActive(record));
    QWidget other;
    const State state = GetParam().state;
    if (state == State::INACTIVE) {
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !record->isActiveWindow(); }));
    } else if (state == State::DISABLED) {
        record->setEnabled(false);
    }
    record->refresh();
    settle();
    const QImage shown = as_argb(record->grab().toImage());
    const qreal ratio = record->devicePixelRatio();
    auto check = [&](const QWidget* widget, QRect part, const QString& what) {
        const QRect area(widget->mapTo(record, part.topLeft()) * ratio, part.size() * ratio);
        EXPECT_GE(written_contrast(shown, area), 4.5) << what.toStdString();
    };
    // A disabled control's text is meant to look disabled (WCAG's contrast
    // leaves out inactive components); the tables are read all the same.
    if (state != State::DISABLED)
        for (const QLabel* label : record->findChildren<QLabel*>())
            if (label->isVisible() && !label->text().isEmpty())
                check(label, label->rect(), label->text());
    const QTableWidget* table = record->table(RunRecordWindow::PRESENT);
    const QHeaderView* header = table->horizontalHeader();
    for (int column = 0; column < 2; ++column)
        check(header,
              QRect(header->sectionViewportPosition(column) + 2, 2, header->sectionSize(column) - 4,
                    header->height() - 4),
              table->horizontalHeaderItem(column)->text());
    const QRect cell = table->visualItemRect(table->item(1, 1));
    check(table->viewport(), cell.adjusted(2, 1, -2, -1), table->item(1, 1)->text());
}

}  // namespace

namespace {

// Every text of the main window reads at 4.5:1 or more on what is behind
// it, as the style paints it in the active and the inactive window.
TEST_P(Looks, MainWindowTextsReadWhenActiveAndInactive)
{
    if (GetParam().state == State::DISABLED)
        GTEST_SKIP() << "a disabled control's text is meant to look disabled";
    QMainWindow window;
    TolvaneSimulator sim(window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    sim.line.cartons = 30;  // a countdown to read too
    sim.line.start();
    QWidget other;
    if (GetParam().state == State::INACTIVE) {
        other.resize(100, 100);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window.isActiveWindow(); }));
    }
    settle();
    const QImage shown = as_argb(window.grab().toImage());
    const qreal ratio = window.devicePixelRatio();
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const QRect area(label->mapTo(&window, QPoint(0, 0)) * ratio, label->size() * ratio);
        EXPECT_GE(written_contrast(shown, area), 4.5) << label->text().toStdString();
    }
}

}  // namespace
