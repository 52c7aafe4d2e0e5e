#pragma once

#include "sandbox/game/TablePlayer.h"
#include "sandbox/game/TableReply.h"

struct TableContext;
struct TableSeat;
class TableMessenger;
class TableMoney;

// Who sits at the table: players and bots taking and leaving seats, getting ready, and the
// count-down to a deal that readiness starts and stops.
class TableSeating {
public:
    static constexpr int KICK_CANNOT_COVER = 1;

    TableSeating(TableContext& table, TableMessenger& messenger, TableMoney& money)
        : _table(table)
        , _messenger(messenger)
        , _money(money)
    {
    }

    TableReply join(const TablePlayer& player);
    TableReply addBot();
    // Gives every empty seat to a bot (while seats may still be taken).
    void fillWithBots();
    TableReply ready(int uid);

    // Takes the seat away now: his destroys and release, the avatar gone for the others; with
    // a kick reason the player is told why first.
    void remove(int avatarId, int kickReason = 0);
    // A player leaving a deal or series he is part of: he is released at once, his seat stays
    // (gone, `a_state` 2) until the table has settled with him.
    void keepAsGone(TableSeat& seat);
    // A player offline between games: the seat is his for the hold time (no hold: he leaves).
    void holdSeat(TableSeat& seat);
    // When the next hold ends (negative: none); `endHolds` frees the seats whose hold is over.
    double nextHoldEnd() const;
    void endHolds();
    // Offline: the others see him so. Back online: he gets the whole table, then the others
    // see him back.
    void setOnline(TableSeat& seat, bool online);

    // Starts the count-down when enough players are ready, stops it when no longer.
    void updateCountdown();
    // Plans the bots for empty seats while a player waits at the table.
    void planBotFill();
    // Closes a table that only bots are left at, when nothing is at stake.
    void closeIfAbandoned();
    // Ends the table: everyone is released.
    void close();

private:
    bool seatsOpen() const;
    bool enoughReady() const;
    int freeSeatNo() const;
    TableSeat& seat(const TablePlayer& player, bool bot);

    TableContext& _table;
    TableMessenger& _messenger;
    TableMoney& _money;
};
