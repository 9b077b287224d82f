// SPDX-License-Identifier: GPL-3.0-or-later
#include "colours.h"

#include <cmath>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include "supplies.h"

namespace {

// Picks text, notice and plot colours that keep enough contrast with what lies behind them.
// Everything rests on the contrast ratio of two relative luminances: text is held to 4.5, a plot's
// lines to 3. A colour that falls short is moved in lightness away from its background, or
// replaced by black or white. For a whole window, an event filter owned by that window applies the
// corrected palette at once and again after each change of the application's palette.
double luminance(const QColor& colour)
{
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) + 0.0722 * linear(rgb.blueF());
}

}  // namespace

// The order of the two colours does not matter. The ratio runs from 1 for equal luminances to 21
// for black and white: 1.05 / 0.05.
double contrast_ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

QColor readable_colour(int hue, const QColor& background)
{
    constexpr double WANTED = 4.5;
    // Black and white have equal contrast with a background of this luminance.
    const bool dark = luminance(background) < 0.1791;
    // Step the lightness of one colour away from the background until it reads.
    QColor best;
    double best_ratio = 0;
    // Goes from 140 up to 255 on a dark background, from 120 down to 0 on a light one, and the
    // first lightness that reads wins, so the hue stays as strong as it can. The ends are pure
    // white and black, which have at least about 4.58 on their side of the limit: 1.05 / 0.2291.
    for (int lightness = dark ? 140 : 120; lightness >= 0 && lightness <= 255; lightness += dark ? 5 : -5) {
        const QColor colour = QColor::fromHsl(hue, 220, lightness);
        const double ratio = contrast_ratio(colour, background);
        if (ratio >= WANTED)
            return colour;
        if (ratio > best_ratio) {
            best = colour;
            best_ratio = ratio;
        }
    }
    return best;
}

}  // namespace

QColor warning_colour(const QColor& background) { return readable_colour(4, background); }

QColor caution_colour(const QColor& background) { return readable_colour(32, background); }

QColor also_colour(const QColor& background) { return readable_colour(275, background); }

QPalette text_on_window(const QPalette& window, QColor (*colour)(const QColor& background))
{
    // Only WindowText is set, so a widget given this palette still inherits its other roles.
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour(window.color(group, QPalette::Window)));
    return palette;
}

QColor readable_text(const QColor& preferred, const QColor& behind)
{
    if (contrast_ratio(preferred, behind) >= 4.5)
        return preferred;
    // One of the two always reaches 4.5, whatever lies behind.
    return contrast_ratio(Qt::black, behind) > contrast_ratio(Qt::white, behind) ? QColor(Qt::black)
                                                                                 : QColor(Qt::white);
}

QPalette readable_palette(QPalette palette, std::initializer_list<QPalette::ColorGroup> groups)
{
    constexpr std::pair<QPalette::ColorRole, QPalette::ColorRole> PAIRS[] = {
        {QPalette::WindowText, QPalette::Window},
        {QPalette::Text, QPalette::Base},
        {QPalette::ButtonText, QPalette::Button},
    };
    // Name Active first: the other groups try its text colour as their replacement, and so get the
    // corrected one.
    for (QPalette::ColorGroup group : groups)
        for (const auto& [text, behind] : PAIRS) {
            const QColor background = palette.color(group, behind);
            if (contrast_ratio(palette.color(group, text), background) < 4.5)
                palette.setColor(group, text,
                                 readable_text(palette.color(QPalette::Active, text), background));
        }
    return palette;
}

namespace {

// Sets a window's palette from the application's, its text kept readable,
// now and whenever the application's palette changes.
class ReadableText : public QObject {
public:
    // The window is the parent, so it deletes this object and the reference cannot outlive it.
    explicit ReadableText(QWidget& window) : QObject(&window), window_(window)
    {
        apply();
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::ApplicationPaletteChange)
            apply();
        // False passes the event on, so the window still handles the change itself.
        return false;
    }

private:
    void apply()
    {
        // Starts from the application's palette, not the window's present one, so earlier
        // corrections do not pile up. Disabled text keeps its colour.
        window_.setPalette(
            readable_palette(QApplication::palette(&window_), {QPalette::Active, QPalette::Inactive}));
    }
    QWidget& window_;
};

}  // namespace

void keep_text_readable(QWidget& window) { new ReadableText(window); }

QColor level_colour(tolvane::Series series, const QColor& background)
{
    const std::uint32_t hue = tolvane::supply(series).hue;
    const bool dark = background.lightness() < 128;
    // INK has its top byte set, so no 0xRRGGBB hue can equal it.
    if (hue == tolvane::INK)
        return dark ? QColor(Qt::white) : QColor(Qt::black);
    QColor colour = QColor::fromRgb(hue);
    // Yellow, 0xf0e442, has only about 1.3 on white and is darkened a tenth at a time until it
    // reaches 3. The limit of 20 steps ends the loop for a colour that never does.
    for (int step = 0; step < 20 && contrast_ratio(colour, background) < 3; ++step)
        colour = dark ? colour.lighter(110) : colour.darker(110);
    return colour;
}
