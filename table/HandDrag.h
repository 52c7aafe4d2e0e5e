#pragma once

#include "engine/InputItem.h"
#include "engine/Node.h"
#include "table/PokerMask.h"

#include <QPointF>

class DeckView;
class FinishMoves;
class TurnMoves;
struct HandModel;

// The player's finger on the hand and the piles: a press selects a card and lifts it, a drag
// carries it (the hand making room for it where it is held over the hand), a release lays it
// back, throws it on the open pile or shows it on the finish slot; a press on a pile draws.
class HandDrag {
public:
    using Pack = PokerMask::Pack;

    // `table` is "view_table", whose space the finger is followed in; `cardRoot` its
    // "root_card".
    HandDrag(HandModel& hand, engine::Node table, engine::Node cardRoot, TurnMoves& turn,
        FinishMoves& finish);

    void setDeck(DeckView* deck) { _deck = deck; }

    void onCardTouchStart(const engine::Node& hit, const engine::PointerEvent& data);
    void onTouchStart(const engine::PointerEvent& data);
    void onTouchMove(const engine::PointerEvent& data);
    void onTouchEnd(const engine::PointerEvent& data);
    // Every frame before the row is laid out: the held card follows the finger, the hand
    // reorders under it, and a pile it would land on is marked. `count` is the hand's cards.
    void follow(double dt, int count);
    // Forgets the pile the last press started on (between deals).
    void reset() { _grabFrom = -1; }

    // Moves the card at `currentIndex` of a group to `insertIndex` (clamped into the group).
    static void movePokerCard(Pack& pokerCards, int currentIndex, int insertIndex);

private:
    // Converts an event's canvas point into the table node's space.
    QPointF tablePoint(const engine::PointerEvent& data) const;
    QPointF rootPosition() const { return _cardRoot.position(); }
    // Moves the held card to the slot of the hand it is held over.
    void updateCardIndex();

    HandModel& _hand;
    engine::Node _table;
    engine::Node _cardRoot;
    TurnMoves& _turn;
    FinishMoves& _finish;
    DeckView* _deck = nullptr;
    QPointF _startPosition;
    double _handPositionOffset = 0;
    int _grabFrom = -1;
};
