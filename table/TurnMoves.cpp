/*
 * Runs the player's draw and discard, each as an animation and a server request that may finish in
 * either order. `grabHold` and `discardHold` record the card with its `anim` and `succ` state, and
 * whichever side finishes last completes the move. Flows compare the holder's view after each
 * wait, since the move may have ended meanwhile. Changes to the hand raise flags in the shared
 * `HandModel` for the table's next frame.
 */
#include "table/TurnMoves.h"

#include "engine/Delay.h"
#include "engine/Tween.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "rules/CardCode.h"
#include "table/CardFlight.h"
#include "table/CardViews.h"
#include "table/DeckView.h"
#include "table/HandLayout.h"
#include "table/HandModel.h"
#include "table/HubSend.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <algorithm>

using namespace Qt::StringLiterals;

TurnMoves::TurnMoves(HandModel& hand, CardViews& views, engine::Node cardRoot, engine::Flows& flows)
    : _hand(hand)
    , _views(views)
    , _cardRoot(cardRoot)
    , _flows(flows)
{
}

void TurnMoves::showOnOpenPile(int card)
{
    _deck->openDeck->updatePokerCard(card, CardCode::isShownWild(card, _hand.joker));
}

// --- drawing -----------------------------------------------------------------------------

void TurnMoves::grabPokerCard(int from)
{
    _hand.canAction = false;
    // A card from the closed pile stays face down until `onMeGrab` names it.
    int card = CardCode::FaceDown;
    engine::Node over = _deck->closeDeck;
    if (from == Pile::Open) {
        // Needs a pile with at least one card, since `back()` is undefined on an empty one. The
        // card below becomes visible: from 7, 12 the player takes 12 and the pile shows 7; after a
        // lone card it shows face down.
        const std::vector<int> open = DeckView::roomOpenCards();
        card = open.back();
        showOnOpenPile(open.size() > 1 ? open[open.size() - 2] : CardCode::FaceDown);
        over = _deck->openDeck->node;
    }
    PokerView* view = _views.handCard(card, _hand.joker);
    view->node.setScale(DeckView::CARD_SCALE);
    // Converts the pile's position into the card root's space. With the pile at (100, 200) and the
    // root at (0, -150), the card starts at (100, 350).
    view->node.setPosition(over.position() - rootPosition());
    view->setOrder(100);
    _hand.handView = view;
    grabHold.clean();
    grabHold.view = view;
    _flows.spawn(u"grab"_s, sendGrab(from));
    _hand.updateMasks = true;
}

engine::Task<> TurnMoves::sendGrab(int from)
{
    PokerView* view = grabHold.view;
    QCoro::Task<int> sent = Constants::world().trigger_grab("grab", from);
    const int result = co_await std::move(sent);
    // `onMeGrab` may have confirmed the draw before this result arrives, or the draw may be over;
    // in both cases a failure code must not undo it.
    if (result != 0 && grabHold.view == view && !grabHold.succ)
        onGrabFaild();
}

void TurnMoves::onMeGrab(int card)
{
    if (!grabHold.view)
        return;
    grabHold.view->updatePokerCard(card, CardCode::isShownWild(card, _hand.joker));
    grabHold.succ = true;
    // Already let go: the draw ends here unless `placeGrabFlow` is running, which then ends it. If
    // the card is still in the fingers, `placeGrabCard` does so later.
    if (!_hand.handView) {
        if (!grabHold.anim)
            grabHold.clean();
        _hand.updateMasks = true;
    }
}

void TurnMoves::placeGrabCard()
{
    PokerView* view = grabHold.view;
    if (!view)
        return;
    if (_hand.locate(view).first < 0) {
        auto& groups = _hand.pokerViews;
        std::vector<int> last;
        if (!groups.empty())
            for (const PokerView* card : groups.back())
                last.push_back(card->value);
        // The last group is tested without the drawn card. Joining a finished meld could break it,
        // so there the card starts a group of its own.
        if (!last.empty()
            && Constants::rumLib().getValidCode(last, _hand.joker) == MeldCode::Invalid)
            groups.back().push_back(view);
        else
            _hand.appendAsLastGroup(view);
        _hand.updateMasks = true;
    }
    if (!HandLayout::zoneTest(_cardRoot, _hand.handPosition)) {
        grabHold.anim = true;
        _flows.spawn(u"place drawn card"_s, placeGrabFlow());
    } else if (grabHold.succ) {
        grabHold.clean();
    }
}

engine::Task<> TurnMoves::placeGrabFlow()
{
    PokerView* view = grabHold.view;
    // Gives the frame layout time to assign the card a slot in `position`. The layout does not
    // move a card while `grabHold` has it, so the flight below is not disturbed.
    co_await engine::delay(0.2);
    if (grabHold.view != view || _hand.locate(view).first < 0)
        co_return;
    engine::moveTo(view->node, view->position, CardFlight::kSeconds);
    engine::scaleTo(view->node, 1, CardFlight::kSeconds);
    co_await engine::delay(0.3);
    if (grabHold.view != view)
        co_return;
    grabHold.anim = false;
    if (grabHold.succ)
        grabHold.clean();
}

