// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QTimer>

class QWidget;

// What screen readers are told of, in notices: hidden widgets with the
// notification role, each shown to be read, under the status line. A stop,
// a warning as it begins, and anything else (what the user did, the
// forecast, a new speed) each have a notice of their own, so that one does
// not take the place of another a screen reader has yet to read.
class Notices {
public:
    // `clock`: wall seconds, which the line's own news is paced by.
    Notices(QWidget* status_line, std::function<double()> clock);

    // What the user did, or asked to hear: said at once.
    void say(const QString& text);
    // A stop: said at once, news of the line's still waiting dropped.
    void say_stop(const QString& text);
    // What the line says by itself (a countdown beginning) waits until two
    // seconds of wall time have passed since anything was said, the newest
    // in place of any older: at a high time scale they would otherwise cut
    // each other off. None: only news waiting whose time has come is said.
    void say_line_news(const QString& text = {});
    // At each refresh: a notice shown is hidden again, as what it said (a
    // stop, a forecast) may no longer hold.
    void hide_shown();

private:
    void show(QWidget* notice, const QString& text);
    void say_waiting_news();

    std::function<double()> clock_;
    QWidget* stop_ = nullptr;
    QWidget* warning_ = nullptr;
    QWidget* notice_ = nullptr;
    std::optional<double> said_at_;  // when anything was last said
    QString waiting_;
    QTimer timer_;
};
