// TableView: the deal of the hand, face down from the deck and turned up card by card.
#include "core/util/SoundMgr.h"
#include "engine/Delay.h"
#include "engine/Tween.h"
#include "registry/Constants.h"
#include "rules/CardCode.h"
#include "table/TableView.h"

using namespace Qt::StringLiterals;

// Plays the deal with temporary views, then replaces them with the real hand, which
// updateHandCards sorts. The views are kept in _dealCards so that resetTable can release them too.
engine::Task<> TableView::showDeingAnim(std::vector<int> handCards)
{
    double x = (-POKER_PACK_SPAN - POKER_CARD_SPAN * HAND_CARD_NUM) / 2;
    for (std::size_t i = 0; i < handCards.size(); ++i) {
        PokerView* view = createPokerView();
        view->updatePokerCard(CardCode::FaceDown, false);
        view->node.setPosition(QPointF(0, 220));
        view->node.setScale(-0.68, 0.68);
        view->setOrder(static_cast<int>(i));
        view->position = QPointF(x, 0);
        _dealCards.push_back(view);
        showCardAnim(handCards[i], view, view->position);
        Constants::soundMgr().playSoundEffectEvent(u"sounds_ca"_s);
        x += POKER_CARD_SPAN + 13;
        co_await engine::delay(0.06);
    }
    // Lets the last card finish: its turn takes 0.3 + 0.3 = 0.6 from its start.
    co_await engine::delay(0.6);
    for (PokerView* view : _dealCards)
        releasePokerView(view);
    _dealCards.clear();
    updateHandCards(std::move(handCards));
}

// The card flies in mirrored, at x scale -1, then turns to 1 while revealCard swaps its face on a
// separate flow.
void TableView::showCardAnim(int card, PokerView* pokerCard, QPointF position)
{
    engine::Sequence turn;
    turn.append(engine::Motion::move(pokerCard->node, position, 0.3))
        .join(engine::Motion::scaleX(pokerCard->node, -1, 0.3))
        .join(engine::Motion::scaleY(pokerCard->node, 1, 0.3))
        .append(engine::Motion::scaleX(pokerCard->node, 1, 0.3));
    turn.play();
    _flows.spawn(u"turn card"_s, revealCard(pokerCard, leaseOf(pokerCard), card));
}

engine::Task<> TableView::revealCard(PokerView* view, unsigned lease, int card)
{
    // 0.3 of flight plus half of the 0.3 turn: the x scale is then passing from negative to
    // positive, which hides the change of face.
    co_await engine::delay(0.45);
    // The view may have been released and handed out again during the wait; a different lease
    // means it is no longer this card.
    if (leaseOf(view) != lease || !view->node.isVisible())
        co_return;
    view->updatePokerCard(card, CardCode::isShownWild(card, joker));
}
