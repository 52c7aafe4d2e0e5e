/*
 * Builds the deals once, on the first call, from a fixed-seed generator, and returns the same list
 * by reference on later calls.
 */
#include "bench/rules/SeededDeals.h"

#include "rules/RumAlgorithm.h"

#include <algorithm>
#include <random>

const std::vector<Deal>& deals()
{
    static const std::vector<Deal> all = [] {
        std::mt19937 random(20240601);
        std::vector<int> deck;
        for (int pack = 0; pack < 2; ++pack)
            deck.insert(deck.end(), RumAlgorithm::CARDS.begin(), RumAlgorithm::CARDS.end());
        std::vector<Deal> result;
        result.reserve(DEALS);
        for (std::size_t i = 0; i < DEALS; ++i) {
            // The deck isn't put back in order between deals, so each deal depends on the shuffles
            // before it.
            std::shuffle(deck.begin(), deck.end(), random);
            result.push_back(Deal { std::vector<int>(deck.begin(), deck.begin() + 14), deck[14] });
        }
        return result;
    }();
    return all;
}
