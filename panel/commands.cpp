// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

// Ties each command to the buttons that stand for it. A click on a bound button triggers its
// action, whose triggered signal then runs the callback, as a shortcut or a menu entry does; a
// change to the action travels the other way, through its changed signal, to each button bound to
// it.
QAction* make_command(QWidget& window, const CommandText& command, QObject* context,
                      std::function<void()> run)
{
    const auto& [text, does, keys] = command;
    auto* action = new QAction(text, &window);
    action->setStatusTip(does);
    action->setShortcuts(keys);
    // Only the first key is named: "Start the line" with F5 and Ctrl+R gives "Start the line
    // (F5)". The test for no keys must come before first(), which needs a list that is not empty.
    action->setToolTip(keys.isEmpty()
                           ? does
                           : QCoreApplication::translate("Commands", "%1 (%2)", "what it does (its key)")
                                 .arg(does, keys.first().toString(QKeySequence::NativeText)));
    QObject::connect(action, &QAction::triggered, context, [run = std::move(run)] { run(); });
    return action;
}

void bind_button(QAbstractButton* button, QAction* action)
{
    auto follow = [button, action] {
        button->setText(action->text());
        button->setToolTip(action->toolTip());
        button->setStatusTip(action->statusTip());
        button->setEnabled(action->isEnabled());
    };
    // Fills the button at once, since changed tells only of later changes.
    follow();
    // The button is the context, so the connection ends with it and follow never touches a deleted
    // button.
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}

QPushButton* command_button(QAction* action)
{
    auto* button = new QPushButton;
    bind_button(button, action);
    return button;
}

QString keys_text(const QList<QKeySequence>& keys)
{
    QStringList texts;
    for (const QKeySequence& key : keys)
        texts.append(key.toString(QKeySequence::NativeText));
    return texts.join(QCoreApplication::translate("Commands", " or ", "between two keys of one command"));
}

QString keys_text(const QAction* action) { return keys_text(action->shortcuts()); }

QPushButton* menu_button(const QString& text, QMenu* menu)
{
    auto* button = new QPushButton(text);
    // The place is worked out at each click, so the menu opens at the button's lower left corner
    // wherever the window has moved.
    QObject::connect(button, &QPushButton::clicked, menu,
                     [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    return button;
}
