// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QString>

#include "exercise.h"

class QDialog;
class QWidget;

// An exercise's brief, in a window of `owner`'s: the situation and the goal,
// how to start (`start_keys`), and a field for the trainee's name, which
// `named` is given as the window closes. Deleted once closed.
QDialog* brief_window(QWidget& owner, const QString& brief, const QString& start_keys,
                      std::function<void(const QString& name)> named);

// The score of an exercise, in a window of `owner`'s, with Copy (Ctrl+C,
// wherever the focus is, or its button), which puts the score sheet on the
// clipboard and tells `copied`. Deleted once closed.
QDialog* score_window(QWidget& owner, const tolvane::Score& score, const tolvane::SetUp& set_up,
                      std::function<void()> copied);
