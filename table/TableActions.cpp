// TableView: the moves of a turn (draw, discard, finish, declare, drop), the action buttons,
// and the other players' moves.
#include "core/util/SoundMgr.h"
#include "engine/Delay.h"
#include "engine/Tween.h"
#include "registry/Constants.h"
#include "rules/CardCode.h"
#include "table/DeckView.h"
#include "table/HubSend.h"
#include "table/MenuView.h"
#include "table/SeatView.h"
#include "table/TableView.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

namespace {

constexpr double kFly = 0.3;

} // namespace

// Rebuilds the buttons from the selection: no card can offer drop, one card offers the add buttons
// and, after a draw, discard and finish, and more cards offer grouping.
void TableView::updateMenu()
{
    menuView->resetMenu();
    for (PokerMask* mask : pokerMasks)
        if (mask->addBtn.property("visible").toBool())
            mask->addBtn.hide();
    const auto& world = Constants::world();
    int held = pokerCardCount();
    // A drawn card that is not in a group yet is added, so held above HAND_CARD_NUM means a card
    // was drawn: discard and finish open up and drop is over.
    if (grabHold.view && locate(grabHold.view).first < 0)
        ++held;
    if (selectedCards.empty()) {
        // Only a player still in the deal (battle state 2) can drop out of it.
        if (world.avat && world.room && world.room->state() == RoomState::Playing
            && world.avat->b_state() == BattleState::Playing
            && world.room->c_id() == world.avat->id() && canAction && held <= HAND_CARD_NUM)
            menuView->enableButton(menuView->dropBtn);
    } else if (selectedCards.size() == 1) {
        if (held > HAND_CARD_NUM) {
            menuView->enableButton(menuView->discardBtn);
            menuView->enableButton(menuView->finishBtn);
        }
        // The single card can be added to the groups it is not already in.
        for (std::size_t i = 0; i < pokerMasks.size(); ++i) {
            const Pack& pack = pokerMasks[i]->pokerPack;
            if (std::find(pack.begin(), pack.end(), selectedCards.front()) == pack.end())
                pokerMasks[i]->addBtn.show();
        }
    } else {
        menuView->enableButton(menuView->groupBtn);
    }
}

void TableView::updateCurrentId(int id)
{
    if (Constants::world().isMe(id)) {
        if (testResult && testResult->point == 0)
            menuView->finishBtn.show();
        canAction = true;
        if (deckView)
            deckView->showGrabGlow();
    } else if (deckView) {
        deckView->hideGlow();
    }
    updateMenus = true;
    // A draw still unconfirmed when the turn is set is rolled back.
    if (drawUnconfirmed())
        onGrabFaild();
}

// --- drawing -----------------------------------------------------------------------------

void TableView::grabPokerCard(int from)
{
    // Shows the draw before the hub confirms it: the card appears at the pile and sendGrab() asks
    // for it. onMeGrab() later confirms it and fills in the value, while onGrabFaild() undoes it.
    canAction = false;
    int card = CardCode::FaceDown;
    engine::Node over = deckView->closeDeck;
    if (from == Pile::Open) {
        const std::vector<int> open = openCards();
        // Needs a non-empty open pile. With cards a, b on it, b is lifted and a shows below;
        // lifting a lone card leaves FaceDown.
        card = open.back();
        const int below = open.size() > 1 ? open[open.size() - 2] : CardCode::FaceDown;
        deckView->openDeck->updatePokerCard(below, CardCode::isShownWild(below, joker));
        over = deckView->openDeck->node;
    }
    PokerView* view = createPokerViews(card, joker);
    view->node.setScale(DeckView::CARD_SCALE);
    // Pile positions are in another space than the hand's cards; subtracting rootPosition()
    // converts them, here and in the discards.
    view->node.setPosition(over.position() - rootPosition());
    view->setOrder(100);
    handView = view;
    grabHold.clean();
    // Set before sendGrab() starts, which copies it to tell later whether its draw is still the
    // held one.
    grabHold.view = view;
    _flows.spawn(u"grab"_s, sendGrab(from));
    updateMasks = true;
}

engine::Task<> TableView::sendGrab(int from)
{
    PokerView* view = grabHold.view;
    QCoro::Task<int> sent = Constants::world().trigger_grab("grab", from);
    const int result = co_await std::move(sent);
    // A late failure must not undo a newer or an already confirmed draw.
    if (result != 0 && grabHold.view == view && !grabHold.succ)
        onGrabFaild();
}

