#include "sandbox/game/BotBrain.h"

#include "ReferenceRules.h"
#include "sandbox/game/TableRandom.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

int c(int suit, int rank)
{
    return suit * 16 + rank;
}

constexpr int NO_WILD_RANK = 0x4F; // only printed jokers are wild

// Every rule of a bot's play holds with either sorting.
class TableEngineBot : public ::testing::TestWithParam<BotBrain::Sorting> {
protected:
    TableRandom random { 5 };
    BotBrain brain { random, 50 };
    const BotBrain::Sorting sorting = GetParam();
};

// 2-3-4, 5-6-7 and 10-J-Q pure, four nines: every card but the lone king is melded.
const std::vector<int> kReady = { c(0, 2), c(0, 3), c(0, 4), c(1, 5), c(1, 6), c(1, 7), c(2, 10),
    c(2, 11), c(2, 12), c(0, 9), c(1, 9), c(2, 9), c(3, 9), c(3, 13) };

TEST_P(TableEngineBot, FinishesWhenADiscardLeavesNoPoints)
{
    const auto choice = brain.chooseDiscard(kReady, NO_WILD_RANK, sorting);
    EXPECT_EQ(choice.card, c(3, 13));
    EXPECT_EQ(choice.rest.points, 0);
    EXPECT_EQ(ReferenceRules::handPoints(choice.rest.groups, NO_WILD_RANK), 0);
}

TEST_P(TableEngineBot, DiscardsAnUnmatchedHighCardNotAMeldedOne)
{
    std::vector<int> hand = kReady;
    hand.back() = c(3, 12); // a lone queen instead of the king, and one nine less
    hand[12] = c(3, 14); // the ace of the last suit
    const auto choice = brain.chooseDiscard(hand, NO_WILD_RANK, sorting);
    EXPECT_TRUE(choice.card == c(3, 12) || choice.card == c(3, 14)) << choice.card;
    EXPECT_EQ(choice.rest.points, 10);
}

TEST_P(TableEngineBot, NeverThrowsAWildCardWhileANaturalOneDoesAsWell)
{
    std::vector<int> hand = kReady;
    hand.back() = 0x4F;
    hand[12] = c(3, 13);
    const auto choice = brain.chooseDiscard(hand, NO_WILD_RANK, sorting);
    EXPECT_NE(choice.card, 0x4F);
}

TEST_P(TableEngineBot, NeverThrowsBackTheCardItTookFromTheOpenPile)
{
    // The lone king is the discard of choice, unless it was just taken from the open pile.
    const auto choice = brain.chooseDiscard(kReady, NO_WILD_RANK, sorting, c(3, 13));
    EXPECT_NE(choice.card, c(3, 13));
    bool kingKept = false;
    for (const auto& group : choice.rest.groups)
        kingKept = kingKept || std::count(group.begin(), group.end(), c(3, 13)) == 1;
    EXPECT_TRUE(kingKept);
    EXPECT_EQ(ReferenceRules::handPoints(choice.rest.groups, NO_WILD_RANK), choice.rest.points);
    EXPECT_GT(choice.rest.points, 0) << "the king stays, so the hand is not finished";
}

TEST_P(TableEngineBot, TakesTheOpenCardOnlyWhenItHelps)
{
    std::vector<int> hand(kReady.begin(), kReady.end() - 1); // 13 cards, ready to finish
    hand[0] = c(3, 3); // the 2-3-4 now misses its 3
    EXPECT_TRUE(brain.takesOpen(hand, c(0, 3), NO_WILD_RANK, sorting)); // completes it again
    EXPECT_TRUE(brain.takesOpen(hand, 0x4F, NO_WILD_RANK, sorting)); // wild
    EXPECT_TRUE(brain.takesOpen(hand, c(3, 8), c(0, 8), sorting)); // wild by the deal's joker
    EXPECT_FALSE(brain.takesOpen(hand, c(1, 13), NO_WILD_RANK, sorting)); // no use
    EXPECT_FALSE(brain.takesOpen(hand, 0, NO_WILD_RANK, sorting)); // empty pile
}

TEST_P(TableEngineBot, DropsAHopelessHandWhileTheDropIsCheap)
{
    // No pure sequence, no wild card, no two cards of a suit within two ranks.
    const std::vector<int> hopeless = { c(0, 2), c(0, 6), c(0, 10), c(0, 14), c(1, 3), c(1, 7),
        c(1, 11), c(2, 4), c(2, 8), c(2, 12), c(3, 5), c(3, 9), c(3, 13) };
    EXPECT_TRUE(brain.dropsHand(hopeless, NO_WILD_RANK, 1, sorting));
    EXPECT_FALSE(brain.dropsHand(hopeless, NO_WILD_RANK, 3, sorting));
    EXPECT_FALSE(brain.dropsHand(hopeless, c(0, 9), 1, sorting)); // the nine of suit 3 is wild
    std::vector<int> withRun = hopeless;
    withRun[1] = c(0, 3);
    withRun[2] = c(0, 4);
    EXPECT_FALSE(brain.dropsHand(withRun, NO_WILD_RANK, 1, sorting));
}

// The smart sort leaves 20 points in the first 13 cards; grouped best they are a finished hand,
// and the lone king is the discard.
TEST(TableEngineBotSorting, OnlyTheBestArrangementSeesAFinishTheSmartSortMisses)
{
    const std::vector<int> hand = { 0x0A, 0x3A, 0x13, 0x3E, 0x33, 0x0B, 0x28, 0x29, 0x3C, 0x27,
        0x3B, 0x03, 0x26, c(1, 13) };
    const int joker = 0x2A;
    TableRandom random { 5 };
    BotBrain brain { random, 50 };
    const auto best = brain.chooseDiscard(hand, joker, BotBrain::Sorting::Best);
    EXPECT_EQ(best.card, c(1, 13));
    EXPECT_EQ(best.rest.points, 0);
    EXPECT_EQ(ReferenceRules::handPoints(best.rest.groups, joker), 0);
    EXPECT_GT(brain.chooseDiscard(hand, joker, BotBrain::Sorting::Smart).rest.points, 0);
}

TEST(TableEngineBotSorting, SkillIsTheShareOfMovesWeighedWithTheBestArrangement)
{
    const auto bestMoves = [](int skill) {
        TableRandom random { 9 };
        BotBrain brain { random, skill };
        int best = 0;
        for (int move = 0; move < 1000; ++move)
            best += brain.sortingForMove() == BotBrain::Sorting::Best ? 1 : 0;
        return best;
    };
    EXPECT_EQ(bestMoves(0), 0);
    EXPECT_EQ(bestMoves(100), 1000);
    EXPECT_NEAR(bestMoves(30), 300, 60);
    EXPECT_EQ(bestMoves(-5), 0); // out of range: clamped
    EXPECT_EQ(bestMoves(250), 1000);
    // Only a skill between the ends draws from the table's generator.
    TableRandom used { 9 };
    TableRandom untouched { 9 };
    BotBrain always { used, 100 };
    always.sortingForMove();
    EXPECT_EQ(used.next(), untouched.next());
}

INSTANTIATE_TEST_SUITE_P(TableEngine, TableEngineBot,
    testing::Values(BotBrain::Sorting::Smart, BotBrain::Sorting::Best),
    [](const auto& info) { return info.param == BotBrain::Sorting::Best ? "Best" : "Smart"; });

} // namespace
