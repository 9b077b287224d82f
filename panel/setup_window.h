// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <functional>

#include <QCoreApplication>
#include <QDialog>
#include <QSpinBox>

#include "live_run.h"
#include "setup.h"

class QComboBox;
class QLabel;
class QRadioButton;

// What is wrong with a set-up, in one sentence of the operator's language
// that names the field and what it allows: "cartons: 1200 is more than the
// magazine holds (1000)".
QString problem_text(const tolvane::SetUpProblem& problem);
// A field's label in the set-up window, with its mnemonic.
QString field_label(tolvane::SetUpProblem::Field field);

// A value as a problem quotes it, on one line: control and format characters
// shown escaped ("\t", "\u{200B}").
QString shown_value(const QString& value);

// The speed as a set-up holds it, a number of 10 % presses, shown and typed
// as the percentage pressing gives ("121 %"); the arrow keys step a press.
// A percentage typed between two presses is taken to the nearest, and one
// out of range is put back as it was: `take_note` then says so.
class SpeedBox : public QSpinBox {
    Q_DECLARE_TR_FUNCTIONS(SpeedBox)

public:
    SpeedBox();
    QString take_note();
    bool refused() const { return refused_; }

protected:
    QString textFromValue(int steps) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;

private:
    mutable QString note_;
    mutable bool refused_ = false;
};

// The set-up window: every level the line starts from, its mode and speed,
// ready starting points, the defaults, the line as it stands; what the
// set-up will do, worked out as it is edited; Apply makes it the set-up in
// force and puts the line in its state. Copy and Paste take it to and from
// the clipboard as its line of text.
class SetUpWindow : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(SetUpWindow)

public:
    // Of `live`'s line, showing the set-up in force as it changes; `apply`
    // makes a set-up the one in force, `exercise` starts an exercise from
    // one; `commands`: the program's that work in it too.
    SetUpWindow(LiveRun& live, std::function<bool(const tolvane::SetUp&)> apply,
                std::function<void(const tolvane::SetUp&)> exercise, const QList<QAction*>& commands,
                QWidget* parent);
    ~SetUpWindow() override;

    tolvane::SetUp set_up() const;
    void show_set_up(const tolvane::SetUp& set_up);
    // What the set-up will do at its speed: the first stop and when, and those
    // that follow.
    QString outcome() const;
    // Puts the set-up shown on the clipboard; reads one from it into the
    // fields, or says what is wrong with it (and changes nothing).
    void copy();
    void paste();
    // What the window last said (of a paste, say), or none; and saying it.
    QString message() const;
    // Whether the message is a refusal: shown as one, not as something done.
    bool refused() const;
    void show_message(const QString& text, bool refused = false);

private:
    void build_fields(class QVBoxLayout* outer);
    void add_field(const tolvane::SetUpField& field, QSpinBox* box);
    void show_fields(const tolvane::SetUp& set_up);
    class QHBoxLayout* build_buttons();
    void fit_ranges(const tolvane::SetUp& s);
    class QGroupBox* build_goal();
    void follow();

    LiveRun& live_;
    std::function<bool(const tolvane::SetUp&)> apply_;
    std::function<void(const tolvane::SetUp&)> exercise_;
    QComboBox* starting_point_ = nullptr;
    std::array<QRadioButton*, 2> modes_{};
    // A field for each number of the set-up line, in the order of its
    // table, the goal's too; none for the mode and the forecasts' help.
    std::array<QSpinBox*, tolvane::SET_UP_FIELDS.size()> fields_{};
    QLabel* outcome_ = nullptr;
    QLabel* message_ = nullptr;
    QLabel* refused_sign_ = nullptr;
    class QGroupBox* goal_ = nullptr;  // checked: the set-up has a goal of its own
    class QCheckBox* help_ = nullptr;
    class QFormLayout* form_ = nullptr;
    bool showing_ = false;  // the fields are being set from a set-up
};
