/*
 * Turns touches into picking, drawing, dragging and dropping cards. The touch handlers record the
 * held card and the finger in the shared HandModel, follow moves the card towards the finger on
 * each frame and reorders the groups, and onTouchEnd decides between discard, finish and keeping
 * the card. A handPosition equal to QPointF() means no finger is down, and a _grabFrom of -1 means
 * the touch did not start on a pile.
 */
#include "table/HandDrag.h"

#include "core/util/SoundMgr.h"
#include "engine/Engine.h"
#include "registry/Constants.h"
#include "registry/PlayerMessage.h"
#include "rules/CardCode.h"
#include "table/DeckView.h"
#include "table/FinishMoves.h"
#include "table/HandLayout.h"
#include "table/HandModel.h"
#include "table/TurnMoves.h"
#include "world/GameCodes.h"
#include "world/RumWorld.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Used both for the aim in follow and for the drop in onTouchEnd, so the slot lit up is tested the
// same way when the finger lifts.
const QPointF kDropZone(50, 20);

} // namespace

HandDrag::HandDrag(HandModel& hand, engine::Node table, engine::Node cardRoot, TurnMoves& turn,
    FinishMoves& finish)
    : _hand(hand)
    , _table(table)
    , _cardRoot(cardRoot)
    , _turn(turn)
    , _finish(finish)
{
}

// Without a running engine the canvas position is returned unmapped.
QPointF HandDrag::tablePoint(const engine::PointerEvent& data) const
{
    const engine::Engine* engine = engine::Engine::current();
    if (!engine)
        return data.canvasPosition;
    return engine->canvas().mapTo(_table, data.canvasPosition);
}

// --- the frame -------------------------------------------------------------------------

void HandDrag::follow(double dt, int count)
{
    PokerView* held = _hand.handView;
    const QPointF finger = _hand.handPosition;
    const engine::Node* aimAt = nullptr;
    if (held && finger != QPointF()) {
        const QPointF root = rootPosition();
        const bool overHand = HandLayout::zoneTest(_cardRoot, finger);
        QPointF target;
        // With no card beyond a normal hand there is nothing to throw away, so the card only
        // slides sideways at the selection height. The same holds while the finger is over the
        // hand. Otherwise it follows the finger freely, with the root's position taken off.
        if ((count <= HandLayout::HAND_CARD_NUM && _grabFrom <= 0) || overHand) {
            target = QPointF(finger.x() - _handPositionOffset, HandLayout::SELECT_HEIGHT);
        } else {
            target = finger - root;
            target.rx() -= _handPositionOffset;
        }
        held->placeAt(HandLayout::followStep(held->node.position(), target, dt));
        // Groups are reordered only while the finger is over the hand. A slot is aimed at only
        // once the card itself has also left the hand's area.
        if (overHand) {
            updateCardIndex();
        } else if (!HandLayout::zoneTest(_cardRoot, held->node.position() + root) && _deck) {
            // A card taken from the open pile in this touch cannot go straight back there, so that
            // pile is not offered as a target.
            if (_grabFrom != Pile::Open
                && HandLayout::zoneTest(_deck->openDeck->node, finger, kDropZone))
                aimAt = &_deck->openDeck->node;
            else if (HandLayout::zoneTest(_deck->finishSlot, finger, kDropZone))
                aimAt = &_deck->finishSlot;
        }
        const double y = held->node.position().y();
        held->setCardScale(HandLayout::heldScale(y));
    }
    if (_deck) {
        // Runs on every frame, so the aim disappears as soon as no slot qualifies or the card is
        // let go.
        if (aimAt)
            _deck->showAim(*aimAt);
        else
            _deck->hideAim();
    }
}

// --- touches -----------------------------------------------------------------------------

