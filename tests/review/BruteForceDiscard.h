#pragma once

#include <vector>

// The best discard found without the engine's search: for each of the 14 cards, every way of
// laying the other 13 out as disjoint melds (each meld tested by BruteForceMelds, written from
// the rules of the game) with the rest as one left-over group, each scored by the analysis.
namespace brute {

// The least points of the cards over every choice of disjoint melds.
int leastPoints(const std::vector<int>& cards, int joker);

struct Discard {
    int point = 0;
    std::vector<int> cards; // every card whose discard leaves `point`
};
Discard bestDiscards(const std::vector<int>& hand14, int joker);

} // namespace brute
