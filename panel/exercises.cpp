// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's part in exercises: starting one, its brief, how far it
// has come, asking before it is ended, going back to try again, its score.
#include <QAction>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "commands.h"
#include "line_texts.h"
#include "panel_texts.h"
#include "plan_window.h"
#include "screen_fit.h"
#include "setup_window.h"
#include "tolvane_simulator.h"
#include "widgets.h"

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
    QObject::connect(&exercise_timer_, &QTimer::timeout, window_events_.get(), [this] { show_exercise(); });
    confirm = [this](const QString& question) {
        return QMessageBox::question(&root, tr("End the Exercise? - Tolvane Simulator"), question,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
}

void TolvaneSimulator::start_exercise(const SetUp& set_up)
{
    if (!exercise_may_end())
        return;
    if (run_.operator_on())
        set_operator_on(false);
    run_.start_exercise(set_up, par_of(set_up, goal_of(set_up)),
                        QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat).toStdString());
    if (set_up_window_)
        set_up_window_->show_set_up(line.set_up);
    if (plan_window_)
        plan_window_->set_up_changed();
    show_mode();
    if (score_)
        score_->close();
    if (brief_)
        brief_->close();
    // The brief in a window of its own, and to screen readers; the trainee's
    // name may be given there, for the score sheet.
    const QString brief = brief_text(line.set_up);
    auto* box = new QDialog(&root);
    box->setWindowTitle(tr("Exercise - Tolvane Simulator"));
    box->setObjectName(QStringLiteral("brief"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(box);
    auto* said =
        new QLabel(tr("%1\n\nStart the line when ready (%2).").arg(brief, keys_text(commands_.start)));
    said->setObjectName(QStringLiteral("text"));
    said->setWordWrap(true);
    // Wide enough for a sentence a line and the window's whole title.
    said->setMinimumWidth(said->fontMetrics().averageCharWidth() * 50);
    said->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(said);
    auto* name_row = new QFormLayout;
    auto* name = new QLineEdit;
    name->setObjectName(QStringLiteral("trainee"));
    name->setMaxLength(80);
    name->setPlaceholderText(tr("optional"));
    name_row->addRow(tr("&Trainee:"), name);
    layout->addLayout(name_row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
    QObject::connect(box, &QDialog::finished, box,
                     [this, name] { run_.name_trainee(name->text().simplified().toStdString()); });
    keep_text_readable(*box);
    brief_ = box;
    box->show();
    update_display();
    announce(tr("Exercise: %1").arg(brief), notice_);
    // While the line stands nothing ticks: how far the exercise has come is
    // shown again each second.
    exercise_timer_.start(1000);
}

// Back to the last warning's onset before now, or the start; the line
// paused there, and the status line says where.
void TolvaneSimulator::go_back()
{
    const std::optional<Moment> moment = moments_.back_before(run_.plot_now());
    if (!moment) {
        announce(tr("No earlier moment of the exercise is kept"), notice_);
        return;
    }
    run_.resume(moment->run);
    if (score_)
        score_->close();
    show_status_note(back_text(*moment, !run_.forecasts_hidden()), 0);
    update_display();
    announce(status_note_, notice_);
}

// Anything that ends an exercise under way asks first; yes gives it up.
bool TolvaneSimulator::exercise_may_end()
{
    if (!run_.exercising())
        return true;
    if (!confirm(tr("This ends the exercise under way, and shows its score. End it?"))) {
        announce(tr("The exercise goes on"), notice_);
        return false;
    }
    run_.give_up_exercise();
    return true;
}

// Its span is over, or it was given up: the score in a window of its own,
// and to screen readers.
void TolvaneSimulator::exercise_over()
{
    const std::optional<Score> s = score(record().current(), line_now());
    if (!s)
        return;
    if (score_)
        score_->close();
    QString rows;
    for (const auto& [name, value] : score_rows(*s))
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(name.toHtmlEscaped(), value.toHtmlEscaped());
    auto* window = text_window(root, tr("Exercise Score - Tolvane Simulator"),
                               QStringLiteral("<p><b>%1</b></p><p>%2</p><table cellspacing=\"6\">%3</table>")
                                   .arg(exercise_progress(*s).toHtmlEscaped(),
                                        line_texts::set_up_title(line.set_up).toHtmlEscaped(), rows),
                               QStringLiteral("score"));
    // Copy (Ctrl+C, wherever the focus is) gives the score sheet.
    const QString sheet = score_sheet(*s, record().current().set_up);
    auto* copy = new QAction(tr("Copy"), window);
    copy->setShortcuts(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    window->addAction(copy);
    QObject::connect(copy, &QAction::triggered, window, [this, sheet] {
        QGuiApplication::clipboard()->setText(sheet);
        announce(tr("Copied the score sheet"), notice_);
    });
    auto* copy_button = new QPushButton(tr("Copy"));
    copy_button->setToolTip(tr("Copy the score as a sheet for a spreadsheet (%1)").arg(keys_text(copy)));
    QObject::connect(copy_button, &QPushButton::clicked, copy, &QAction::trigger);
    if (auto* box = window->findChild<QDialogButtonBox*>())
        box->addButton(copy_button, QDialogButtonBox::ActionRole);
    score_ = window;
    window->show();
    announce(exercise_progress(*s) + QStringLiteral(". ") + score_summary(*s), notice_);
}

// Beside the status: how far the exercise has come, or its outcome.
void TolvaneSimulator::show_exercise()
{
    const std::optional<Score> s = score(record().current(), line_now());
    exercise_label_->setText(s ? exercise_progress(*s) : QString());
    // The button makes the status line taller in some styles: the window
    // grows to show every box still.
    if (back_button_->isVisibleTo(&root) != s.has_value()) {
        back_button_->setVisible(s.has_value());
        if (screen_fit_)
            screen_fit_->refit();
    }
    if (!run_.exercising())
        exercise_timer_.stop();
    commands_.back->setEnabled(s.has_value() && moments_.size() > 0);
}

QString TolvaneSimulator::hidden_text()
{
    return tr("The forecasts are hidden in this exercise: read the levels");
}
