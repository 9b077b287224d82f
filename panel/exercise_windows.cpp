// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercise_windows.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "colours.h"
#include "commands.h"
#include "line_texts.h"
#include "panel_texts.h"
#include "widgets.h"

using namespace tolvane;
using namespace panel_texts;

namespace {

// The main window's words.
struct Words {
    // Gives the free functions below a tr() that looks its texts up in the main window's
    // translation context.
    Q_DECLARE_TR_FUNCTIONS(TolvaneSimulator)
};

}  // namespace

// Builds the brief and returns it unshown; the caller shows it.
QDialog* brief_window(QWidget& owner, const QString& brief, const QString& start_keys,
                      std::function<void(const QString& name)> named)
{
    auto* box = new QDialog(&owner);
    box->setWindowTitle(Words::tr("Exercise - Tolvane Simulator"));
    box->setObjectName(QStringLiteral("brief"));
    // Without this, each closed brief would live on as a child of the owner.
    box->setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(box);
    // One arg call fills both places, so a "%2" within the brief itself stays as it is.
    auto* said = new QLabel(Words::tr("%1\n\nStart the line when ready (%2).").arg(brief, start_keys));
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
    name->setPlaceholderText(Words::tr("optional"));
    // The ampersand makes Alt+T move the focus to the name field.
    name_row->addRow(Words::tr("&Trainee:"), name);
    layout->addLayout(name_row);
    // There is no Cancel: the exercise has already been started when this window opens, and
    // closing it only hands over the name.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, box, &QDialog::accept);
    // Finished follows acceptance and rejection alike, so Escape also passes the name on, an empty
    // one if nothing was typed.
    QObject::connect(box, &QDialog::finished, box, [name, named = std::move(named)] { named(name->text()); });
    keep_text_readable(*box);
    return box;
}

// Lays the score out as rich text for text_window, then adds the Copy action and its button to the
// window that comes back.
QDialog* score_window(QWidget& owner, const Score& score, const SetUp& set_up, std::function<void()> copied)
{
    QString rows;
    // Names and values are escaped because they land in markup: a value such as "<5" would
    // otherwise be read as the start of a tag.
    for (const auto& [name, value] : score_rows(score))
        rows += QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>")
                    .arg(name.toHtmlEscaped(), value.toHtmlEscaped());
    auto* window = text_window(owner, Words::tr("Exercise Score - Tolvane Simulator"),
                               QStringLiteral("<p><b>%1</b></p><p>%2</p><table cellspacing=\"6\">%3</table>")
                                   .arg(exercise_progress(score).toHtmlEscaped(),
                                        line_texts::set_up_title(set_up).toHtmlEscaped(), rows),
                               QStringLiteral("score"));
    // Made now and captured by value, as the score and set-up are only references and may be gone
    // by the time Copy is used.
    const QString sheet = score_sheet(score, set_up);
    auto* copy = new QAction(Words::tr("Copy"), window);
    copy->setShortcuts(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only through a widget that has its action, so the window itself takes it.
    window->addAction(copy);
    QObject::connect(copy, &QAction::triggered, window, [sheet, copied = std::move(copied)] {
        QGuiApplication::clipboard()->setText(sheet);
        copied();
    });
    auto* copy_button = new QPushButton(Words::tr("Copy"));
    // The button has a longer tooltip than its action, so it is wired by hand; bind_button would
    // overwrite it with the action's.
    copy_button->setToolTip(
        Words::tr("Copy the score as a sheet for a spreadsheet (%1)").arg(keys_text(copy)));
    QObject::connect(copy_button, &QPushButton::clicked, copy, &QAction::trigger);
    // The action role neither accepts nor rejects the dialog, so the score stays open after a
    // copy.
    if (auto* box = window->findChild<QDialogButtonBox*>())
        box->addButton(copy_button, QDialogButtonBox::ActionRole);
    return window;
}
