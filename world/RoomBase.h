#pragma once

#include "world/EntityBase.h"

#include <cstdint>
#include <optional>
#include <vector>

// The table the player sits at: deck, open pile, turn, timers and the finish packs of a deal.
class RoomBase : public EntityBase {
public:
    int room_id() const { return intProp("room_id"); }
    // 0 waiting for players, 1 count-down to the start, 2 playing, 3 declaration phase,
    // 4 count-down to the next deal of a series.
    int state() const { return intProp("state"); }
    int t_size() const { return intProp("t_size"); }
    int round() const { return intProp("round"); }
    int c_num() const { return intProp("c_num"); }
    // The open pile, last element on top; empty when there is none.
    std::vector<int> c_open() const { return intListProp("c_open"); }
    int joker() const { return intProp("joker"); }
    int c_id() const { return intProp("c_id"); }
    int f_id() const { return intProp("f_id"); }
    // Seconds left on the running count-down.
    double timer_cd() const { return doubleProp("timer_cd"); }
    void set_timer_cd(double seconds) { putProp("timer_cd", seconds); }
    double timer() const { return doubleProp("timer"); }
    std::int64_t timestamp() const;
    int finish_id() const { return intProp("finish_id"); }
    std::vector<CommitPack> f_cards() const { return readRecords<CommitPack>(prop("f_cards")); }
    std::vector<TossItem> comps() const { return readRecords<TossItem>(prop("comps")); }

    // From 1 (the open pile) the top card leaves the pile; from anywhere else the closed deck
    // loses one card.
    void _serv_grab(int from);
    void _serv_discard(int card);
    // The finisher's pack replaces all finish packs.
    void _serv_finish(int id, const Groups& cards);
    void _serv_commit(int id, const Groups& cards);
    // A deal starts: the toss order and the open pile when given, and a new deal id
    // (`timestamp`, the current UTC file time / 1000).
    virtual void onBattleStart(const std::optional<std::vector<TossItem>>& toss,
        const std::optional<std::vector<int>>& openCards);

    // The current UTC time in file-time units (100 ns since 1601-01-01) divided by 1000.
    static std::int64_t fileTimeNow();

protected:
    explicit RoomBase(const nlohmann::json& createProps);

    void applyTrigger(const std::string& key, const nlohmann::json& args) override;
};
