#pragma once

#include "review/DealRecord.h"

#include <vector>

// The review of one deal against the proven best arrangement: each turn's discard against the
// best discard, whether the open card he left would have served better than his draw, and the
// hand he showed against the best grouping of the same cards.
namespace review {

struct TurnReview {
    TurnRecord turn;
    int bestDiscard = 0;
    int bestPoints = 0; // the least points the 13 kept cards can count after the best discard
    int points = 0; // the least points of the 13 cards he kept
    int givenAway = 0; // points - bestPoints
    // He drew from the closed deck, and taking the open card (then its best discard) would have
    // left fewer points than his draw did; openPoints is that least.
    bool openWasBetter = false;
    int openPoints = 0;
};

struct HandReview {
    bool shown = false; // he finished or declared
    Groups declared;
    int declaredPoints = 0; // as the analysis counts his groups
    Groups best;
    int bestPoints = 0;
    int givenAway = 0;
};

struct ReviewSummary {
    int turns = 0;
    int onBest = 0; // turns whose discard left no more points than the best one
    int givenAway = 0; // over every turn and the shown hand
    int largestSlip = 0;
    int largestSlipTurn = 0; // 1-based; 0: the shown hand, or no slip at all
};

struct DealReview {
    int joker = 0;
    Ending ending = Ending::None;
    std::vector<TurnReview> turns;
    HandReview hand;
    ReviewSummary summary;
};

// Throws std::invalid_argument for a record holding what is no hand (see rules::best), or a
// turn whose thrown card was not in the hand.
DealReview reviewDeal(const DealRecord& deal);

} // namespace review