void TableView::onMeGrab(int card)
{
    if (!grabHold.view)
        return;
    grabHold.view->updatePokerCard(card, CardCode::isShownWild(card, joker));
    grabHold.succ = true;
    // Confirming and placing can come in either order, and the later one cleans the hold: with
    // handView cleared it is done here, unless the placing animation still runs, and then
    // placeGrabFlow() does it.
    if (!handView) {
        if (!grabHold.anim)
            grabHold.clean();
        updateMasks = true;
    }
}

void TableView::placeGrabCard()
{
    PokerView* view = grabHold.view;
    if (!view)
        return;
    if (locate(view).first < 0) {
        std::vector<int> last;
        if (!pokerViews.empty())
            for (const PokerView* card : pokerViews.back())
                last.push_back(card->value);
        // The card joins the last group only if that group is no valid meld, so a complete meld is
        // not broken up.
        if (!last.empty() && Constants::rumLib().getValidCode(last, joker) == MeldCode::Invalid)
            pokerViews.back().push_back(view);
        else
            appendAsLastGroup(view);
        updateMasks = true;
    }
    if (!nodeZoneTest(cardRoot, handPosition)) {
        // anim keeps onMeGrab() from cleaning the hold that placeGrabFlow() still checks.
        grabHold.anim = true;
        _flows.spawn(u"place drawn card"_s, placeGrabFlow());
    } else if (grabHold.succ) {
        grabHold.clean();
    }
}

engine::Task<> TableView::placeGrabFlow()
{
    PokerView* view = grabHold.view;
    co_await engine::delay(0.2);
    // After each wait the draw may have been undone or the card discarded, so the hold is checked
    // before the view is touched.
    if (grabHold.view != view || locate(view).first < 0)
        co_return;
    engine::moveTo(view->node, view->position, kFly);
    engine::scaleTo(view->node, 1, kFly);
    // As long as kFly, so the hold lasts until the card has landed.
    co_await engine::delay(0.3);
    if (grabHold.view != view)
        co_return;
    grabHold.anim = false;
    if (grabHold.succ)
        grabHold.clean();
}

void TableView::onGrabFaild()
{
    PokerView* view = grabHold.view;
    if (!view)
        return;
    // A value known before confirmation means the card came from the open pile, so it is shown on
    // top there again; a face-down card came from the closed pile.
    if (view->value != CardCode::FaceDown && deckView)
        deckView->openDeck->updatePokerCard(view->value, CardCode::isShownWild(view->value, joker));
    removeFromGroup(view);
    releasePokerView(view);
    grabHold.clean();
    updateMasks = true;
}

engine::Task<> TableView::onUserGrab(int id, int from)
{
    if (Constants::world().isMe(id) || !deckView)
        co_return;
    PokerView* view = nullptr;
    QPointF start;
    if (from == Pile::Closed) {
        view = createFlyingCard(0, false);
        start = deckView->closeDeck.position();
    } else if (from == Pile::Open) {
        const int shown = deckView->openDeck->value;
        view = createFlyingCard(shown, CardCode::isShownWild(shown, joker));
        start = deckView->openDeck->node.position();
        deckView->showOpenTop(openCards(), joker);
    } else {
        view = createFlyingCard(0, false);
    }
    view->node.setPosition(start);
    view->node.setScale(DeckView::CARD_SCALE);
    const QPointF seat = seatView ? seatView->getSeatPosition(id) : QPointF();
    // Lands 40 beside the seat on the side it came from: a pile at x 60 and a seat at x -300 give
    // x -260.
    const QPointF target(seat.x() + (start.x() > seat.x() ? 40 : -40), seat.y() - 40);
    engine::moveTo(view->node, target, kFly);
    engine::scaleTo(view->node, 0.38, kFly);
    Constants::soundMgr().playSoundEffectEvent(u"sounds_ca"_s);
    // The lease is read now and compared after the wait, so a view that was released and used
    // again meanwhile is left alone.
    const unsigned lease = leaseOf(view);
    co_await engine::delay(1.2);
    if (leaseOf(view) == lease)
        releaseFlyingCard(view);
}

void TableView::endDraw(const PokerView* view)
{
    if (view && grabHold.view == view)
        grabHold.clean();
}

// --- discarding ----------------------------------------------------------------------------

bool TableView::heldByUnconfirmedDraw() const
{
    if (!drawUnconfirmed())
        return false;
    toast(UNSTABLE_NETWORK);
    return true;
}

PokerView* TableView::takeSingleSelection()
{
    if (selectedCards.size() != 1)
        return nullptr;
    PokerView* view = selectedCards.front();
    // The selection is dropped even when an unconfirmed draw then blocks the move.
    selectedCards.clear();
    return heldByUnconfirmedDraw() ? nullptr : view;
}

void TableView::onDiscardBtnClick()
{
    if (PokerView* view = takeSingleSelection())
        discardPokerCard(view);
}

