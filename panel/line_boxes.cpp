// SPDX-License-Identifier: GPL-3.0-or-later
#include "line_boxes.h"

#include <algorithm>

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QPalette>
#include <QPushButton>

#include "accessibility.h"
#include "colours.h"
#include "commands.h"
#include "level_bar.h"
#include "line_texts.h"
#include "panel_texts.h"
#include "readout.h"
#include "tolvane_simulator.h"

using namespace tolvane;
using namespace panel_texts;

namespace {

using S = TolvaneSimulator;

// A box of the panel, in the order the boxes stand: a supply's or buffer's,
// which shows its level (its words are its row's among the supplies), or
// one showing the progress of the carton or case being filled, a count of
// the line's up to the mode's ratio; and the main window's named fields it
// fills.
struct BoxRow {
    std::optional<Series> level = std::nullopt;
    const char* caption = nullptr;   // a progress box's words
    const char* measures = nullptr;  // what its bar shows, for screen readers
    const char* unit = nullptr;
    int Counts::*count = nullptr;
    int (*ratio)(PackMode) = nullptr;
    QGroupBox* S::*frame = nullptr;
    LevelBar* S::*bar = nullptr;
    QLabel* S::*label = nullptr;
    QPushButton* S::*button = nullptr;  // the one button a refresh sets
};

// Every supply and buffer in the line's order, with the carton and case
// being filled before the last, where the line ends: the finished pallet.
const BoxRow ROWS[] = {
    {.level = INFEED_DEVICES, .frame = &S::infeed_frame, .bar = &S::infeed_bar, .label = &S::infeed_label},
    {.level = OUTFEED_TRAYS, .frame = &S::outfeed_frame, .bar = &S::outfeed_bar, .label = &S::outfeed_label},
    {.level = CARTONS, .frame = &S::carton_frame, .bar = &S::carton_bar, .label = &S::carton_label},
    {.level = IFUS, .frame = &S::ifu_frame, .bar = &S::ifu_bar, .label = &S::ifu_label},
    {.level = CASES,
     .frame = &S::case_supply_frame,
     .bar = &S::case_supply_bar,
     .label = &S::case_supply_label},
    {.caption = QT_TRANSLATE_NOOP("TolvaneSimulator", "Current Carton"),
     .measures = QT_TRANSLATE_NOOP("TolvaneSimulator", "Devices in the current carton"),
     .unit = QT_TRANSLATE_NOOP("TolvaneSimulator", "devices"),
     .count = &Counts::current_carton_devices,
     .ratio = devices_per_carton,
     .frame = &S::current_carton_frame,
     .bar = &S::current_carton_bar,
     .label = &S::current_carton_label},
    {.caption = QT_TRANSLATE_NOOP("TolvaneSimulator", "Current Case"),
     .measures = QT_TRANSLATE_NOOP("TolvaneSimulator", "Cartons in the current case"),
     .unit = QT_TRANSLATE_NOOP("TolvaneSimulator", "cartons"),
     .count = &Counts::current_case_cartons,
     .ratio = cartons_per_case,
     .frame = &S::current_case_frame,
     .bar = &S::current_case_bar,
     .label = &S::current_case_label},
    {.level = PALLET_CASES,
     .frame = &S::pallet_frame,
     .bar = &S::pallet_bar,
     .label = &S::pallet_label,
     .button = &S::pallet_button},
};
static_assert(std::size(ROWS) == LineBoxes::BOXES);

// The largest ratio of the two modes': a progress box's widest readout.
int largest(int (*ratio)(PackMode))
{
    int most = 0;
    for (PackMode mode : PACK_MODES)
        most = std::max(most, ratio(mode));
    return most;
}

// Accessible names are rewritten as the levels change; only a change is
// passed on (each change is an event for assistive tools).
void set_name(QWidget* widget, const QString& text)
{
    if (widget->accessibleName() != text)
        widget->setAccessibleName(text);
}

}  // namespace

LineBoxes::LineBoxes(TolvaneSimulator& window, QBoxLayout* rows, const std::array<QAction*, SERIES>& buttons,
                     QObject* tips, std::function<QString(StopReason)> forecast)
{
    auto* columns = new QHBoxLayout;
    columns->setSpacing(20);  // the 10 px beside each box add up
    rows->addLayout(columns);
    for (QVBoxLayout*& column : columns_) {
        column = new QVBoxLayout;
        column->setSpacing(10);
        columns->addLayout(column);
    }
    for (std::size_t i = 0; i < BOXES; ++i)
        build(window, i, tips, buttons, forecast);
}

