#pragma once

#include "core/events/BusSubscription.h"
#include "engine/SceneController.h"
#include "engine/Task.h"
#include "world/EntityBase.h"
#include "world/EntityRecords.h"
#include "world/GameCodes.h"

#include <QStringList>
#include <any>
#include <memory>
#include <optional>
#include <vector>

class Avatar;
class CdToastView;
class DeckView;
class GamePages;
class HistoryCards;
class RegularRoom;
class RoomInfoView;
class SeatView;
class StatusBar;
class TableReview;
class TableView;
class TossView;

// Controller of the "GameScene" scene: builds the table's views, wires the buttons and the
// table's touches, and lets the replicated room and avatars drive the seats, decks, hand and
// pages. Owns what concerns the whole table: when the deal animation runs, what leave, add cash
// and switch table do in each state, where the player goes when the room disappears, and the
// count-down toast.
class GameScene : public engine::SceneController {
public:
    using Groups = EntityBase::Groups;

    explicit GameScene(const engine::SceneContext& context);
    ~GameScene() override;

    // Every element the controller and its views use, relative to the scene root.
    static QStringList elementPaths();

    void start() override;
    void update(double dt) override;
    // Back closes the page on top and Enter presses its main button; the table itself answers
    // neither (a key never drops or leaves a game).
    bool onKey(engine::Key key) override;

    // --- entities
    void onEntityCreateEvent(const std::shared_ptr<EntityBase>& entity, bool old);
    void onEntityDestroyEvent(const std::shared_ptr<EntityBase>& entity);
    void updateRoom(const std::shared_ptr<RegularRoom>& room);
    void updateMeAvat(const std::shared_ptr<Avatar>& avatar);
    engine::Task<> onBattleStart(std::optional<std::vector<TossItem>> toss, std::vector<int> cards,
        std::vector<int> openCards, int joker);
    void restoreBattlleInfo();
    void onRoomStateChange(int state);
    void onCurrentIdChange(int id);
    void onRoundChange();
    void onUserAStateChange(int id, int state);
    void onUserBStateChange(int id, int state);
    void onUserTurnChange(int id, int turn);
    void onUserCoinChange(int id, int coin);
    void onUserFinish(int id, const Groups& cards, int card);
    void onUserDeclare(int id, const Groups& cards);
    void onBattleReport(const std::vector<BattleResult>& results);
    void onBattleResult(const std::vector<BattleResult>& results);

    // --- buttons and pages
    void onDeclareBtnClick();
    void onLeaveBtnClick();
    void onAddCashClick();
    void onSwitchBtnClick();
    void onContinueBtnClick();
    void onPlayAgainBtnClick();
    void onSettingsBtnClick();
    void onScoreBtnClick();
    void showHistoryCards();
    void onRoomDestroy();

    // The network icon (1 to 4) for a latency in ms.
    static int netLevel(long long latencyMs);
    // The amount text of a Points cash leave: multi x points / 100.
    static QString leaveAmount(double multi, int points);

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
    engine::Node balanceText;
    // Where the player goes when the room is destroyed (`leaveState`).
    enum : int {
        StayAtTable = 0,
        LeaveToHall = 1,
        LeaveToSwitch = 2,
        SeriesOver = 4,
        LeaveToAddCash = 6,
    };
    int leaveState = StayAtTable;
    double timerCd = -1;
    engine::Node _declareView;
    engine::Node timeText;
    engine::Node netIcon;
    engine::Node netText;
    bool deingAnim = false;
    engine::Node historyCardsNode;
    engine::Node historyCardsRoot;
    engine::Node pageRoot;
    engine::Node meNameText;
    engine::Node tossNode;
    engine::Node openBtn;
    engine::Node scoreBtn;

private:
    void subscribeAvatar(const std::shared_ptr<Avatar>& avatar);
    void subscribeRoom(const std::shared_ptr<RegularRoom>& room);
    void updateCountDown();
    void reportFirstEntry();
    // Sets `leaveState` and asks the server to take the player off the table, asking first
    // while a game runs and leaving costs something.
    void leaveTable(int state);
    engine::Task<> sendLeave(bool force);
    engine::Task<> sendFindRoom(int type, int mode);
    engine::Task<> sendReady();
    engine::Task<> openTotalLater();
    // Wraps a listener so that it does nothing once this scene has ended.
    template <class F> auto guarded(F f);

    std::shared_ptr<char> _life = std::make_shared<char>();
    int _lastType = GameType::None;
    int _lastMode = 0;
    BusSubscriptions _busSubscriptions;
};
