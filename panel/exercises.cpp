// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part in exercises: starting one, how far it has come,
// asking before it is ended, going back to try again; its brief and score
// open in windows of their own.
#include <QAction>
#include <QDateTime>
#include <QDialog>
#include <QLabel>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

#include "commands.h"
#include "exercise_windows.h"
#include "notices.h"
#include "panel_texts.h"
#include "screen_fit.h"
#include "tolvane_simulator.h"

using namespace tolvane;
using namespace panel_texts;

void TolvaneSimulator::build_exercise_commands()
{
    commands_.exercise =
        add_command(tr("Start Exercise"),
                    tr("Start an exercise from the set-up in force: its goal, the trainee the operator"),
                    {QKeySequence(Qt::CTRL | Qt::Key_T)}, [this] { start_exercise(line.set_up); });
    commands_.back = add_command(tr("Back to the Warning"),
                                 tr("Put the exercise back at the last warning before now, or at its start"),
                                 {QKeySequence(Qt::CTRL | Qt::Key_B)}, [this] { go_back(); });
    commands_.back->setEnabled(false);
    // While the line stands nothing ticks: how far the exercise has come is
    // shown again each second.
    QObject::connect(&exercise_timer_, &QTimer::timeout, window_events_.get(), [this] { show_exercise(); });
    confirm = [this](const QString& question) {
        return QMessageBox::question(&root, tr("End the Exercise? - Tolvane Simulator"), question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
}

// The set-up applied, the brief in a window of its own and to screen
// readers; the trainee's name may be given there, for the score sheet.
void TolvaneSimulator::start_exercise(const SetUp& set_up)
{
    if (!exercise_may_end())
        return;
    if (live.run().operator_on())
        set_operator_on(false);
    live.start_exercise(set_up,
                        QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString());
    if (score_)
        score_->close();
    if (brief_)
        brief_->close();
    const QString brief = brief_text(line.set_up);
    brief_ = brief_window(root, brief, keys_text(commands_.start), [this](const QString& name) {
        live.run().name_trainee(name.simplified().toStdString());
    });
    brief_->show();
    update_display();
    notices_->say(tr("Exercise: %1").arg(brief));
    exercise_timer_.start(1000);
}

// Back to the last warning's onset before now, or the start; the line
// paused there, and the status line says where.
void TolvaneSimulator::go_back()
{
    const std::optional<Moment> moment = live.go_back();
    if (!moment) {
        notices_->say(tr("No earlier moment of the exercise is kept"));
        return;
    }
    if (score_)
        score_->close();
    show_status_note(back_text(*moment, !live.run().forecasts_hidden()), 0);
    update_display();
    notices_->say(status_note_);
}

// Anything that ends an exercise under way asks first; yes gives it up.
bool TolvaneSimulator::exercise_may_end()
{
    if (!live.run().exercising())
        return true;
    if (!confirm(tr("This ends the exercise under way, and shows its score. End it?"))) {
        notices_->say(tr("The exercise goes on"));
        return false;
    }
    live.run().give_up_exercise();
    return true;
}

// Its span is over, or it was given up: the score in a window of its own,
// and to screen readers.
void TolvaneSimulator::exercise_over()
{
    const RunRecord::Run& run = live.run().record().current();
    const std::optional<Score> s = score(run, live.run().line_now());
    if (!s)
        return;
    if (score_)
        score_->close();
    score_ = score_window(root, *s, run.set_up, [this] { notices_->say(tr("Copied the score sheet")); });
    score_->show();
    notices_->say(exercise_progress(*s) + QStringLiteral(". ") + score_summary(*s));
}

// Beside the status: how far the exercise has come, or its outcome.
void TolvaneSimulator::show_exercise()
{
    const std::optional<Score> s = score(live.run().record().current(), live.run().line_now());
    exercise_label_->setText(s ? exercise_progress(*s) : QString());
    // The button makes the status line taller in some styles: the window
    // grows to show every box still.
    if (back_button_->isVisibleTo(&root) != s.has_value()) {
        back_button_->setVisible(s.has_value());
        if (screen_fit_)
            screen_fit_->refit();
    }
    if (!live.run().exercising())
        exercise_timer_.stop();
    commands_.back->setEnabled(s.has_value() && live.can_go_back());
}
