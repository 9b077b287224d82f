// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLayout>

#include "accessibility.h"
#include "level_bar.h"
#include "panel_fixture.h"

namespace {

// Checks where the panel's rows, boxes, readouts and buttons lie, to the pixel. The tests measure
// through rect(), which puts widgets with different parents into one coordinate system, or compare
// a child with its box's contentsRect() directly. boxes() returns the boxes in the order of the
// object tree, not by position; the first test shows that this order runs down the window, and the
// vertical gap test relies on it when it walks from box to box.
class Layout : public PanelTest {
protected:
    // Geometry in the coordinates of the window's central widget.
    QRect rect(const QWidget* w) const
    {
        return QRect(w->mapTo(window.centralWidget(), QPoint(0, 0)), w->size());
    }
    // QRect::bottom() is y + height - 1, which would make each gap one too large. With y 5 and
    // height 30 this gives 35, the first free pixel row, where QRect gives 34.
    static int bottom(const QRect& r) { return r.y() + r.height(); }
    static int right(const QRect& r) { return r.x() + r.width(); }

    QList<QGroupBox*> boxes() const { return window.centralWidget()->findChildren<QGroupBox*>(); }
};

TEST_F(Layout, GroupBoxesInOrderWithTheirButtons)
{
    // A null second entry means that the box must hold no button.
    const std::pair<const char*, const char*> expected[] = {
        {"Device Infeed", "+5 Trays"},      {"Tray Outfeed", "Clear Outfeed"},
        {"Carton Magazine", "+20 Cartons"}, {"IFU Loader", "+100 IFUs"},
        {"Case Magazine", "10 Cases"},      {"Current Carton", nullptr},
        {"Current Case", nullptr},          {"Finished Pallet", "Replace Full Pallet"},
    };
    const QList<QGroupBox*> found = boxes();
    // ASSERT, not EXPECT: the loop indexes found up to 7 and must not run on a shorter list.
    ASSERT_EQ(found.size(), 8);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(found[i]->title(), expected[i].first);
        const auto buttons = found[i]->findChildren<QPushButton*>();
        if (expected[i].second) {
            ASSERT_EQ(buttons.size(), 1) << expected[i].first;
            EXPECT_EQ(buttons[0]->text(), expected[i].second);
        } else {
            EXPECT_TRUE(buttons.isEmpty()) << expected[i].first;
        }
        if (i > 0) {
            EXPECT_GT(rect(found[i]).y(), rect(found[i - 1]).y());
        }
    }
    EXPECT_EQ(found[0], sim.infeed_frame);
    EXPECT_EQ(found[7], sim.pallet_frame);
}

TEST_F(Layout, VerticalGapsBetweenRowsBoxesAndStatusLine)
{
    const QRect controls = rect(button("Start")->parentWidget());
    const QRect modes = rect(button<QRadioButton>("4-Pack")->parentWidget());
    EXPECT_EQ(controls.y(), 5);
    EXPECT_EQ(modes.y() - bottom(controls), 10);
    // Holds the widget last passed; after the loop it is the lowest box, from which the status
    // line's gap is measured.
    QRect above = modes;
    for (QGroupBox* box : boxes()) {
        EXPECT_EQ(rect(box).y() - bottom(above), 10) << box->title().toStdString();
        above = rect(box);
    }
    const QRect status = rect(sim.status_label);
    EXPECT_EQ(status.y() - bottom(above), 15);
    EXPECT_EQ(window.centralWidget()->height() - bottom(status), 10);
}

TEST_F(Layout, RowsAndBoxesStretchAcrossWithTenPixelsEachSide)
{
    // Taken before the resize, so that width + 200 further down shows the boxes took up all of the
    // added width.
    const int width = window.centralWidget()->width();
    std::vector<QWidget*> rows = {button("Start")->parentWidget(),
                                  button<QRadioButton>("4-Pack")->parentWidget()};
    for (QGroupBox* box : boxes())
        rows.push_back(box);
    for (QWidget* row : rows) {
        EXPECT_EQ(rect(row).x(), 10);
        EXPECT_EQ(width - right(rect(row)), 10);
    }
    EXPECT_EQ(rect(sim.status_label).x(), 10);

    window.resize(window.width() + 200, window.height());
    // Lets pending layout events run before the boxes are measured again.
    QCoreApplication::processEvents();
    for (QGroupBox* box : boxes()) {
        EXPECT_EQ(width + 200 - right(rect(box)), 10);
        // The bar spans the inside of its box less 5 px each side.
        const QWidget* bar = box->findChild<QWidget*>(QLatin1String(LEVEL_BAR_NAME));
        // Both sides are in the box's own coordinates, so no mapping is needed; 5 px off each side
        // leaves the width less 10.
        EXPECT_EQ(bar->x(), box->contentsRect().x() + 5);
        EXPECT_EQ(bar->width(), box->contentsRect().width() - 10);
    }
}

TEST_F(Layout, ControlRowGaps)
{
    const QWidget* start = button("Start");
    const QWidget* pause = button("Pause");
    const QWidget* reset = button("Reset");
    const QWidget* up = button("Speed +10%");
    const QWidget* down = button("Speed -10%");
    const std::tuple<const QWidget*, const QWidget*, int> gaps[] = {
        {start, pause, 5}, {pause, reset, 5}, {reset, up, 20}, {up, down, 20}, {down, sim.speed_label, 20}};
    // A binding called right would hide the helper right() that the loop calls.
    for (const auto& [left, right_widget, gap] : gaps)
        EXPECT_EQ(rect(right_widget).x() - right(rect(left)), gap);
    EXPECT_EQ(rect(start).x(), 10);
}

TEST_F(Layout, ReadoutsLeftButtonsRight)
{
    for (QGroupBox* box : boxes()) {
        const QRect inside = box->contentsRect();
        const QLabel* label = box->findChild<QLabel*>();
        EXPECT_EQ(label->x(), inside.x() + 5) << box->title().toStdString();
        // Boxes without a button are passed over here; which boxes have one is checked in the
        // first test.
        if (const QPushButton* b = box->findChild<QPushButton*>()) {
            EXPECT_EQ(b->x() + b->width(), inside.x() + inside.width() - 5) << box->title().toStdString();
        }
    }
}

}  // namespace
