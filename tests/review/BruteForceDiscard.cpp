/*
 * Finds the least points of a hand by trying every layout, and from that the discards that leave
 * the fewest. leastPoints files each subset that forms a meld under its lowest card, then
 * Search::walk goes through the disjoint choices and score keeps the lowest result. Cards are bits
 * of a mask by position, so two equal cards stay distinct.
 */
#include "tests/review/BruteForceDiscard.h"

#include "rules/RumAlgorithm.h"
#include "tests/rules/BruteForceMelds.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace brute {

namespace {

using Mask = std::uint32_t;

struct Search {
    const std::vector<int>& cards;
    int joker;
    std::vector<std::vector<Mask>> meldsFrom; // by lowest card
    std::vector<Mask> chosen;
    // The starting value is also a cap: no result is ever above 80.
    int least = 80;
    RumAlgorithm rum;

    std::vector<int> cardsOf(Mask mask) const
    {
        std::vector<int> out;
        for (std::size_t i = 0; i < cards.size(); ++i) {
            if (mask >> i & 1)
                out.push_back(cards[i]);
        }
        return out;
    }

    void score(Mask leftOver)
    {
        std::vector<std::vector<int>> groups;
        for (const Mask meld : chosen)
            groups.push_back(cardsOf(meld));
        if (leftOver)
            groups.push_back(cardsOf(leftOver));
        least = std::min(least, rum.analyzeCards(groups, joker).point);
    }

    void walk(Mask free, Mask leftOver)
    {
        if (!free) {
            score(leftOver);
            return;
        }
        const int low = std::countr_zero(free);
        // The lowest free card is either left over or taken by a meld that starts with it.
        // Deciding it first means each layout is reached once, not once per order of its melds.
        walk(free & ~(Mask(1) << low), leftOver | Mask(1) << low);
        for (const Mask meld : meldsFrom[static_cast<std::size_t>(low)]) {
            if ((meld & free) != meld)
                continue;
            chosen.push_back(meld);
            walk(free & ~meld, leftOver);
            chosen.pop_back();
        }
    }
};

} // namespace

int leastPoints(const std::vector<int>& cards, int joker)
{
    Search search { cards, joker, std::vector<std::vector<Mask>>(cards.size()), {}, 80, {} };
    // The shift needs fewer than 32 cards; 13 cards give 8191 masks.
    const Mask all = (Mask(1) << cards.size()) - 1;
    for (Mask mask = 1; mask <= all; ++mask) {
        if (std::popcount(mask) < 3)
            continue;
        if (BruteForceMelds::code(search.cardsOf(mask), joker) == 4)
            continue;
        search.meldsFrom[static_cast<std::size_t>(std::countr_zero(mask))].push_back(mask);
    }
    search.walk(all, 0);
    return search.least;
}

Discard bestDiscards(const std::vector<int>& hand14, int joker)
{
    // 1000 lies above the cap of 80, so the first card tried always replaces it. Ties are
    // collected, and a card held twice can be listed twice.
    Discard best { 1000, {} };
    for (std::size_t i = 0; i < hand14.size(); ++i) {
        std::vector<int> rest = hand14;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
        const int point = leastPoints(rest, joker);
        if (point < best.point)
            best = { point, {} };
        if (point == best.point)
            best.cards.push_back(hand14[i]);
    }
    return best;
}

} // namespace brute
