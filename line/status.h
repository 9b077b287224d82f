// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string_view>

#include "constants.h"
#include "levels.h"

namespace tolvane {

// Why the device step stopped the line, in the order the step tests them
// (a full pallet first tested before the device is taken, and again once
// its case closed). Each is the stop of one supply or buffer (SUPPLIES).
enum class StopReason : std::uint8_t {
    NO_INFEED_TRAYS,
    PALLET_FULL,
    OUTFEED_FULL,
    NO_CARTONS,
    NO_IFUS,
    NO_CASES
};
inline constexpr std::size_t STOP_REASON_COUNT = 6;

// Whether the reason is a supply that runs out or a buffer that fills up.
enum class Level : std::uint8_t { RUNS_OUT, FILLS };

// What the status line says: "Ready", "Running", "Paused", or a stop.
class Status {
public:
    static const Status READY;
    static const Status RUNNING;
    static const Status PAUSED;
    constexpr Status(StopReason reason)
        : code_(static_cast<std::uint8_t>(FIRST_STOP + static_cast<int>(reason)))
    {
    }

    // A string literal: "Ready", "Running", "Paused" or a stop's text.
    std::string_view text() const;
    std::optional<StopReason> stop_reason() const
    {
        if (code_ < FIRST_STOP)
            return std::nullopt;
        return static_cast<StopReason>(code_ - FIRST_STOP);
    }
    bool operator==(const Status&) const = default;

private:
    static constexpr std::uint8_t FIRST_STOP = 3;
    constexpr explicit Status(std::uint8_t code) : code_(code) {}
    std::uint8_t code_;
};

inline constexpr Status Status::READY{std::uint8_t{0}};
inline constexpr Status Status::RUNNING{std::uint8_t{1}};
inline constexpr Status Status::PAUSED{std::uint8_t{2}};

inline std::ostream& operator<<(std::ostream& os, const Status& status) { return os << status.text(); }

// The packing mode: "4-Pack" (4 devices a carton, 18 cartons a case) or
// "1-Pack" (1 and 40).
enum class PackMode : std::uint8_t { FOUR_PACK, ONE_PACK };

inline constexpr PackMode PACK_MODES[] = {PackMode::FOUR_PACK, PackMode::ONE_PACK};
// A mode's place among PACK_MODES, and its ratios.
inline constexpr std::size_t mode_index(PackMode mode) { return mode == PackMode::ONE_PACK ? 1 : 0; }
inline constexpr int devices_per_carton(PackMode mode)
{
    return mode == PackMode::FOUR_PACK ? FOUR_PACK_DEVICES_PER_CARTON : ONE_PACK_DEVICES_PER_CARTON;
}
inline constexpr int cartons_per_case(PackMode mode)
{
    return mode == PackMode::FOUR_PACK ? FOUR_PACK_CARTONS_PER_CASE : ONE_PACK_CARTONS_PER_CASE;
}
std::string_view text(PackMode mode);
inline std::ostream& operator<<(std::ostream& os, PackMode mode) { return os << text(mode); }

}  // namespace tolvane
