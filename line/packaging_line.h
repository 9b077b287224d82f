// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "constants.h"
#include "levels.h"
#include "status.h"

namespace tolvane {

// What the line tells its owner it did, for a record of the run.
enum class LineEvent : std::uint8_t {
    TICK,
    START,
    RESET,  // Reset or a mode change
    ADD_TRAYS,
    CLEAR_OUTFEED,
    ADD_CARTONS,
    ADD_IFUS,
    ADD_CASES,
    REPLACE_PALLET,
};

// The line's counts as the panel shows them, in one value.
struct Counts {
    int infeed_trays = 0;         // trays at the infeed
    int infeed_devices = 0;       // devices in them
    int active_tray_devices = 0;  // devices in the active tray; 0 when the infeed is empty
    int outfeed_trays = 0;
    int cartons = 0;
    int ifus = 0;
    int cases = 0;
    int current_carton_devices = 0;
    int current_case_cartons = 0;
    int pallet_cases = 0;
    bool operator==(const Counts&) const = default;
};

// The end of the packaging line: its quantities, the device step, run control
// and the operator's supply actions. It knows nothing of any toolkit; its
// owner hands in the tick timer and the panel refresh as callables.
class PackagingLine {
public:
    // What the line needs from its owner. The defaults do nothing, so a bare
    // line works on its own. The hooks belong to the line their owner wired:
    // a copy of a line (one run forward for a forecast) starts with none,
    // and assigning one line to another leaves the target's hooks as they are.
    struct Hooks {
        std::function<void(int ms)> schedule_tick = [](int) {
        };                                             // run tick() once after ms; replaces a pending one
        std::function<void()> cancel_tick = [] {};     // drop the pending tick, if any
        std::function<void()> update_display = [] {};  // rewrite every readout
        std::function<void(LineEvent)> note = [](LineEvent) {};  // what the line just did

        Hooks() = default;
        Hooks(const Hooks&) : Hooks() {}
        Hooks& operator=(const Hooks&) { return *this; }
    };

    // Created stopped, at 100 % in "4-Pack", with the start values.
    PackagingLine() { reset_values(); }

    // Line state.
    std::deque<int> infeed_trays;  // devices left per tray; front is the active tray
    int outfeed_trays = 0;
    int cartons = 0;
    int ifus = 0;
    int cases = 0;
    int current_carton_devices = 0;
    int current_case_cartons = 0;
    int pallet_cases = 0;
    double device_credit = 0.0;
    Status status = Status::READY;

    // Run fields; reset_values leaves them alone.
    bool running = false;
    int base_line_speed = 60;
    double speed_factor = 1.0;
    PackMode mode = PackMode::FOUR_PACK;

    // How many times the device step has stopped the line since creation.
    unsigned long stop_count = 0;

    Hooks hooks;

    void reset_values();
    int devices_per_carton() const
    {
        return mode == PackMode::FOUR_PACK ? FOUR_PACK_DEVICES_PER_CARTON : ONE_PACK_DEVICES_PER_CARTON;
    }
    int cartons_per_case() const
    {
        return mode == PackMode::FOUR_PACK ? FOUR_PACK_CARTONS_PER_CASE : ONE_PACK_CARTONS_PER_CASE;
    }
    double current_speed() const { return base_line_speed * speed_factor; }
    int total_infeed_devices() const;
    Counts counts() const;

    // Moves one device through the line. False means stop; `status` says why.
    bool process_one_device();
    // Whether the supply is empty, or the buffer full, now.
    bool holds(StopReason reason) const { return row(reason).holds(*this); }

    // Run control.
    void start();
    void pause();
    void reset();
    void change_mode();  // `mode` has already been set by the caller
    void speed_up();
    void speed_down();
    void tick();

    // Supply and clearing actions.
    void add_infeed_trays();
    void clear_outfeed();
    void add_cartons();
    void add_ifus();
    void add_cases();
    void replace_pallet();

private:
    void stop_chain();
    void refill(int& level, int amount, int ceiling, LineEvent event);
    void acted(LineEvent event);  // tells the owner, then refreshes
};

inline Levels levels(const PackagingLine& l)
{
    return {l.total_infeed_devices(), l.outfeed_trays, l.cartons, l.ifus, l.cases, l.pallet_cases};
}

}  // namespace tolvane
