#pragma once

#include <cstdint>
#include <vector>

struct TableContext;
struct TableSeat;

// The money of a cash table. A stake is taken when a player is dealt in (Points: enough for the
// most he can lose, 80 points; Pool and Deals: the entry fee, once per series) and held until
// the deal or series is settled: the table never has to collect from a player afterwards.
// Practice tables and tables without a wallet move nothing.
class TableMoney {
public:
    explicit TableMoney(TableContext& table)
        : _table(table)
    {
    }

    bool active() const;
    // What a player must be able to stake to play the next round or series.
    std::int64_t stake() const;
    bool canCover(const TableSeat& seat) const;
    // Takes the stake; false when the wallet refuses it.
    bool collect(TableSeat& seat);
    // Gives a stake back untouched (a deal that could not start).
    void refund(TableSeat& seat);
    // Refreshes the seat's `coin` from the wallet.
    void refreshCoin(TableSeat& seat) const;

    // Points: `points` per dealt seat (the winner's ignored). Losers pay their points times the
    // point value, the winner gets their sum less the service fee; every stake is settled.
    // Returns each seat's money won (+) or lost (-), in the order of `dealt`.
    std::vector<std::int64_t> settlePoints(
        const std::vector<TableSeat*>& dealt, const std::vector<int>& points, int winnerId);
    // Pool and Deals: the stakes of the series, less the service fee, shared by the winners
    // (the remainder of an uneven share stays with the house). Returns each series seat's
    // prize, in the order of `series`.
    std::vector<std::int64_t> paySeries(
        const std::vector<TableSeat*>& series, const std::vector<int>& winnerIds);
    // The prize of a series staked by `players` (after the fee).
    std::int64_t prizePool(int players) const;

    // Everything the house kept so far.
    std::int64_t fees() const { return _fees; }

private:
    std::int64_t serviceFee(std::int64_t amount) const;
    void pay(TableSeat& seat, std::int64_t amount);

    TableContext& _table;
    std::int64_t _fees = 0;
};
