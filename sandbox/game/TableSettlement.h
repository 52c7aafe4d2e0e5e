#pragma once

#include <vector>

struct TableContext;
struct TableSeat;
class TableMessenger;
class TableMoney;
class TableSeating;

// The end of a deal and of a series: the report with every player's result, the money, and
// what the table does next (a Points table waits for "ready", a series deals again or ends
// with its result).
class TableSettlement {
public:
    TableSettlement(
        TableContext& table, TableMessenger& messenger, TableMoney& money, TableSeating& seating)
        : _table(table)
        , _messenger(messenger)
        , _money(money)
        , _seating(seating)
    {
    }

    // Reports the deal won by `winnerId` (the finisher, or the last player in it).
    void settle(int winnerId);
    // A series that lost its players between deals ends now.
    void checkSeries();
    // Pays the series' prize, sends its "result" and closes the table.
    void finishSeries();

private:
    std::vector<TableSeat*> inCompsOrder(bool dealtOnly);
    void endPointsRound();
    void endSeriesDeal();
    int standing(const TableSeat& seat) const;

    TableContext& _table;
    TableMessenger& _messenger;
    TableMoney& _money;
    TableSeating& _seating;
};
