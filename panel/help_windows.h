// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <utility>

#include <QList>
#include <QString>

class QDialog;
class QWidget;

// The keyboard shortcuts list, in a window of `owner`'s that can stay open
// beside it: a row for each command (its keys, what it does), then the keys
// that move about a window.
using ShortcutRows = QList<std::pair<QString, QString>>;
QDialog* shortcuts_window(QWidget& owner, const ShortcutRows& commands);

// About: the program's version and licence, with its icon.
void show_about(QWidget& owner);
