#pragma once

#include "rules/RumAlgorithm.h"
#include "sandbox/game/TableReply.h"

struct TableContext;
struct TableSeat;
class BotBrain;
class DealStart;
class TableMessenger;
class TableSettlement;

// A running deal: turns, draws, discards, the finish and the declarations, drops, and what the
// table does for a player who is absent or out of time. Every move is checked against the
// player's seat and the room's state; a refused move changes nothing.
class DealFlow {
public:
    using PackList = RumAlgorithm::PackList;

    DealFlow(TableContext& table, TableMessenger& messenger, DealStart& start,
        TableSettlement& settlement, BotBrain& brain)
        : _table(table)
        , _messenger(messenger)
        , _start(start)
        , _settlement(settlement)
        , _brain(brain)
    {
    }

    // The end of a count-down: deals and gives the first turn.
    void startDeal();

    // `from`: 1 the open pile, 2 the closed deck. `byPlayer` is false for the table's own
    // moves, which do not end a run of timeouts.
    TableReply grab(TableSeat& seat, int from, bool byPlayer = true);
    TableReply discard(TableSeat& seat, int card, bool byPlayer = true);
    // A finish whose arrangement does not score 0 is an invalid show: the card goes to the
    // open pile and the player is out of the deal with 80 points.
    TableReply finish(TableSeat& seat, const PackList& groups, int card);
    TableReply declare(TableSeat& seat, const PackList& groups);
    TableReply drop(TableSeat& seat);
    // Keeps the player's arrangement (`s_cards`) when it holds only cards of his hand.
    TableReply sync(TableSeat& seat, const PackList& groups);

    // A player who left during the deal: dropped with the leave score, or declared for.
    void leaveDeal(TableSeat& seat);
    // The table moves for a player who is offline or out of time: a closed-deck draw and its
    // discard; after too many such turns in a row he is dropped.
    void playAbsent(TableSeat& seat);
    // Declares the player's saved arrangement when it matches his hand, else a smart one.
    void declareFor(TableSeat& seat);
    // The turn's or the declaration's time has run out.
    void timeUp();

private:
    TableReply checkTurn(const TableSeat& seat) const;
    void beginTurn(TableSeat& seat, double extraSeconds);
    void nextTurn();
    void dropSeat(TableSeat& seat, bool leave);
    void invalidShow(TableSeat& seat, int card);
    void commit(TableSeat& seat, const PackList& groups);

    TableContext& _table;
    TableMessenger& _messenger;
    DealStart& _start;
    TableSettlement& _settlement;
    BotBrain& _brain;
    RumAlgorithm _rules;
};
