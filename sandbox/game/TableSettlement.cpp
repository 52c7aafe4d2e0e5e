/*
 * Turns the end of a deal into scores, money and messages, then moves the table on. `settle`
 * reports the deal, clears the hands and continues with the Points or the series path; the series
 * path asks `checkSeries` whether to pay out and close. Seats and room scores in the table context
 * are the shared state. Closing clears the seats, so `closed` is tested after `checkSeries` and
 * around the removals of a Points round.
 */
#include "sandbox/game/TableSettlement.h"

#include "sandbox/game/HandCheck.h"
#include "sandbox/game/TableConfig.h"
#include "sandbox/game/TableContext.h"
#include "sandbox/game/TableMessenger.h"
#include "sandbox/game/TableMoney.h"
#include "sandbox/game/TableSeating.h"

#include <algorithm>

using nlohmann::json;

std::vector<TableSeat*> TableSettlement::inCompsOrder(bool dealtOnly)
{
    std::vector<TableSeat*> seats;
    for (const TableRoom::Toss& comp : _table.room.comps) {
        // An entry whose seat has been removed finds nothing and is skipped.
        TableSeat* seat = _table.seatById(comp.id);
        if (seat && (dealtOnly ? seat->inDeal : seat->inSeries))
            seats.push_back(seat);
    }
    return seats;
}

void TableSettlement::settle(int winnerId)
{
    const int type = _table.config.type;
    // Collected before `inDeal` is cleared below. The pointers are used only before the last step,
    // which may remove seats.
    const std::vector<TableSeat*> dealt = inCompsOrder(true);
    std::vector<int> points;
    int lost = 0;
    for (const TableSeat* seat : dealt) {
        // The winner counts 0 whatever his seat holds; the others are capped at the full count.
        const int p = seat->id == winnerId ? 0 : std::min(seat->dealPoints, HandCheck::FULL_COUNT);
        points.push_back(p);
        lost += p;
    }
    // One amount for each dealt seat, in the same order. A series moves its money at the end, so
    // its deals report zeros.
    const std::vector<std::int64_t> money = type == TableConfig::Points
        ? _money.settlePoints(dealt, points, winnerId)
        : std::vector<std::int64_t>(dealt.size(), 0);
    json results = json::array();
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        // With losers at 20 and 35 points, the winner scores 55 and they score -20 and -35; in
        // Pool the same deal scores 0, 20 and 35.
        const bool winner = dealt[i]->id == winnerId;
        // Pool counts the points a player takes; Points and Deals what he wins or loses.
        const int score = type == TableConfig::Pool ? points[i] : (winner ? lost : -points[i]);
        if (_table.config.isSeries())
            _table.room.addScore(dealt[i]->id, score);
        results.push_back({ { "id", dealt[i]->id }, { "score", score }, { "coin", money[i] } });
    }
    _table.stopTimer();
    // The extra array makes the whole list of results a single element of the message.
    _messenger.roomTrigger("report", json::array({ results }));
    if (type == TableConfig::Points && _money.active()) {
        for (const TableSeat* seat : dealt)
            _messenger.coin(*seat);
    }
    _table.deck.gather();
    for (TableSeat& seat : _table.seats) {
        seat.cards.clear();
        seat.s_cards.clear();
        seat.inDeal = false;
    }
    _table.room.c_id = 0;
    if (type == TableConfig::Points)
        endPointsRound();
    else
        endSeriesDeal();
}

void TableSettlement::endPointsRound()
{
    // Set before the removals, because `updateCountdown` acts only in Waiting and CountDown.
    _table.room.state = TableRoom::Waiting;
    _messenger.roomModify({ { "state", _table.room.state }, { "c_id", 0 }, { "timer_cd", 0.0 } });
    std::vector<std::pair<int, int>> leaving; // avatar id, kick reason
    for (TableSeat& seat : _table.seats) {
        // Who played asks again for the next round; who joined during it and is ready stays so.
        const bool waited = seat.b_state == TableSeat::Ready;
        if (!waited) {
            seat.b_state = TableSeat::NotReady;
            seat.turn = 0;
        }
        // Who has left goes without a kick reason, even if his balance falls short too.
        if (seat.left)
            leaving.emplace_back(seat.id, 0);
        else if (!_money.canCover(seat))
            leaving.emplace_back(seat.id, TableSeating::KICK_CANNOT_COVER);
        else if (!waited)
            _messenger.seatModify(seat, { { "b_state", seat.b_state }, { "turn", seat.turn } });
    }
    for (const auto& [id, reason] : leaving) {
        // Removing the last human can close the table, which has then cleared the other seats as
        // well.
        if (_table.closed)
            return;
        _seating.remove(id, reason);
    }
    if (_table.closed)
        return;
    for (TableSeat& seat : _table.seats) {
        if (!seat.bot && !seat.online)
            _seating.holdSeat(seat);
    }
    // `remove` runs these steps too, but a round after which nobody leaves needs them here.
    _seating.planBotFill();
    _seating.updateCountdown();
    _seating.closeIfAbandoned();
}

