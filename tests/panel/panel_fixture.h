// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <QGroupBox>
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

    double clock = 0;  // the run record's, moved by hand
    QMainWindow window;
    TolvaneSimulator sim{window, [this] { return clock; }};
};

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
