/*
 * Coordinates the player's hand on the table: it passes touches, button presses and server notices
 * to the part that handles them, then redraws once per frame. Parts and notices mostly change
 * shared hand state and raise `updateMasks` or `updateMenus`; `_Update` lays the row out first and
 * then does the work those flags ask for. `setDeckView` has to run before play, because drawing
 * and discarding go through the deck. When a table is restored, `updateTableInfo` comes before
 * `restoreTableInfo`, which reads the joker and the open pile.
 */
#include "table/TableView.h"

#include "registry/Constants.h"
#include "table/DeckView.h"
#include "table/MenuView.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Members are built in the order the header declares them, not in the order of this list. `_flows`
// is declared last, so the parts receive a reference to an object that does not exist yet and
// their constructors may only store it. It is also destroyed first, while the parts its flows use
// are still there. The mask callbacks reach `_arrange` through `this` for the same reason: it is
// built after `_views`.
TableView::TableView(engine::Node node, QString atlas, engine::Node seatNode, engine::Node menuNode)
    : _node(node)
    , _menu(std::make_unique<MenuView>(menuNode, node, Constants::EventBus()))
    , _views(node, std::move(atlas), this, *this,
          { .add = [this](const Pack& pack) { _arrange.onMaskAddBtnClick(pack); },
              .left = [this](const Pack& pack) { _arrange.onMaskLeftBtnClick(pack); },
              .right = [this](const Pack& pack) { _arrange.onMaskRightBtnClick(pack); } })
    , _marks(_views, seatNode.child(u"label_score/text_value"_s))
    , _turn(*this, _views, node.child(u"root_card"_s), _flows)
    , _finish(*this, _views, _turn, node.child(u"root_card"_s), _flows,
          [this] {
              // Tested at the moment of failure, so the handler can be set or replaced after
              // construction.
              if (onDeclareFailed)
                  onDeclareFailed();
          })
    , _opponents(*this, _views, node.child(u"root_card"_s), _flows)
    , _arrange(*this, _views, *_menu, _turn)
    , _deal(*this, _views, _arrange, _flows)
    , _drag(*this, node, node.child(u"root_card"_s), _turn, _finish)
    , cardRoot(node.child(u"root_card"_s))
    , scoreText(seatNode.child(u"label_score/text_value"_s))
{
}

// Defined here because the header only forward declares `MenuView`, and `unique_ptr` needs the
// complete type to delete it.
TableView::~TableView() = default;

void TableView::setDeckView(DeckView* deck)
{
    deckView = deck;
    _turn.setDeck(deck);
    _finish.setDeck(deck);
    _opponents.setDeck(deck);
    _drag.setDeck(deck);
}

void TableView::setSeatView(SeatView* seat)
{
    _finish.setSeat(seat);
    _opponents.setSeat(seat);
}

std::vector<int> TableView::openCards() const
{
    return DeckView::roomOpenCards();
}

// --- the frame -------------------------------------------------------------------------

int TableView::fittedPackSpan(int count, int groups) const
{
    // A single group has no gap to fit. A zero count must leave here too, since the search below
    // is dereferenced unchecked and relies on some group holding a card.
    if (count == 0 || groups < 2)
        return POKER_PACK_SPAN;
    const auto group = std::find_if(
        pokerViews.begin(), pokerViews.end(), [](const Pack& cards) { return !cards.empty(); });
    return HandLayout::fittedPackSpan(
        cardRoot.width(), group->front()->node.width(), count, groups);
}

void TableView::_Update(double dt)
{
    const int count = pokerCardCount();
    _menu->loadDropScore(count > 0);
    _drag.follow(dt, count);
    // The row comes before the marks, so that `updatePointsAndMasks` works with this frame's
    // `_packSpan` and slots.
    const bool emptied = layOutRow(dt, count);
    if (updateMasks) {
        updatePointsAndMasks();
        updateMasks = false;
    }
    // The marks of groups emptied in this frame go in the next one.
    if (emptied)
        updateMasks = true;
    if (updateMenus) {
        updateMenu();
        updateMenus = false;
    }
}

// Walks the groups from left to right with a running x. For groups of 3 and 4 cards, the fourth
// card starts at the row start plus 3 * `POKER_CARD_SPAN` plus `_packSpan`. An empty group adds no
// gap and is erased only after the loop, since erasing inside it would invalidate the iteration.
bool TableView::layOutRow(double dt, int count)
{
    const int groups = groupCount();
    _packSpan = fittedPackSpan(count, groups);
    double x = HandLayout::rowStart(count, groups, _packSpan);
    int order = 0;
    bool emptied = false;
    for (const auto& group : pokerViews) {
        if (group.empty()) {
            emptied = true;
            continue;
        }
        for (PokerView* view : group) {
            // A card in the fingers or in an unfinished draw keeps its slot and its number but is
            // not moved here, because the drag or the draw's flight moves it. With the second of
            // three cards held, the orders are 0, 100, 2.
            const bool held = view == handView || view == grabHold.view;
            view->setOrder(held ? 100 : order);
            ++order;
            view->position = QPointF(x, 0);
            x += POKER_CARD_SPAN;
            if (held)
                continue;
            // `position` keeps the unlifted slot; only this copy is raised for a selected card, so
            // deselecting lets the card sink back.
            QPointF slot = view->position;
            if (isSelected(view))
                slot.setY(SELECT_HEIGHT);
            view->placeAt(HandLayout::followStep(view->node.position(), slot, dt));
            view->setCardScale(1);
        }
        x += _packSpan;
    }
    if (emptied)
        std::erase_if(pokerViews, [](const Pack& group) { return group.empty(); });
    return emptied;
}

