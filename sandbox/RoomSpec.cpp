/*
 * Looks up a table's configuration by type and mode and derives the entity class and the prize
 * from it. find picks the list of the type and takes its first entry with the mode; that entry
 * alone decides, so a mismatch in its table size means no room.
 */
#include "sandbox/RoomSpec.h"

#include "sandbox/GameConfigStore.h"

#include <cmath>

const char* RoomSpec::className() const
{
    switch (type) {
    case 2:
        return "PoolRoom";
    case 3:
        return "DealRoom";
    default:
        return "PointRoom";
    }
}

std::int64_t RoomSpec::prize() const
{
    // An entry fee of 1000 at a table of 6 with a service fee of 0.1 gives 5400.
    return std::llround((1.0 - serviceFee) * static_cast<double>(entryFee * tableSize));
}

std::optional<RoomSpec> RoomSpec::find(const GameConfigStore& config, int type, int mode)
{
    static const char* const lists[] = { "points_config", "pool_config", "deals_config" };
    if (type < 1 || type > 3)
        return std::nullopt;
    for (const auto& room : config.rooms(lists[type - 1])) {
        if (room.value("mode", -1) != mode)
            continue;
        RoomSpec roomSpec;
        roomSpec.type = type;
        roomSpec.mode = mode;
        // A missing size reads as 0 and is refused below; mode 98 (0x62) calls for a size of 6.
        roomSpec.tableSize = room.value("table_size", 0);
        roomSpec.entryFee = std::llround(room.value("entry_fee", 0.0));
        roomSpec.serviceFee = room.value("service_fee", 0.0);
        roomSpec.pointValue = room.value("point_value", 0.0);
        roomSpec.scoreTop = room.value("score_top", 0);
        roomSpec.roundTop = room.value("round_top", 0);
        // The mode's size bits name the table that is played.
        if (roomSpec.tableSize != ((mode >> 4) & 0xF) || roomSpec.tableSize < 2 || roomSpec.tableSize > 6)
            return std::nullopt;
        return roomSpec;
    }
    return std::nullopt;
}
