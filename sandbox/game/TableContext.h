#pragma once

#include "sandbox/game/TableConfig.h"
#include "sandbox/game/TableDeck.h"
#include "sandbox/game/TableRandom.h"
#include "sandbox/game/TableRoom.h"
#include "sandbox/game/TableSeat.h"
#include "sandbox/game/TableServices.h"
#include "sandbox/game/TableSettings.h"

#include <string>
#include <vector>

// The state of one table that its parts share: the room, the seats (in seat order), the cards
// and the table's clock with its one running count-down.
struct TableContext {
    TableContext(const TableConfig& config, const TableSettings& settings, TableServices services);

    TableConfig config;
    TableSettings settings;
    TableServices services;
    TableRandom random;
    TableDeck deck;
    TableRoom room;
    std::vector<TableSeat> seats;
    double now = 0;
    double deadline = -1; // end of the count-down, turn or declaration; negative: none
    double botFillAt = -1; // when empty seats get bots; negative: not planned
    bool botFillAfterDeal = false; // the planned fill fell due during a deal
    double dealShownAt = 0; // the clients play the toss and deal until then: no move before
    int dealSerial = 0; // counts the deals started
    bool closed = false;

    int newEntityId();
    // The seat of a player still at the table (a player who left is not).
    TableSeat* seatOf(int uid);
    TableSeat* seatById(int avatarId);
    const TableSeat* seatById(int avatarId) const;
    TableSeat* current() { return room.c_id ? seatById(room.c_id) : nullptr; }
    const TableSeat* current() const { return room.c_id ? seatById(room.c_id) : nullptr; }
    // Players at the table who have not left (bots excluded).
    int humans() const;
    // Players of the running deal still playing it, and the avatar id of one of them.
    int playing() const;
    int lastPlaying() const;
    bool seriesStarted() const { return config.isSeries() && room.round > 0; }
    bool dealRunning() const
    {
        return room.state == TableRoom::Playing || room.state == TableRoom::Declaring;
    }
    bool cash() const { return services.wallet && !config.isPractice(); }
    double timerCd() const;
    void startTimer(double seconds);
    void stopTimer();
    // The game the stakes of the running series belong to: its payouts name the same game.
    std::string gameId() const;
    // Fixed when a series takes its stakes, from the table and the time.
    std::string seriesGameId;

private:
    int _lastEntityId = 0;
};
