// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small widgets and helpers of the panel, each for one thing the stock
// widgets do not do.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QColor>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>

// The line's own texts ("Stopped - No cartons", "4-Pack") as Qt strings.
inline QString qstr(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A label whose text may grow without bound (the speed at a huge factor): it
// asks for no more than `cap` pixels and elides the middle of what does not
// fit. Its text, and so its accessible name, stays whole; the tooltip then
// shows it whole too.
class ElidingLabel : public QLabel {
public:
    explicit ElidingLabel(int cap) : cap_(cap) {}
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void set_full_text(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int cap_;
};

// A mode radio button that reports every way it can become selected: a
// click, the keyboard, or an assistive tool's Toggle action (which checks it
// without a click). `chosen` runs once for each, and not for `checked`.
class ModeRadio : public QRadioButton {
public:
    ModeRadio(const QString& text, bool checked, std::function<void()> chosen);

protected:
    void checkStateSet() override;

private:
    std::function<void()> chosen_;
};

// A scroll area that asks for the whole of its contents, so a window that
// fits the screen opens at its natural size; it scrolls only when the window
// is made smaller than that. When its contents grow wider (a longer
// readout), it widens the window with them, as far as the screen allows.
class FittingScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void widen_window();
};

class QGroupBox;

// A readout or bar that changes every second lies on its group box, which
// paints the interior behind it together with the box's frame and title; so
// a see-through readout's change repaints the box behind it too, and that
// costs more than the readout itself. Where the box's interior behind such a
// widget is one flat colour, the widget here paints that colour first and
// counts as opaque, and the box is left alone: pixel for pixel the same
// picture. Where the interior is not flat (a style's gradient or texture),
// the widget stays see-through. Worked out again, before the next paint,
// whenever the box or the widget changes size, place, style, palette, font
// or screen; until then the widget is see-through.
class FlatBackdrops : public QObject {
public:
    // `window` is the top-level widget the boxes are shown in.
    explicit FlatBackdrops(QWidget* window);
    void add(QGroupBox* box, std::initializer_list<QWidget*> widgets);
    // The colour `widget` paints behind itself, if it is opaque.
    std::optional<QRgb> colour(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Backed {
        QWidget* widget;
        std::optional<QRgb> colour;
    };
    struct Box {
        QGroupBox* box;
        std::vector<Backed> widgets;
        bool stale = true;
    };
    void make_stale(Box& box);
    void refit(Box& box);
    QWidget* window_;
    std::vector<Box> boxes_;
};

// A bar takes a new value without painting it at once, as
// QProgressBar::setValue would (inside the tick): the change only asks for a
// paint, which the event loop does after the tick with everything else that
// changed; and only of the strip where the filled part grew or shrank, and
// only when it moved by a pixel or more (at 100 % the infeed's end moves half
// a pixel a tick).
void set_bar_value(QProgressBar* bar, int value);

// WCAG 2 contrast ratio of two colours, from 1 to 21.
double contrast_ratio(const QColor& a, const QColor& b);

// A red that reads at 4.5:1 or more on `background`: lighter on a dark one,
// darker on a light one.
QColor warning_colour(const QColor& background);

// Gives the status line the role of the window's status bar, the stop notice
// the role of a notification, and the run record the role of a window, for
// screen readers. Installed once.
void install_accessible_roles();

// Gives `widget` an accessible description worked out when a screen reader
// asks for it. Call before anything asks for the widget's accessible
// interface; it lasts as long as the widget.
void describe_on_demand(QWidget* widget, std::function<QString()> describe);

// Object names the accessible roles above are given by.
inline constexpr const char* STATUS_LINE_NAME = "status_label";
inline constexpr const char* STOP_NOTICE_NAME = "stop_notice";
inline constexpr const char* RUN_RECORD_NAME = "run_record";
