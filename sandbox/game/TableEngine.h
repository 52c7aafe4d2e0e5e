#pragma once

#include "rules/RumAlgorithm.h"
#include "sandbox/game/BotBrain.h"
#include "sandbox/game/DealFlow.h"
#include "sandbox/game/DealStart.h"
#include "sandbox/game/TableAutoPlay.h"
#include "sandbox/game/TableContext.h"
#include "sandbox/game/TableMessenger.h"
#include "sandbox/game/TableMoney.h"
#include "sandbox/game/TablePlayer.h"
#include "sandbox/game/TableReply.h"
#include "sandbox/game/TableSeating.h"
#include "sandbox/game/TableSettlement.h"

// One rummy table of the game server, authoritative for its seats, deals, turns, scores and
// money, and independent of the transport. The hub feeds it players' requests (each checked
// against the caller's seat and the room's state; a refused one changes nothing and says why)
// and the passing of time; the table answers through the outbox with the hub's server calls,
// in the order each player must see them. Not thread-safe: one thread drives a table.
class TableEngine {
public:
    using PackList = RumAlgorithm::PackList;

    // Throws std::invalid_argument for an unplayable configuration or a missing outbox.
    TableEngine(const TableConfig& config, const TableSettings& settings, TableServices services);
    TableEngine(const TableEngine&) = delete;
    TableEngine& operator=(const TableEngine&) = delete;

    // A player takes a free seat and is sent the room and its avatars. A player whose balance
    // does not cover the stake is kicked with reason 1.
    TableReply join(const TablePlayer& player);
    // A bot takes a free seat now (empty seats also get bots by themselves after a wait).
    TableReply addBot();

    // The client's invocations, by the caller's uid.
    TableReply ready(int uid);
    // During a deal the player must `force` it: he drops (a leave counts one turn more) and
    // is released at once; his seat shows him gone until the table has settled with him.
    TableReply leave(int uid, bool force);
    TableReply grab(int uid, int from);
    TableReply discard(int uid, int card);
    TableReply finish(int uid, const PackList& groups, int card);
    TableReply declare(int uid, const PackList& groups);
    TableReply drop(int uid);
    TableReply sync(int uid, const PackList& groups);

    // The connection of a seated player is lost: during his deal or series he keeps the seat,
    // shows offline and is played for; otherwise he keeps it for the seat hold only.
    void disconnect(int uid);
    // A seated player is back: he shows online and gets the whole table again. False when he
    // has no seat here.
    bool reconnect(int uid);

    // Lets the table's clock run: every due count-down, time-out and bot move happens at its
    // own moment, so the outcome does not depend on how time is cut into steps.
    void advance(double seconds);
    // Time until the table next acts on its own; negative when it waits for players only.
    double secondsToNextEvent() const;

    // The table has ended (series over, or nobody left) and can be thrown away.
    bool closed() const { return _table.closed; }
    bool isSeated(int uid) const;
    int roomEntityId() const { return _table.room.id; }
    // Read-only view of the whole state, for tests and diagnostics.
    const TableContext& state() const { return _table; }
    const TableMoney& money() const { return _money; }

private:
    double nextEvent() const;
    void runEvent(double at);
    void onDeadline();
    TableReply withSeat(int uid, const std::function<TableReply(TableSeat&)>& action);
    bool inRunningGame(const TableSeat& seat) const;
    void endStep();

    TableContext _table;
    TableMessenger _messenger;
    TableMoney _money;
    TableSeating _seating;
    TableSettlement _settlement;
    DealStart _start;
    BotBrain _brain;
    DealFlow _deal;
    TableAutoPlay _autoPlay;
};
