// SPDX-License-Identifier: GPL-3.0-or-later
#include "supplies.h"

#include "packaging_line.h"

namespace tolvane {

namespace {

// The levels' hues are five of Okabe and Ito's (blue, yellow, bluish green,
// reddish purple, sky blue: the five that stay furthest apart, as a
// deuteranope sees them too) and the ink colour for the pallet.
constexpr std::array<Supply, SERIES> TABLE = {{
    {INFEED_DEVICES,
     StopReason::NO_INFEED_TRAYS,
     Level::RUNS_OUT,
     MAX_INFEED_DEVICES,
     MAX_INFEED_DEVICES,
     REFILL_TRAYS,
     &PackagingLine::add_infeed_trays,
     LineEvent::ADD_TRAYS,
     [](const PackagingLine& l) { return l.total_infeed_devices(); },
     [](const PackagingLine& l) { return l.infeed_trays.empty(); },
     0x0072b2,
     TRANSLATABLE("Line", "Device Infeed"),
     TRANSLATABLE("Line", "Devices in the infeed"),
     nullptr,
     TRANSLATABLE("Line", "+%1 Trays"),
     TRANSLATABLE("Line", "Add %1 trays to the infeed"),
     TRANSLATABLE("Line", "Stopped - No infeed trays"),
     TRANSLATABLE("Line", "No infeed trays"),
     TRANSLATABLE("Line", "Infeed devices"),
     TRANSLATABLE("Line", "Tray refills")},
    {OUTFEED_TRAYS,
     StopReason::OUTFEED_FULL,
     Level::FILLS,
     0,
     MAX_OUTFEED_TRAYS,
     0,
     &PackagingLine::clear_outfeed,
     LineEvent::CLEAR_OUTFEED,
     [](const PackagingLine& l) { return l.outfeed_trays; },
     [](const PackagingLine& l) { return l.outfeed_trays >= MAX_OUTFEED_TRAYS; },
     0xf0e442,
     TRANSLATABLE("Line", "Tray Outfeed"),
     TRANSLATABLE("Line", "Empty trays on the outfeed"),
     TRANSLATABLE("Line", "empty trays"),
     TRANSLATABLE("Line", "Clear Outfeed"),
     TRANSLATABLE("Line", "Take the empty trays off the outfeed"),
     TRANSLATABLE("Line", "Stopped - Tray outfeed full"),
     TRANSLATABLE("Line", "Tray outfeed full"),
     TRANSLATABLE("Line", "Outfeed trays"),
     TRANSLATABLE("Line", "Outfeed clearings")},
    {CARTONS,
     StopReason::NO_CARTONS,
     Level::RUNS_OUT,
     START_CARTONS,
     START_CARTONS,
     REFILL_CARTONS,
     &PackagingLine::add_cartons,
     LineEvent::ADD_CARTONS,
     [](const PackagingLine& l) { return l.cartons; },
     [](const PackagingLine& l) { return l.cartons <= 0; },
     0x009e73,
     TRANSLATABLE("Line", "Carton Magazine"),
     TRANSLATABLE("Line", "Cartons in the magazine"),
     TRANSLATABLE("Line", "cartons"),
     TRANSLATABLE("Line", "+%1 Cartons"),
     TRANSLATABLE("Line", "Add %1 cartons to the magazine"),
     TRANSLATABLE("Line", "Stopped - No cartons"),
     TRANSLATABLE("Line", "No cartons"),
     TRANSLATABLE("Line", "Cartons"),
     TRANSLATABLE("Line", "Carton refills")},
    {IFUS,
     StopReason::NO_IFUS,
     Level::RUNS_OUT,
     START_IFUS,
     START_IFUS,
     REFILL_IFUS,
     &PackagingLine::add_ifus,
     LineEvent::ADD_IFUS,
     [](const PackagingLine& l) { return l.ifus; },
     [](const PackagingLine& l) { return l.ifus <= 0; },
     0xcc79a7,
     TRANSLATABLE("Line", "IFU Loader"),
     TRANSLATABLE("Line", "IFUs in the loader"),
     TRANSLATABLE("Line", "IFUs"),
     TRANSLATABLE("Line", "+%1 IFUs"),
     TRANSLATABLE("Line", "Add %1 IFUs to the loader"),
     TRANSLATABLE("Line", "Stopped - No IFUs"),
     TRANSLATABLE("Line", "No IFUs"),
     TRANSLATABLE("Line", "IFUs"),
     TRANSLATABLE("Line", "IFU refills")},
    {CASES,
     StopReason::NO_CASES,
     Level::RUNS_OUT,
     START_CASES,
     START_CASES,
     REFILL_CASES,
     &PackagingLine::add_cases,
     LineEvent::ADD_CASES,
     [](const PackagingLine& l) { return l.cases; },
     [](const PackagingLine& l) { return l.cases <= 0; },
     0x56b4e9,
     TRANSLATABLE("Line", "Case Magazine"),
     TRANSLATABLE("Line", "Cases in the magazine"),
     TRANSLATABLE("Line", "cases available"),
     TRANSLATABLE("Line", "%1 Cases"),
     TRANSLATABLE("Line", "Add %1 cases to the magazine"),
     TRANSLATABLE("Line", "Stopped - No cases"),
     TRANSLATABLE("Line", "No cases"),
     TRANSLATABLE("Line", "Cases"),
     TRANSLATABLE("Line", "Case refills")},
    {PALLET_CASES,
     StopReason::PALLET_FULL,
     Level::FILLS,
     0,
     PALLET_CAPACITY,
     0,
     &PackagingLine::replace_pallet,
     LineEvent::REPLACE_PALLET,
     [](const PackagingLine& l) { return l.pallet_cases; },
     [](const PackagingLine& l) { return l.pallet_cases >= PALLET_CAPACITY; },
     INK,
     TRANSLATABLE("Line", "Finished Pallet"),
     TRANSLATABLE("Line", "Cases on the pallet"),
     TRANSLATABLE("Line", "cases"),
     TRANSLATABLE("Line", "Replace Full Pallet"),
     TRANSLATABLE("Line", "Put an empty pallet in place of the full one"),
     TRANSLATABLE("Line", "Stopped - Pallet full"),
     TRANSLATABLE("Line", "Pallet full"),
     TRANSLATABLE("Line", "Pallet cases"),
     TRANSLATABLE("Line", "Pallets replaced")},
}};

// Each row in its level's place, and each stop reason the stop of one row.
constexpr bool in_place()
{
    // supply(Series) indexes SUPPLIES by the level's number without a search, so row i has to be
    // the row of level i: the cartons' row stands third, so CARTONS must be 2. Were SERIES larger
    // than the number of rows written out, the rest would be zero-filled, with a series of 0, and
    // fail here too.
    for (std::size_t i = 0; i < SERIES; ++i)
        if (TABLE[i].series != static_cast<Series>(i))
            return false;
    return true;
}
// Turns the table round, from a stop reason's number to the row that has it as its stop. The two
// orders differ, since the reasons follow the device step's tests and the rows follow the boxes:
// the result is {0, 5, 1, 2, 3, 4}, PALLET_FULL being reason 1 but row 5.
constexpr std::array<std::size_t, STOP_REASON_COUNT> row_of_stop()
{
    std::array<std::size_t, STOP_REASON_COUNT> rows{};
    // SERIES is one past the last row, so it can mark a reason that no row has claimed. 0 could
    // not, being the infeed's row.
    rows.fill(SERIES);
    // Two rows with the same stop do not clash here: the later one overwrites the earlier. A stop
    // numbered outside the array would not compile, as constant evaluation refuses the index.
    for (std::size_t i = 0; i < SERIES; ++i)
        rows[static_cast<std::size_t>(TABLE[i].stop)] = i;
    return rows;
}
// Looks for the mark that row_of_stop leaves. There are as many rows as reasons, so a stop given
// twice leaves another reason unclaimed: this one test finds both a missing stop and a duplicate.
constexpr bool every_stop_has_its_row()
{
    for (std::size_t row : row_of_stop())
        if (row == SERIES)
            return false;
    return true;
}
// Checked by the compiler, so a row moved out of its place stops the build instead of giving a box
// another supply's texts and operation.
static_assert(in_place(), "each supply's row stands in the place of its level");
// Covers the reasons below STOP_REASON_COUNT, which is written by hand beside the enum: a new
// reason needs the count raised as well as a row here.
static_assert(every_stop_has_its_row(), "each stop reason is the stop of a supply");
// Worked out at compile time. The check above rules out SERIES as an entry, so each entry can be
// used as an index into SUPPLIES.
constexpr std::array<std::size_t, STOP_REASON_COUNT> ROW_OF_STOP = row_of_stop();

}  // namespace

// The extern declaration in the header gives this array external linkage, which a const at
// namespace scope otherwise lacks. The checks read TABLE because a static_assert needs a constexpr
// array. The copy keeps the row order, so what was proved of TABLE holds for SUPPLIES.
const std::array<Supply, SERIES> SUPPLIES = TABLE;

// Goes by way of ROW_OF_STOP, as a reason's number is not its row: PALLET_FULL is 1,
// ROW_OF_STOP[1] is 5, and SUPPLIES[5] is the pallet. Neither index is checked at run time, so the
// reason must be one of the enumerators.
const Supply& supply(StopReason reason) { return SUPPLIES[ROW_OF_STOP[static_cast<std::size_t>(reason)]]; }

}  // namespace tolvane
