#pragma once

#include "engine/Flows.h"
#include "engine/Node.h"
#include "engine/Task.h"
#include "rules/RumAlgorithm.h"
#include "table/CardTouchTarget.h"
#include "table/HandLayout.h"
#include "table/PokerMask.h"
#include "table/PokerView.h"
#include "table/PokerViewHolder.h"
#include "table/ViewPool.h"

#include <QPointF>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DeckView;
class MenuView;
class ResultPage;
class SeatView;

// The player's side of the table: the hand as groups of card views laid out along the bottom
// every frame, selection, drag with live reordering, grouping, sorting, the group marks with
// their meld labels and points, the sync of the arrangement to the server, the turn actions
// (draw, discard, finish, declare, drop) and the other players' moves, and the deal of the hand.
class TableView : public CardTouchTarget {
public:
    using Pack = std::vector<PokerView*>;
    using PackList = RumAlgorithm::PackList;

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
    void onSortBtnClick();
    // Arranges the hand into its proven least-points grouping; refused like the sort button.
    void onBestBtnClick();
    void onGroupBtnClick();
    void onMaskLeftBtnClick(const Pack& pack);
    void onMaskRightBtnClick(const Pack& pack);
    void onMaskAddBtnClick(const Pack& pack);

    // --- lifecycle
    void updateTableInfo(const std::optional<std::vector<int>>& openCards, int joker);
    void restoreTableInfo(const std::vector<int>& handCards, const PackList& syncCards);
    void updateHandCards(std::vector<int> handCards);
    void resetTable();
    void updatePokerViews(const PackList& pokerPacks);

    engine::Node getNode() const { return node; }
    MenuView* getMenu() const { return menuView.get(); }
    void setDeckView(DeckView* deck) { deckView = deck; }
    void setSeatView(SeatView* seat) { seatView = seat; }
    void setResultPage(ResultPage* page) { resultPage = page; }

    // --- the hand model
    PokerView* createPokerViews(int card, int jokerCard);
    PokerView* createPokerView();
    PokerMask* createPokerMask();
    int pokerCardCount() const;
    void updatePointsAndMasks();
    void updateCardIndex();
    static void movePokerCard(Pack& pokerCards, int currentIndex, int insertIndex);
    void syncCards();
    static bool nodeZoneTest(const engine::Node& node, QPointF location);
    static bool nodeZoneTest1(const engine::Node& node, QPointF location, QPointF threshold);
    // The codes of the non-empty groups in display order, leaving out `except`.
    PackList packCodes(const PokerView* except = nullptr) const;
    // The open pile: the room's when a room exists, else the last one adopted.
    std::vector<int> openCards() const;

    // --- turn actions
    void updateMenu();
    void updateCurrentId(int id);
    void grabPokerCard(int from);
    void placeGrabCard();
    void onMeGrab(int card);
    void onGrabFaild();
    engine::Task<> onUserGrab(int id, int from);
    void onDiscardBtnClick();
    void discardPokerCard(PokerView* pokerView);
    void onDiscardFailed();
    void onUserDiscard(int id, int card);
    void onFinishBtnClick();
    AnalyzeResult finishTest(const PokerView* pokerView) const;
    void finishCards(PokerView* pokerView);
    void onUserFinish(int id, int card);
    // Sends the arrangement as the declaration; one the server refused or never received is
    // said in a toast and handed to `onDeclareFailed`.
    void declareCards();
    std::function<void()> onDeclareFailed;
    void onDropBtnClick();

    // --- the deal
    engine::Task<> showDeingAnim(std::vector<int> handCards);
    void showCardAnim(int card, PokerView* pokerCard, QPointF position);

    // --- state
    QString pokerAtlas;
    int joker = 0;
    engine::Node cardRoot;
    engine::Node maskRoot;
    engine::Node scoreText;
    std::vector<Pack> pokerViews;
    std::vector<PokerMask*> pokerMasks;
    Pack selectedCards;
    PokerView* handView = nullptr;
    QPointF startPosition;
    QPointF handPosition;
    double handPositionOffset = 0;
    int grabFrom = -1;
    bool canAction = false;
    bool updateMasks = false;
    bool updateMenus = false;
    std::optional<AnalyzeResult> testResult;
    PokerViewHolder grabHold;
    PokerViewHolder discardHold;
    PokerViewHolder finishHold;
    std::unique_ptr<MenuView> menuView;
    DeckView* deckView = nullptr;
    SeatView* seatView = nullptr;
    ResultPage* resultPage = nullptr;
    engine::Node node;

private:
    // Converts an event's canvas point into the table node's space.
    QPointF tablePoint(const engine::PointerEvent& data) const;
    QPointF rootPosition() const { return cardRoot.position(); }
    // The group holding the card and its index there, or (-1, -1).
    std::pair<int, int> locate(const PokerView* view) const;
    void removeFromGroup(PokerView* view);
    void appendAsLastGroup(PokerView* view);
    bool isSelected(const PokerView* view) const;
    void deselect(const PokerView* view);
    void releasePokerView(PokerView* view);
    PokerView* createFlyingCard(int card, bool wild);
    void releaseFlyingCard(PokerView* view);
    void releasePokerMask(PokerMask* mask);
    // The lease of a pooled card: a flow that outlived its card leaves it be.
    unsigned leaseOf(const PokerView* view) const;
    bool drawUnconfirmed() const { return grabHold.view && !grabHold.succ; }
    // The drawn card leaves the hand at once (thrown or shown): the draw is over.
    void endDraw(const PokerView* view);
    // A draw the server has not confirmed yet holds every hand action: says so, and is true.
    bool heldByUnconfirmedDraw() const;
    // The one selected card for a discard or a finish, taken out of the selection; none when
    // not exactly one card is selected, or when an unconfirmed draw holds the hand.
    PokerView* takeSingleSelection();
    // Lays the hand out as `arrange` groups its cards, as an arrangement made by hand.
    void rearrange(const std::function<PackList(std::vector<int>)>& arrange);
    void toast(const QString& message) const;
    void moveToward(PokerView* view, QPointF target, double dt);
    bool isMeTurnNow() const;
    void flyToPile(PokerView* view, QPointF target);
    // The gap after each group that lets `count` cards in `groups` groups fit the hand's area:
    // POKER_PACK_SPAN while they fit, less when they would not.
    int fittedPackSpan(int count, int groups) const;

    engine::Task<> sendGrab(int from);
    engine::Task<> placeGrabFlow();
    engine::Task<> doRun(PokerView* pokerView);
    engine::Task<> sendDiscard(PokerView* pokerView, int card);
    engine::Task<> delayAction();
    engine::Task<> sendFinish(PokerView* pokerView, PackList groups, int card);
    engine::Task<> sendDeclare(PackList groups);
    engine::Task<> sendDrop();
    engine::Task<> showOtherDiscard(PokerView* view, unsigned lease, int card);
    engine::Task<> revealCard(PokerView* view, unsigned lease, int card);

    ViewPool<PokerView> _cards; // the hand's cards, under "root_card"
    ViewPool<PokerView> _flying; // cards in flight to and from the seats, over the table
    ViewPool<PokerMask> _masks; // the group marks, under "root_mask"
    std::vector<PokerView*> _dealCards;
    QString _scoreShown;
    int _packSpan = POKER_PACK_SPAN; // the gap after each group in this frame's layout
    engine::Flows _flows { QStringLiteral("TableView") };
};
