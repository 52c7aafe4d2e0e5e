// TableView: finishing on the finish slot or by button, the other players' finishes, declaring
// and dropping.
#include "core/util/SoundMgr.h"
#include "engine/Delay.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "rules/CardCode.h"
#include "table/DeckView.h"
#include "table/HubSend.h"
#include "table/SeatView.h"
#include "table/TableView.h"
#include "table/pages/ResultPage.h"
#include "world/GameCodes.h"
#include "world/PointRoom.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

// --- finishing, declaring, dropping ------------------------------------------------------

void TableView::onFinishBtnClick()
{
    PokerView* view = takeSingleSelection();
    if (!view)
        return;
    finishCards(view);
    updateMenus = true;
}

// Changes nothing on the table, so it can be asked before the card is moved.
AnalyzeResult TableView::finishTest(const PokerView* pokerView) const
{
    return Constants::rumLib().analyzeCards(packCodes(pokerView), joker);
}

// Only a hand that counts 0 points may finish; at 1 or more the card stays and a toast says why.
// Otherwise the card goes to the slot at once and sendFinish takes it back if the request fails.
void TableView::finishCards(PokerView* view)
{
    const AnalyzeResult result = finishTest(view);
    if (result.point > 0) {
        handView = nullptr;
        toast(PlayerMessage::text(u"text_invalid_finish"_s));
        return;
    }
    updateMenus = true;
    endDraw(view);
    // The hold must be filled before the flows below are spawned, as both compare it with their
    // view to tell whether this finish is still the current one.
    finishHold.clean();
    finishHold.view = view;
    removeFromGroup(view);
    deselect(view);
    flyToPile(view, deckView->finishSlot.position() - rootPosition());
    finishHold.anim = true;
    _flows.spawn(u"finish animation"_s, delayAction());
    // The groups sent are those the analysis formed, not the ones laid out in pokerViews.
    PackList groups;
    for (const CardsPack& pack : result.packs)
        groups.emplace_back(pack.cards.begin(), pack.cards.end());
    _flows.spawn(u"finish"_s, sendFinish(view, std::move(groups), view->value));
    updateMasks = true;
}

// The result page waits for both the animation and the room's confirmation. If the confirmation
// came first, succ is set and the page opens here; otherwise onUserFinish opens it.
engine::Task<> TableView::delayAction()
{
    PokerView* view = finishHold.view;
    co_await engine::delay(0.8);
    // The finish was undone, reset or replaced during the wait.
    if (finishHold.view != view)
        co_return;
    finishHold.anim = false;
    if (finishHold.succ && resultPage)
        resultPage->showCurrentDeal();
}

engine::Task<> TableView::sendFinish(PokerView* view, PackList groups, int card)
{
    QCoro::Task<int> sent = Constants::world().trigger_finish("finish", std::move(groups), card);
    const int result = co_await std::move(sent);
    // Any result but 0 is a failure. The card returns as a last group of its own, unless the hold
    // has passed to another card or was reset meanwhile.
    if (result != 0 && finishHold.view == view) {
        finishHold.clean();
        appendAsLastGroup(view);
        updateMasks = true;
    }
}

// For another player a new card flies from the seat to the slot, replacing the one held there. For
// the player's own finish the card already lies there, so only the result page is left to open.
void TableView::onUserFinish(int id, int card)
{
    if (!Constants::world().isMe(id)) {
        if (!deckView)
            return;
        releasePokerView(finishHold.view);
        PokerView* view = createFlyingCard(card, CardCode::isShownWild(card, joker));
        view->node.setPosition(seatView ? seatView->getSeatPosition(id) : QPointF());
        view->node.setScale(0.3);
        finishHold.clean();
        finishHold.view = view;
        flyToPile(view, deckView->finishSlot.position());
        Constants::soundMgr().playSoundEffectEvent(u"sounds_no"_s);
        return;
    }
    finishHold.succ = true;
    if (!finishHold.anim && resultPage)
        resultPage->showCurrentDeal();
}

void TableView::declareCards()
{
    _flows.spawn(u"declare"_s, sendDeclare(packCodes()));
}

engine::Task<> TableView::sendDeclare(PackList groups)
{
    QCoro::Task<int> sent = Constants::world().trigger_declare("declare2", std::move(groups));
    // Done: the result page follows the room's "commit".
    if (hubSent(co_await std::move(sent), u"declare2"_s, UNSTABLE_NETWORK))
        co_return;
    // Reached only when the send failed; the callback is optional.
    if (onDeclareFailed)
        onDeclareFailed();
}

void TableView::onDropBtnClick()
{
    const auto& world = Constants::world();
    QString message = PlayerMessage::text(u"text_drop_confirm"_s);
    // Gives null for no room or another kind of room, and the question is then asked without an
    // amount.
    const auto points = std::dynamic_pointer_cast<PointRoom>(world.room);
    if (points && points->type() == GameType::Points && !points->isPracticeMode() && world.avat) {
        // Dividing by 100.0 keeps the fraction: a multi of 5 and a drop score of 25 give 1.25.
        const double amount = points->multi() * world.avat->getDropScore(false) / 100.0;
        message = PlayerMessage::text(u"text_will_lose"_s) + QString::number(amount) + u". \n"_s
            + message;
    }
    // The answer can come after the table is gone; the weak pointer to the flows' owner then keeps
    // `this` from being used.
    PlayerMessage::ask(message, [this, life = std::weak_ptr(_flows.owner())] {
        if (!life.expired())
            _flows.spawn(u"drop"_s, sendDrop());
    });
}

engine::Task<> TableView::sendDrop()
{
    QCoro::Task<int> sent = Constants::world().trigger_drop("drop");
    // Done: the avatar's battle state shows the drop.
    if (hubSent(co_await std::move(sent), u"drop"_s, UNSTABLE_NETWORK))
        co_return;
    // The drop did not go through, so the menu is brought up to date again.
    updateMenus = true;
}
