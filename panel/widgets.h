// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small widgets and helpers of the panel, each for one thing the stock
// widgets do not do.

#include <functional>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include <QColor>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QPalette>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>

#include "levels.h"

// The line's own texts ("Stopped - No cartons", "4-Pack") as Qt strings.
inline QString qstr(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number with `decimals` decimals, rounded as printf rounds (exact halves
// to the even neighbour), with the user's locale's decimal separator and no
// thousands separator.
QString local_fixed(double value, int decimals);

// A label whose text may grow without bound (the speed at a huge factor):
// it asks for at least `usual` pixels, so that it keeps its size while its
// text stays that short, and for no more than `cap`, eliding the middle of
// what does not fit; or, `whole_words`, the words at its end that do not fit
// (a sentence reads on to a word's end, never into half a word). Its text,
// and so its accessible name, stays whole; the tooltip then shows it whole too.
class ElidingLabel : public QLabel {
public:
    ElidingLabel(int usual, int cap, bool whole_words = false)
        : usual_(usual), cap_(cap), whole_words_(whole_words)
    {
    }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void set_full_text(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int usual_;
    int cap_;
    bool whole_words_;
};

// The text as far as its whole words fit `width` with an ellipsis after
// them, or whole where it fits; cut at the edge where not even a word fits.
QString elided_words(const QFontMetrics& metrics, const QString& text, int width);

// Left and Right move the focus along the row of buttons the button they
// are pressed on stands in, and no further; Up and Down do nothing. So the
// focus never reaches another row by an arrow key, where the next arrow key
// might choose a mode.
class RowArrows : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A level bar, drawn the way process displays draw tank levels: flat and
// opaque, a one-pixel frame, the groove in the palette's base colour and the
// level in its highlight, in every style; nothing behind it is painted when
// the level moves, and a new level waits for the window's next frame. It is
// as large as the style's progress bar, and at least a line of text high. To
// screen readers it is a progress bar whose name says its level and which
// answers for its value when asked, but sends no value changes: a screen
// reader would read every one out while the line runs.
class LevelBar : public QWidget {
public:
    LevelBar();
    int value() const { return value_; }
    int minimum() const { return 0; }
    int maximum() const { return maximum_; }
    // A value past the maximum (a waiting case holding more cartons than the
    // ratio) shows as a full bar.
    void set_level(int value, int maximum);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int value_ = 0;
    int maximum_ = 100;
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
// is made smaller than that.
// Leaves a standard key to the window's command where a field would take it
// for itself: a spin box takes Copy (Ctrl+C) even with nothing selected, so
// that the window's Copy would never run from it.
void leave_key_to_window(QWidget* field, QKeySequence::StandardKey key);

// The operator's reaction time in whole seconds, 0 s to 10 min, stepped by
// ten: the main window's beside the operator's switch, and the plan's.
// `show_seconds` sets it without telling anyone: the value came from its owner.
class ReactionBox : public QSpinBox {
public:
    explicit ReactionBox(double seconds);
    void show_seconds(double seconds);
};

// A duration in whole seconds, shown in the largest units ("1 min 30 s",
// "8 h", "7 d") and typed in any of them ("90 min", "1.5 h", "3 shifts"; a
// bare number in `unit` seconds), from `least` to `most`. What cannot be
// taken is put back as it was, and `take_problem` then says why, in a
// sentence that names the field by `key` ("span: ...").
class DurationBox : public QSpinBox {
public:
    DurationBox(const QString& key, int least, int most, int unit);
    QString take_problem();
    // Wide enough for its longest text (a spin box measures only its bounds').
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    QString textFromValue(int seconds) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;

private:
    std::optional<double> seconds_of(const QString& text) const;
    QSize wide_enough(QSize size) const;
    QString key_;
    int unit_;
    mutable QString problem_;
};

class FittingScrollArea : public QScrollArea {
public:
    QSize sizeHint() const override;
};

// A window of `owner`'s (the keyboard shortcuts list, an exercise's score)
// that shows a text of rich text, scrolling where the screen is lower than
// it, with a Close button; deleted once closed. Its text is the label named
// "keys"; the window is named `name`.
QDialog* text_window(QWidget& owner, const QString& title, const QString& text,
                     const QString& name = QStringLiteral("shortcuts"));

// A row of widgets from left to right, each a given gap after the one before,
// that wraps onto further lines where the row is narrower than its widgets
// (Qt has no flow layout). A widget added `at_right` stands at the right end
// of its line. On one line it lays out as a QHBoxLayout with those spacings
// and a stretch before the widget at the right would. It asks for the
// height its present width needs rather than being a height-for-width
// layout, which a window that scrolls below it could not follow (a window's
// layout then holds its height to the height for its width).
class FlowRow : public QLayout {
public:
    FlowRow() = default;
    ~FlowRow() override;
    void add(QWidget* widget, int gap_before, bool at_right = false);

    void addItem(QLayoutItem* item) override;
    int count() const override { return static_cast<int>(items_.size()); }
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    Qt::Orientations expandingDirections() const override { return {}; }
    int height_for(int width) const;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        int gap;
        bool at_right;
    };
    // Lays the items out in `rect` (or only measures), returning the height.
    int arrange(const QRect& rect, bool apply) const;
    std::vector<Entry> items_;
    int width_ = 0;  // as last laid out; 0 before
    int height_ = 0;
};

// A readout whose counts change while the line runs. It keeps the size of
// the longest text it shows in normal use (its counts at capacity, every
// digit the font's widest), worked out again when its font, style, palette
// or screen changes; so a new count lays nothing out again. It paints what
// shows behind it itself (the background, and its group box's frame as the
// style draws it), so a new count repaints the readout alone, not its box.
// Its text stands at its left; the lines of a text of two are centred on
// each other within the width of the longest, so that they do not move
// sideways as the figures change.
class Readout : public QLabel {
public:
    // `longest`: its longest texts in normal use.
    explicit Readout(const QStringList& longest);
    // Its new text; one longer than its longest in normal use (a case count
    // past its capacity) takes more room.
    void show_text(const QString& text);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void measure();
    void paint_behind(QPainter& painter) const;
    int longest_line(qsizetype line) const;

    QStringList longest_;
    qsizetype widest_ = 0;      // characters in the longest of them
    QList<int> longest_lines_;  // pixels each line of them takes, at most
    QSize hint_;
    QSize minimum_;
};

// WCAG 2 contrast ratio of two colours, from 1 to 21.
double contrast_ratio(const QColor& a, const QColor& b);

// The colour a level's line has in a plot on a background: its supply's hue,
// lit up or darkened until it stands 3:1 against the background.
QColor level_colour(tolvane::Series series, const QColor& background);

// A red that reads at 4.5:1 or more on `background`: lighter on a dark one,
// darker on a light one.
QColor warning_colour(const QColor& background);

// An amber that reads at 4.5:1 or more on `background`: the warning before
// a stop.
QColor caution_colour(const QColor& background);

// A violet that reads at 4.5:1 or more on `background`: a box that, at a
// stop, would stop the line as well.
QColor also_colour(const QColor& background);

// A palette whose text is `colour` on `window`'s window colour, in each
// state (active, inactive, disabled), so that it reads in each.
QPalette text_on_window(const QPalette& window, QColor (*colour)(const QColor& background));

// `preferred` where it reads at 4.5:1 or more on `behind`, else black or
// white, whichever reads better.
QColor readable_text(const QColor& preferred, const QColor& behind);

// The palette with each text colour (window text, text, button text) of the
// given states reading at 4.5:1 or more on its background: where it does
// not, the active state's colour, or else black or white.
QPalette readable_palette(QPalette palette, std::initializer_list<QPalette::ColorGroup> groups);

// Keeps the texts of a top-level window readable (4.5:1) while it is active
// and while it is not, whatever the desktop's palette: some dim an inactive
// window's text below that (Adwaita does). A disabled control keeps the
// desktop's disabled look.
void keep_text_readable(QWidget& window);

// Gives the status line the role of the window's status bar, the stop notice
// the role of a notification, and the run record the role of a window, for
// screen readers; and the level bars a progress bar's role without a value
// of their own, so that a running line does not have screen readers read out
// unnamed percentages (each bar's name says its level). Installed once.
void install_accessible_roles();

// Gives `widget` an accessible description worked out when a screen reader
// asks for it. Call before anything asks for the widget's accessible
// interface; it lasts as long as the widget.
void describe_on_demand(QWidget* widget, std::function<QString()> describe);

// Object names the accessible roles above are given by.
inline constexpr const char* STATUS_LINE_NAME = "status_label";
inline constexpr const char* STOP_NOTICE_NAME = "stop_notice";
inline constexpr const char* WARNING_NOTICE_NAME = "warning_notice";
inline constexpr const char* NOTICE_NAME = "notice";
inline constexpr const char* RUN_RECORD_NAME = "run_record";
inline constexpr const char* LEVEL_BAR_NAME = "level_bar";
