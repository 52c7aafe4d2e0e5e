/*
 * Runs the steps of the smart sort one at a time on hand-made lists. The steps pass cards along by
 * changing their arguments: melds gather in the pure, seq and set lists, half-finished pairs wait
 * in their own lists, and the rest sits in invalid or jokers until a later step picks it up.
 * Expected values therefore pin the order of each list as well as its content, because a later
 * step may take from the front or the back. The last tests fix or seed the random draw that
 * spreads spare jokers.
 */
#include "rules/RumAlgorithm.h"
#include "tests/rules/Cards.h"

#include <gtest/gtest.h>

namespace {

using Cards = std::vector<int>;
using Packs = std::vector<std::vector<int>>;

TEST(SmartSortSteps, PickPureCardsCutsGreedilyThenTriesAcesLow)
{
    RumAlgorithm rum;
    Cards run;
    for (int rank = A; rank >= 2; --rank)
        run.push_back(c(1, rank));
    Packs pure;
    // A card already waiting here shows that the step appends to the list and does not replace it.
    Cards invalid = { c(0, 9) };
    // Going down from the ace in threes uses twelve of the thirteen cards and leaves the 2. The
    // cut does not look ahead, so extending a run is left to the sealing step.
    rum.pickPureCards(run, pure, invalid);
    EXPECT_EQ(pure,
        (Packs { { c(1, A), c(1, K), c(1, Q) }, { c(1, J), c(1, 10), c(1, 9) },
            { c(1, 8), c(1, 7), c(1, 6) }, { c(1, 5), c(1, 4), c(1, 3) } }));
    EXPECT_EQ(invalid, (Cards { c(0, 9), c(1, 2) }));
    // The input list is drained: each card now sits in pure or invalid.
    EXPECT_TRUE(run.empty());

    // Skipped cards follow the cards left over; the ace-low group is stored 3, 2, ace.
    run = { c(0, A), c(0, K), c(0, 9), c(0, 3), c(0, 2) };
    pure.clear();
    invalid.clear();
    // A-K-9 gives no run from the top, so the ace is retried as a 1 and completes 3-2-A. It is
    // stored as a high ace again, and the king and 9 are left over.
    rum.pickPureCards(run, pure, invalid);
    EXPECT_EQ(pure, (Packs { { c(0, 3), c(0, 2), c(0, A) } }));
    EXPECT_EQ(invalid, (Cards { c(0, K), c(0, 9) }));
}

TEST(SmartSortSteps, PickPureWaitPairsNeighboursButNeverTwins)
{
    RumAlgorithm rum;
    Cards cards = { c(2, 9), c(2, 9), c(2, 8), c(2, 6), c(2, 6), c(2, 4), c(2, 2) };
    Packs pureWait;
    Cards invalid;
    // The first 9 skips its twin and takes the 8. The first 6 skips its twin and takes the 4, as a
    // gap of one rank can still be filled by one wild card. Twins could never share a run, so the
    // second 9 and second 6 are set aside, and the 2 finds no partner.
    rum.pickPureWait(cards, pureWait, invalid);
    EXPECT_EQ(pureWait, (Packs { { c(2, 9), c(2, 8) }, { c(2, 6), c(2, 4) } }));
    EXPECT_EQ(invalid, (Cards { c(2, 9), c(2, 6), c(2, 2) }));
    EXPECT_TRUE(cards.empty());
}

TEST(SmartSortSteps, WildCardsLeavePairsAndSinglesLastToFirst)
{
    RumAlgorithm rum;
    const int joker = c(3, 7);
    Packs pureWait = { { c(0, K), c(0, Q) }, { c(1, 7), c(1, 6) }, { c(2, 5), c(2, 3) },
        { c(0, 8), c(0, 7) } };
    Cards invalid = { c(1, 2) };
    Cards jokers = { PJ };
    // The pairs are walked from the back, so the two that stay come out in reverse order. A pair
    // with a wild 7 is broken up: the 7 goes to jokers and its partner, the 8 or the 6, to
    // invalid. Both lists keep their earlier cards in front.
    rum.pickJokersFromPureWait(pureWait, invalid, jokers, joker);
    EXPECT_EQ(pureWait, (Packs { { c(2, 5), c(2, 3) }, { c(0, K), c(0, Q) } }));
    EXPECT_EQ(jokers, (Cards { PJ, c(0, 7), c(1, 7) }));
    EXPECT_EQ(invalid, (Cards { c(1, 2), c(0, 8), c(1, 6) }));

    invalid = { c(0, 2), PJ, c(1, 5), c(2, 7), c(3, 9) };
    jokers.clear();
    // The same backward walk over singles: the 9 stays, the wild 7 leaves, the 5 stays, the
    // printed joker leaves, the 2 stays. That reverses the singles as well.
    rum.pickJokersFromInvalid(invalid, jokers, joker);
    EXPECT_EQ(invalid, (Cards { c(3, 9), c(1, 5), c(0, 2) }));
    EXPECT_EQ(jokers, (Cards { c(2, 7), PJ }));
}

TEST(SmartSortSteps, PickSeqCardsPairsFirstPairWithFirstJoker)
{
    RumAlgorithm rum;
    Packs seq;
    Packs pureWait = { { c(0, K), c(0, Q) }, { c(1, 5), c(1, 3) }, { c(2, 9), c(2, 8) } };
    Cards jokers = { PJ, c(3, 4) };
    // Wild cards are dealt out by position and the pairs are not ranked here: 5-3 gets the second
    // one while the costlier 9-8 goes without. Whoever calls this step decides the priority by the
    // order of the pairs.
    rum.pickSeqCards(seq, pureWait, jokers, c(0, 4));
    EXPECT_EQ(seq, (Packs { { c(0, K), c(0, Q), PJ }, { c(1, 5), c(1, 3), c(3, 4) } }));
    EXPECT_EQ(pureWait, (Packs { { c(2, 9), c(2, 8) } }));
    EXPECT_TRUE(jokers.empty());
}

TEST(SmartSortSteps, PickSetCardsCollectsPartnersOfTheFirstCard)
{
    RumAlgorithm rum;
    Packs set;
    Packs setWait;
    // X = 8s1: partners 8s2, 8s0, 8s3 in that order (the second 8s1 shares X's suit and the
    // second 8s2 a partner's). The rest pair up: 8s1 with 8s2, then 5s3 with 5s0.
    Cards invalid
        = { c(1, 8), c(2, 8), c(1, 8), c(2, 8), c(0, 8), c(3, 5), c(0, 5), c(2, Q), c(3, 8) };
    // One joker for two pairs: the eights come first and become a set, while the fives wait in
    // setWait.
    Cards jokers = { PJ };
    rum.pickSetCards(set, setWait, invalid, jokers, NO_WILD);
    // The card that started the search is stored after its partners, so 8s1 closes the first
    // group.
    EXPECT_EQ(set, (Packs { { c(2, 8), c(0, 8), c(3, 8), c(1, 8) }, { c(1, 8), c(2, 8), PJ } }));
    EXPECT_EQ(setWait, (Packs { { c(3, 5), c(0, 5) } }));
    EXPECT_EQ(invalid, (Cards { c(2, Q) }));
    EXPECT_TRUE(jokers.empty());
}

TEST(SmartSortSteps, PickSetCardsAddsSinglesToSetsLastToFirst)
{
    RumAlgorithm rum;
    Packs set;
    Packs setWait;
    Cards invalid = { c(0, 4), c(1, 4), c(2, 4), c(3, 9), c(3, 4), c(2, J) };
    Cards jokers;
    rum.pickSetCards(set, setWait, invalid, jokers, NO_WILD);
    EXPECT_EQ(set, (Packs { { c(1, 4), c(2, 4), c(3, 4), c(0, 4) } }));
    // The two singles come out reversed because the walk over them starts at the back.
    EXPECT_EQ(invalid, (Cards { c(2, J), c(3, 9) }));

    // Two copies of the missing suit: the set takes the first one walked (the last in the
    // list) and is then full.
    set = { { c(0, 6), c(1, 6), c(2, 6) } };
    invalid = { c(3, 6), c(3, 6), c(0, 2) };
    rum.pickSetCards(set, setWait, invalid, jokers, NO_WILD);
    EXPECT_EQ(set, (Packs { { c(0, 6), c(1, 6), c(2, 6), c(3, 6) } }));
    EXPECT_EQ(invalid, (Cards { c(0, 2), c(3, 6) }));
    // The two sixes share a suit, so they do not become a waiting pair either.
    EXPECT_TRUE(setWait.empty());
}

TEST(SmartSortSteps, SealingExtendsGroupsUntilAPassPlacesNothing)
{
    RumAlgorithm rum;
    Packs pure = { { c(0, 9), c(0, 8), c(0, 7) }, { c(1, 3), c(1, 2), c(1, A) } };
    // The jack fits only after the 10 has joined, which is why sealing repeats its passes. The 4
    // and 5 of suit 0 stay out because the 6 is missing.
    Cards invalid = { c(0, 4), c(0, J), c(1, 4), c(0, 10), c(0, 5), c(2, K) };
    // Sealed cards are appended, so a group is no longer in rank order afterwards. The ace in
    // 3-2-A counts low here, which lets the 4 of the same suit join.
    rum.sealPureCards(pure, invalid);
    EXPECT_EQ(pure,
        (Packs { { c(0, 9), c(0, 8), c(0, 7), c(0, 10), c(0, J) },
            { c(1, 3), c(1, 2), c(1, A), c(1, 4) } }));
    // What is left is ascending: the last card is the highest.
    EXPECT_EQ(invalid, (Cards { c(0, 4), c(0, 5), c(2, K) }));

    Packs seq = { { c(2, 5), PJ, c(2, 7) } };
    invalid = { c(2, 9), c(3, 8), c(2, 4) };
    // The joker stands for the 6, so the run covers 5 to 7 and accepts the 4. The 9 would need an
    // 8 of suit 2, and the only 8 is of suit 3.
    rum.sealSeqCards(seq, invalid, NO_WILD);
    EXPECT_EQ(seq, (Packs { { c(2, 5), PJ, c(2, 7), c(2, 4) } }));
    EXPECT_EQ(invalid, (Cards { c(2, 9), c(3, 8) }));
}

TEST(SmartSortSteps, PickJokersFromPureTakesOneEndCardOfLongGroups)
{
    RumAlgorithm rum;
    const int joker = c(3, 6);
    // The first group keeps its wild 6 because taking it would leave two cards. The 6 in 8-7-6-5
    // stays as well, being neither the first nor the last card stored.
    Packs pure = { { c(0, 7), c(0, 6), c(0, 5) }, { c(1, 8), c(1, 7), c(1, 6), c(1, 5) },
        { c(2, 6), c(2, 5), c(2, 4), c(2, 7) }, { c(0, 10), c(0, 9), c(0, 8), c(0, J) },
        { c(3, 6), c(3, 5), c(3, 4), c(3, 7), c(3, 3) }, { c(1, 4), c(1, 3), c(1, 2), c(1, 6) } };
    Cards jokers = { PJ };
    rum.pickJokersFromPure(pure, jokers, joker);
    EXPECT_EQ(pure,
        (Packs { { c(0, 7), c(0, 6), c(0, 5) }, { c(1, 8), c(1, 7), c(1, 6), c(1, 5) },
            { c(2, 5), c(2, 4), c(2, 7) }, { c(0, 10), c(0, 9), c(0, 8), c(0, J) },
            { c(3, 5), c(3, 4), c(3, 7), c(3, 3) }, { c(1, 4), c(1, 3), c(1, 2) } }));
    EXPECT_EQ(jokers, (Cards { PJ, c(2, 6), c(3, 6), c(1, 6) }));
}

// The three lists are the expected state after the call; the starting lists are the same for each
// row and are built in the test body.
struct SealCase {
    const char* name;
    // The number the random source returns, from which the receiving group is chosen.
    int draw;
    Packs pure;
    Packs seq;
    Packs set;
};

class SealJokers : public testing::TestWithParam<SealCase> { };

// Candidates: pure[1], pure[2], seq[0], set[0] (set[1] holds four cards).
TEST_P(SealJokers, PicksCandidateFromDraw)
{
    const auto& row = GetParam();
    RumAlgorithm rum;
    rum.setRandomSource([draw = row.draw] { return draw; });
    // The first pure run is not a candidate, so the arrangement keeps at least one run without a
    // joker.
    Packs pure = { { c(0, 2), c(0, 3), c(0, 4) }, { c(1, 2), c(1, 3), c(1, 4) },
        { c(2, 2), c(2, 3), c(2, 4) } };
    Packs seq = { { c(3, 2), PJ, c(3, 4) } };
    Packs set = { { c(0, 9), c(1, 9), c(2, 9) }, { c(0, K), c(1, K), c(2, K), c(3, K) } };
    // With one joker, a single choice decides the whole outcome.
    Cards jokers = { PJ };
    rum.sealJokers(pure, seq, set, jokers);
    EXPECT_TRUE(jokers.empty());
    EXPECT_EQ(pure, row.pure);
    EXPECT_EQ(seq, row.seq);
    EXPECT_EQ(set, row.set);
}

// These constants repeat the starting groups of the test above, so a change to one side needs the
// same change on the other.
const Packs FIRST_PURE = { { c(0, 2), c(0, 3), c(0, 4) } };
const std::vector<int> PURE_1 = { c(1, 2), c(1, 3), c(1, 4) };
const std::vector<int> PURE_2 = { c(2, 2), c(2, 3), c(2, 4) };
const std::vector<int> SEQ_0 = { c(3, 2), PJ, c(3, 4) };
const std::vector<int> SET_0 = { c(0, 9), c(1, 9), c(2, 9) };
const std::vector<int> SET_1 = { c(0, K), c(1, K), c(2, K), c(3, K) };

// The group is taken by value, so adding a joker leaves the shared constants as they were for the
// other rows.
std::vector<int> plusJoker(std::vector<int> group)
{
    group.push_back(PJ);
    return group;
}

// Four candidates split the draws into bands of 25: 0 picks the second pure run, 25 the third, 74
// is still the impure run and 75 starts the small set. A draw of 1000 falls back to the last
// candidate. A pure run that receives a joker is no longer pure, so it moves to the end of seq.
INSTANTIATE_TEST_SUITE_P(Draws, SealJokers,
    testing::Values(SealCase { "Draw0SecondPureBecomesImpure", 0, { FIRST_PURE[0], PURE_2 },
                        { SEQ_0, plusJoker(PURE_1) }, { SET_0, SET_1 } },
        SealCase { "Draw25ThirdPure", 25, { FIRST_PURE[0], PURE_1 }, { SEQ_0, plusJoker(PURE_2) },
            { SET_0, SET_1 } },
        SealCase { "Draw74Impure", 74, { FIRST_PURE[0], PURE_1, PURE_2 }, { plusJoker(SEQ_0) },
            { SET_0, SET_1 } },
        SealCase { "Draw75SmallSet", 75, { FIRST_PURE[0], PURE_1, PURE_2 }, { SEQ_0 },
            { plusJoker(SET_0), SET_1 } },
        SealCase { "OutOfRangeDrawIsClamped", 1000, { FIRST_PURE[0], PURE_1, PURE_2 }, { SEQ_0 },
            { plusJoker(SET_0), SET_1 } }),
    [](const testing::TestParamInfo<SealCase>& info) { return std::string(info.param.name); });

TEST(SealJokersAlone, WithoutCandidatesJokersStay)
{
    RumAlgorithm rum;
    Packs pure = { { c(0, 2), c(0, 3), c(0, 4) } };
    Packs seq;
    Packs set = { { c(0, K), c(1, K), c(2, K), c(3, K) } };
    Cards jokers = { PJ, c(1, 9) };
    // Neither the sole pure run nor the full set may take a joker, so the call has to return with
    // both still in the list instead of looping until it is empty.
    rum.sealJokers(pure, seq, set, jokers);
    EXPECT_EQ(jokers, (Cards { PJ, c(1, 9) }));
    EXPECT_EQ(pure, (Packs { { c(0, 2), c(0, 3), c(0, 4) } }));

    // The last joker goes first; a set of three takes one and is then full.
    set = { { c(0, 9), c(1, 9), c(2, 9) } };
    rum.sealJokers(pure, seq, set, jokers);
    EXPECT_EQ(set, (Packs { { c(0, 9), c(1, 9), c(2, 9), c(1, 9) } }));
    // With its fourth card the set stops being a candidate, which leaves the printed joker without
    // a place.
    EXPECT_EQ(jokers, (Cards { PJ }));
}

TEST(SealJokersAlone, SeededGeneratorsRepeat)
{
    // The lists are built anew inside the lambda, so between rounds only the state of the
    // generator carries over.
    const auto run = [](RumAlgorithm& rum) {
        Packs pure = { { c(0, 2), c(0, 3), c(0, 4) }, { c(1, 2), c(1, 3), c(1, 4) } };
        Packs seq = { { c(3, 2), PJ, c(3, 4) }, { c(3, 7), PJ, c(3, 9) } };
        Packs set = { { c(0, 9), c(1, 9), c(2, 9) } };
        // Five jokers call for several choices per round, and the candidates change as groups fill
        // up or turn impure.
        Cards jokers = { PJ, PJ, PJ, PJ, PJ };
        rum.sealJokers(pure, seq, set, jokers);
        return std::make_tuple(pure, seq, set);
    };
    RumAlgorithm first;
    RumAlgorithm second;
    first.seedRandom(42);
    second.seedRandom(42);
    // Twenty rounds on the same two generators compare a long stretch of their sequences, not just
    // the first draw after seeding.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(run(first), run(second));
}

} // namespace
