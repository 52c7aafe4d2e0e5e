#pragma once

#include "rules/RumAlgorithm.h"
#include "world/EntityRecords.h"
#include "world/GameCodes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class RegularRoom;
class RumWorld;

// One player's line of a deal's result sheet.
struct DealInfoItem {
    int id = 0; // avatar id
    std::string name;
    enum Status : int { Winner = 1, Lost = 2, Dropped = 3, Out = 4 }; // the finisher wins

    int status = Lost;
    std::optional<AnalyzeResult> result; // the declared groups, once known
    int score1 = 0; // the hand's points this deal (a dropped player: the drop score)
    int score2 = 0; // Deals: points won (+) or lost (-) this deal
    double score3 = 0; // Points: paise won or lost; Pool: running points; Deals: running chips
};

// One deal's result sheet, built from the room as hands and the report arrive. It only
// computes; ResultPage shows it.
struct DealInfo {
    enum : int { Collecting = 0, Reported = 1 };

    int state = Collecting; // Reported after the server's report
    int roomId = 0;
    std::int64_t timestamp = 0;
    int type = GameType::None;
    int mode = 0;
    int joker = 0;
    double multi = 0; // Points: paise per point
    int round = 0;
    std::vector<DealInfoItem> items; // in the room's toss order

    // The sheet of the room's current deal with `winnerId` as the winner: one item per player
    // of the toss list, dropped and out players marked, and the running totals by game type.
    static DealInfo make(const RegularRoom& room, const RumWorld& world, int winnerId);

    DealInfoItem* item(int id);
    DealInfoItem* winner();

    // A player's declared hand, analysed with the deal's joker, and what it moves in the
    // scores of this player and of the winner. Empty groups are dropped first. Returns the
    // player's item (null for a player without one).
    DealInfoItem* applyHand(int id, const std::vector<std::vector<int>>& cards);
    // The server's figures for a player: a negative score is his hand's points, and his total
    // is the money (Points) or the room's running total (Pool, Deals).
    void applyReport(const BattleResult& result, const RegularRoom& room);

    bool isDeals() const { return type == GameType::Deals; }
};
