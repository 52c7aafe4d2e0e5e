#pragma once

#include "engine/Node.h"
#include "engine/Task.h"
#include "world/EntityBase.h"
#include "world/EntityRecords.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Flows;
}
class CdToastView;
class DeckView;
class GamePages;
class RegularRoom;
class SeatView;
class TableView;
class TossView;

// A round as the room's state and the hub's triggers tell it: what the table shows in each room
// state, the deal (toss, hand, piles) with turns held back while it runs, a running deal rebuilt
// on entering, finishes and declarations with the declare toast and its button, the round's
// report on the result page and the series' standings on the total page.
class RoundFlow {
public:
    using Groups = EntityBase::Groups;

    // `scene` is the scene root (the toss layer, the open-card button and the declare toast are
    // found from it); `room` the scene's room; `dealing` is set while the deal animation runs.
    RoundFlow(const engine::Node& scene, SeatView& seats, TableView& table, DeckView& decks,
        TossView& toss, CdToastView& countDown, GamePages& pages,
        const std::shared_ptr<RegularRoom>& room, bool& dealing, engine::Flows& flows);

    void onRoomStateChange(int state);
    // The deal: the toss when there is one, the hand dealt, the piles opened; then the turn
    // that came in meanwhile is shown.
    engine::Task<> onBattleStart(std::optional<std::vector<TossItem>> toss, std::vector<int> cards,
        std::vector<int> openCards, int joker);
    // A deal that runs already when the player comes to the table, shown as it stands.
    void restoreBattlleInfo();
    void onCurrentIdChange(int id);
    void onUserFinish(int id, const Groups& cards, int card);
    void onUserDeclare(int id, const Groups& cards);
    void onDeclareBtnClick();
    // A declaration that did not go through: the declare toast comes back while it still may.
    void onDeclareFailed();
    void onBattleReport(const std::vector<BattleResult>& results);
    // True when the result ends a series (Pool and Deals), whose standings the total page takes.
    bool onBattleResult(const std::vector<BattleResult>& results);

private:
    SeatView& _seats;
    TableView& _table;
    DeckView& _decks;
    TossView& _toss;
    CdToastView& _countDown;
    GamePages& _pages;
    const std::shared_ptr<RegularRoom>& _room;
    bool& _dealing;
    engine::Flows& _flows;
    engine::Node _tossNode;
    engine::Node _openBtn;
    engine::Node _declareView;
};