void TableView::updatePointsAndMasks()
{
    // The stored result is what `updateCurrentId` later reads to decide whether to show the finish
    // button.
    testResult = _marks.update(pokerViews, joker, _packSpan);
    syncCards();
}

// Starts from a reset bar and enables what the selection and the card count permit: dropping with
// nothing selected, discarding, finishing or adding to a group with one card, grouping with two or
// more.
void TableView::updateMenu()
{
    _menu->resetMenu();
    _marks.hideAddButtons();
    const auto& world = Constants::world();
    int held = pokerCardCount();
    // A drawn card still in the fingers is in no group, so it is added by hand. With
    // `HAND_CARD_NUM` cards in the groups this makes one more, which rules out dropping and
    // permits discarding and finishing.
    if (grabHold.view && locate(grabHold.view).first < 0)
        ++held;
    if (selectedCards.empty()) {
        // Only a player still in the deal (battle state 2) can drop out of it.
        if (world.avat && world.room && world.room->state() == RoomState::Playing
            && world.avat->b_state() == BattleState::Playing
            && world.room->c_id() == world.avat->id() && canAction && held <= HAND_CARD_NUM)
            _menu->enableButton(_menu->dropBtn);
    } else if (selectedCards.size() == 1) {
        if (held > HAND_CARD_NUM) {
            _menu->enableButton(_menu->discardBtn);
            _menu->enableButton(_menu->finishBtn);
        }
        _marks.showAddButtons(selectedCards.front());
    } else {
        _menu->enableButton(_menu->groupBtn);
    }
}

// --- touches -----------------------------------------------------------------------------

void TableView::onCardTouchStart(const engine::Node& hit, const engine::PointerEvent& data)
{
    _drag.onCardTouchStart(hit, data);
}

void TableView::onTouchStart(const engine::PointerEvent& data)
{
    _drag.onTouchStart(data);
}

void TableView::onTouchMove(const engine::PointerEvent& data)
{
    _drag.onTouchMove(data);
}

void TableView::onTouchEnd(const engine::PointerEvent& data)
{
    _drag.onTouchEnd(data);
}

// --- turns -------------------------------------------------------------------------------

void TableView::updateCurrentId(int id)
{
    if (Constants::world().isMe(id)) {
        if (testResult && testResult->point == 0)
            _menu->finishBtn.show();
        canAction = true;
        if (deckView)
            deckView->showGrabGlow();
    } else if (deckView) {
        deckView->hideGlow();
    }
    updateMenus = true;
    // A change of turn while the draw is still unconfirmed counts as a failed draw, so the card is
    // taken out of the hand.
    if (_turn.drawUnconfirmed())
        _turn.onGrabFaild();
}

void TableView::onUserDiscard(int id, int card)
{
    if (!deckView)
        return;
    if (!Constants::world().isMe(id)) {
        _opponents.onUserDiscard(id, card);
        return;
    }
    // Has to run before the search below: if a different card is in flight, this call puts that
    // one back into the hand and returns false, and the named card is then looked for in the
    // complete hand.
    if (_turn.confirmDiscard(card))
        return;
    // A discard the server made for the player (a turn timed out): the card leaves the hand,
    // the fingers or the finish slot.
    PokerView* view = _turn.takeDiscarded(card);
    if (!view)
        view = _finish.takeFinishCard();
    // Cleared only now, because `takeDiscarded` also looks at the card in the fingers.
    handView = nullptr;
    updateMenus = true;
    updateMasks = true;
    if (view)
        _opponents.throwToOpenPile(view, card, true);
}

// --- lifecycle ---------------------------------------------------------------------------

void TableView::updateTableInfo(const std::optional<std::vector<int>>& open, int jokerCard)
{
    const auto& room = Constants::world().room;
    // No value leaves the room's pile as it was, while an empty list empties it.
    if (open && room)
        room->setProp("c_open", *open);
    joker = jokerCard;
    if (room)
        room->setProp("joker", jokerCard);
}

void TableView::restoreTableInfo(const std::vector<int>& handCards, const PackList& sync)
{
    canAction = true;
    if (deckView)
        deckView->restoreDeck(openCards(), joker);
    // With a saved arrangement the groups are rebuilt from it; with cards alone they are arranged
    // afresh. Without cards the hand is left alone.
    if (!handCards.empty() && !sync.empty())
        _arrange.updatePokerViews(Constants::rumLib().restoreSyncCards(handCards, sync));
    else if (!handCards.empty())
        _arrange.updateHandCards(handCards);
}

void TableView::resetTable()
{
    canAction = false;
    if (deckView)
        deckView->resetDeck();
    _finish.reset();
    _turn.reset();
    // The groups hold plain pointers, so the views are released before the list is cleared;
    // afterwards there would be nothing left to release them by.
    for (auto& group : pokerViews)
        for (PokerView* view : group)
            _views.release(view);
    _deal.reset();
    pokerViews.clear();
    _marks.reset();
    selectedCards.clear();
    handView = nullptr;
    handPosition = QPointF();
    _drag.reset();
    testResult.reset();
    _menu->resetMenu();
    _menu->loadDropScore(false);
    _menu->sortBtn.hide();
    _menu->bestBtn.hide();
    _menu->openBtn.hide();
}