void TurnMoves::onGrabFaild()
{
    PokerView* view = grabHold.view;
    if (!view)
        return;
    // Callers come here only for an unconfirmed draw, so a known value means the card came from
    // the open pile and has to be shown there again. A face-down card needs nothing restored.
    if (view->value != CardCode::FaceDown && _deck)
        showOnOpenPile(view->value);
    _hand.removeFromGroup(view);
    _views.release(view);
    grabHold.clean();
    _hand.updateMasks = true;
}

// Playing some other card leaves the draw's holder untouched.
void TurnMoves::endDraw(const PokerView* view)
{
    if (view && grabHold.view == view)
        grabHold.clean();
}

bool TurnMoves::heldByUnconfirmedDraw() const
{
    if (!drawUnconfirmed())
        return false;
    PlayerMessage::toastMessage(UNSTABLE_NETWORK);
    return true;
}

PokerView* TurnMoves::takeSingleSelection()
{
    if (_hand.selectedCards.size() != 1)
        return nullptr;
    PokerView* view = _hand.selectedCards.front();
    // The selection is cleared even when the unconfirmed draw then refuses the action.
    _hand.selectedCards.clear();
    return heldByUnconfirmedDraw() ? nullptr : view;
}

// --- discarding ----------------------------------------------------------------------------

void TurnMoves::onDiscardBtnClick()
{
    if (PokerView* view = takeSingleSelection())
        discardPokerCard(view);
}

// Fills `discardHold` before spawning the flows that check it. The card leaves its group at once,
// so the row closes up during the throw, and `onDiscardFailed` appends it again if the throw
// fails.
void TurnMoves::discardPokerCard(PokerView* view)
{
    _hand.canAction = false;
    endDraw(view);
    discardHold.clean();
    discardHold.view = view;
    _hand.removeFromGroup(view);
    _hand.deselect(view);
    _hand.updateMenus = true;
    CardFlight::toPile(view, _deck->openDeck->node.position() - rootPosition());
    discardHold.anim = true;
    _flows.spawn(u"discard animation"_s, doRun(view));
    _flows.spawn(u"discard"_s, sendDiscard(view, view->value));
    _hand.updateMasks = true;
}

engine::Task<> TurnMoves::doRun(PokerView* view)
{
    co_await engine::delay(1.2);
    if (discardHold.view != view)
        co_return;
    // From here a late confirmation finds no animation and completes the throw in
    // `confirmDiscard`. If it has already come, the throw completes below.
    discardHold.anim = false;
    if (discardHold.succ) {
        // Read before the release, after which the view may be handed out for another card.
        const int card = view->value;
        _views.release(view);
        showOnOpenPile(card);
        discardHold.clean();
    }
}

engine::Task<> TurnMoves::sendDiscard(PokerView* view, int card)
{
    QCoro::Task<int> sent = Constants::world().trigger_discard("discard", card);
    const int result = co_await std::move(sent);
    if (result != 0) {
        // A refusal counts only while this same card is still held as the discard; otherwise the
        // throw has already been settled.
        if (discardHold.view == view)
            onDiscardFailed();
    } else {
        _hand.syncCards();
    }
}

void TurnMoves::onDiscardFailed()
{
    if (_deck)
        _deck->showOpenTop(DeckView::roomOpenCards(), _hand.joker);
    if (discardHold.view)
        _hand.appendAsLastGroup(discardHold.view);
    discardHold.clean();
    _hand.updateMasks = true;
}

bool TurnMoves::confirmDiscard(int card)
{
    _hand.selectedCards.clear();
    if (!discardHold.view)
        return false;
    // If card 5 is in flight and the server names 9, 5 returns to the hand and the caller goes on
    // to look for 9.
    if (discardHold.view->value != card) {
        onDiscardFailed();
        return false;
    }
    discardHold.succ = true;
    if (!discardHold.anim) {
        _views.release(discardHold.view);
        showOnOpenPile(card);
        discardHold.clean();
    }
    return true;
}

// Searches the groups first, then the fingers. With duplicates the first card of that value is
// taken. The group may be left empty, which the next layout clears up, and the view is still in
// use, so the caller has to dispose of it.
PokerView* TurnMoves::takeDiscarded(int card)
{
    for (auto& group : _hand.pokerViews) {
        const auto it = std::find_if(
            group.begin(), group.end(), [card](PokerView* v) { return v->value == card; });
        if (it != group.end()) {
            PokerView* view = *it;
            group.erase(it);
            return view;
        }
    }
    PokerView* held = _hand.handView;
    if (!held || held->value != card)
        return nullptr;
    _hand.removeFromGroup(held);
    // The held card may be the drawn one, so its draw must end with it.
    endDraw(held);
    return held;
}

void TurnMoves::reset()
{
    for (PokerViewHolder* hold : { &discardHold, &grabHold }) {
        // Released before `clean`, which makes the holder forget the view.
        _views.release(hold->view);
        hold->clean();
    }
}
