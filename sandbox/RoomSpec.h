#pragma once

#include <cstdint>
#include <optional>

class GameConfigStore;

// What a table is, from its room configuration: game type (1 Points, 2 Pool, 3 Deals), mode
// (stake level in bits 0-3 with 0 for practice, table size in bits 4-7, variant from bit 8),
// fees and limits. Only configured rooms exist: a mode the configuration does not list for
// the type is no room at all.
struct RoomSpec {
    int type = 0;
    int mode = 0;
    int tableSize = 0;
    std::int64_t entryFee = 0; // paise
    double serviceFee = 0; // share of the entry fees kept by the house
    double pointValue = 0; // paise per point (Points)
    int scoreTop = 0; // elimination score (Pool)
    int roundTop = 0; // deals of a series (Deals)

    int level() const { return mode & 0xF; }
    bool isPractice() const { return level() == 0; }
    // The class of the room entity: "PointRoom", "PoolRoom" or "DealRoom".
    const char* className() const;
    // The winner's prize of a Pool or Deals table: the entry fees less the house's share.
    std::int64_t prize() const;

    static std::optional<RoomSpec> find(const GameConfigStore& config, int type, int mode);
};
