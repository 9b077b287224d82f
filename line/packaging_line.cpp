// SPDX-License-Identifier: GPL-3.0-or-later
#include "packaging_line.h"

#include <algorithm>
#include <numeric>

namespace tolvane {

const std::array<StopReasonRow, 6> STOP_REASONS = {{
    {StopReason::NO_INFEED_TRAYS, "Stopped - No infeed trays", "No infeed trays", Level::RUNS_OUT,
     INFEED_DEVICES, [](const PackagingLine& l) { return l.infeed_trays.empty(); }},
    {StopReason::PALLET_FULL, "Stopped - Pallet full", "Pallet full", Level::FILLS, PALLET_CASES,
     [](const PackagingLine& l) { return l.pallet_cases >= PALLET_CAPACITY; }},
    {StopReason::OUTFEED_FULL, "Stopped - Tray outfeed full", "Tray outfeed full", Level::FILLS,
     OUTFEED_TRAYS, [](const PackagingLine& l) { return l.outfeed_trays >= MAX_OUTFEED_TRAYS; }},
    {StopReason::NO_CARTONS, "Stopped - No cartons", "No cartons", Level::RUNS_OUT, CARTONS,
     [](const PackagingLine& l) { return l.cartons <= 0; }},
    {StopReason::NO_IFUS, "Stopped - No IFUs", "No IFUs", Level::RUNS_OUT, IFUS,
     [](const PackagingLine& l) { return l.ifus <= 0; }},
    {StopReason::NO_CASES, "Stopped - No cases", "No cases", Level::RUNS_OUT, CASES,
     [](const PackagingLine& l) { return l.cases <= 0; }},
}};

std::string_view Status::text() const
{
    if (const std::optional<StopReason> reason = stop_reason())
        return row(*reason).text;
    constexpr std::string_view OTHERS[] = {"Ready", "Running", "Paused"};
    return OTHERS[code_];
}

std::string_view text(PackMode mode) { return mode == PackMode::FOUR_PACK ? "4-Pack" : "1-Pack"; }

void PackagingLine::reset_values()
{
    infeed_trays.assign(MAX_INFEED_TRAYS, TRAY_SIZE);
    outfeed_trays = 0;
    cartons = START_CARTONS;
    ifus = START_IFUS;
    cases = START_CASES;
    current_carton_devices = 0;
    current_case_cartons = 0;
    pallet_cases = 0;
    device_credit = 0.0;
    status = Status::READY;
}

int PackagingLine::total_infeed_devices() const
{
    return std::accumulate(infeed_trays.begin(), infeed_trays.end(), 0);
}

Counts PackagingLine::counts() const
{
    return {static_cast<int>(infeed_trays.size()),
            total_infeed_devices(),
            infeed_trays.empty() ? 0 : infeed_trays.front(),
            outfeed_trays,
            cartons,
            ifus,
            cases,
            current_carton_devices,
            current_case_cartons,
            pallet_cases};
}

bool PackagingLine::process_one_device()
{
    auto stop = [this](StopReason why) {
        status = why;
        return false;
    };
    using enum StopReason;

    if (holds(NO_INFEED_TRAYS))
        return stop(NO_INFEED_TRAYS);
    if (holds(PALLET_FULL))
        return stop(PALLET_FULL);
    if (infeed_trays.front() == 1 && holds(OUTFEED_FULL))
        return stop(OUTFEED_FULL);

    const bool will_complete_carton = current_carton_devices + 1 >= devices_per_carton();
    if (will_complete_carton) {
        if (holds(NO_CARTONS))
            return stop(NO_CARTONS);
        if (holds(NO_IFUS))
            return stop(NO_IFUS);
    }

    // Take the device.
    --infeed_trays.front();
    ++current_carton_devices;
    if (infeed_trays.front() == 0) {
        infeed_trays.pop_front();
        ++outfeed_trays;
    }

    if (current_carton_devices >= devices_per_carton()) {
        current_carton_devices = 0;
        --cartons;
        --ifus;
        ++current_case_cartons;
        if (current_case_cartons >= cartons_per_case()) {
            // With no case the carton stays counted in the waiting case; the
            // case closes when the next carton completes with a case at hand.
            if (holds(NO_CASES))
                return stop(NO_CASES);
            current_case_cartons = 0;
            --cases;
            ++pallet_cases;
            // The pallet was below its capacity (step 2), so it holds exactly that now.
            if (holds(PALLET_FULL))
                return stop(PALLET_FULL);
        }
    }

    status = Status::RUNNING;
    return true;
}

void PackagingLine::start()
{
    if (running)
        return;
    running = true;
    status = Status::RUNNING;
    hooks.note(LineEvent::START);
    tick();
}

void PackagingLine::stop_chain()
{
    running = false;
    hooks.cancel_tick();
}

void PackagingLine::pause()
{
    stop_chain();
    status = Status::PAUSED;
    hooks.update_display();
}

void PackagingLine::reset()
{
    stop_chain();
    speed_factor = 1.0;
    reset_values();
    hooks.note(LineEvent::RESET);
    hooks.update_display();
}

void PackagingLine::change_mode() { reset(); }

void PackagingLine::speed_up()
{
    speed_factor *= 1.1;
    hooks.update_display();
}

void PackagingLine::speed_down()
{
    speed_factor *= 0.9;
    hooks.update_display();
}

void PackagingLine::tick()
{
    if (!running)
        return;
    device_credit += current_speed() / 60;
    // Every pass either takes a device or stops the line, so even an infinite
    // credit ends once the devices on the line run out.
    while (device_credit >= 1 && running) {
        if (process_one_device()) {
            device_credit -= 1;
        } else {
            running = false;
            device_credit = 0;
            ++stop_count;
        }
    }
    hooks.note(LineEvent::TICK);
    hooks.update_display();
    if (running)
        hooks.schedule_tick(UPDATE_MS);
}

void PackagingLine::add_infeed_trays()
{
    const int space_available = MAX_INFEED_TRAYS - static_cast<int>(infeed_trays.size());
    infeed_trays.insert(infeed_trays.end(), std::min(REFILL_TRAYS, space_available), TRAY_SIZE);
    acted(LineEvent::ADD_TRAYS);
}

void PackagingLine::clear_outfeed()
{
    outfeed_trays = 0;
    acted(LineEvent::CLEAR_OUTFEED);
}

void PackagingLine::add_cartons() { refill(cartons, REFILL_CARTONS, START_CARTONS, LineEvent::ADD_CARTONS); }

void PackagingLine::add_ifus() { refill(ifus, REFILL_IFUS, START_IFUS, LineEvent::ADD_IFUS); }

void PackagingLine::add_cases() { refill(cases, REFILL_CASES, START_CASES, LineEvent::ADD_CASES); }

void PackagingLine::replace_pallet()
{
    if (pallet_cases < PALLET_CAPACITY)
        return;
    pallet_cases = 0;
    status = Status::READY;
    acted(LineEvent::REPLACE_PALLET);
}

void PackagingLine::refill(int& level, int amount, int ceiling, LineEvent event)
{
    level = std::min(ceiling, level + amount);
    acted(event);
}

void PackagingLine::acted(LineEvent event)
{
    hooks.note(event);
    hooks.update_display();
}

}  // namespace tolvane
