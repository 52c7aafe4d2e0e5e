#pragma once

#include "engine/Flows.h"
#include "engine/Task.h"

#include <QPointF>
#include <vector>

class CardViews;
class HandArrange;
class PokerView;
struct HandModel;

// The deal of the player's hand: the cards fly face down from the deck to their places one by
// one and turn up, then the hand is laid out sorted.
class HandDeal {
public:
    HandDeal(const HandModel& hand, CardViews& views, HandArrange& arrange, engine::Flows& flows);

    engine::Task<> showDeingAnim(std::vector<int> handCards);
    // Takes the cards of a deal being shown back.
    void reset();

private:
    void showCardAnim(int card, PokerView* pokerCard, QPointF position);
    engine::Task<> revealCard(PokerView* view, unsigned lease, int card);

    const HandModel& _hand;
    CardViews& _views;
    HandArrange& _arrange;
    engine::Flows& _flows;
    std::vector<PokerView*> _dealCards;
};
