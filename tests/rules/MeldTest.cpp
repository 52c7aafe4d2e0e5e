/*
 * Pins how a group of cards is classified and how single cards are read and counted. Each table
 * row flows through one parameterized test, which asks the engine for a validity code and compares
 * it with the code recorded in the row. The plain tests below call the building blocks one at a
 * time: wild card checks, the pure, sequence and set tests, the ace conversions and the point sum.
 * Some of those blocks are looser than the final code, so a group may pass one of them and still
 * be classified differently.
 */
#include "rules/RumAlgorithm.h"
#include "tests/rules/Cards.h"

#include <gtest/gtest.h>

namespace {

struct CodeCase {
    const char* name;
    // Kept in the order a player might hold them, often unsorted, so a classifier that relied on
    // sorted input would fail.
    std::vector<int> cards;
    // The card whose rank is wild. Both NO_WILD and 0 leave the nines in the table natural while a
    // printed joker still fills gaps.
    int joker;
    // 0 means nothing but wild cards, 1 a run without substitutes, 2 a run that needs a wild card,
    // 3 a set of one rank in different suits, 4 no meld.
    int code;
};

class ValidCode : public testing::TestWithParam<CodeCase> { };

TEST_P(ValidCode, Classifies)
{
    const auto& row = GetParam();
    RumAlgorithm rum;
    // The ace conversions rewrite a list in place, so this copy would reveal a classification that
    // leaked such a change, or a sort, into the caller's cards.
    const auto before = row.cards;
    EXPECT_EQ(rum.getValidCode(row.cards, row.joker), row.code) << groupName(row.cards);
    EXPECT_EQ(row.cards, before);
}

// A joker card of rank 9 makes the nines and the printed jokers wild.
constexpr int J9 = c(2, 9);

// A gap costs one wild card per missing rank: 5 and 8 lack 6 and 7, so one joker gives 4 and two
// give 2. Wild cards beyond an ace go to the low end, so Q-K-A with two becomes 10 to ace. One
// natural card with two wild cards could be read as a set or a run, and the run wins with code 2.
// The check for nothing but wild cards comes before the length limit: fourteen of them give 0,
// while thirteen naturals and a joker give 4.
INSTANTIATE_TEST_SUITE_P(Groups, ValidCode,
    testing::Values(CodeCase { "QueenKingAceIsPure", { c(0, A), c(0, Q), c(0, K) }, J9, 1 },
        CodeCase { "AceTwoThreeIsPure", { c(1, 3), c(1, A), c(1, 2) }, J9, 1 },
        CodeCase { "KingAceTwoIsNothing", { c(0, K), c(0, A), c(0, 2) }, J9, 4 },
        CodeCase { "KingAceTwoWithWildIsNothing", { c(0, K), c(0, A), c(0, 2), PJ }, J9, 4 },
        CodeCase { "WildStandingAsItselfIsPure", { c(0, 5), c(0, 6), c(0, 7) }, c(3, 6), 1 },
        CodeCase { "GapFilledByWild", { c(0, 5), c(0, 7), c(3, 9) }, J9, 2 },
        CodeCase { "GapFilledByPrintedJoker", { c(0, 5), PJ, c(0, 7) }, NO_WILD, 2 },
        CodeCase { "GapOfTwoOneWild", { c(0, 5), c(0, 8), PJ }, J9, 4 },
        CodeCase { "GapOfTwoTwoWilds", { c(0, 5), c(0, 8), PJ, c(1, 9) }, J9, 2 },
        CodeCase { "SameCardTwiceWithWild", { c(0, 5), c(0, 5), PJ }, J9, 4 },
        CodeCase { "WildsBeyondTheAce", { c(0, Q), c(0, K), c(0, A), PJ, c(1, 9) }, J9, 2 },
        CodeCase { "MixedSuitsNoSequence", { c(0, 5), c(1, 6), c(0, 7) }, J9, 4 },
        CodeCase { "SetOfThree", { c(0, 7), c(1, 7), c(3, 7) }, J9, 3 },
        CodeCase { "SetOfFourWithWild", { c(0, 7), PJ, c(1, 7), c(3, 7) }, J9, 3 },
        CodeCase { "SetTwoNaturalsTwoWilds", { c(0, 7), c(1, 7), PJ, c(2, 9) }, J9, 3 },
        CodeCase { "SetOfAces", { c(0, A), c(1, A), c(2, A) }, J9, 3 },
        CodeCase { "SetWithSuitTwice", { c(0, 7), c(0, 7), c(1, 7) }, J9, 4 },
        CodeCase { "FiveOfOneRankIsNoSet", { c(0, 7), c(1, 7), c(2, 7), c(3, 7), c(0, 7) }, J9, 4 },
        CodeCase { "OneNaturalTwoWildsIsSequence", { c(0, 7), PJ, c(1, 9) }, J9, 2 },
        CodeCase { "OneNaturalThreeWildsIsSequence", { PJ, c(0, 7), PJ, c(1, 9) }, J9, 2 },
        CodeCase { "OnlyWilds", { PJ, c(1, 9), c(3, 9) }, J9, 0 },
        CodeCase { "OneWild", { PJ }, J9, 0 }, CodeCase { "OneCard", { c(0, 7) }, J9, 4 },
        CodeCase { "TwoCardsOfARun", { c(0, 7), c(0, 8) }, J9, 4 },
        CodeCase { "TwoCardsWithWild", { c(0, 7), PJ }, J9, 4 },
        CodeCase { "PrintedJokerCardMakesNinesNatural", { c(0, 7), c(1, 9), c(0, 5) }, NO_WILD, 4 },
        CodeCase { "NoJokerCardMakesNinesNatural", { c(0, 7), c(1, 9), c(0, 5) }, 0, 4 },
        CodeCase { "NoJokerCardPrintedStillWild", { c(0, 7), PJ, c(0, 5) }, 0, 2 },
        CodeCase { "AceJokerWildAce", { c(1, A), c(0, 2), c(0, 3) }, c(3, A), 2 },
        CodeCase { "AceJokerLowAceIsPure", { c(0, A), c(0, 2), c(0, 3) }, c(3, A), 1 },
        CodeCase { "AceJokerHighAceWild", { c(0, Q), c(0, K), c(2, A) }, c(3, A), 2 },
        CodeCase { "AceJokerAllAces", { c(0, A), c(1, A), c(2, A) }, c(3, A), 0 },
        CodeCase { "ThirteenCardRun",
            { c(2, 2), c(2, 3), c(2, 4), c(2, 5), c(2, 6), c(2, 7), c(2, 8), c(2, 9), c(2, 10),
                c(2, J), c(2, Q), c(2, K), c(2, A) },
            NO_WILD, 1 },
        CodeCase { "FourteenCardsNeverAMeld",
            { c(2, 2), c(2, 3), c(2, 4), c(2, 5), c(2, 6), c(2, 7), c(2, 8), c(2, 9), c(2, 10),
                c(2, J), c(2, Q), c(2, K), c(2, A), PJ },
            NO_WILD, 4 },
        CodeCase { "FourteenWildsAreJokers",
            { PJ, PJ, c(0, 9), c(1, 9), c(2, 9), c(3, 9), PJ, PJ, c(0, 9), c(1, 9), c(2, 9),
                c(3, 9), PJ, PJ },
            J9, 0 }),
    [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST(MeldTests, WildTestAndCodeFields)
{
    RumAlgorithm rum;
    // The first hex digit is the suit and the second the rank, so 0x1E reads as suit 1 and rank
    // 14, the high ace.
    EXPECT_EQ(rum.getCardColor(0x1E), 1);
    EXPECT_EQ(rum.getCardValue(0x1E), 14);
    EXPECT_EQ(rum.getCardColor(PJ), 4);
    // Wildness goes by rank alone: the six of suit 0 is wild because the joker card is the six of
    // suit 3.
    EXPECT_TRUE(rum.isWildCard(c(0, 6), c(3, 6)));
    EXPECT_TRUE(rum.isJokerCard(PJ, 0));
    // A printed joker as the joker card makes no ordinary rank wild.
    EXPECT_FALSE(rum.isWildCard(c(0, 6), PJ));
    // An empty list passes because no card in it fails the test. Callers that need at least one
    // joker must check the size themselves.
    EXPECT_TRUE(rum.isJokerCards({}, J9));
    EXPECT_FALSE(rum.isJokerCards({ PJ, c(1, 8) }, J9));
    // Four suits of thirteen ranks plus one printed joker, which is stored last.
    EXPECT_EQ(RumAlgorithm::CARDS.size(), 53u);
    EXPECT_EQ(RumAlgorithm::CARDS.back(), PJ);
}

TEST(MeldTests, SequenceAndSetTestsOnTheirOwn)
{
    RumAlgorithm rum;
    // The pure test ignores wildness; the sequence test does not check that spare wild cards
    // fit within the ace bounds.
    EXPECT_TRUE(rum.isPureCards({ c(0, 9), c(0, 10), c(0, 8) }));
    // The ace counts as 14 here, so A-2-3 is not consecutive. A caller that wants the low reading
    // has to convert the aces first.
    EXPECT_FALSE(rum.isPureCards({ c(0, A), c(0, 2), c(0, 3) }));
    EXPECT_FALSE(rum.isPureCards({ PJ, PJ, PJ }));
    EXPECT_TRUE(rum.isSeqCards({ c(0, K), c(0, A), PJ, PJ }, J9));
    EXPECT_FALSE(rum.isSeqCards({ c(0, 2), c(0, 3) }, J9));
    // Four wild cards pass the set test, though getValidCode gives 0 to a group of wild cards
    // alone. The order of its checks therefore matters.
    EXPECT_TRUE(rum.isSetCards({ PJ, PJ, PJ, PJ }, J9));
    // A set has room for one card of each suit, so a joker on top of four naturals makes it too
    // long.
    EXPECT_FALSE(rum.isSetCards({ c(0, 7), c(1, 7), c(2, 7), c(3, 7), PJ }, J9));
}

TEST(MeldTests, AceConversionsWorkInPlace)
{
    RumAlgorithm rum;
    std::vector<int> cards = { c(0, A), c(3, A), c(1, K), PJ };
    // The call returns a reference to its argument, not a new list, so the caller's own aces have
    // changed afterwards.
    auto& low = rum.convertAceTo1(cards);
    EXPECT_EQ(&low, &cards);
    EXPECT_EQ(cards, (std::vector<int> { c(0, 1), c(3, 1), c(1, K), PJ }));
    rum.convertAceTo14(cards);
    EXPECT_EQ(cards, (std::vector<int> { c(0, A), c(3, A), c(1, K), PJ }));
    EXPECT_EQ(rum.copyList(cards), cards);
}

// The first sum is 10 + 10 + 10 + 10 + 2 + 10 = 52; the low ace, written as rank 1, counts the
// same as the high one.
TEST(MeldTests, CardPoints)
{
    RumAlgorithm rum;
    // Aces count 10 high or low, faces 10, wild cards 0, others their rank.
    EXPECT_EQ(
        rum.getCardsValueSum({ c(0, A), c(1, 1), c(2, K), c(3, J), c(0, 2), c(1, 10) }, J9), 52);
    EXPECT_EQ(rum.getCardsValueSum({ PJ, c(0, 9), c(3, 9) }, J9), 0);
    // Without a wild rank the nine is worth its 9 points again, and the printed joker stays at 0.
    EXPECT_EQ(rum.getCardsValueSum({ PJ, c(0, 9) }, NO_WILD), 9);
}

} // namespace
