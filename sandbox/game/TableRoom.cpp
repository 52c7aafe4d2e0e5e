/*
 * Turns the room's state into the JSON its clients receive and keeps each player's scores over the
 * deals. props joins the room's own fields with the deck's public part and the given count-down;
 * the list helpers build its nested arrays and can also be called alone for a partial update.
 */
#include "sandbox/game/TableRoom.h"

#include "sandbox/game/TableDeck.h"

#include <numeric>

using nlohmann::json;

json TableRoom::props(const TableDeck& deck, double timerCd) const
{
    json props = {
        { "id", id },
        { "room_id", room_id },
        { "state", state },
        { "t_size", t_size },
        { "round", round },
        { "c_num", static_cast<int>(deck.closed().size()) },
        { "c_open", deck.open() },
        { "joker", deck.joker() },
        { "c_id", c_id },
        { "f_id", f_id },
        { "timer_cd", timerCd },
        { "timer", timer },
        { "timestamp", timestamp },
        { "finish_id", finish_id },
        { "f_cards", fCardsJson() },
        { "comps", compsJson() },
        { "type", type },
        { "mode", mode },
        { "e_fee", e_fee },
        { "prize", prizeJson() },
        { "scores", scoresJson() },
    };
    // Exactly one of the three type-specific properties is sent.
    if (type == 1)
        props["multi"] = multi;
    else if (type == 2)
        props["s_top"] = s_top;
    else
        props["r_top"] = r_top;
    return props;
}

json TableRoom::compsJson() const
{
    // Made an array explicitly, so an empty list is sent as [] and not as null.
    json list = json::array();
    for (const Toss& toss : comps)
        list.push_back({ { "id", toss.id }, { "card", toss.card } });
    return list;
}

json TableRoom::fCardsJson() const
{
    json list = json::array();
    for (const Commit& commit : f_cards)
        list.push_back({ { "id", commit.id }, { "cards", commit.cards } });
    return list;
}

json TableRoom::prizeJson() const
{
    json list = json::array();
    for (const Prize& item : prize)
        list.push_back({ { "no", item.no }, { "coin", item.coin } });
    return list;
}

json TableRoom::scoresJson() const
{
    json list = json::array();
    for (const ScoreRow& row : scores)
        list.push_back({ { "id", row.id }, { "scores", row.scores } });
    return list;
}

int TableRoom::scoreSum(int avatarId) const
{
    for (const ScoreRow& row : scores) {
        if (row.id == avatarId)
            return std::accumulate(row.scores.begin(), row.scores.end(), 0);
    }
    return 0;
}

// A score of 0 is appended too, so the row has one entry per call. With a row of 20 and 0, adding
// 35 makes its scoreSum 55.
void TableRoom::addScore(int avatarId, int score)
{
    for (ScoreRow& row : scores) {
        if (row.id == avatarId) {
            row.scores.push_back(score);
            return;
        }
    }
    scores.push_back({ avatarId, { score } });
}
