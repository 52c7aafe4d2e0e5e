#pragma once

#include "engine/Task.h"
#include "world/GameCodes.h"

#include <memory>

namespace engine {
class Flows;
}
class GamePages;
class RegularRoom;
class SeatView;
class TableView;

// Leaving the table, adding cash, switching tables, going on after a deal and playing again: the
// hub call each makes ("leave", "findRoom", "ready"), the question asked first when leaving a
// running game costs something, and where the player goes once the room is gone.
class LeaveFlow {
public:
    // Where the player goes when the room is destroyed (the scene's `leaveState`).
    enum : int {
        StayAtTable = 0,
        LeaveToHall = 1,
        LeaveToSwitch = 2,
        SeriesOver = 4,
        LeaveToAddCash = 6,
    };

    // `room` is the scene's room, empty between tables; `leaveState` holds one of the codes above.
    LeaveFlow(SeatView& seats, TableView& table, GamePages& pages,
        const std::shared_ptr<RegularRoom>& room, int& leaveState, engine::Flows& flows);

    // The kind of table a switch or a new game asks for: the room's.
    void rememberRoom(const RegularRoom& room);

    void onLeaveBtnClick();
    void onAddCashClick();
    void onSwitchBtnClick();
    void onContinueBtnClick();
    void onPlayAgainBtnClick();
    // Tells the server the player is ready for the next deal.
    void ready();
    void markSeriesOver();
    // After the scene forgot the destroyed room: the hall, another table or the wallet.
    void onRoomDestroy();

private:
    // Sets `leaveState` and asks the server to take the player off the table, asking first
    // while a game runs and leaving costs something.
    void leaveTable(int state);
    engine::Task<> sendLeave(bool force);
    engine::Task<> sendFindRoom(int type, int mode);
    engine::Task<> sendReady();
    engine::Task<> openTotalLater();

    SeatView& _seats;
    TableView& _table;
    GamePages& _pages;
    const std::shared_ptr<RegularRoom>& _room;
    int& _leaveState;
    engine::Flows& _flows;
    int _lastType = GameType::None;
    int _lastMode = 0;
};
