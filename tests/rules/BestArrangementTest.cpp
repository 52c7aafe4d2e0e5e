#include "rules/BestArrangement.h"

#include "rules/RumAlgorithm.h"
#include "tests/rules/Cards.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

namespace {

using Cards = std::vector<int>;
using Packs = std::vector<std::vector<int>>;

Cards sorted(Cards cards)
{
    std::sort(cards.begin(), cards.end());
    return cards;
}

Cards flatten(const Packs& packs)
{
    Cards cards;
    for (const auto& group : packs)
        cards.insert(cards.end(), group.begin(), group.end());
    return sorted(cards);
}

// The least points over every partition of the hand into groups, by the analysis itself.
int leastOverEveryPartition(const Cards& hand, int joker)
{
    const RumAlgorithm rum;
    int least = 80;
    // Restricted growth strings: card i goes to group block[i] <= 1 + max of the earlier ones.
    std::vector<int> block(hand.size(), 0);
    Packs packs;
    while (true) {
        const int groups = hand.empty() ? 0 : *std::max_element(block.begin(), block.end()) + 1;
        packs.assign(static_cast<std::size_t>(groups), {});
        for (std::size_t i = 0; i < hand.size(); ++i)
            packs[static_cast<std::size_t>(block[i])].push_back(hand[i]);
        least = std::min(least, rum.analyzeCards(packs, joker).point);
        std::size_t i = hand.size();
        while (i > 1) {
            --i;
            const int highest = *std::max_element(block.begin(), block.begin() + i);
            if (block[i] <= highest) {
                ++block[i];
                std::fill(block.begin() + i + 1, block.end(), 0);
                break;
            }
            block[i] = 0;
            if (i == 1)
                return least;
        }
        if (hand.size() <= 1)
            return least;
    }
}

// A small hand drawn from a narrow window of ranks and suits of two packs, so that melds,
// near-melds and wild cards are common; the joker card is sometimes of the window's ranks,
// sometimes an ace, the printed joker or no card at all.
struct SmallDeal {
    Cards hand;
    int joker;
};

SmallDeal smallDeal(std::mt19937& random, std::size_t size)
{
    const int low = std::uniform_int_distribution<int>(1, 10)(random); // 1: the ace low
    const int width = std::uniform_int_distribution<int>(3, 5)(random);
    const int suits = std::uniform_int_distribution<int>(1, 4)(random);
    Cards pool;
    for (int pack = 0; pack < 2; ++pack) {
        for (int suit = 0; suit < suits; ++suit) {
            for (int rank = low; rank < low + width; ++rank)
                pool.push_back(c(suit, rank == 1 ? A : rank));
        }
        pool.push_back(PJ);
    }
    std::shuffle(pool.begin(), pool.end(), random);
    pool.resize(std::min(size, pool.size()));
    static const int jokers[] = { 0, NO_WILD, c(3, A), c(2, 5), c(3, 7), c(1, 9), c(0, J) };
    return { pool, jokers[std::uniform_int_distribution<std::size_t>(0, 6)(random)] };
}

TEST(BestArrangement, MatchesEveryPartitionOfSmallHands)
{
    std::mt19937 random(15);
    for (int round = 0; round < 400; ++round) {
        const std::size_t size = round < 250 ? 3 + static_cast<std::size_t>(round % 6) : 9;
        const SmallDeal deal = smallDeal(random, size);
        const rules::BestArrangement found = rules::best(deal.hand, deal.joker);
        SCOPED_TRACE(groupName(deal.hand) + " joker " + cardName(deal.joker));
        ASSERT_EQ(found.point, leastOverEveryPartition(deal.hand, deal.joker));
        EXPECT_EQ(RumAlgorithm().analyzeCards(found.groups, deal.joker).point, found.point);
        EXPECT_EQ(flatten(found.groups), sorted(deal.hand));
    }
}

} // namespace
