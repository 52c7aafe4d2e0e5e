/*
 * Keeps the score table of a series on top of the base room's state. onBattleStart fills an empty
 * table with rows, the report trigger adds a score per result, the result trigger empties the
 * table, and rowSum adds up one player's row for variants that count points. Changes are made by
 * storing a whole new table, since scores() hands out a copy.
 */
#include "world/RegularRoom.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace {

using props::PropKind;

constexpr std::array<props::PropSpec, 5> regularProps { {
    { "type", PropKind::Int },
    { "mode", PropKind::Int },
    { "e_fee", PropKind::Int },
    { "prize", PropKind::PrizeItems },
    { "scores", PropKind::ScoreItems },
} };

// The open pile and the joker change this way when the closed deck is rebuilt from the pile
// and for players not dealt into a deal; without them the table would show a stale pile.
constexpr std::array<props::PropSpec, 8> modifiable { {
    { "state", PropKind::Int },
    { "f_id", PropKind::Int },
    { "c_id", PropKind::Int },
    { "timer_cd", PropKind::Double },
    { "round", PropKind::Int },
    { "prize", PropKind::PrizeItems },
    { "c_open", PropKind::IntList },
    { "joker", PropKind::Int },
} };

} // namespace

RegularRoom::RegularRoom(const nlohmann::json& createProps)
    : RoomBase(createProps)
{
    declare(regularProps, createProps);
}

void RegularRoom::onBattleStart(const std::optional<std::vector<TossItem>>& toss,
    const std::optional<std::vector<int>>& openCards)
{
    // The base goes first: it stores a newly given toss, from which comps() below takes the player
    // order.
    RoomBase::onBattleStart(toss, openCards);
    if (!hasProp("scores") || !scores().empty())
        return;
    std::vector<ScoreItem> rows;
    for (const TossItem& comp : comps())
        rows.push_back({ comp.id, {} });
    putProp("scores", recordsJson(rows));
}

void RegularRoom::_serv_report(const std::vector<BattleResult>& results)
{
    const bool present = hasProp("scores");
    // Round 1 begins with no rows, so the previous series is dropped. In a later round a player
    // with [10] whose result is 25 gets [10, 25], and an id without a row gets a new one.
    std::vector<ScoreItem> rows = round() == 1 ? std::vector<ScoreItem> {} : scores();
    if (!present && results.empty())
        return;
    for (const BattleResult& result : results) {
        const auto row = std::find_if(rows.begin(), rows.end(),
            [&result](const ScoreItem& item) { return item.id == result.id; });
        if (row != rows.end())
            row->scores.push_back(result.score);
        else
            rows.push_back({ result.id, { result.score } });
    }
    putProp("scores", recordsJson(rows));
}

void RegularRoom::_serv_result()
{
    if (hasProp("scores"))
        putProp("scores", nlohmann::json::array());
}

int RegularRoom::getUserPts(int) const
{
    return 0;
}

int RegularRoom::rowSum(int id) const
{
    for (const ScoreItem& row : scores()) {
        if (row.id == id)
            return std::accumulate(row.scores.begin(), row.scores.end(), 0);
    }
    return 0;
}

void RegularRoom::applyTrigger(const std::string& key, const nlohmann::json& args)
{
    if (key == "report") {
        // The records are read before the table changes, so a malformed argument throws with the
        // scores untouched; listeners run last and see the new table.
        const auto results = readRecords<BattleResult>(props::argument(args, 0));
        _serv_report(results);
        callListeners(t_report_events_room, key, results);
    } else if (key == "result") {
        const auto results = readRecords<BattleResult>(props::argument(args, 0));
        _serv_result();
        callListeners(t_result_events_room, key, results);
    } else {
        RoomBase::applyTrigger(key, args);
    }
}

std::span<const props::PropSpec> RegularRoom::modifyOrder() const
{
    return modifiable;
}
