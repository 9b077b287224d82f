// SPDX-License-Identifier: GPL-3.0-or-later
#include "commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <QWidget>

QAction* make_command(QWidget& window, const QString& text, const QString& does,
                      const QList<QKeySequence>& keys, QObject* context, std::function<void()> run)
{
    auto* action = new QAction(text, &window);
    action->setStatusTip(does);
    action->setShortcuts(keys);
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
    follow();
    QObject::connect(action, &QAction::changed, button, follow);
    QObject::connect(button, &QAbstractButton::clicked, action, &QAction::trigger);
}

QString keys_text(const QAction* action)
{
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts())
        keys.append(key.toString(QKeySequence::NativeText));
    return keys.join(QCoreApplication::translate("Commands", " or ", "between two keys of one command"));
}

QPushButton* menu_button(const QString& text, QMenu* menu)
{
    auto* button = new QPushButton(text);
    QObject::connect(button, &QPushButton::clicked, menu,
                     [button, menu] { menu->popup(button->mapToGlobal(QPoint(0, button->height()))); });
    return button;
}
