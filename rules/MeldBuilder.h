#pragma once

#include <functional>
#include <vector>

// The greedy steps of the smart sort. Each step changes the lists it is given in place; the
// order in which cards are moved is part of the contract (the server's records of an
// arrangement were made with the same order). RumAlgorithm exposes them under their own names.
class MeldBuilder {
public:
    using CardList = std::vector<int>;
    using PackList = std::vector<std::vector<int>>;

    static void pickPureCards(CardList& cards, PackList& pure, CardList& invalid);
    static void pickPureWait(CardList& cards, PackList& pureWait, CardList& invalid);
    static void pickJokersFromPureWait(
        PackList& pureWait, CardList& invalid, CardList& jokers, int joker);
    static void pickJokersFromInvalid(CardList& invalid, CardList& jokers, int joker);
    static void pickSeqCards(PackList& seq, PackList& pureWait, CardList& jokers);
    static void pickSetCards(
        PackList& set, PackList& setWait, CardList& invalid, CardList& jokers, int joker);
    static void sealPureCards(PackList& pure, CardList& invalid);
    static void sealSeqCards(PackList& seq, CardList& invalid, int joker);
    static void pickJokersFromPure(PackList& pure, CardList& jokers, int joker);
    // drawPercent yields 0-99.
    static void sealJokers(PackList& pure, PackList& seq, PackList& set, CardList& jokers,
        const std::function<int()>& drawPercent);
};
