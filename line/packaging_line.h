#pragma once

#include <deque>
#include <functional>
#include <string_view>

#include "constants.h"

namespace tolvane {

// Every text the status line can show. `status` always points at one of these.
namespace status_text {
constexpr std::string_view READY = "Ready";
constexpr std::string_view RUNNING = "Running";
constexpr std::string_view PAUSED = "Paused";
constexpr std::string_view NO_INFEED_TRAYS = "Stopped - No infeed trays";
constexpr std::string_view PALLET_FULL = "Stopped - Pallet full";
constexpr std::string_view OUTFEED_FULL = "Stopped - Tray outfeed full";
constexpr std::string_view NO_CARTONS = "Stopped - No cartons";
constexpr std::string_view NO_IFUS = "Stopped - No IFUs";
constexpr std::string_view NO_CASES = "Stopped - No cases";
}  // namespace status_text

namespace pack_mode {
constexpr std::string_view FOUR_PACK = "4-Pack";
constexpr std::string_view ONE_PACK = "1-Pack";
}  // namespace pack_mode

// The end of the packaging line: its quantities, the device step, run control
// and the operator's supply actions. It knows nothing of any toolkit; its
// owner hands in the tick timer and the panel refresh as callables.
class PackagingLine {
public:
    // What the line needs from its owner. The defaults do nothing, so a bare
    // line (or a copy run forward for a forecast) works on its own.
    struct Hooks {
        std::function<void(int ms)> schedule_tick = [](int) {
        };                                             // run tick() once after ms; replaces a pending one
        std::function<void()> cancel_tick = [] {};     // drop the pending tick, if any
        std::function<void()> update_display = [] {};  // rewrite every readout
    };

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
    std::string_view status = status_text::READY;

    // Run fields; reset_values leaves them alone.
    bool running = false;
    int base_line_speed = 60;
    double speed_factor = 1.0;
    std::string_view mode = pack_mode::FOUR_PACK;

    // How many times the device step has stopped the line since creation.
    unsigned long stop_count = 0;

    Hooks hooks;

    void reset_values();
    int devices_per_carton() const { return mode == pack_mode::FOUR_PACK ? 4 : 1; }
    int cartons_per_case() const { return mode == pack_mode::FOUR_PACK ? 18 : 40; }
    double current_speed() const { return base_line_speed * speed_factor; }
    int total_infeed_devices() const;

    // Moves one device through the line. False means stop; `status` says why.
    bool process_one_device();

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
};

}  // namespace tolvane
