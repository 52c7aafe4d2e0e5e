/*
 * Ends the player's deal by a finish, a declaration or a drop, and plays the other players'
 * finishes. finishCards parks the shown card in finishHold and starts two flows: delayAction times
 * the flight, sendFinish waits for the server's answer. The result page opens from whichever comes
 * last, the end of the flight or onUserFinish, which meet through the hold's anim and succ flags.
 * setDeck has to come before finishCards, which needs the slot's position.
 */
#include "table/FinishMoves.h"

#include "core/util/SoundMgr.h"
#include "engine/Delay.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"
#include "rules/CardCode.h"
#include "table/CardFlight.h"
#include "table/CardViews.h"
#include "table/DeckView.h"
#include "table/HandModel.h"
#include "table/HubSend.h"
#include "table/SeatView.h"
#include "table/TurnMoves.h"
#include "table/pages/ResultPage.h"
#include "world/GameCodes.h"
#include "world/PointRoom.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

FinishMoves::FinishMoves(HandModel& hand, CardViews& views, TurnMoves& turn, engine::Node cardRoot,
    engine::Flows& flows, std::function<void()> declareFailed)
    : _hand(hand)
    , _views(views)
    , _turn(turn)
    , _cardRoot(cardRoot)
    , _flows(flows)
    , _declareFailed(std::move(declareFailed))
{
}

void FinishMoves::onFinishBtnClick()
{
    PokerView* view = _turn.takeSingleSelection();
    if (!view)
        return;
    finishCards(view);
    // Needed for a refused finish, which returns before finishCards sets the flag itself.
    _hand.updateMenus = true;
}

void FinishMoves::finishCards(PokerView* view)
{
    const AnalyzeResult result = _hand.finishTest(view);
    if (result.point > 0) {
        _hand.handView = nullptr;
        PlayerMessage::toastMessage(PlayerMessage::text(u"text_invalid_finish"_s));
        return;
    }
    _hand.updateMenus = true;
    _turn.endDraw(view);
    finishHold.clean();
    finishHold.view = view;
    _hand.removeFromGroup(view);
    _hand.deselect(view);
    // The slot's position is turned into one relative to the hand's root: a slot at y 100 and a
    // root at y -200 give y 300.
    CardFlight::toPile(view, _deck->finishSlot.position() - _cardRoot.position());
    // Set before either flow starts, so that a confirmation arriving early still waits for the
    // flight.
    finishHold.anim = true;
    _flows.spawn(u"finish animation"_s, delayAction());
    RumAlgorithm::PackList groups;
    for (const CardsPack& pack : result.packs)
        groups.emplace_back(pack.cards.begin(), pack.cards.end());
    _flows.spawn(u"finish"_s, sendFinish(view, std::move(groups), view->value));
    _hand.updateMasks = true;
}

engine::Task<> FinishMoves::delayAction()
{
    PokerView* view = finishHold.view;
    co_await engine::delay(0.8);
    // During the wait the card may have been put back, taken or replaced by another player's; the
    // flags then no longer belong to this flight.
    if (finishHold.view != view)
        co_return;
    finishHold.anim = false;
    if (finishHold.succ && _resultPage)
        _resultPage->showCurrentDeal();
}

engine::Task<> FinishMoves::sendFinish(PokerView* view, RumAlgorithm::PackList groups, int card)
{
    QCoro::Task<int> sent = Constants::world().trigger_finish("finish", std::move(groups), card);
    const int result = co_await std::move(sent);
    // Success needs nothing here, since onUserFinish reports it. On failure the card returns as
    // the last group, not to its former one, and only if the slot still holds it.
    if (result != 0 && finishHold.view == view) {
        finishHold.clean();
        _hand.appendAsLastGroup(view);
        _hand.updateMasks = true;
    }
}

void FinishMoves::onUserFinish(int id, int card)
{
    if (!Constants::world().isMe(id)) {
        if (!_deck)
            return;
        // The hold has room for one card, so the previous one is released before its pointer is
        // overwritten.
        _views.release(finishHold.view);
        PokerView* view = _views.flyingCard(card, CardCode::isShownWild(card, _hand.joker));
        view->node.setPosition(_seat ? _seat->getSeatPosition(id) : QPointF());
        view->node.setScale(0.3);
        finishHold.clean();
        finishHold.view = view;
        CardFlight::toPile(view, _deck->finishSlot.position());
        Constants::soundMgr().playSoundEffectEvent(u"sounds_no"_s);
        return;
    }
    // While the card is still flying, delayAction finds succ set and opens the page instead.
    finishHold.succ = true;
    if (!finishHold.anim && _resultPage)
        _resultPage->showCurrentDeal();
}

void FinishMoves::declareCards()
{
    // The codes are taken now, so rearranging the hand during the request does not change what is
    // sent.
    _flows.spawn(u"declare"_s, sendDeclare(_hand.packCodes()));
}

engine::Task<> FinishMoves::sendDeclare(RumAlgorithm::PackList groups)
{
    QCoro::Task<int> sent = Constants::world().trigger_declare("declare2", std::move(groups));
    // Done: the result page follows the room's "commit".
    if (hubSent(co_await std::move(sent), u"declare2"_s, UNSTABLE_NETWORK))
        co_return;
    if (_declareFailed)
        _declareFailed();
}

void FinishMoves::onDropBtnClick()
{
    const auto& world = Constants::world();
    QString message = PlayerMessage::text(u"text_drop_confirm"_s);
    const auto points = std::dynamic_pointer_cast<PointRoom>(world.room);
    if (points && points->type() == GameType::Points && !points->isPracticeMode() && world.avat) {
        // A multi of 5 and a drop score of 20 give 100 paise.
        const double paise = points->multi() * world.avat->getDropScore(false);
        message = PlayerMessage::text(u"text_will_lose"_s) + MoneyText::fromPaise(paise) + u". \n"_s
            + message;
    }
    // The dialog can outlive the table, so the owner is checked before `this` or _flows is
    // touched.
    PlayerMessage::ask(message, [this, life = std::weak_ptr(_flows.owner())] {
        if (!life.expired())
            _flows.spawn(u"drop"_s, sendDrop());
    });
}

engine::Task<> FinishMoves::sendDrop()
{
    QCoro::Task<int> sent = Constants::world().trigger_drop("drop");
    // Done: the avatar's battle state shows the drop.
    if (hubSent(co_await std::move(sent), u"drop"_s, UNSTABLE_NETWORK))
        co_return;
    _hand.updateMenus = true;
}

// Hands the view to the caller without releasing it, whereas reset gives it back to _views.
PokerView* FinishMoves::takeFinishCard()
{
    PokerView* view = finishHold.view;
    if (view)
        finishHold.clean();
    return view;
}

void FinishMoves::reset()
{
    _views.release(finishHold.view);
    finishHold.clean();
}
