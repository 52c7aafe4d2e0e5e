/*
 * Lays out the middle of the table in two poses: stacked face down at the centre between deals,
 * and spread out with the open top and the joker face up during one. restoreDeck and resetDeck set
 * a pose at once, while showDeckAnim goes from the second to the first in timed steps and so
 * expects resetDeck's pose at its start. The glows and the aim marker are independent of the pose
 * and skip writes that would change nothing.
 */
#include "table/DeckView.h"

#include "engine/Delay.h"
#include "engine/Tween.h"
#include "registry/Constants.h"
#include "rules/CardCode.h"
#include "rules/RumAlgorithm.h"
#include "world/RumWorld.h"

using namespace Qt::StringLiterals;

namespace {

const QPointF kOpenAt(200, 60);
const QPointF kJokerAt(-270, 60);
const QPointF kCloseAt(-200, 60);
const QPointF kCentre(0, 60);

} // namespace

DeckView::DeckView(engine::Node tableNode, QString atlas)
    : closeDeck(tableNode.child(u"deck_close"_s))
    , openDeck(std::make_unique<PokerView>(tableNode.child(u"deck_open"_s), atlas))
    , jokerCard(std::make_unique<PokerView>(tableNode.child(u"card_joker"_s), atlas))
    , finishSlot(tableNode.child(u"slot_finish"_s))
    , closeBack(tableNode.child(u"back_close"_s))
    , openBack(tableNode.child(u"back_open"_s))
    , closeGlow(closeBack.child(u"back_glow"_s))
    , openGlow(openBack.child(u"back_glow"_s))
    , finishGlow(finishSlot.child(u"back_glow"_s))
    , deckAim(tableNode.child(u"deck_aim"_s))
{
}

void DeckView::setShown(engine::Node& node, bool shown)
{
    if (node.property("visible").toBool() != shown)
        node.setVisible(shown);
}

void DeckView::hideGlow()
{
    setShown(closeGlow, false);
    setShown(openGlow, false);
    setShown(finishGlow, false);
}

// Leaves finishGlow as it is, so going from the discard glow to this one takes a hideGlow in
// between.
void DeckView::showGrabGlow()
{
    setShown(closeGlow, true);
    setShown(openGlow, true);
}

void DeckView::showDiscardGlow()
{
    setShown(closeGlow, false);
    setShown(openGlow, true);
    setShown(finishGlow, true);
}

std::vector<int> DeckView::roomOpenCards()
{
    const auto& room = Constants::world().room;
    return room ? room->c_open() : std::vector<int> {};
}

void DeckView::showOpenTop(const std::vector<int>& openCards, int joker)
{
    const int top = openCards.empty() ? CardCode::FaceDown : openCards.back();
    openDeck->updatePokerCard(top, CardCode::isShownWild(top, joker));
}

void DeckView::showStack(bool shown)
{
    // The two backs and the glows are not part of the stack; resetDeck hides those.
    for (engine::Node part : { closeDeck, openDeck->node, jokerCard->node, finishSlot })
        part.setVisible(shown);
}

void DeckView::restoreDeck(const std::vector<int>& openCards, int joker)
{
    showStack(true);
    closeBack.show();
    openBack.show();
    jokerCard->node.setPosition(kJokerAt);
    jokerCard->node.setScale(CARD_SCALE);
    jokerCard->node.setRotation(90);
    openDeck->node.setPosition(kOpenAt);
    openDeck->node.setScale(CARD_SCALE);
    openDeck->node.setRotation(0);
    closeDeck.setPosition(kCloseAt);
    showOpenTop(openCards, joker);
    jokerCard->updatePokerCard(joker, true);
}

void DeckView::resetDeck()
{
    closeBack.hide();
    openBack.hide();
    hideGlow();
    jokerCard->updatePokerCard(CardCode::FaceDown, false);
    jokerCard->node.setPosition(kCentre);
    jokerCard->node.setScale(-CARD_SCALE, CARD_SCALE);
    jokerCard->node.setRotation(0);
    openDeck->updatePokerCard(CardCode::FaceDown, false);
    openDeck->node.setPosition(kCentre);
    openDeck->node.setScale(-CARD_SCALE, CARD_SCALE);
    openDeck->node.setRotation(0);
    closeDeck.setPosition(kCentre);
}

// The parameters are copied into the coroutine and survive its waits, but `this` is a bare
// pointer: the view has to outlive the task. The end state must match restoreDeck: same positions,
// CARD_SCALE, joker at 90 degrees, both backs shown.
engine::Task<> DeckView::showDeckAnim(std::function<std::vector<int>()> openCards, int joker)
{
    engine::Sequence open;
    open.append(engine::Motion::move(openDeck->node, kOpenAt, 0.4))
        .append(engine::Motion::scaleX(openDeck->node, CARD_SCALE, 0.4));
    // Move and turn take 0.4 s each, one after the other, so the 0.6 s wait ends during the turn,
    // while the x scale is on its way from -0.68 to 0.68, and the face changes there.
    open.play();
    co_await engine::delay(0.6);

    showOpenTop(openCards(), joker);
    co_await engine::delay(0.3);

    openBack.show();
    engine::moveTo(jokerCard->node, kJokerAt, 0.4);
    engine::Sequence turn;
    turn.append(engine::Motion::scaleX(jokerCard->node, CARD_SCALE, 0.4))
        .append(engine::Motion::rotate(jokerCard->node, 90, 0.4));
    turn.play();
    co_await engine::delay(0.6);

    jokerCard->updatePokerCard(joker, true);
    co_await engine::delay(0.3);

    engine::moveTo(closeDeck, kCloseAt, 0.4);
    co_await engine::delay(0.4);

    closeBack.show();
}

void DeckView::showAim(const engine::Node& over)
{
    // The position is copied without conversion, which fits nodes that share deckAim's parent.
    const QPointF at = over.position();
    if (deckAim.position() != at)
        deckAim.setPosition(at);
    // The marker is moved before it is shown, so it does not appear at its old place first.
    // _aimShown mirrors its visibility, so deckAim should be shown and hidden through these two
    // methods.
    if (!_aimShown) {
        deckAim.show();
        _aimShown = true;
    }
}

void DeckView::hideAim()
{
    if (!_aimShown)
        return;
    deckAim.hide();
    _aimShown = false;
}
