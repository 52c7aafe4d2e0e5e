#pragma once

#include "core/events/BusSubscription.h"
#include "engine/SceneController.h"
#include "world/EntityBase.h"
#include "world/EntityRecords.h"

#include <QStringList>
#include <memory>
#include <vector>

class Avatar;
class CdToastView;
class DeckView;
class GamePages;
class HistoryCards;
class LeaveFlow;
class RegularRoom;
class RoomInfoView;
class RoomSync;
class RoundFlow;
class SeatView;
class StatusBar;
class TableFrame;
class TableReview;
class TableView;
class TableWiring;
class TossView;

// Controller of the "GameScene" scene: builds the table's views and the parts that drive them,
// and passes them the world's entities. `RoomSync` follows the room and the avatars,
// `RoundFlow` plays a round out on the table, `LeaveFlow` leaves, switches and plays again,
// `TableWiring` binds the buttons, touches and pages' events, `TableFrame` does every frame's
// work. The scene holds what they share: the room, whether the deal animation runs and where the
// player goes when the room disappears.
class GameScene : public engine::SceneController {
public:
    explicit GameScene(const engine::SceneContext& context);
    ~GameScene() override;

    // Every element the controller and its views use, relative to the scene root.
    static QStringList elementPaths();

    void start() override;
    void update(double dt) override;
    // Back closes the page on top and Enter presses its main button; the table itself answers
    // neither (a key never drops or leaves a game).
    bool onKey(engine::Key key) override;

    // A room or an avatar the world made (`old`: it was there before the scene).
    void onEntityCreateEvent(const std::shared_ptr<EntityBase>& entity, bool old);
    void onEntityDestroyEvent(const std::shared_ptr<EntityBase>& entity);

    // The network icon (1 to 4) for a latency in ms.
    static int netLevel(long long latencyMs);
    // The amount text of a Points cash leave: multi x points / 100.
    static QString leaveAmount(double multi, int points);

    // Avatars made before their room, seated once it comes.
    std::vector<std::shared_ptr<Avatar>> avatQueue;
    std::shared_ptr<RegularRoom> room;
    std::unique_ptr<RoomInfoView> _infoView;
    std::unique_ptr<SeatView> _seatView;
    std::unique_ptr<TableView> _tableView;
    std::unique_ptr<TossView> _tossView;
    std::unique_ptr<DeckView> _deckView;
    std::unique_ptr<CdToastView> _cdToastView;
    std::unique_ptr<GamePages> _pages;
    std::unique_ptr<TableReview> _review;
    std::unique_ptr<StatusBar> _statusBar;
    std::unique_ptr<HistoryCards> _history;
    // Where the player goes when the room is destroyed (LeaveFlow's codes, 0: he stays).
    int leaveState = 0;
    // True while the deal animation runs: turns wait for its end.
    bool deingAnim = false;

private:
    void reportFirstEntry();
    void onRoomDestroy();

    std::unique_ptr<RoundFlow> _round;
    std::unique_ptr<LeaveFlow> _leave;
    std::unique_ptr<RoomSync> _sync;
    std::unique_ptr<TableWiring> _wiring;
    std::unique_ptr<TableFrame> _frame;
    BusSubscriptions _busSubscriptions;
};
