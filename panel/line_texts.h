// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include "setup.h"
#include "status.h"

// The line's texts as the panel shows them, in the operator's language. In
// English they are the line's own ("Stopped - No cartons"); the mode names
// ("4-Pack") are names, the same in every language.
namespace line_texts {

// What the status line says after "Status: ".
QString status(tolvane::Status status);
// A stop in a legend: "No cartons".
QString short_name(tolvane::StopReason reason);
QString mode(tolvane::PackMode mode);
// A duration: "1 h 2 min 5 s", or beyond a thousand years "more than 1000000 h".
QString duration(double seconds);
// A speed as so many presses give it: "121 %".
QString speed(int steps);
// A name for a set-up: its starting point's ("Defaults" for the defaults'
// levels), its mode and its speed: "Cartons nearly out, 4-Pack, 121 %".
QString set_up_title(const tolvane::SetUp& set_up);
// Any other text of the line's (a box's caption, a supply's button), in
// the operator's language.
QString translated(const char* text);

}  // namespace line_texts
