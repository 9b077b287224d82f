// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <gtest/gtest.h>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "tolvane_simulator.h"
#include "widgets.h"

// A shown window with its simulator, and ways to reach its controls the way a
// user does: by their text.
// Lets the queued work (a refresh after a tick, a layout, the window widening
// after it, the paint) run to its end however busy the machine is: each
// round delivers what the round before it posted.
inline void settle()
{
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
}

// Whether `window` becomes the window with the keyboard focus. (Qt's
// qWaitForWindowActive also counts a window active while a dialog of its
// has the focus, and a dialog while its parent has.)
inline bool becomes_active(QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

class PanelTest : public ::testing::Test {
protected:
    PanelTest() { window.show(); }

    template <typename Button = QPushButton>
    Button* button(const QString& text)
    {
        for (Button* b : window.findChildren<Button*>())
            if (b->text() == text)
                return b;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }

    void click(const QString& text)
    {
        QAbstractButton* b = button<QAbstractButton>(text);
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    static std::string text(const QLabel* label) { return label->text().toStdString(); }

    // The event loop for `seconds` of wall time, the clock moved only here:
    // the timer fires when its wake-up is due (a tick, or the operator's
    // action while the line stands; one due at the end still fires), then
    // the refresh that follows it runs, then `after_each` if given.
    void run_for(double seconds, const std::function<void()>& after_each = {})
    {
        const double end = clock + seconds;
        while (const std::optional<double> due = sim.live.due()) {
            if (*due > end + 1e-9)
                break;
            clock = std::max(clock, *due);
            sim.live.timer().stop();
            sim.live.fire();
            QCoreApplication::processEvents();
            if (after_each)
                after_each();
        }
        clock = end;
    }

    double clock = 0;  // the run record's, moved by hand
    QMainWindow window;
    TolvaneSimulator sim{window, [this] { return clock; }};
};

// Tab-separated text under a header row: each further row, header to cell.
inline std::vector<std::map<QString, QString>> parse_tsv(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    EXPECT_EQ(lines.takeLast(), "");  // each line ends in a line break
    const QStringList header = lines.takeFirst().split(QLatin1Char('\t'));
    std::vector<std::map<QString, QString>> rows;
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char('\t'));
        EXPECT_EQ(cells.size(), header.size()) << line.toStdString();
        std::map<QString, QString>& row = rows.emplace_back();
        for (qsizetype i = 0; i < std::min(cells.size(), header.size()); ++i)
            row[header[i]] = cells[i];
    }
    return rows;
}

// Whether a part of an image shows anything but the colour of its first pixel.
inline bool has_ink(const QImage& image, const QRect& part)
{
    const QRgb background = image.pixel(part.topLeft());
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (image.pixel(x, y) != background)
                return true;
    return false;
}

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
