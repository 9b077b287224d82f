// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small widgets and helpers of the panel, each for one thing the stock
// widgets do not do.

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>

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

// A mode radio button that reports, once each, every time it is chosen: when
// it becomes selected, however that happens (a click, an arrow key, an
// assistive tool's Toggle), and when the selected button is clicked again.
// `chosen` does not run for `checked`.
class ModeRadio : public QRadioButton {
public:
    ModeRadio(const QString& text, bool checked, std::function<void()> chosen);

protected:
    void nextCheckState() override;

private:
    std::function<void()> chosen_;
    bool selected_by_click_ = false;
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
// a pixel a tick). Painting bars is most of what the window costs.
void set_bar_value(QProgressBar* bar, int value);

// A picture of a bar, kept small: its two ends and a strip of its middle,
// where every column between the ends is the same (as in a plain fill or
// groove); else whole.
class BarPicture {
public:
    BarPicture() = default;
    // `whole` is in device pixels, with its device pixel ratio set.
    explicit BarPicture(const QImage& whole);
    // Draws the picture's columns inside `clip` (logical) at the left of the painter.
    void draw(QPainter& painter, const QRect& clip) const;
    // Pixels at each end kept as they are (device pixels in the picture;
    // where a bar's ends look different from its middle, in logical ones).
    static constexpr int END = 16;

private:
    QSize size_;  // device pixels
    qreal ratio_ = 1;
    QImage left_;
    QImage strip_;  // empty when the picture is kept whole, in left_
    QImage right_;
};

// A progress bar that, while it lies on a flat colour (see FlatBackdrops),
// draws itself from pictures made once: the bar full, nearly full and empty,
// and the end of the fill as it looks in the middle of the bar; the style
// paints only the end of the fill near the bar's own ends. Rasterising the
// style's rounded, shaded bar is most of what a moving bar costs, even for a
// narrow strip. Before it trusts the pictures it checks, at several values,
// that they give exactly what the style paints; where the end of the fill
// does not look the same all along (a style that draws blocks) it has the
// style paint it everywhere, and where the pictures do not match at all (a
// fractional place on the screen) it paints as a plain progress bar.
class CachedBar : public QProgressBar {
public:
    explicit CachedBar(const FlatBackdrops& backdrops);
    // Whether it paints from its pictures now.
    bool from_pictures() const { return usable_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // What the pictures depend on.
    struct Key {
        QSize size;
        qreal ratio = 0;
        int minimum = 0;
        int maximum = 0;
        qint64 palette = 0;
        const QStyle* style = nullptr;
        QStyle::State state;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QRgb backdrop = 0;
        bool operator==(const Key&) const = default;
    };
    Key key(QRgb backdrop) const;
    QImage blank(const QSize& size) const;
    QImage render(int value) const;
    QImage compose(int value) const;
    void paint_from_pictures(QPainter& painter, int value) const;
    void paint_live(QPainter& painter, int value) const;
    void rebuild(const Key& key);

    const FlatBackdrops& backdrops_;
    std::optional<Key> key_;
    bool usable_ = false;
    BarPicture full_;
    BarPicture filled_;
    BarPicture empty_;
    // The end of the fill and what lies around it, away from the bar's ends.
    QImage end_;
    mutable QImage around_;  // where the style paints the end of the fill
};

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
