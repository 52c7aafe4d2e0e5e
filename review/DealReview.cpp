/*
 * Measures a recorded deal against the best play the rules functions find. Each turn is scored
 * alone from its own stored hand, then the shown hand is scored, and the points lost in both are
 * added into one summary. An exception from a bad turn or hand leaves the whole review, so no
 * partial result is returned.
 */
#include "review/DealReview.h"

#include "rules/BestArrangement.h"
#include "rules/CardCode.h"
#include "rules/RumAlgorithm.h"
#include "world/GameCodes.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace review {

namespace {

std::vector<int> with(std::vector<int> cards, int card)
{
    cards.push_back(card);
    return cards;
}

std::vector<int> without(std::vector<int> cards, int card)
{
    cards.erase(std::find(cards.begin(), cards.end(), card));
    return cards;
}

std::vector<int> flatten(const Groups& groups)
{
    std::vector<int> cards;
    for (const auto& group : groups)
        cards.insert(cards.end(), group.begin(), group.end());
    return cards;
}

TurnReview reviewTurn(const TurnRecord& turn, int joker)
{
    TurnReview review;
    review.turn = turn;
    const std::vector<int> held = with(turn.handBefore, turn.drawn);
    // Checked before without() runs: that helper erases whatever std::find returns, and erasing
    // end() is undefined.
    if (std::find(held.begin(), held.end(), turn.discard) == held.end())
        throw std::invalid_argument(
            "the card thrown is not in the hand: " + std::to_string(turn.discard));
    const rules::BestDiscard best = rules::bestDiscard(held, joker);
    review.bestDiscard = best.card;
    review.bestPoints = best.point;
    // Throwing the best card needs no second search. Another card can still match it in points;
    // then givenAway is 0 and the turn counts as on the best. With 20 points left against 8,
    // givenAway is 12.
    review.points = turn.discard == best.card
        ? best.point
        : rules::best(without(held, turn.discard), joker).point;
    review.givenAway = review.points - review.bestPoints;
    // Measured from the hand before the draw, since the open card would have come in place of the
    // drawn one. A tie does not count as better.
    if (turn.from == Pile::Closed && turn.openCard != CardCode::FaceDown) {
        review.openPoints = rules::bestDiscard(with(turn.handBefore, turn.openCard), joker).point;
        review.openWasBetter = review.openPoints < review.bestPoints;
    }
    return review;
}

HandReview reviewHand(const Groups& shown, int joker)
{
    HandReview review;
    review.shown = true;
    review.declared = shown;
    review.declaredPoints = RumAlgorithm().analyzeCards(shown, joker).point;
    const rules::BestArrangement best = rules::best(flatten(shown), joker);
    review.best = best.groups;
    review.bestPoints = best.point;
    // A negative difference counts as 0, so it cannot cancel points lost in the turns.
    review.givenAway = std::max(0, review.declaredPoints - review.bestPoints);
    return review;
}

} // namespace

DealReview reviewDeal(const DealRecord& deal)
{
    DealReview review;
    review.joker = deal.joker;
    review.ending = deal.ending;
    ReviewSummary& summary = review.summary;
    for (const TurnRecord& turn : deal.turns) {
        review.turns.push_back(reviewTurn(turn, deal.joker));
        const TurnReview& done = review.turns.back();
        ++summary.turns;
        if (done.givenAway == 0)
            ++summary.onBest;
        summary.givenAway += done.givenAway;
        // Strictly greater, so the first of equal slips is kept: 5, 12, 12 names turn 2. The turn
        // count is already raised here, which makes the number 1-based.
        if (done.givenAway > summary.largestSlip) {
            summary.largestSlip = done.givenAway;
            summary.largestSlipTurn = summary.turns;
        }
    }
    if (deal.ending != Ending::None && !deal.shown.empty()) {
        review.hand = reviewHand(deal.shown, deal.joker);
        summary.givenAway += review.hand.givenAway;
        if (review.hand.givenAway > summary.largestSlip) {
            summary.largestSlip = review.hand.givenAway;
            summary.largestSlipTurn = 0;
        }
    }
    return review;
}

} // namespace review
