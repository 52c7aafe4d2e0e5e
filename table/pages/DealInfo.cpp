/*
 * Works out the figures of a deal's result sheet. make() copies the room's data and gives each
 * player of the toss list a status and opening figures; applyHand() then adds what a shown hand
 * moves between its player and the winner, and applyReport() overwrites totals with the reported
 * ones. The items must be there before the last two run, since both look their player up among
 * them. Which score fields change, and in what unit, depends on the game type.
 */
#include "table/pages/DealInfo.h"

#include "world/Avatar.h"
#include "world/DealRoom.h"
#include "world/GameCodes.h"
#include "world/PointRoom.h"
#include "world/RumWorld.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

// A player without a row counts as 0, so a total built on this sum starts from the bare opening
// value.
int seriesSum(const RegularRoom& room, int id)
{
    for (const ScoreItem& row : room.scores()) {
        if (row.id == id)
            return std::accumulate(row.scores.begin(), row.scores.end(), 0);
    }
    return 0;
}

} // namespace

DealInfo DealInfo::make(const RegularRoom& room, const RumWorld& world, int winnerId)
{
    DealInfo info;
    info.roomId = room.room_id();
    info.timestamp = room.timestamp();
    info.round = room.round();
    info.type = room.type();
    info.mode = room.mode();
    info.joker = room.joker();
    for (const TossItem& comp : room.comps()) {
        DealInfoItem item;
        item.id = comp.id;
        const Avatar* player = world.avatar(comp.id);
        if (player)
            item.name = player->shortName();
        // A player without an avatar counts as NotReady, so the dropped branch, which reads the
        // avatar's drop score, is entered only with an avatar.
        const int battle = player ? player->b_state() : BattleState::NotReady;
        if (comp.id == winnerId) {
            item.status = DealInfoItem::Winner;
        } else if (battle == BattleState::Dropped || battle == BattleState::LeftDropped) {
            item.status = DealInfoItem::Dropped;
            item.score1 = player->getDropScore(false);
        } else if (battle == BattleState::Out) {
            item.status = DealInfoItem::Out;
        }
        info.items.push_back(std::move(item));
    }

    // Points into `items`, so it is taken only after the last push_back, which could have moved
    // the elements. It is null when the winner is not on the toss list.
    DealInfoItem* top = info.winner();
    if (info.type == GameType::Points) {
        if (const auto* points = dynamic_cast<const PointRoom*>(&room))
            info.multi = points->multi();
        // Each dropped player pays at once: at 5 paise a point, a drop of 20 adds 100 paise to the
        // winner.
        for (const DealInfoItem& item : info.items) {
            if (item.status == DealInfoItem::Dropped && top)
                top->score3 += info.multi * item.score1;
        }
    } else if (info.type == GameType::Pool) {
        for (DealInfoItem& item : info.items) {
            item.score3 = seriesSum(room, item.id);
            if (item.status == DealInfoItem::Dropped)
                item.score3 += item.score1;
        }
    } else if (info.type == GameType::Deals) {
        for (DealInfoItem& item : info.items)
            item.score3 = DealRoom::startChipsOf(room) + seriesSum(room, item.id);
        // With 160 start chips, no earlier scores and one drop of 20, the dropped player stands at
        // 140 with -20 for the deal, and the winner at 180 with +20.
        for (DealInfoItem& item : info.items) {
            if (item.status != DealInfoItem::Dropped)
                continue;
            item.score2 = -item.score1;
            // What the winner gains, the dropped player loses: his chips go down with it.
            item.score3 -= item.score1;
            if (top)
                top->score3 += item.score1;
        }
        if (top) {
            for (const DealInfoItem& item : info.items) {
                if (&item != top)
                    top->score2 += std::abs(item.score2);
            }
        }
    }
    return info;
}

DealInfoItem* DealInfo::item(int id)
{
    const auto found
        = std::find_if(items.begin(), items.end(), [id](const auto& i) { return i.id == id; });
    return found == items.end() ? nullptr : &*found;
}

DealInfoItem* DealInfo::winner()
{
    const auto found = std::find_if(
        items.begin(), items.end(), [](const auto& i) { return i.status == DealInfoItem::Winner; });
    return found == items.end() ? nullptr : &*found;
}

// The hand's points are charged to its player and credited to the winner. For 30 points at 5
// paise, Points gives -150 and +150; Deals moves 30 chips; Pool only raises the player's own
// total. Pool and Deals add to running figures, so a hand counts again with each call.
DealInfoItem* DealInfo::applyHand(int id, const std::vector<std::vector<int>>& cards)
{
    DealInfoItem* player = item(id);
    if (!player)
        return nullptr;
    std::vector<std::vector<int>> groups;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(groups),
        [](const auto& group) { return !group.empty(); });
    const AnalyzeResult result = RumAlgorithm().analyzeCards(groups, joker);
    const int point = result.point;
    player->result = result;
    player->score1 = point;
    DealInfoItem* top = winner();
    // The winner's total already holds what the dropped players paid him: his own hand (0
    // points after a valid show) is taken off it, not written over it.
    if (type == GameType::Points)
        player->score3 = (player == top ? player->score3 : 0) - multi * point;
    if (player->status != DealInfoItem::Winner) {
        if (type == GameType::Points && top) {
            top->score3 += multi * point;
        } else if (type == GameType::Deals) {
            player->score2 = -point;
            player->score3 -= point;
            if (top) {
                top->score2 += point;
                top->score3 += point;
            }
        } else if (type == GameType::Pool) {
            player->score3 += point;
        }
    }
    return player;
}

// Totals are assigned, not added, so a repeated report leaves the same figures. In Points a score
// of -25 at 5 paise gives 25 hand points and -125 paise; a score of 0 or more leaves score1 as it
// was.
void DealInfo::applyReport(const BattleResult& result, const RegularRoom& room)
{
    DealInfoItem* player = item(result.id);
    if (!player)
        return;
    if (result.score < 0)
        player->score1 = -result.score;
    if (type == GameType::Points)
        player->score3 = multi * result.score;
    else
        player->score3 = room.getUserPts(result.id);
    // The report is the deal's authority on what each player won or lost; without it a sheet
    // built from the report alone (no finish seen) would show nothing won.
    if (type == GameType::Deals)
        player->score2 = result.score;
}
