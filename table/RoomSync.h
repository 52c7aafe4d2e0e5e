#pragma once

#include "engine/Node.h"

#include <memory>

namespace engine {
class Flows;
}
class Avatar;
class LeaveFlow;
class RegularRoom;
class RoomInfoView;
class RoundFlow;
class RumWorld;
class SeatView;
class TableReview;
class TableView;

// Listens to the room and the avatars for the scene: each property change and trigger goes to
// the view or flow that shows it (seats, hand, room panel, button bar, the round and the
// review), and the player's own name, balance and the series' score button follow the room.
// Its listeners do nothing once it has ended (the entities outlive the scene).
class RoomSync {
public:
    // The bars' elements are found from `scene`, the scene root; `room` is the scene's room.
    RoomSync(const engine::Node& scene, SeatView& seats, TableView& table, RoomInfoView& info,
        TableReview& review, RoundFlow& round, LeaveFlow& leave,
        const std::shared_ptr<RegularRoom>& room, engine::Flows& flows);

    // What the scene shows before any entity: the player's name and the bars of the world's
    // room kind.
    void showWorld(const RumWorld& world);
    // The scene's room has just become `room`: shows it as it stands and follows it.
    void bindRoom(const std::shared_ptr<RegularRoom>& room);
    void bindAvatar(const std::shared_ptr<Avatar>& avatar);
    // The player's own avatar, after bindAvatar: his deal, draws, name, coin and buttons.
    void bindMe(const std::shared_ptr<Avatar>& avatar);
    // The room is gone: no series' score sheet to open.
    void onRoomDestroy();

private:
    void subscribeRoom(const std::shared_ptr<RegularRoom>& room);
    // A Points deal stands alone; Pool and Deals keep a sheet of the series' rounds.
    void showRoomKind(bool points);
    void onRoundChange();
    void onUserAStateChange(int id, int state);
    void onUserBStateChange(int id, int state);
    void onUserTurnChange(int id, int turn);
    void onUserCoinChange(int id, int coin);
    // Wraps a listener so that it does nothing once this has ended.
    template <class F> auto guarded(F f);

    SeatView& _seats;
    TableView& _table;
    RoomInfoView& _info;
    TableReview& _review;
    RoundFlow& _round;
    LeaveFlow& _leave;
    const std::shared_ptr<RegularRoom>& _room;
    engine::Flows& _flows;
    engine::Node _balanceText;
    engine::Node _meNameText;
    engine::Node _scoreBtn;
    std::shared_ptr<char> _life = std::make_shared<char>();
};
