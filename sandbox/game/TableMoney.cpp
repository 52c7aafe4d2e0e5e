/*
 * Moves stakes, losses and prizes between the wallet and the seats of a cash table. collect debits
 * a stake and notes it on the seat; refund, settlePoints and paySeries later end it through pay,
 * which credits what is due and clears the stake. What is not paid out of the settled stakes is
 * added to _fees. On a table without money the checks succeed and the amounts won are zero.
 */
#include "sandbox/game/TableMoney.h"

#include "sandbox/game/HandCheck.h"
#include "sandbox/game/TableContext.h"
#include "sandbox/game/TableWallet.h"

#include <algorithm>
#include <cmath>

bool TableMoney::active() const
{
    return _table.cash();
}

std::int64_t TableMoney::stake() const
{
    const TableConfig& config = _table.config;
    if (config.type != TableConfig::Points)
        return config.entryFee;
    // Rounded up so that a fraction is covered too: 80 points at 0.33 make 26.4, so 27 is staked,
    // or the entry fee if that is higher.
    const auto fullCount
        = static_cast<std::int64_t>(std::ceil(HandCheck::FULL_COUNT * config.pointValue));
    return std::max(config.entryFee, fullCount);
}

bool TableMoney::canCover(const TableSeat& seat) const
{
    return !active() || _table.services.wallet->canCover(seat.uid, seat.bot, stake());
}

bool TableMoney::collect(TableSeat& seat)
{
    if (!active())
        return true;
    const std::int64_t amount = stake();
    if (!_table.services.wallet->debit(
            seat.uid, seat.bot, amount, _table.config.ledgerReason(), _table.gameId()))
        return false;
    // Noted only after the debit succeeded, so a refused player has no stake that could be
    // refunded.
    seat.stake = amount;
    refreshCoin(seat);
    return true;
}

void TableMoney::refund(TableSeat& seat)
{
    if (active() && seat.stake > 0)
        pay(seat, seat.stake);
}

void TableMoney::refreshCoin(TableSeat& seat) const
{
    if (active())
        seat.coin = _table.services.wallet->balance(seat.uid, seat.bot);
}

std::int64_t TableMoney::serviceFee(std::int64_t amount) const
{
    // Rounds to the nearest whole unit: 47 at 0.1 is 4.7, a fee of 5.
    return std::llround(static_cast<double>(amount) * _table.config.serviceFee);
}

// With nothing to credit, an open stake is reported to the wallet as forfeited. Clearing the stake
// at the end keeps a later refund from paying it again.
void TableMoney::pay(TableSeat& seat, std::int64_t amount)
{
    if (amount > 0) {
        _table.services.wallet->credit(
            seat.uid, seat.bot, amount, _table.config.ledgerReason(), _table.gameId());
    } else if (seat.stake > 0) {
        _table.services.wallet->forfeit(seat.uid, seat.bot, _table.gameId());
    }
    seat.stake = 0;
    refreshCoin(seat);
}

// `points` must run parallel to `dealt`. With stakes of 80, a point value of 1, a fee of 0.1 and
// losers at 30 and 80, lost is 110 and the fee 11: the losers get back 50 and 0, the winner 80 +
// 99 = 179.
std::vector<std::int64_t> TableMoney::settlePoints(
    const std::vector<TableSeat*>& dealt, const std::vector<int>& points, int winnerId)
{
    std::vector<std::int64_t> won(dealt.size(), 0);
    if (!active())
        return won;
    std::int64_t lost = 0;
    std::size_t winner = dealt.size();
    for (std::size_t i = 0; i < dealt.size(); ++i) {
        if (dealt[i]->id == winnerId) {
            winner = i;
            continue;
        }
        const auto due = std::llround(points[i] * _table.config.pointValue);
        // Capped at the stake, so the amount given back cannot be negative.
        const std::int64_t loss = std::min<std::int64_t>(due, dealt[i]->stake);
        won[i] = -loss;
        lost += loss;
        pay(*dealt[i], dealt[i]->stake - loss);
    }
    const std::int64_t fee = serviceFee(lost);
    _fees += fee;
    if (winner < dealt.size()) {
        won[winner] = lost - fee;
        pay(*dealt[winner], dealt[winner]->stake + lost - fee);
    } else {
        _fees += lost - fee; // no winner to pay: nothing is left unaccounted
    }
    return won;
}

std::int64_t TableMoney::prizePool(int players) const
{
    if (!active())
        return 0;
    const std::int64_t staked = _table.config.entryFee * players;
    return staked - serviceFee(staked);
}

std::vector<std::int64_t> TableMoney::paySeries(
    const std::vector<TableSeat*>& series, const std::vector<int>& winnerIds)
{
    std::vector<std::int64_t> prizes(series.size(), 0);
    if (!active())
        return prizes;
    std::int64_t staked = 0;
    for (const TableSeat* seat : series)
        staked += seat->stake;
    const std::int64_t fee = serviceFee(staked);
    const std::int64_t prize = staked - fee;
    // Whole-number division: three stakes of 50 with a fee of 0.1 leave a prize of 135, so two
    // winners get 67 each.
    const auto share = winnerIds.empty() ? 0 : prize / static_cast<std::int64_t>(winnerIds.size());
    // Starts from the whole pot and takes off each prize paid, so the fee, the remainder (16 in
    // that example) and a pot without winners all stay counted.
    _fees += staked;
    for (std::size_t i = 0; i < series.size(); ++i) {
        const bool winner
            = std::find(winnerIds.begin(), winnerIds.end(), series[i]->id) != winnerIds.end();
        prizes[i] = winner ? share : 0;
        _fees -= prizes[i];
        pay(*series[i], prizes[i]);
    }
    return prizes;
}
