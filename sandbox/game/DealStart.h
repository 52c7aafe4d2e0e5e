#pragma once

#include <vector>

struct TableContext;
class TableMessenger;
class TableMoney;
class TableSeating;

// The start of a deal: who is dealt in, their stakes, the toss that orders them, the shuffle
// and the deal, and what each player is told of it.
class DealStart {
public:
    DealStart(
        TableContext& table, TableMessenger& messenger, TableMoney& money, TableSeating& seating)
        : _table(table)
        , _messenger(messenger)
        , _money(money)
        , _seating(seating)
    {
    }

    // Deals the next deal and returns the avatar id of its first player; 0 when fewer than two
    // players could be dealt in (the room is back to waiting).
    int start();

private:
    // Players still offline when a new deal or series starts leave the table; false when
    // that closed it.
    bool dropOffline();
    std::vector<int> players(bool firstOfSeries) const;
    bool takeStakes(std::vector<int>& ids);
    void toss(const std::vector<int>& ids);
    int nextFirst(const std::vector<int>& ids) const;
    void deal(const std::vector<int>& ordered, bool tossed);

    TableContext& _table;
    TableMessenger& _messenger;
    TableMoney& _money;
    TableSeating& _seating;
};
