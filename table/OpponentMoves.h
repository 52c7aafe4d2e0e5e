#pragma once

#include "engine/Flows.h"
#include "engine/Node.h"
#include "engine/Task.h"

class CardViews;
class DeckView;
class PokerView;
class SeatView;
struct HandModel;

// The other players' draws and discards, flown between their seats and the piles, and the
// flight to the open pile of a discard the server names.
class OpponentMoves {
public:
    // `cardRoot` is the hand's "root_card".
    OpponentMoves(
        const HandModel& hand, CardViews& views, engine::Node cardRoot, engine::Flows& flows);

    void setDeck(DeckView* deck) { _deck = deck; }
    void setSeat(SeatView* seat) { _seat = seat; }

    // Another player draws from pile `from`: a card flies from it to their seat.
    engine::Task<> onUserGrab(int id, int from);
    // Another player discards `card`: it flies from their seat to the open pile.
    void onUserDiscard(int id, int card);
    // Flies `view` (a hand card when `inHand`, else one in flight over the table) to the open
    // pile, which shows `card` once it has landed.
    void throwToOpenPile(PokerView* view, int card, bool inHand);

private:
    engine::Task<> showOtherDiscard(PokerView* view, unsigned lease, int card);

    const HandModel& _hand;
    CardViews& _views;
    engine::Node _cardRoot;
    engine::Flows& _flows;
    DeckView* _deck = nullptr;
    SeatView* _seat = nullptr;
};
