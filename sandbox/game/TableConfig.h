#pragma once

#include <cstdint>
#include <string>

// The room a table plays: one room configuration of the lobby plus the room number.
struct TableConfig {
    enum Type { Points = 1, Pool = 2, Deals = 3 };

    int roomId = 0; // room_id
    int type = Points;
    int mode = 0; // bits 0-3 stake level (0 practice), 4-7 table size, 8 and up variant
    std::int64_t entryFee = 0; // paise
    double serviceFee = 0; // share of the stakes kept by the house
    int tableSize = 2; // 2 or 6
    double pointValue = 0; // Points: paise per point (`multi`)
    int scoreTop = 0; // Pool: elimination score (`s_top`)
    int roundTop = 0; // Deals: deals of a series (`r_top`)

    bool isPractice() const { return (mode & 0x0F) == 0; }
    bool isSeries() const { return type != Points; }
    // Entity class of the room: "PointRoom", "PoolRoom" or "DealRoom".
    std::string roomClass() const;
    // Ledger reason of the table's money: 101, 102 or 103.
    int ledgerReason() const { return 100 + type; }
    int packs() const { return tableSize > 2 ? 2 : 1; }
    // Throws std::invalid_argument for a configuration a table cannot play.
    void validate() const;
};
