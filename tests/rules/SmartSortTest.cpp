/*
 * Checks complete arrangements of a hand, from the unsorted cards to the final list of groups.
 * Each row is copied, arranged by smartSort with a fixed random source, and compared with the
 * exact expected groups, so a change in group order or card order fails as well. The plain suit
 * sort has its own test at the end. Both sorts reorder the hand they are given, but in opposite
 * directions.
 */
#include "rules/RumAlgorithm.h"
#include "tests/rules/Cards.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

using Packs = std::vector<std::vector<int>>;

struct SortCase {
    const char* name;
    std::vector<int> hand;
    int joker;
    // Order counts, both of the groups and of the cards inside them.
    Packs expected;
};

class SmartSort : public testing::TestWithParam<SortCase> { };

TEST_P(SmartSort, Arranges)
{
    const auto& row = GetParam();
    RumAlgorithm rum;
    // The draw decides which group receives a spare joker. A constant 0 picks the first candidate,
    // so rows with jokers to spare have one answer.
    rum.setRandomSource([] { return 0; });
    // The row is const and smartSort reorders its argument, so it works on a copy.
    auto hand = row.hand;
    const auto result = rum.smartSort(hand, row.joker);
    EXPECT_EQ(result, row.expected) << packsName(result);
    // The hand must come back in descending order; equal neighbours are allowed, as two packs can
    // hold the same card twice.
    EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end(), std::greater<>()));
}

// The fixed seed repeats the same shuffle on each run, and the expected groups must not depend on
// that order.
std::vector<int> wholeSuit(int suit)
{
    std::vector<int> cards;
    // The ace is the top rank, 14, so the suit has thirteen cards and no separate low ace.
    for (int rank = 2; rank <= A; ++rank)
        cards.push_back(c(suit, rank));
    std::shuffle(cards.begin(), cards.end(), std::mt19937(3));
    return cards;
}

