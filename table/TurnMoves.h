#pragma once

#include "engine/Flows.h"
#include "engine/Node.h"
#include "engine/Task.h"
#include "table/PokerViewHolder.h"

#include <QPointF>

class CardViews;
class DeckView;
struct HandModel;

// The player's own draw and discard: the drawn card from its pile into the hand and the thrown
// card to the open pile, each held in its holder until both its animation and the server's
// confirmation are done, and put back when the server refuses the move.
class TurnMoves {
public:
    // `cardRoot` is the hand's "root_card": the hand's cards fly in its space.
    TurnMoves(HandModel& hand, CardViews& views, engine::Node cardRoot, engine::Flows& flows);

    void setDeck(DeckView* deck) { _deck = deck; }

    // --- the draw
    // Takes the top of pile `from` into the player's fingers and asks the server for it.
    void grabPokerCard(int from);
    // The server names the drawn card.
    void onMeGrab(int card);
    // The drawn card is let go: into the hand (at the end, or on the last group while it is not
    // a meld) and flown to its slot unless it was let go over the hand.
    void placeGrabCard();
    // The draw is refused or undone: the card goes back to its pile.
    void onGrabFaild();
    bool drawUnconfirmed() const { return grabHold.view && !grabHold.succ; }
    // A draw the server has not confirmed yet holds every hand action: says so, and is true.
    bool heldByUnconfirmedDraw() const;
    // The drawn card leaves the hand at once (thrown or shown): the draw is over.
    void endDraw(const PokerView* view);
    // The one selected card for a discard or a finish, taken out of the selection; none when
    // not exactly one card is selected, or when an unconfirmed draw holds the hand.
    PokerView* takeSingleSelection();

    // --- the discard
    void onDiscardBtnClick();
    void discardPokerCard(PokerView* view);
    void onDiscardFailed();
    // The server names the player's discard: true when it is the card being thrown (the throw
    // completes); else a throw in flight is put back and the caller finds the card.
    bool confirmDiscard(int card);
    // The card the server threw for the player, taken out of the hand or the fingers; null when
    // the hand does not hold it.
    PokerView* takeDiscarded(int card);

    // Takes the cards in flight back (the thrown card first, then the drawn one).
    void reset();

    PokerViewHolder grabHold;
    PokerViewHolder discardHold;

private:
    QPointF rootPosition() const { return _cardRoot.position(); }
    // Shows `card` on the open pile.
    void showOnOpenPile(int card);
    engine::Task<> sendGrab(int from);
    engine::Task<> placeGrabFlow();
    engine::Task<> doRun(PokerView* pokerView);
    engine::Task<> sendDiscard(PokerView* pokerView, int card);

    HandModel& _hand;
    CardViews& _views;
    engine::Node _cardRoot;
    engine::Flows& _flows;
    DeckView* _deck = nullptr;
};
