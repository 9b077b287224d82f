// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QKeySequence>
#include <QList>
#include <QString>

class QAbstractButton;
class QAction;
class QMenu;
class QObject;
class QPushButton;
class QWidget;

// Every command of the program is a QAction: the one home of its text, its
// keys, its tooltip and status tip. Buttons and menus show it; its keys work
// wherever it is added.

// A command's words and keys: its text, what it does (its status tip, and
// its tooltip with its first key), its keys. A window declares its own
// commands so, and the keyboard shortcuts list names them, opened or not.
struct CommandText {
    QString text;
    QString does;
    QList<QKeySequence> keys;
};

// A command, owned by `window`, that runs `run`; `context` is the object
// whose end ends the connection. Its keys work once it is added to a widget,
// while that widget's window is active.
QAction* make_command(QWidget& window, const CommandText& command, QObject* context,
                      std::function<void()> run);

// A push button that stands for `action`, made so (see bind_button).
QPushButton* command_button(QAction* action);

// A push button that stands for `action`: it shows the action's text,
// tooltip, status tip and whether it is enabled, follows their changes, and
// a click triggers the action. (A QAbstractButton takes no QAction itself.)
void bind_button(QAbstractButton* button, QAction* action);

// An action's keys, as the keyboard shortcuts list gives them: "F5",
// "Ctrl++ or Ctrl+=".
QString keys_text(const QList<QKeySequence>& keys);
QString keys_text(const QAction* action);

// A button that opens `menu` below itself, without waiting for a choice.
QPushButton* menu_button(const QString& text, QMenu* menu);
