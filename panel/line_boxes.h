// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QString>

#include "countdown.h"
#include "supplies.h"

class LevelBar;
class QAction;
class QBoxLayout;
class QGroupBox;
class QLabel;
class QObject;
class QPalette;
class QPushButton;
class QVBoxLayout;
class QWidget;
class Readout;
class TolvaneSimulator;

// The panel's eight group boxes, built from one table in the line's order:
// each supply's and buffer's (its level, its button, the note beside the
// button) and the current carton's and case's progress. They fill the main
// window's named fields, show the line's levels, each box's countdown or its
// mark at a stop, and stand in one column or two.
class LineBoxes {
    Q_DECLARE_TR_FUNCTIONS(TolvaneSimulator)

public:
    // What a box shows, besides its level: its supply or buffer, if it is one.
    struct Box {
        QGroupBox* frame = nullptr;
        LevelBar* bar = nullptr;
        Readout* label = nullptr;
        QString caption;
        QString measures;  // what its bar shows, for screen readers
        QString unit;      // its readout's "{count} / {maximum} {unit}"; none for the infeed's two lines
        std::optional<tolvane::StopReason> reason;
        QPushButton* button = nullptr;
        Readout* note = nullptr;                // the countdown, or a mark, beside the button
        std::optional<tolvane::Note> shown;     // the note's kind, as shown; none until shown
        std::array<int, 3> levels{-1, -1, -1};  // its count, maximum and active tray, as shown
    };

    // What a refresh of the countdowns has to say beyond the boxes: the
    // coming stops in words, in the order they come; what a screen reader
    // is told of those that begin now, and the first of their boxes.
    struct Said {
        QStringList coming;
        QStringList onsets;
        QWidget* first_onset = nullptr;
    };

    // Builds the boxes into `rows`, in one column, and fills `window`'s named
    // fields; each supply's button stands for its command (`buttons`, by
    // level). `tips` is told of each box's events (its forecast tooltip);
    // `forecast` gives each stop reason's forecast in words, for screen
    // readers.
    LineBoxes(TolvaneSimulator& window, QBoxLayout* rows,
              const std::array<QAction*, tolvane::SERIES>& buttons, QObject* tips,
              std::function<QString(tolvane::StopReason)> forecast);

    // The line's levels: readouts, bars and what the bars say, where they changed.
    void show_levels(const tolvane::PackagingLine& line);
    // At a stop, the box that stopped the line in a warning colour, any other
    // whose condition holds in a second colour; `palette`, the window's.
    void show_marks(const tolvane::Countdown& countdown, const QPalette& palette);
    // Each box's countdown or mark beside its button.
    Said show_countdown(const tolvane::Countdown& countdown, bool line_time, bool running,
                        const QPalette& palette);
    // The marks and notes take the palette's colours again at the next refresh.
    void forget_colours();

    // A supply action that changed nothing, in its box's words.
    QString unchanged_text(tolvane::StopReason reason) const;
    const Box& box(tolvane::StopReason reason) const { return *box_of_[static_cast<std::size_t>(reason)]; }
    QGroupBox* frame_of(tolvane::StopReason reason) const { return box(reason).frame; }
    // The box marked as having stopped the line, if any.
    QGroupBox* marked_frame() const { return marked_ ? frame_of(*marked_) : nullptr; }
    std::optional<tolvane::StopReason> marked() const { return marked_; }

    // The first `first_column` boxes in the first column, the rest in the
    // second; and how many stand in the first.
    void set_columns(int first_column);
    int first_column() const { return first_column_; }
    static constexpr int BOXES = 8;

private:
    void build(TolvaneSimulator& window, std::size_t row, QObject* tips,
               const std::array<QAction*, tolvane::SERIES>& buttons,
               const std::function<QString(tolvane::StopReason)>& forecast);
    void build_note(Box& box, const tolvane::Supply& s, QAction* action);
    void show_note(Box& box, tolvane::Note note, const QString& text, const QPalette& palette);

    std::array<Box, BOXES> boxes_{};
    std::array<Box*, tolvane::STOP_REASON_COUNT> box_of_{};  // the box of each stop reason
    std::array<std::optional<tolvane::Note>, tolvane::STOP_REASON_COUNT> marks_{};  // as shown
    std::optional<tolvane::StopReason> marked_;
    // The two columns; the second is empty where one is tall enough.
    std::array<QVBoxLayout*, 2> columns_{};
    int first_column_ = BOXES;
};
