/*
 * Gathers the card codes of all groups, finds the best discard and puts the hint mark on one
 * matching card. The result is kept with the sorted hand it came from, and it stays when the mark
 * is cleared, so the same hand needs no new search when the hint returns.
 */
#include "table/PracticeHint.h"

#include "rules/BestArrangement.h"
#include "rules/CardCode.h"
#include "table/HandModel.h"
#include "table/PokerView.h"
#include "world/RegularRoom.h"

#include <algorithm>

using namespace Qt::StringLiterals;

PracticeHint::PracticeHint(const HandModel& hand)
    : _cards(hand)
{
}

bool PracticeHint::allowedAt(const RegularRoom* room)
{
    return room && room->isPracticeMode();
}

void PracticeHint::update(const RegularRoom* room, bool myTurn, bool enabled)
{
    if (!enabled || !myTurn || !allowedAt(room)) {
        mark(0);
        return;
    }
    std::vector<int> hand;
    for (const auto& pack : _cards.pokerViews) {
        for (const PokerView* view : pack)
            hand.push_back(view->value);
    }
    // A 0 is a card still face down, as during a deal, and the best discard needs all the values.
    if (hand.size() != 14 || std::find(hand.begin(), hand.end(), 0) != hand.end()) {
        mark(0);
        return;
    }
    // Sorted, so that regrouping the same cards still equals the stored hand.
    std::sort(hand.begin(), hand.end());
    if (hand != _hand) {
        _hand = hand;
        _best = rules::bestDiscard(hand, room->joker()).card;
    }
    mark(_best);
}

void PracticeHint::mark(int card)
{
    if (card == CardCode::FaceDown && _marked == CardCode::FaceDown)
        return; // nothing is marked: no work in the frame
    // One card of that code carries the mark; the views may have been rebuilt since.
    bool placed = false;
    for (const auto& pack : _cards.pokerViews) {
        for (PokerView* view : pack) {
            // With two copies of the code in hand, the first one found is marked and the other
            // cleared.
            const bool on = !placed && card != CardCode::FaceDown && view->value == card;
            placed = placed || on;
            engine::Node hint = view->node.find(u"hint"_s);
            if (hint && hint.isVisible() != on)
                hint.setVisible(on);
        }
    }
    _marked = card;
}
