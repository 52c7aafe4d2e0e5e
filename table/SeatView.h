#pragma once

#include "engine/Node.h"
#include "table/SeatItemView.h"
#include "world/EntityRecords.h"

#include <QPointF>
#include <array>
#include <memory>
#include <vector>

class Avatar;

// The seats around the table, placed relative to the player: index 0 is the player's own panel,
// 1 to 5 run counter-clockwise from the right. Shows whose turn it is with a draining ring, who
// deals, who dropped, is out or offline, and the series points of Pool and Deals tables.
class SeatView {
public:
    static const std::array<QPointF, 5> SEAT_LOCATIONS;

    // `node` is the seat area (its Component property "item" is the seat template), `meSeat`
    // the player's own panel.
    SeatView(engine::Node node, engine::Node meSeat);

    void join(const std::shared_ptr<Avatar>& avat, bool anim);
    void leave(const std::shared_ptr<Avatar>& avat);
    void cleanupSeats();
    void updateTableSize(int size);
    void updateFirstId(int id);
    void updateCurrentId(int id);
    void updateTimerCd(double timerCd);
    void updateRoomState(int state);
    void updateUserStates(int id, int activeState, int battleState);
    void onUserFinish(int id);
    void onUserCommit(int id);
    void onBattleReport();
    void updatePoints();
    // The series' final points or chips on every seat (the room's sheet stops at the last
    // deal's start).
    void showStandings(const std::vector<BattleResult>& standings);
    // The seat's position in the seat area's space; (0, 0) without a seat.
    QPointF getSeatPosition(int id) const;
    int getSeatIndex(int id) const;
    SeatItemView& mSeat() { return *seats[0]; }
    void update(double dt);
    void updateDealer();
    // The seat index an avatar with `seatNo` takes, for a player at `meSeatNo`.
    static int seatIndexFor(int seatNo, int meSeatNo, int tableSize);

    engine::Node node;
    std::vector<std::unique_ptr<SeatItemView>> seats;
    std::shared_ptr<Avatar> mAvat;
    std::vector<std::shared_ptr<Avatar>> queue;
    int currentId = 0;
    bool currentUp = false;
    int firstId = 0;
    bool dealerUp = false;
    double timerCd = 0;
    double currentCd = 0;
    SeatItemView* current = nullptr;
    std::vector<SeatItemView*> waitSeats;

private:
    SeatItemView* seatOf(int id) const;
    void seatQueue(bool anim);
    int _tableSize = 6;
};
