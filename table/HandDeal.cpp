/*
 * Plays the deal with temporary face-down views, then replaces them with the real hand through
 * HandArrange. Each card's flight and reveal run beside the dealing loop, and _dealCards holds the
 * temporary views until reset returns them.
 */
#include "table/HandDeal.h"

#include "core/util/SoundMgr.h"
#include "engine/Delay.h"
#include "engine/Tween.h"
#include "registry/Constants.h"
#include "rules/CardCode.h"
#include "table/CardViews.h"
#include "table/HandArrange.h"
#include "table/HandLayout.h"
#include "table/HandModel.h"

using namespace Qt::StringLiterals;

HandDeal::HandDeal(
    const HandModel& hand, CardViews& views, HandArrange& arrange, engine::Flows& flows)
    : _hand(hand)
    , _views(views)
    , _arrange(arrange)
    , _flows(flows)
{
}

engine::Task<> HandDeal::showDeingAnim(std::vector<int> handCards)
{
    double x
        = (-HandLayout::POKER_PACK_SPAN - HandLayout::POKER_CARD_SPAN * HandLayout::HAND_CARD_NUM)
        / 2;
    for (std::size_t i = 0; i < handCards.size(); ++i) {
        PokerView* view = _views.handCard();
        view->updatePokerCard(CardCode::FaceDown, false);
        view->node.setPosition(QPointF(0, 220));
        // The negative x scale starts the card mirrored; showCardAnim brings it to -1 in flight
        // and then to 1.
        view->node.setScale(-0.68, 0.68);
        view->setOrder(static_cast<int>(i));
        view->position = QPointF(x, 0);
        _dealCards.push_back(view);
        showCardAnim(handCards[i], view, view->position);
        Constants::soundMgr().playSoundEffectEvent(u"sounds_ca"_s);
        x += HandLayout::POKER_CARD_SPAN + 13;
        co_await engine::delay(0.06);
    }
    // The last card needs 0.6 seconds, 0.3 to fly and 0.3 to turn, before its view may be
    // released.
    co_await engine::delay(0.6);
    reset();
    _arrange.updateHandCards(std::move(handCards));
}

void HandDeal::showCardAnim(int card, PokerView* pokerCard, QPointF position)
{
    engine::Sequence turn;
    turn.append(engine::Motion::move(pokerCard->node, position, 0.3))
        .join(engine::Motion::scaleX(pokerCard->node, -1, 0.3))
        .join(engine::Motion::scaleY(pokerCard->node, 1, 0.3))
        .append(engine::Motion::scaleX(pokerCard->node, 1, 0.3));
    turn.play();
    _flows.spawn(u"turn card"_s, revealCard(pokerCard, _views.lease(pokerCard), card));
}

engine::Task<> HandDeal::revealCard(PokerView* view, unsigned lease, int card)
{
    // The turn starts at 0.3 and lasts 0.3, so 0.45 is its halfway point, where the face is
    // swapped.
    co_await engine::delay(0.45);
    // The view may have been released and lent out again during the wait. A changed lease number
    // means it is no longer this deal's card, so its face is left alone.
    if (_views.lease(view) != lease || !view->node.isVisible())
        co_return;
    view->updatePokerCard(card, CardCode::isShownWild(card, _hand.joker));
}

void HandDeal::reset()
{
    for (PokerView* view : _dealCards)
        _views.release(view);
    _dealCards.clear();
}