// A box's frame, bar and readout, the bar at its largest maximum, the
// readout with room for its longest texts; a supply's note and button.
void LineBoxes::build(TolvaneSimulator& window, std::size_t i, QObject* tips,
                      const std::array<QAction*, SERIES>& buttons,
                      const std::function<QString(StopReason)>& forecast)
{
    const BoxRow& row = ROWS[i];
    Box& box = boxes_[i];
    const Supply* s = row.level ? &supply(*row.level) : nullptr;
    box.caption = s ? line_texts::translated(s->caption) : tr(row.caption);
    box.measures = s ? line_texts::translated(s->measures) : tr(row.measures);
    box.unit = !s ? tr(row.unit) : s->unit ? line_texts::translated(s->unit) : QString();
    const int maximum = s ? s->capacity : largest(row.ratio);
    // The readouts' longest texts: every count at its capacity.
    const Counts full = {.infeed_trays = MAX_INFEED_TRAYS,
                         .infeed_devices = MAX_INFEED_DEVICES,
                         .active_tray_devices = TRAY_SIZE};
    const QString longest = box.unit.isEmpty() ? infeed_text(full) : count_text(maximum, maximum, box.unit);

    // Untitled yet: a supply's box is given what it says first (its title
    // is the first thing a screen reader learns of it).
    box.frame = new QGroupBox;
    auto* inner = new QVBoxLayout(box.frame);
    inner->setContentsMargins(5, 5, 5, 5);
    inner->setSpacing(5);
    box.bar = new LevelBar;
    box.bar->set_level(0, maximum);
    inner->addWidget(box.bar);
    box.label = new Readout({longest});
    // A screen reader says the readout's text, then which box it belongs to.
    box.label->setAccessibleDescription(box.caption);
    inner->addWidget(box.label, 0, Qt::AlignLeft);
    window.*row.frame = box.frame;
    window.*row.bar = box.bar;
    window.*row.label = box.label;
    if (s) {
        box.reason = s->stop;
        box_of_[static_cast<std::size_t>(s->stop)] = &box;
        // It says when it runs out or fills, and shows it as its tooltip.
        describe_on_demand(box.frame, [this, forecast, r = s->stop] {
            return marked_ == r ? tr("Stops the line; %1", "the forecast of a box").arg(forecast(r))
                                : forecast(r);
        });
        box.frame->installEventFilter(tips);
        build_note(box, *s, buttons[s->series]);
        if (row.button)
            window.*row.button = box.button;
    }
    box.frame->setTitle(box.caption);
    columns_[0]->addWidget(box.frame);
}

// The note before the stop at the left, the button at the right.
void LineBoxes::build_note(Box& box, const Supply& s, QAction* action)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    static_cast<QVBoxLayout*>(box.frame->layout())->addLayout(row);
    box.note = new Readout({warning_text(WARNING_SECONDS - 1, true, true), warning_text(0, true, true),
                            warning_text(WARNING_SECONDS - 1, false, true), first_out_text(),
                            also_text(s.level), unchanged_text(s.stop)});
    box.note->setObjectName(QStringLiteral("warning"));
    QFont bold = box.note->font();
    bold.setBold(true);
    box.note->setFont(bold);
    // Shown only while it warns, in room the row keeps for it.
    QSizePolicy keep = box.note->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    box.note->setSizePolicy(keep);
    box.note->hide();
    row->addWidget(box.note, 0, Qt::AlignLeft | Qt::AlignVCenter);
    row->addStretch();
    box.button = new QPushButton;
    bind_button(box.button, action);
    // What it does; its box's level is the bar's to say.
    box.button->setAccessibleDescription(action->statusTip());
    row->addWidget(box.button);
}

void LineBoxes::show_levels(const PackagingLine& line)
{
    const Counts c = line.counts();
    for (std::size_t i = 0; i < BOXES; ++i) {
        const BoxRow& row = ROWS[i];
        Box& box = boxes_[i];
        const int count = row.level ? supply(*row.level).level_of(line) : c.*row.count;
        const int maximum = row.level ? supply(*row.level).capacity : row.ratio(line.mode);
        const std::array<int, 3> levels = {count, maximum, box.unit.isEmpty() ? c.active_tray_devices : 0};
        if (levels == box.levels)
            continue;
        box.levels = levels;
        // A value past the maximum (a waiting case holding more cartons than
        // the ratio) shows as a full bar.
        box.bar->set_level(count, maximum);
        box.label->show_text(box.unit.isEmpty() ? infeed_text(c) : count_text(count, maximum, box.unit));
        // Each bar says what it measures and how much ("Cases on the pallet:
        // 18 of 60"); the count of a waiting case past its ratio is said as it is.
        set_name(box.bar, tr("%1: %2 of %3", "what a bar measures: count of maximum")
                              .arg(box.measures)
                              .arg(count)
                              .arg(maximum));
    }
}