void HandDrag::onCardTouchStart(const engine::Node& hit, const engine::PointerEvent& data)
{
    // One card at a time: a second touch cannot replace the card already held.
    if (_hand.handView)
        return;
    PokerView* view = nullptr;
    for (const auto& group : _hand.pokerViews)
        for (PokerView* card : group)
            if (card->node == hit)
                view = card;
    // A freshly drawn card may not be in any group yet, so it is looked up separately.
    PokerView* drawn = _turn.grabHold.view;
    if (!view && drawn && drawn->node == hit)
        view = drawn;
    if (_turn.heldByUnconfirmedDraw())
        return;
    if (view) {
        _hand.handView = view;
        // Touching a card toggles its selection. A drag undoes this in onTouchEnd, which leaves a
        // plain tap as the way to select.
        if (_hand.isSelected(view))
            _hand.deselect(view);
        else
            _hand.selectedCards.push_back(view);
        if (_hand.selectedCards.size() == 1)
            _hand.testResult = _hand.finishTest(_hand.selectedCards.front());
    }
    // Remembers where on the card the finger landed, so the card does not jump to it. With the
    // root at x 0, a finger at 130 on a card at 120 gives 10, and follow then aims the card at
    // 120.
    _handPositionOffset = tablePoint(data).x() - rootPosition().x() - hit.position().x();
}

void HandDrag::onTouchStart(const engine::PointerEvent& data)
{
    const QPointF p = tablePoint(data);
    _startPosition = p;
    _hand.handPosition = p;
    if (!_deck)
        return;
    int from = -1;
    // An empty open pile cannot be drawn from. The closed pile is tested second and wins if both
    // zones contain the point.
    if (HandLayout::zoneTest(_deck->openDeck->node, p) && !DeckView::roomOpenCards().empty())
        from = Pile::Open;
    if (HandLayout::zoneTest(_deck->closeDeck, p))
        from = Pile::Closed;
    if (from < 0)
        return;
    // Set before the turn check, so even a refused press counts as a pile touch until onTouchEnd
    // clears it.
    _grabFrom = from;
    if (!Constants::world().isMeTurn()) {
        PlayerMessage::toastMessage(PlayerMessage::text(u"text_wait_turn"_s));
        return;
    }
    // A draw needs permission to act, no card in hand already being dragged, and room for one more
    // card.
    if (!_hand.canAction || _hand.handView || _hand.pokerCardCount() > HandLayout::HAND_CARD_NUM)
        return;
    _turn.grabPokerCard(_grabFrom);
    _deck->showDiscardGlow();
}

void HandDrag::onTouchMove(const engine::PointerEvent& data)
{
    _hand.handPosition = tablePoint(data);
}

void HandDrag::onTouchEnd(const engine::PointerEvent& data)
{
    (void)data;
    if (PokerView* view = _hand.handView) {
        const QPointF finger = _hand.handPosition;
        // Tested again for the card being released, since the stored result may belong to another
        // selection.
        _hand.testResult = _hand.finishTest(view);
        const bool inHand = HandLayout::zoneTest(_cardRoot, view->node.position() + rootPosition());
        const bool onOpen = _deck && HandLayout::zoneTest(_deck->openDeck->node, finger, kDropZone);
        const bool onFinish = _deck && HandLayout::zoneTest(_deck->finishSlot, finger, kDropZone);
        const QPointF moved = finger - _startPosition;
        // Moving more than 20 units from the start counts as a drag and drops the selection. A
        // shift of (12, 16) is exactly 20 and still a tap; (15, 20) is 25 and a drag.
        if (std::hypot(moved.x(), moved.y()) > 20 && _hand.isSelected(view))
            _hand.deselect(view);
        bool keep = true;
        // A discard needs the card outside the hand, the finger on the open pile, a known face,
        // and a card not drawn from that same pile in this touch. A finish needs a known face too,
        // and a remaining hand that counts 0 points.
        if (!inHand && onOpen && view->value != CardCode::FaceDown && _grabFrom != Pile::Open) {
            keep = false;
            _turn.discardPokerCard(view);
        } else if (!inHand && onFinish && view->value != CardCode::FaceDown
            && _hand.testResult->point == 0) {
            keep = false;
            _finish.finishCards(view);
        }
        // A card that was neither discarded nor used to finish stays: a drawn one is placed into
        // the hand, any other only has the marks refreshed.
        if (keep) {
            if (view == _turn.grabHold.view)
                _turn.placeGrabCard();
            else if (view->value != CardCode::FaceDown)
                _hand.updateMasks = true;
        }
        if (_hand.testResult->point > 0 && onFinish)
            PlayerMessage::toastMessage(PlayerMessage::text(u"text_invalid_finish"_s));
        Constants::soundMgr().playSoundEffectEvent(u"sounds_ca"_s);
    }
    // Cleared last, because the branches above still read these values. An empty position and a
    // null handView stop follow from moving anything.
    _hand.handPosition = QPointF();
    _grabFrom = -1;
    _handPositionOffset = 0;
    _hand.handView = nullptr;
    _hand.updateMasks = true;
    _hand.updateMenus = true;
}

