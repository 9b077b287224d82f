// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "levels.h"
#include "status.h"

// Marks a text of the line's for the translation tools, which read it under
// this name (the line itself has no toolkit and shows no text): in the
// window each is shown in the operator's language, its English as here.
#define TRANSLATABLE(context, text) text

namespace tolvane {

class PackagingLine;
enum class LineEvent : std::uint8_t;

// The line's supplies and buffers, one row each: everything the program
// knows of one besides the device step's rule for it, the colour of its
// line in a plot included. Each text is written here once.
struct Supply {
    Series series;  // its level among the six, and its place in the boxes
    StopReason stop;
    Level level;   // a supply that runs out, or a buffer that fills
    int start;     // its bar's level at the defaults
    int capacity;  // what its full bar holds
    // Its box's button: what one press adds at most (none where it clears or
    // replaces), the operation, and what the run record notes.
    int refill;
    void (PackagingLine::*operation)();
    LineEvent event;
    int (*level_of)(const PackagingLine&);  // its bar's level now
    // Its supply is empty, or its buffer full, now. The device step stops on
    // it (with further conditions of its own, such as a tray's last device
    // for the outfeed).
    bool (*holds)(const PackagingLine&);
    // The colour of its level's line in a plot, 0xRRGGBB, made to read on a
    // plot's background (INK: black on a light one, white on a dark one).
    std::uint32_t hue;
    const char* caption;      // its box: "Carton Magazine"
    const char* measures;     // what its bar shows: "Cartons in the magazine"
    const char* unit;         // its readout, "{count} / {capacity} {unit}"; none for two lines
    const char* button;       // its button, %1 the amount: "+%1 Cartons"
    const char* does;         // what the button does: "Add %1 cartons to the magazine"
    const char* stop_text;    // the status line at its stop: "Stopped - No cartons"
    const char* short_name;   // its stop in a plot: "No cartons"
    const char* series_name;  // its level in a plot: "Cartons"
    const char* action_name;  // its button's presses in the run record: "Carton refills"
};

// In the order of the levels (Series), which is the boxes' order.
extern const std::array<Supply, SERIES> SUPPLIES;

inline const Supply& supply(Series series) { return SUPPLIES[series]; }
const Supply& supply(StopReason reason);

// A hue that is the ink colour of a plot's background.
inline constexpr std::uint32_t INK = 0xff000000;

// The context of the line's texts for the translation tools.
inline constexpr const char* LINE_CONTEXT = "Line";

}  // namespace tolvane
