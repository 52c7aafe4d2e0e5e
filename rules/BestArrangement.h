#pragma once

#include <vector>

namespace rules {

// An arrangement of a hand with the least points that the analysis (RumAlgorithm::analyzeCards)
// can count for those cards: every card is in exactly one group.
struct BestArrangement {
    int point = 0; // 0-80
    // Pure sequences, sequences and sets, each in the order a person lays it (meldOrder), then
    // the cards outside melds grouped by suit, each group ascending.
    std::vector<std::vector<int>> groups;
};

// The discard that leaves the rest of a hand with the least points.
struct BestDiscard {
    int card = 0;
    int point = 0; // the least points of the cards kept
};

// The proven best arrangement of a hand of at most 14 card codes (the codes of
// RumAlgorithm::CARDS, duplicates allowed); `joker` is the deal's joker card (0 or a card code).
// Exact and deterministic: the same cards in any order give the same groups. Among arrangements
// of equal points the one nearest to a finish is taken where the points allow it (at the cap
// of 80, or where every card outside a pure sequence counts): a pure sequence and a second
// sequence first, then the most cards in melds; otherwise the one with fewer points before the
// cap, then the one that melds the richest cards first. Throws std::invalid_argument for other
// input.
BestArrangement best(const std::vector<int>& hand, int joker);

// For a hand about to discard (14 cards at a table; 1-14 are accepted): the card whose discard
// leaves the least points. On a tie: fewer points before the cap, then a natural card rather than
// a wild one, then the card worth more points, then the higher code.
BestDiscard bestDiscard(const std::vector<int>& hand14, int joker);

} // namespace rules
