// SPDX-License-Identifier: GPL-3.0-or-later
#include "packaging_line.h"

#include "supplies.h"

#include <algorithm>
#include <numeric>

namespace tolvane {

std::string_view Status::text() const
{
    // Stop reasons must return before the array lookup: OTHERS has texts for just the three
    // remaining codes, and its order has to follow their numbers.
    if (const std::optional<StopReason> reason = stop_reason())
        return supply(*reason).stop_text;
    constexpr std::string_view OTHERS[] = {TRANSLATABLE("Line", "Ready"), TRANSLATABLE("Line", "Running"),
                                           TRANSLATABLE("Line", "Paused")};
    return OTHERS[code_];
}

std::string_view text(PackMode mode) { return mode == PackMode::FOUR_PACK ? "4-Pack" : "1-Pack"; }

void PackagingLine::reset_values()
{
    // Every tray starts full; the front one is then cut to the set-up's active count, which needs
    // at least one tray to exist.
    infeed_trays.assign(static_cast<std::size_t>(set_up.trays), TRAY_SIZE);
    if (!infeed_trays.empty())
        infeed_trays.front() = set_up.active_tray;
    outfeed_trays = set_up.outfeed;
    cartons = set_up.cartons;
    ifus = set_up.ifus;
    cases = set_up.cases;
    // These use the line's present mode, which after a mode change may differ from the one in the
    // set-up.
    current_carton_devices = carton_in(set_up, mode);
    current_case_cartons = case_cartons_in(set_up, mode);
    pallet_cases = set_up.pallet;
    device_credit = 0.0;
    status = Status::READY;
}

void PackagingLine::apply(const SetUp& s)
{
    set_up = s;
    // The mode must be in place before the reset, which works out the part-filled carton and case
    // from it.
    mode = s.mode;
    reset();
}

int PackagingLine::total_infeed_devices() const
{
    return std::accumulate(infeed_trays.begin(), infeed_trays.end(), 0);
}

Counts PackagingLine::counts() const
{
    // The values are matched to the fields of Counts by position, so both orders must change
    // together.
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

bool PackagingLine::holds(StopReason reason) const { return supply(reason).holds(*this); }

std::optional<StopReason> PackagingLine::refusal() const
{
    using enum StopReason;
    if (holds(NO_INFEED_TRAYS))
        return NO_INFEED_TRAYS;
    if (holds(PALLET_FULL))
        return PALLET_FULL;
    // Only the last device of a tray sends an empty tray to the outfeed, so a full outfeed refuses
    // nothing while the active tray holds 2 or more.
    if (infeed_trays.front() == 1 && holds(OUTFEED_FULL))
        return OUTFEED_FULL;
    // Cartons and IFUs are used up only when a carton completes: if one takes 4 devices, an empty
    // supply refuses the device that finds 3 in it. A lack of cases is no refusal, as that stop
    // comes after the device is taken.
    const bool will_complete_carton = current_carton_devices + 1 >= devices_per_carton();
    if (will_complete_carton) {
        if (holds(NO_CARTONS))
            return NO_CARTONS;
        if (holds(NO_IFUS))
            return NO_IFUS;
    }
    return std::nullopt;
}

bool PackagingLine::process_one_device()
{
    auto stop = [this](StopReason why) {
        status = why;
        return false;
    };
    using enum StopReason;

    // Checked before any count changes, so a refused device leaves all quantities as they were.
    if (const std::optional<StopReason> why = refusal())
        return stop(*why);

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
            // The pallet was below its capacity before this case, so it holds exactly that now.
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
    // Must be set before tick(), which does nothing on a stopped line. The first tick runs at
    // once, and its device step may replace the status with a stop reason.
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
    // The device credit is kept, so a later start carries on with the fraction already earned.
    stop_chain();
    status = Status::PAUSED;
    hooks.update_display();
}

void PackagingLine::reset()
{
    stop_chain();
    // Speed changes made during the run are dropped, but the mode stays, which change_mode relies
    // on.
    speed_factor = speed_factor_of(set_up.speed_steps);
    reset_values();
    hooks.note(LineEvent::RESET);
    hooks.update_display();
}

void PackagingLine::change_mode() { reset(); }

void PackagingLine::speed_up()
{
    // Steps multiply, so one up and one down give 1.1 * 0.9 = 0.99 of the former speed, not the
    // same speed.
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
    // At speed 60 each tick earns one device; at 66 it earns 1.1, and the leftover 0.1 builds up
    // until some tick takes two.
    device_credit += current_speed() / 60;
    // Every pass either takes a device or stops the line, so even an infinite
    // credit ends once the devices on the line run out.
    while (device_credit >= 1 && running) {
        if (process_one_device()) {
            device_credit -= 1;
        } else {
            running = false;
            // Unspent credit is discarded, so a restart does not begin with a burst of devices,
            // and an infinite credit does not outlive the stop.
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
    // New trays join at the back, leaving the active one in front. With a refill of 5 and room for
    // 2, just 2 are added.
    infeed_trays.insert(infeed_trays.end(), std::min(supply(INFEED_DEVICES).refill, space_available),
                        TRAY_SIZE);
    acted(supply(INFEED_DEVICES).event);
}

void PackagingLine::clear_outfeed()
{
    outfeed_trays = 0;
    acted(supply(OUTFEED_TRAYS).event);
}

void PackagingLine::add_cartons() { refill(cartons, CARTONS); }

void PackagingLine::add_ifus() { refill(ifus, IFUS); }

void PackagingLine::add_cases() { refill(cases, CASES); }

void PackagingLine::replace_pallet()
{
    // On a pallet that is not full this does nothing at all: no event is noted and the status
    // stays.
    if (!holds(StopReason::PALLET_FULL))
        return;
    pallet_cases = 0;
    status = Status::READY;
    acted(supply(PALLET_CASES).event);
}

// The supply's ceiling is its start level at the defaults.
void PackagingLine::refill(int& level, Series series)
{
    const Supply& s = supply(series);
    // A level of 90 with a refill of 30 and a capacity of 100 ends at 100; the excess is lost.
    level = std::min(s.capacity, level + s.refill);
    acted(s.event);
}

Levels levels(const PackagingLine& line)
{
    Levels now{};
    for (const Supply& s : SUPPLIES)
        now[s.series] = s.level_of(line);
    return now;
}

void PackagingLine::acted(LineEvent event)
{
    // Callers change the counts first, so the owner's record sees the levels after the action.
    hooks.note(event);
    hooks.update_display();
}

}  // namespace tolvane
