#pragma once

#include <memory>

class CdToastView;
class GamePages;
class RegularRoom;
class SeatView;
class StatusBar;
class TableReview;
class TableView;

// The table's work of every frame, in this order: the seats' turn rings, the clock and latency,
// the world's messages, the hand (while the table shows), the deal review, the pages, and the
// count-down toast's text from the room's state and timer.
class TableFrame {
public:
    // `room` is the scene's room, empty between tables.
    TableFrame(SeatView& seats, StatusBar& statusBar, TableView& table, TableReview& review,
        GamePages& pages, CdToastView& countDown, const std::shared_ptr<RegularRoom>& room);

    void update(double dt);
    // The room is gone: the next room's timer is written afresh, even at the same value.
    void forgetTimer() { _shownTimer = -1; }

private:
    void updateCountDown();

    SeatView& _seats;
    StatusBar& _statusBar;
    TableView& _table;
    TableReview& _review;
    GamePages& _pages;
    CdToastView& _countDown;
    const std::shared_ptr<RegularRoom>& _room;
    // The room's timer the toast shows.
    double _shownTimer = -1;
};