// Pairs compete for wild cards by points: Q-K is worth 20 and 3-5 only 8, so Q-K gets the joker.
// Highest single, by contrast, means highest card number, where the suit outweighs the rank: the 5
// of suit 3 beats the king of suit 2 and takes both jokers. A lone joker skips the first pure run
// and a set of four, so with no other group it ends up beside the leftover king. Suits left with a
// single card share one last group, as the 5 and the king do in the row without melds.
INSTANTIATE_TEST_SUITE_P(Hands, SmartSort,
    testing::Values(
        // The first pass cuts A-K-Q, J-10-9, 8-7-6, 5-4-3; the 2 joins the last group.
        SortCase { "WholeSuitCutInThrees", wholeSuit(2), NO_WILD,
            { { c(2, Q), c(2, K), c(2, A) }, { c(2, 9), c(2, 10), c(2, J) },
                { c(2, 6), c(2, 7), c(2, 8) }, { c(2, 2), c(2, 3), c(2, 4), c(2, 5) } } },
        // A-K-Q first; J-10 wait as a pair; the jack seals, then the 10 in the next pass.
        SortCase { "TenToAceJoinedBySealing", { c(1, 10), c(1, A), c(1, Q), c(1, J), c(1, K) },
            NO_WILD, { { c(1, 10), c(1, J), c(1, Q), c(1, K), c(1, A) } } },
        SortCase { "AceLowInSecondPass", { c(0, 3), c(0, K), c(0, A), c(0, 2) }, NO_WILD,
            { { c(0, 2), c(0, 3), c(0, A) }, { c(0, K) } } },
        SortCase { "DuplicateInItsOwnRun", { c(3, 5), c(3, 7), c(3, 6), c(3, 8), c(3, 7) }, NO_WILD,
            { { c(3, 5), c(3, 6), c(3, 7), c(3, 8) }, { c(3, 7) } } },
        SortCase { "WildFittingNaturallyStays", { c(0, 5), c(0, 6), c(0, 7) }, c(2, 6),
            { { c(0, 5), c(0, 6), c(0, 7) } } },
        // 8-7-6 is found first and the 5 sealed on: the stored first card, the wild 8, is
        // freed and carries the king with the printed joker.
        SortCase { "LongPureGivesUpWildFirstCard",
            { c(0, 8), c(0, 7), c(0, 6), c(0, 5), PJ, c(1, K) }, c(3, 8),
            { { c(0, 5), c(0, 6), c(0, 7) }, { c(0, 8), c(1, K), PJ } } },
        // A wild single leaves `invalid` before the sealing passes: the 5 does not extend 8-7-6.
        SortCase { "WildSingleFreedBeforeSealing",
            { c(0, 8), c(0, 7), c(0, 6), c(0, 5), PJ, c(1, K) }, c(3, 5),
            { { c(0, 6), c(0, 7), c(0, 8) }, { c(0, 5), c(1, K), PJ } } },
        SortCase { "PairCompletedByPrintedJoker", { c(0, 7), PJ, c(0, 9) }, NO_WILD,
            { { c(0, 7), c(0, 9), PJ } } },
        // Most valuable pair first: Q-K takes the only wild card, 3-5 stays single.
        SortCase { "WildCompletesCostliestPair", { c(2, 3), c(2, 5), c(1, Q), c(1, K), PJ },
            NO_WILD, { { c(1, Q), c(1, K), PJ }, { c(2, 3), c(2, 5) } } },
        SortCase { "PairHoldingWildIsSplit", { c(1, 7), c(1, 8), c(2, 2), c(2, 4) }, c(0, 8),
            { { c(1, 8), c(2, 2), c(2, 4) }, { c(1, 7) } } },
        SortCase { "TwoJokersTakeHighestSingle",
            { c(0, 2), c(0, 3), c(0, 4), c(1, 9), c(2, K), c(3, 5), PJ, PJ }, NO_WILD,
            { { c(0, 2), c(0, 3), c(0, 4) }, { c(3, 5), PJ, PJ }, { c(1, 9), c(2, K) } } },
        SortCase { "LoneWildAvoidsFirstPureAndFullSet",
            { c(0, 2), c(0, 3), c(0, 4), c(1, 9), c(2, 9), c(3, 9), c(0, 9), c(2, K), PJ }, NO_WILD,
            { { c(0, 2), c(0, 3), c(0, 4) }, { c(2, 9), c(1, 9), c(0, 9), c(3, 9) },
                { c(2, K), PJ } } },
        SortCase { "LoneWildJoinsSmallSet",
            { c(0, 2), c(0, 3), c(0, 4), c(1, 9), c(2, 9), c(3, 9), c(2, K), PJ }, NO_WILD,
            { { c(0, 2), c(0, 3), c(0, 4) }, { c(2, 9), c(1, 9), c(3, 9), PJ }, { c(2, K) } } },
        SortCase { "SetPairCompletedByWild", { c(0, 6), c(2, 6), c(1, J), PJ }, NO_WILD,
            { { c(2, 6), c(0, 6), PJ }, { c(1, J) } } },
        SortCase { "NoMeldsSuitGroupsThenLoneCards",
            { c(0, 2), c(0, 6), c(0, 10), c(1, 5), c(2, 3), c(2, 8), c(3, K) }, NO_WILD,
            { { c(0, 2), c(0, 6), c(0, 10) }, { c(2, 3), c(2, 8) }, { c(1, 5), c(3, K) } } },
        SortCase { "EmptyHand", {}, NO_WILD, {} }),
    [](const testing::TestParamInfo<SortCase>& info) { return std::string(info.param.name); });

// Suit 2 has no cards here and yields no empty group; printed jokers form the last group.
TEST(SortCards, GroupsBySuitAscending)
{
    RumAlgorithm rum;
    std::vector<int> hand = { PJ, c(3, 2), c(0, A), c(1, 5), c(0, 3), PJ, c(1, 5) };
    // The joker card has rank 5, yet both fives stay with their suit: this sort does not pull out
    // wild cards.
    const auto result = rum.sortCards(hand, c(0, 5));
    EXPECT_EQ(
        result, (Packs { { c(0, 3), c(0, A) }, { c(1, 5), c(1, 5) }, { c(3, 2) }, { PJ, PJ } }));
    // Ascending, where smartSort leaves the hand descending.
    EXPECT_TRUE(std::is_sorted(hand.begin(), hand.end()));
}

} // namespace
