// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <initializer_list>

#include <QColor>
#include <QPalette>

#include "levels.h"

class QWidget;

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
