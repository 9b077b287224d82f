// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "constants.h"
#include "levels.h"
#include "setup.h"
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

    // The state a run starts from, to which Reset and a change of mode
    // return; the defaults are the start values.
    SetUp set_up;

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

    // Puts every level back as the set-up has them, in the present mode.
    void reset_values();
    // Makes `s` the set-up in force and puts the line in its state, stopped
    // and "Ready", at its mode and speed: a new run.
    void apply(const SetUp& s);
    int devices_per_carton() const { return tolvane::devices_per_carton(mode); }
    int cartons_per_case() const { return tolvane::cartons_per_case(mode); }
    double current_speed() const { return base_line_speed * speed_factor; }
    int total_infeed_devices() const;
    Counts counts() const;

    // Moves one device through the line. False means stop; `status` says why.
    // The stop comes before the device is taken (`refusal`) or after it went
    // through (the case it closed filled the pallet, or the case it made due
    // has no case box).
    bool process_one_device();
    // Why the next device step would take no device at all, if it would not.
    std::optional<StopReason> refusal() const;
    // Whether the supply is empty, or the buffer full, now.
    bool holds(StopReason reason) const;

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
    void refill(int& level, Series series);
    void acted(LineEvent event);  // tells the owner, then refreshes
};

// The six levels, as each supply's or buffer's bar shows it.
Levels levels(const PackagingLine& line);

}  // namespace tolvane
