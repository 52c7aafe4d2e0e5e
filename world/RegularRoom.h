#pragma once

#include "world/GameCodes.h"
#include "world/RoomBase.h"

#include <vector>

// A room of one of the three variants, with its stake, prizes and the score table of a series.
class RegularRoom : public RoomBase {
public:
    // 1 points, 2 pool, 3 deals.
    int type() const { return intProp("type"); }
    // Room configuration key: stake level in bits 0-3 (0 practice), table size in bits 4-7,
    // variant from bit 8.
    int mode() const { return intProp("mode"); }
    int e_fee() const { return intProp("e_fee"); }
    std::vector<PrizeItem> prize() const { return readRecords<PrizeItem>(prop("prize")); }
    // One row per player; empty when there is none (hasProp("scores") tells the two apart).
    std::vector<ScoreItem> scores() const { return readRecords<ScoreItem>(prop("scores")); }

    // Also gives an existing but empty score table one row per player, in toss order.
    void onBattleStart(const std::optional<std::vector<TossItem>>& toss,
        const std::optional<std::vector<int>>& openCards) override;
    // Appends each result's score to its player's row (rows of deal 1 replace the last series).
    void _serv_report(const std::vector<BattleResult>& results);
    // The series has ended: the score table is emptied.
    void _serv_result();
    bool isPracticeMode() const { return RoomMode::isPractice(mode()); }
    // The player's points in the series: 0 here and in a Points room.
    virtual int getUserPts(int id) const;

protected:
    explicit RegularRoom(const nlohmann::json& createProps);

    // Sum of the player's row; 0 without a row.
    int rowSum(int id) const;

    void applyTrigger(const std::string& key, const nlohmann::json& args) override;
    std::span<const props::PropSpec> modifyOrder() const override;
};