void LineBoxes::show_marks(const Countdown& countdown, const QPalette& palette)
{
    marked_.reset();
    for (const Countdown::Box& b : countdown.boxes) {
        const auto i = static_cast<std::size_t>(b.reason);
        const Note mark = b.note == Note::FIRST_OUT || b.note == Note::ALSO ? b.note : Note::NONE;
        if (mark == Note::FIRST_OUT)
            marked_ = b.reason;
        if (mark == marks_[i])
            continue;
        marks_[i] = mark;
        frame_of(b.reason)->setPalette(mark == Note::FIRST_OUT ? text_on_window(palette, warning_colour)
                                       : mark == Note::ALSO    ? text_on_window(palette, also_colour)
                                                               : QPalette());  // the window's again
    }
}

// Each box whose stop comes within two minutes of line time counts down
// beside its button: the one that stops the line first "Stops the line in
// ...", the others "Then in ...". At a stop the marks take their place.
LineBoxes::Said LineBoxes::show_countdown(const Countdown& countdown, bool line_time, bool running,
                                          const QPalette& palette)
{
    Said said;
    for (const Countdown::Box& b : countdown.boxes) {
        Box& box = *box_of_[static_cast<std::size_t>(b.reason)];
        QString text;
        switch (b.note) {
            case Note::FIRST_OUT:
                text = first_out_text();
                break;
            case Note::ALSO:
                text = also_text(supply(b.reason).level);
                break;
            case Note::UNCHANGED:
                text = unchanged_text(b.reason);
                break;
            case Note::FIRST:
            case Note::THEN:
                text = warning_text(*b.seconds, b.note == Note::FIRST, line_time);
                break;
            case Note::NONE:
                break;
        }
        if (b.seconds)
            said.coming.append(*b.seconds >= 0.5 ? tr("%1 in %2", "a box's name, when it stops the line")
                                                       .arg(box.caption, line_texts::duration(*b.seconds))
                               : running ? tr("%1 at the next tick").arg(box.caption)
                                         : tr("%1 at once").arg(box.caption));
        show_note(box, b.note, text, palette);
        if (b.said) {
            said.onsets.append(onset_text(box.caption, *b.seconds, b.note == Note::FIRST, line_time));
            if (!said.first_onset)
                said.first_onset = box.frame;
        }
    }
    return said;
}

// A box's note beside its button: a countdown in amber, or a mark in its
// box's colour; the first of the countdowns, and the marks, in bold.
void LineBoxes::show_note(Box& box, Note note, const QString& text, const QPalette& palette)
{
    box.note->show_text(text);
    box.note->setVisible(note != Note::NONE);
    if (note == box.shown)
        return;
    box.shown = note;
    const bool counts = note == Note::FIRST || note == Note::THEN;
    box.note->setPalette(counts ? text_on_window(palette, caution_colour) : QPalette());
    QFont font = box.note->font();
    font.setBold(note != Note::THEN && note != Note::UNCHANGED);
    box.note->setFont(font);
}

void LineBoxes::forget_colours()
{
    marks_.fill(std::nullopt);
    for (Box& box : boxes_)
        box.shown = std::nullopt;
}

// A supply action that found its supply full (or the outfeed empty).
QString LineBoxes::unchanged_text(StopReason reason) const
{
    return supply(reason).level == Level::FILLS ? tr("Already empty: nothing cleared")
                                                : tr("Already full: nothing added");
}

// In the table's order, each column from the top; two columns share the
// width, a shorter one standing at the top.
void LineBoxes::set_columns(int first_column)
{
    if (first_column == first_column_)
        return;
    first_column_ = first_column;
    for (QVBoxLayout* column : columns_)
        while (QLayoutItem* item = column->takeAt(0))
            delete item;
    for (int i = 0; i < BOXES; ++i)
        columns_[i < first_column ? 0 : 1]->addWidget(boxes_[static_cast<std::size_t>(i)].frame);
    const bool two = first_column < BOXES;
    auto* columns = static_cast<QBoxLayout*>(columns_[0]->parent());
    for (int i = 0; i < 2; ++i) {
        columns->setStretch(i, two ? 1 : 0);
        if (two)
            columns_[static_cast<std::size_t>(i)]->addStretch();
    }
    // A layout keeps its size hint until it is invalidated itself: the
    // columns' change does not reach the layouts that hold them.
    columns->invalidate();
}
