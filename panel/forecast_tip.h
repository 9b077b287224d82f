// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QPoint>
#include <QString>

class QWidget;

// The forecast shown as a tooltip, of the status line or of a box: worked
// out as it shows (so it costs the tick nothing), and following the line at
// each refresh while it shows, so that it never stands stale beside a live
// countdown.
class ForecastTip {
public:
    // `text`: the forecast a widget shows as its tooltip, as of now; none
    // for a widget that shows none.
    explicit ForecastTip(std::function<QString(const QWidget*)> text) : text_(std::move(text)) {}
    // A tooltip is about to show on `widget`, at `at`: the forecast as of now.
    void about_to_show(QWidget* widget, QPoint at);
    // `text` shown at once (F7) as `widget`'s tooltip, below it.
    void show(QWidget* widget, const QString& text);
    // At each refresh: while it shows, the forecast as of now.
    void follow();

private:
    std::function<QString(const QWidget*)> text_;
    QWidget* owner_ = nullptr;
    QPoint at_;
    QString shown_;
};
