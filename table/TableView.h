#pragma once

#include "engine/Flows.h"
#include "engine/Node.h"
#include "engine/Task.h"
#include "table/CardTouchTarget.h"
#include "table/CardViews.h"
#include "table/FinishMoves.h"
#include "table/GroupMarks.h"
#include "table/HandArrange.h"
#include "table/HandDeal.h"
#include "table/HandDrag.h"
#include "table/HandLayout.h"
#include "table/HandModel.h"
#include "table/OpponentMoves.h"
#include "table/TurnMoves.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DeckView;
class MenuView;
class ResultPage;
class SeatView;

// The player's side of the table, coordinating the hand (`HandModel`, which it is) and the
// parts that work on it: the touches and the drag (`HandDrag`), the whole-hand arrangements
// (`HandArrange`), the group marks and points (`GroupMarks`), the deal (`HandDeal`), the
// player's moves (`TurnMoves`, `FinishMoves`) and the other players' (`OpponentMoves`), all
// drawn with `CardViews`. Each frame it lays the row out and redoes what the parts marked due:
// the marks with the points and the sync to the server, and the action buttons.
class TableView : public CardTouchTarget, public HandModel {
public:
    static constexpr int HAND_CARD_NUM = HandLayout::HAND_CARD_NUM;
    static constexpr int POKER_PACK_SPAN = HandLayout::POKER_PACK_SPAN;
    static constexpr int POKER_CARD_SPAN = HandLayout::POKER_CARD_SPAN;
    static constexpr int SELECT_HEIGHT = HandLayout::SELECT_HEIGHT;
    static constexpr int PACKS_OFFSET_X = HandLayout::PACKS_OFFSET_X;

    // `node` is "view_table"; `seatNode` the player's own seat (its "label_score/text_value"
    // shows the points); `menuNode` the button bar.
    TableView(engine::Node node, QString atlas, engine::Node seatNode, engine::Node menuNode);
    ~TableView() override;

    // --- per frame and input
    void _Update(double dt);
    void onCardTouchStart(const engine::Node& hit, const engine::PointerEvent& data) override;
    void onTouchStart(const engine::PointerEvent& data) override;
    void onTouchMove(const engine::PointerEvent& data) override;
    void onTouchEnd(const engine::PointerEvent& data) override;
    void onSortBtnClick() { _arrange.onSortBtnClick(); }
    // Arranges the hand into its proven least-points grouping; refused like the sort button.
    void onBestBtnClick() { _arrange.onBestBtnClick(); }
    void onGroupBtnClick() { _arrange.onGroupBtnClick(); }

    // --- lifecycle
    void updateTableInfo(const std::optional<std::vector<int>>& openCards, int joker);
    void restoreTableInfo(const std::vector<int>& handCards, const PackList& syncCards);
    void resetTable();
    void updatePokerViews(const PackList& pokerPacks) { _arrange.updatePokerViews(pokerPacks); }

    engine::Node getNode() const { return _node; }
    MenuView* getMenu() const { return _menu.get(); }
    void setDeckView(DeckView* deck);
    void setSeatView(SeatView* seat);
    void setResultPage(ResultPage* page) { _finish.setResultPage(page); }
    // The open pile: the room's; none without a room.
    std::vector<int> openCards() const;

    // --- turns and moves
    void updateCurrentId(int id);
    void onMeGrab(int card) { _turn.onMeGrab(card); }
    engine::Task<> onUserGrab(int id, int from) { return _opponents.onUserGrab(id, from); }
    void onDiscardBtnClick() { _turn.onDiscardBtnClick(); }
    void onUserDiscard(int id, int card);
    void onFinishBtnClick() { _finish.onFinishBtnClick(); }
    void onUserFinish(int id, int card) { _finish.onUserFinish(id, card); }
    // Sends the arrangement as the declaration; one the server refused or never received is
    // said in a toast and handed to `onDeclareFailed`.
    void declareCards() { _finish.declareCards(); }
    std::function<void()> onDeclareFailed;
    void onDropBtnClick() { _finish.onDropBtnClick(); }
    engine::Task<> showDeingAnim(std::vector<int> handCards)
    {
        return _deal.showDeingAnim(std::move(handCards));
    }

private:
    engine::Node _node;
    std::unique_ptr<MenuView> _menu;
    CardViews _views;
    GroupMarks _marks;
    TurnMoves _turn;
    FinishMoves _finish;
    OpponentMoves _opponents;
    HandArrange _arrange;
    HandDeal _deal;
    HandDrag _drag;

public:
    // The parts' state as the tests and tools read it.
    engine::Node cardRoot; // "root_card"
    engine::Node scoreText; // the seat's points
    DeckView* deckView = nullptr;
    PokerViewHolder& grabHold = _turn.grabHold;
    PokerViewHolder& discardHold = _turn.discardHold;
    const std::vector<PokerMask*>& pokerMasks = _marks.pokerMasks;

private:
    // Marks the groups, shows the points and syncs the arrangement.
    void updatePointsAndMasks();
    // Which action buttons the hand and the turn allow.
    void updateMenu();
    // The gap after each group that lets `count` cards in `groups` groups fit the hand's area.
    int fittedPackSpan(int count, int groups) const;
    // Moves each card of the row toward its slot, lifted when selected, and drops the emptied
    // groups: true when there were any.
    bool layOutRow(double dt, int count);

    int _packSpan = POKER_PACK_SPAN; // the gap after each group in this frame's layout
    engine::Flows _flows { QStringLiteral("TableView") };
};