int TableSettlement::standing(const TableSeat& seat) const
{
    const int sum = _table.room.scoreSum(seat.id);
    // Deals starts from 80 chips for each of its `r_top` deals: two deals and a sum of -30 stand
    // at 130, and more is better. Pool uses the points taken, where less is better.
    return _table.config.type == TableConfig::Deals ? _table.room.r_top * 80 + sum : sum;
}

void TableSettlement::endSeriesDeal()
{
    for (TableSeat* seat : inCompsOrder(false)) {
        // Reaching the Pool limit exactly is enough: with `s_top` at 101, a sum of 101 is out and
        // 100 plays on.
        const bool out = seat->left
            || (_table.config.type == TableConfig::Pool && standing(*seat) >= _table.room.s_top);
        // The state test keeps a player who went out in an earlier deal from being announced
        // again.
        if (out && seat->b_state != TableSeat::Out) {
            seat->b_state = TableSeat::Out;
            _messenger.seatModify(*seat, { { "b_state", seat->b_state } });
        }
    }
    checkSeries();
    // A finished series has stopped its timer and closed; going on would start the timer again.
    if (_table.closed)
        return;
    _table.room.state = TableRoom::NextDeal;
    _table.startTimer(_table.settings.nextDealSeconds);
    _messenger.roomModify(
        { { "state", _table.room.state }, { "c_id", 0 }, { "timer_cd", _table.timerCd() } });
}

void TableSettlement::checkSeries()
{
    const std::vector<TableSeat*> series = inCompsOrder(false);
    // A player who left between deals may not be marked Out yet, so both are tested.
    const auto remaining = std::count_if(series.begin(), series.end(),
        [](const TableSeat* seat) { return seat->b_state != TableSeat::Out && !seat->left; });
    const bool lastDeal
        = _table.config.type == TableConfig::Deals && _table.room.round >= _table.room.r_top;
    // Nobody remaining ends the series too, not just a single survivor.
    if (remaining <= 1 || lastDeal)
        finishSeries();
}

void TableSettlement::finishSeries()
{
    const bool pool = _table.config.type == TableConfig::Pool;
    std::vector<TableSeat*> series = inCompsOrder(false);
    // Pool: the last one standing; Deals: the most chips among those who stayed.
    std::vector<TableSeat*> standingOnes;
    for (TableSeat* seat : series) {
        if (!seat->left && (!pool || seat->b_state != TableSeat::Out))
            standingOnes.push_back(seat);
    }
    std::vector<int> winners;
    // On an empty list the search would return its end, which must not be read; the winners then
    // stay empty.
    if (!standingOnes.empty()) {
        const auto best = pool ? std::min_element(standingOnes.begin(), standingOnes.end(),
                              [&](auto* a, auto* b) { return standing(*a) < standing(*b); })
                               : std::max_element(standingOnes.begin(), standingOnes.end(),
                                   [&](auto* a, auto* b) { return standing(*a) < standing(*b); });
        for (const TableSeat* seat : standingOnes) {
            // Everyone level with the best wins: Deals standings of 150, 150 and 90 give two
            // winners.
            if (standing(*seat) == standing(**best))
                winners.push_back(seat->id);
        }
    }
    // Prizes match `series` by index, so the sort below orders indices and leaves both lists as
    // they are.
    const std::vector<std::int64_t> prizes = _money.paySeries(series, winners);
    std::vector<std::size_t> order(series.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto isWinner = [&](std::size_t i) {
        return std::find(winners.begin(), winners.end(), series[i]->id) != winners.end();
    };
    // Winners lead whatever their standing: a Pool winner at 60 comes before a player who left at
    // 20. Equal standings keep the order of `series`.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (isWinner(a) != isWinner(b))
            return isWinner(a);
        return pool ? standing(*series[a]) < standing(*series[b])
                    : standing(*series[a]) > standing(*series[b]);
    });
    json results = json::array();
    for (const std::size_t i : order) {
        // The score sent is the plain sum, without the starting chips that `standing` adds for
        // Deals.
        results.push_back({ { "id", series[i]->id },
            { "score", _table.room.scoreSum(series[i]->id) }, { "coin", prizes[i] } });
    }
    _table.stopTimer();
    _messenger.roomTrigger("result", json::array({ results }));
    if (_money.active()) {
        for (const TableSeat* seat : series)
            _messenger.coin(*seat);
    }
    // Last, because it clears the seats that `series` points to.
    _seating.close();
}
