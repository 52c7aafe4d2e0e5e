#pragma once

#include "rules/RumAlgorithm.h"

#include <algorithm>

// What a scripted player discards from a hand of 14: the card whose smart-sorted rest scores
// the fewest points (the first such card); 0 points means the rest is a finished hand.
struct BestDiscard {
    int card = 0;
    int points = 1000;
    RumAlgorithm::PackList groups;
};

inline BestDiscard bestDiscard(RumAlgorithm& rules, const std::vector<int>& hand, int joker)
{
    BestDiscard best;
    for (const int card : hand) {
        std::vector<int> rest = hand;
        rest.erase(std::find(rest.begin(), rest.end(), card));
        RumAlgorithm::PackList groups = rules.smartSort(rest, joker);
        const int points = rules.analyzeCards(groups, joker).point;
        if (points < best.points)
            best = { card, points, std::move(groups) };
    }
    return best;
}
