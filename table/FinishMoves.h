#pragma once

#include "engine/Flows.h"
#include "engine/Node.h"
#include "engine/Task.h"
#include "rules/RumAlgorithm.h"
#include "table/PokerViewHolder.h"

#include <functional>

class CardViews;
class DeckView;
class ResultPage;
class SeatView;
class TurnMoves;
struct HandModel;

// The moves that end the player's deal: a finish (the shown card to the finish slot, the
// groups to the server, the result once both are done), the declaration that follows it, and a
// drop; and the other players' finishes, their shown card flown from their seat to the slot.
class FinishMoves {
public:
    // `cardRoot` is the hand's "root_card"; `declareFailed` runs after a declaration the server
    // refused or never received has been said in a toast.
    FinishMoves(HandModel& hand, CardViews& views, TurnMoves& turn, engine::Node cardRoot,
        engine::Flows& flows, std::function<void()> declareFailed);

    void setDeck(DeckView* deck) { _deck = deck; }
    void setSeat(SeatView* seat) { _seat = seat; }
    void setResultPage(ResultPage* page) { _resultPage = page; }

    void onFinishBtnClick();
    // Shows `view` on the finish slot and sends the rest as the groups; refused with a toast
    // while the rest does not meld.
    void finishCards(PokerView* view);
    void onUserFinish(int id, int card);
    // Sends the arrangement as the declaration.
    void declareCards();
    // Asks first, with what a drop costs at a points table.
    void onDropBtnClick();

    // The card on the finish slot, taken out of its holder; null when there is none.
    PokerView* takeFinishCard();
    // Takes the shown card back.
    void reset();

    PokerViewHolder finishHold;

private:
    engine::Task<> delayAction();
    engine::Task<> sendFinish(PokerView* pokerView, RumAlgorithm::PackList groups, int card);
    engine::Task<> sendDeclare(RumAlgorithm::PackList groups);
    engine::Task<> sendDrop();

    HandModel& _hand;
    CardViews& _views;
    TurnMoves& _turn;
    engine::Node _cardRoot;
    engine::Flows& _flows;
    std::function<void()> _declareFailed;
    DeckView* _deck = nullptr;
    SeatView* _seat = nullptr;
    ResultPage* _resultPage = nullptr;
};
