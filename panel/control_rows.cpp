// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_rows.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "commands.h"
#include "fields.h"
#include "flow_row.h"
#include "live_run.h"
#include "panel_texts.h"
#include "widgets.h"

using namespace tolvane;
using panel_texts::speed_text;

ControlRows::ControlRows(QVBoxLayout* rows, LiveRun& live, const Commands& commands)
{
    build_control_row(rows, live, commands);
    build_mode_row(rows, live, commands);
}

void ControlRows::build_control_row(QVBoxLayout* rows, LiveRun& live, const Commands& commands)
{
    // Wraps onto a second line where the window is narrower than the row.
    auto* frame = new QFrame;
    auto* controls = control_row_ = new FlowRow;
    controls->setContentsMargins(0, 0, 0, 0);
    frame->setLayout(controls);
    rows->addWidget(frame);
    controls->add(command_button(commands.start), 0);
    controls->add(command_button(commands.pause), 5);
    controls->add(command_button(commands.reset), 5);
    controls->add(command_button(commands.faster), 20);
    controls->add(command_button(commands.slower), 20);
    // Room for a speed and a share of five digits each, so that the row
    // keeps its size as the speed changes; up to a million devices a minute
    // it grows, beyond that the middle of the number is elided.
    const QFontMetrics metrics(frame->font());
    speed_label_ = new ElidingLabel(
        metrics.horizontalAdvance(speed_text(QStringLiteral("00000"), QStringLiteral("00000"))),
        metrics.horizontalAdvance(speed_text(QStringLiteral("0000000"), QStringLiteral("0000000"))));
    speed_label_->setAccessibleDescription(tr("Line speed"));
    controls->add(speed_label_, 20);
    // How fast line time runs against the wall clock.
    time_box_ = new QComboBox;
    for (int scale : Run::TIME_SCALES)
        time_box_->addItem(tr("Time x%1").arg(scale));
    time_box_->setAccessibleName(tr("Time scale"));
    time_box_->setToolTip(tr("How fast line time runs against the clock (%1 faster, %2 slower)")
                              .arg(commands.faster_time->shortcut().toString(QKeySequence::NativeText),
                                   commands.slower_time->shortcut().toString(QKeySequence::NativeText)));
    QObject::connect(time_box_, &QComboBox::currentIndexChanged, time_box_,
                     [&live](int index) { live.set_time_scale(Run::TIME_SCALES[index]); });
    controls->add(time_box_, 20);
    // The Help button at the right end, its menu opened without waiting for a
    // choice, so that whatever pressed the button (a screen reader's Press
    // too) has its answer at once.
    QPushButton* help = menu_button(tr("Help"), commands.help);
    help->setToolTip(tr("The run record, the keyboard shortcuts and About"));
    controls->add(help, 20, true);
}

void ControlRows::build_mode_row(QVBoxLayout* rows, LiveRun& live, const Commands& commands)
{
    auto* frame = new QFrame;
    auto* mode_row = new QHBoxLayout(frame);
    mode_row->setContentsMargins(0, 0, 0, 0);
    mode_row->setSpacing(0);
    rows->addWidget(frame);
    mode_row->addWidget(new QLabel(tr("Mode:")));
    auto* modes = new QButtonGroup(mode_row);
    for (std::size_t i = 0; i < std::size(PACK_MODES); ++i) {
        QAction* action = commands.modes[i];
        // However the button is chosen, and on a click on the selected one.
        auto* radio =
            new ModeRadio(action->text(), PACK_MODES[i] == live.line().mode, [action] { action->trigger(); });
        radio->setToolTip(action->toolTip());
        radio->setStatusTip(action->statusTip());
        mode_radios_[i] = radio;
        modes->addButton(radio);
        mode_row->addWidget(radio);
    }
    mode_row->addStretch();
    // The set-up's and the plan's buttons at the right, in a row of buttons
    // of their own: an arrow key along it never reaches a mode. The
    // operator's switch beside them.
    auto* setting = new QFrame;
    auto* buttons = new QHBoxLayout(setting);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(command_button(commands.set_up));
    buttons->addWidget(command_button(commands.plan));
    mode_row->addWidget(setting);
    mode_row->addSpacing(20);
    // The operator's check box stands for its command; its reaction time.
    auto* operating = new QFrame;
    auto* row = new QHBoxLayout(operating);
    row->setContentsMargins(0, 0, 0, 0);
    operate_ = commands.operate;
    auto* operator_box = new QCheckBox(operate_->text());
    operator_box->setToolTip(operate_->toolTip());
    operator_box->setStatusTip(operate_->statusTip());
    QObject::connect(operator_box, &QCheckBox::clicked, operate_, &QAction::trigger);
    QObject::connect(operate_, &QAction::toggled, operator_box, &QCheckBox::setChecked);
    row->addWidget(operator_box);
    reaction_box_ = new ReactionBox(live.run().reaction());
    QObject::connect(reaction_box_, &QSpinBox::valueChanged, reaction_box_,
                     [&live](int seconds) { live.set_reaction(seconds); });
    row->addWidget(reaction_box_);
    mode_row->addWidget(operating);
}

void ControlRows::show_mode(PackMode mode)
{
    ModeRadio* radio = mode_radios_[mode_index(mode)];
    if (!radio->isChecked()) {
        const QSignalBlocker quiet(radio);
        radio->setChecked(true);
    }
}

QString ControlRows::show_time_scale(int scale)
{
    const QSignalBlocker quiet(time_box_);
    time_box_->setCurrentIndex(static_cast<int>(Run::scale_index(scale)));
    return time_box_->currentText();
}

int ControlRows::time_scale_shown() const { return Run::TIME_SCALES[time_box_->currentIndex()]; }

void ControlRows::show_operator(bool on, double reaction)
{
    if (operate_->isChecked() != on)
        operate_->setChecked(on);
    reaction_box_->show_seconds(reaction);
}
