/*
 * Plays other players' draws and discards as a card flying between a pile and a seat. The views
 * are borrowed from CardViews and handed back after 1.2 seconds. A draw changes the open pile's
 * face as the flight starts, a discard after the wait.
 */
#include "table/OpponentMoves.h"

#include "core/util/SoundMgr.h"
#include "engine/Delay.h"
#include "engine/Tween.h"
#include "registry/Constants.h"
#include "rules/CardCode.h"
#include "table/CardFlight.h"
#include "table/CardViews.h"
#include "table/DeckView.h"
#include "table/HandModel.h"
#include "table/SeatView.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

OpponentMoves::OpponentMoves(
    const HandModel& hand, CardViews& views, engine::Node cardRoot, engine::Flows& flows)
    : _hand(hand)
    , _views(views)
    , _cardRoot(cardRoot)
    , _flows(flows)
{
}

engine::Task<> OpponentMoves::onUserGrab(int id, int from)
{
    if (Constants::world().isMe(id) || !_deck)
        co_return;
    PokerView* view = nullptr;
    QPointF start;
    if (from == Pile::Closed) {
        view = _views.flyingCard(0, false);
        start = _deck->closeDeck.position();
    } else if (from == Pile::Open) {
        // The face and position are read before showOpenTop puts the next card on the pile.
        const int shown = _deck->openDeck->value;
        view = _views.flyingCard(shown, CardCode::isShownWild(shown, _hand.joker));
        start = _deck->openDeck->node.position();
        _deck->showOpenTop(DeckView::roomOpenCards(), _hand.joker);
    } else {
        view = _views.flyingCard(0, false);
    }
    view->node.setPosition(start);
    view->node.setScale(DeckView::CARD_SCALE);
    const QPointF seat = _seat ? _seat->getSeatPosition(id) : QPointF();
    // The card stops 40 to the side it comes from: with the seat at x 200 and the pile at x 0, it
    // ends at x 160.
    const QPointF target(seat.x() + (start.x() > seat.x() ? 40 : -40), seat.y() - 40);
    engine::moveTo(view->node, target, CardFlight::kSeconds);
    engine::scaleTo(view->node, 0.38, CardFlight::kSeconds);
    Constants::soundMgr().playSoundEffectEvent(u"sounds_ca"_s);
    // The view may be given out again during the wait. A changed lease shows that, and releasing
    // it then would end someone else's use.
    const unsigned lease = _views.lease(view);
    co_await engine::delay(1.2);
    if (_views.lease(view) == lease)
        _views.release(view);
}

void OpponentMoves::onUserDiscard(int id, int card)
{
    PokerView* view = _views.flyingCard(card, CardCode::isShownWild(card, _hand.joker));
    view->node.setPosition(_seat ? _seat->getSeatPosition(id) : QPointF());
    view->node.setScale(0.38);
    throwToOpenPile(view, card, false);
}

void OpponentMoves::throwToOpenPile(PokerView* view, int card, bool inHand)
{
    const QPointF pile = _deck->openDeck->node.position();
    // A hand card's position is relative to the card root, so the root's is subtracted: a pile at
    // (100, 200) and a root at (0, -150) give (100, 350).
    CardFlight::toPile(view, inHand ? pile - _cardRoot.position() : pile);
    Constants::soundMgr().playSoundEffectEvent(u"sounds_ca"_s);
    _flows.spawn(u"show discard"_s, showOtherDiscard(view, _views.lease(view), card));
}

engine::Task<> OpponentMoves::showOtherDiscard(PokerView* view, unsigned lease, int card)
{
    co_await engine::delay(1.2);
    if (_views.lease(view) == lease)
        _views.release(view);
    // Runs even when the lease has changed, since the discard still has to show on the pile.
    _deck->openDeck->updatePokerCard(card, CardCode::isShownWild(card, _hand.joker));
}