void TableView::flyToPile(PokerView* view, QPointF target)
{
    view->setOrder(100);
    engine::moveTo(view->node, target, kFly);
    engine::scaleTo(view->node, DeckView::CARD_SCALE, kFly);
}

// Takes the card out of the hand at once, before the hub answers. Two things then happen in either
// order, the end of the 1.2 s wait in doRun() and the hub's word in onUserDiscard(); the later one
// puts the card on the pile and cleans the hold. A failed send brings it back through
// onDiscardFailed().
void TableView::discardPokerCard(PokerView* view)
{
    canAction = false;
    // Discarding the drawn card ends the draw, so placeGrabFlow() no longer moves the view.
    endDraw(view);
    discardHold.clean();
    discardHold.view = view;
    removeFromGroup(view);
    deselect(view);
    updateMenus = true;
    flyToPile(view, deckView->openDeck->node.position() - rootPosition());
    discardHold.anim = true;
    _flows.spawn(u"discard animation"_s, doRun(view));
    _flows.spawn(u"discard"_s, sendDiscard(view, view->value));
    updateMasks = true;
}

engine::Task<> TableView::doRun(PokerView* view)
{
    co_await engine::delay(1.2);
    if (discardHold.view != view)
        co_return;
    discardHold.anim = false;
    // Without confirmation the hold stays, and onUserDiscard() finishes it.
    if (discardHold.succ) {
        const int card = view->value;
        releasePokerView(view);
        deckView->openDeck->updatePokerCard(card, CardCode::isShownWild(card, joker));
        discardHold.clean();
    }
}

engine::Task<> TableView::sendDiscard(PokerView* view, int card)
{
    QCoro::Task<int> sent = Constants::world().trigger_discard("discard", card);
    const int result = co_await std::move(sent);
    if (result != 0) {
        // By now another discard may be held, and that one is not to be undone.
        if (discardHold.view == view)
            onDiscardFailed();
    } else {
        syncCards();
    }
}

void TableView::onDiscardFailed()
{
    if (deckView)
        deckView->showOpenTop(openCards(), joker);
    // The card comes back as a group of its own at the end, not in its former place.
    if (discardHold.view)
        appendAsLastGroup(discardHold.view);
    discardHold.clean();
    updateMasks = true;
}

// For the player this confirms a held discard or, with none held, plays one that was not started
// here. A held card with another value is put back first: holding 9 when 12 is reported returns 9
// to the hand and then looks for 12.
void TableView::onUserDiscard(int id, int card)
{
    if (!deckView)
        return;
    PokerView* view = nullptr;
    bool flying = false;
    if (Constants::world().isMe(id)) {
        selectedCards.clear();
        if (discardHold.view) {
            if (discardHold.view->value == card) {
                discardHold.succ = true;
                if (!discardHold.anim) {
                    releasePokerView(discardHold.view);
                    deckView->openDeck->updatePokerCard(card, CardCode::isShownWild(card, joker));
                    discardHold.clean();
                }
                return;
            }
            onDiscardFailed();
        }
        for (auto& group : pokerViews) {
            const auto it = std::find_if(
                group.begin(), group.end(), [card](PokerView* v) { return v->value == card; });
            if (it != group.end()) {
                view = *it;
                group.erase(it);
                break;
            }
        }
        if (!view && handView && handView->value == card) {
            view = handView;
            removeFromGroup(view);
            if (grabHold.view == view)
                grabHold.clean();
        }
        // Last resort: the card held by a finish flies instead, and the pile still ends up showing
        // the reported card.
        if (!view && finishHold.view) {
            view = finishHold.view;
            finishHold.clean();
        }
        handView = nullptr;
        updateMenus = true;
        updateMasks = true;
        if (!view)
            return;
    } else {
        flying = true;
        view = createFlyingCard(card, CardCode::isShownWild(card, joker));
        view->node.setPosition(seatView ? seatView->getSeatPosition(id) : QPointF());
        view->node.setScale(0.38);
    }
    const QPointF pile = deckView->openDeck->node.position();
    // A flying card shares the pile's space; a hand card needs the conversion.
    flyToPile(view, flying ? pile : pile - rootPosition());
    Constants::soundMgr().playSoundEffectEvent(u"sounds_ca"_s);
    _flows.spawn(u"show discard"_s, showOtherDiscard(view, leaseOf(view), card));
}

engine::Task<> TableView::showOtherDiscard(PokerView* view, unsigned lease, int card)
{
    co_await engine::delay(1.2);
    if (leaseOf(view) == lease)
        releasePokerView(view);
    // The pile is updated even if the view has been reused, since the discard itself stands.
    deckView->openDeck->updatePokerCard(card, CardCode::isShownWild(card, joker));
}