// --- reordering --------------------------------------------------------------------------

void HandDrag::updateCardIndex()
{
    PokerView* dragged = _hand.handView;
    auto& groups = _hand.pokerViews;
    const double dx = dragged->node.position().x();
    int targetGroup = -1;
    int targetIndex = -1;
    // Looks for the slot under the dragged card. Being within 20 of another card takes that card's
    // index. A group without the dragged card also accepts it up to 80 beyond either end: with its
    // last card at 300, a drag at 350 is 50 past it and appends.
    for (std::size_t g = 0; g < groups.size() && targetGroup < 0; ++g) {
        const auto& group = groups[g];
        bool contains = false;
        for (std::size_t i = 0; i < group.size(); ++i) {
            if (group[i] == dragged) {
                contains = true;
                continue;
            }
            if (std::abs(group[i]->position.x() - dx) < 20) {
                targetGroup = static_cast<int>(g);
                targetIndex = static_cast<int>(i);
                break;
            }
        }
        if (targetGroup >= 0 || contains || group.empty())
            continue;
        const double right = group.front()->position.x() - dx;
        const double left = dx - group.back()->position.x();
        if (right > 0 && right < 80) {
            targetGroup = static_cast<int>(g);
            targetIndex = 0;
        } else if (left > 0 && left < 80) {
            targetGroup = static_cast<int>(g);
            targetIndex = static_cast<int>(group.size());
        }
    }
    // Too far from every slot, so the order stays as it was.
    if (targetGroup < 0)
        return;
    const auto [fromGroup, fromIndex] = _hand.locate(dragged);
    Pack& target = groups[targetGroup];
    if (fromGroup == targetGroup) {
        movePokerCard(target, fromIndex, targetIndex);
    } else {
        // A negative fromGroup means the card was in no group, so there is nothing to remove. An
        // emptied group is left in the list, which keeps targetGroup valid; GroupMarks skips empty
        // groups.
        if (fromGroup >= 0)
            groups[fromGroup].erase(groups[fromGroup].begin() + fromIndex);
        // Appended first and then moved to its slot. If the slot is the end, both indexes are
        // equal and movePokerCard returns at once.
        target.push_back(dragged);
        movePokerCard(target, static_cast<int>(target.size()) - 1, targetIndex);
    }
    _hand.updateMasks = true;
}

void HandDrag::movePokerCard(Pack& pokerCards, int currentIndex, int insertIndex)
{
    const int size = static_cast<int>(pokerCards.size());
    if (currentIndex == insertIndex || currentIndex < 0 || currentIndex >= size)
        return;
    // The index counts positions after the removal, so size - 1 is the last one. Moving index 0 to
    // 2 in A B C D gives B C A D.
    insertIndex = std::clamp(insertIndex, 0, size - 1);
    PokerView* card = pokerCards[currentIndex];
    pokerCards.erase(pokerCards.begin() + currentIndex);
    pokerCards.insert(pokerCards.begin() + insertIndex, card);
}
