// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small widgets and helpers of the panel, each for one thing the stock
// widgets do not do; the larger ones stand in files of their own (the
// level bar, the readout, the flow row, the typed fields), as do the
// colours and what screen readers are told of the widgets.

#include <functional>
#include <string_view>

#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QString>

class QDialog;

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
