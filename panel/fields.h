// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QKeySequence>
#include <QSpinBox>

class QWidget;

// Leaves a standard key to the window's command where a field would take it
// for itself: a spin box takes Copy (Ctrl+C) even with nothing selected, so
// that the window's Copy would never run from it.
void leave_key_to_window(QWidget* field, QKeySequence::StandardKey key);

// The operator's reaction time in whole seconds, 0 s to 10 min, stepped by
// ten: the main window's beside the operator's switch, and the plan's.
// `show_seconds` sets it without telling anyone: the value came from its owner.
class ReactionBox : public QSpinBox {
public:
    explicit ReactionBox(double seconds);
    void show_seconds(double seconds);
};

// A duration in whole seconds, shown in the largest units ("1 min 30 s",
// "8 h", "7 d") and typed in any of them ("90 min", "1.5 h", "3 shifts"; a
// bare number in `unit` seconds), from `least` to `most`. What cannot be
// taken is put back as it was, and `take_problem` then says why, in a
// sentence that names the field by `key` ("span: ...").
class DurationBox : public QSpinBox {
public:
    DurationBox(const QString& key, int least, int most, int unit);
    QString take_problem();
    // Wide enough for its longest text (a spin box measures only its bounds').
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString textFromValue(int seconds) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;

private:
    std::optional<double> seconds_of(const QString& text) const;
    QSize wide_enough(QSize size) const;
    QString key_;
    int unit_;
    mutable QString problem_;
};
