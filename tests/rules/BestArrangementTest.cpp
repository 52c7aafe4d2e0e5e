#include "rules/BestArrangement.h"

#include "rules/MeldOrder.h"
#include "rules/RumAlgorithm.h"
#include "tests/rules/Cards.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>

namespace {

using Cards = std::vector<int>;
using Packs = std::vector<std::vector<int>>;

// Puts the cards from `next` on into the groups in every way (each card into one of the groups
// so far or into a new one), so that every partition of the hand is scored once.
void scoreEveryPartition(const Cards& hand, std::size_t next, Packs& packs, int joker, int& least)
{
    if (next == hand.size()) {
        least = std::min(least, RumAlgorithm().analyzeCards(packs, joker).point);
        return;
    }
    for (std::size_t group = 0; group < packs.size(); ++group) {
        packs[group].push_back(hand[next]);
        scoreEveryPartition(hand, next + 1, packs, joker, least);
        packs[group].pop_back();
    }
    packs.push_back({ hand[next] });
    scoreEveryPartition(hand, next + 1, packs, joker, least);
    packs.pop_back();
}

// The least points over every partition of the hand into groups, by the analysis itself.
int leastOverEveryPartition(const Cards& hand, int joker)
{
    int least = 80;
    Packs packs;
    scoreEveryPartition(hand, 0, packs, joker, least);
    return least;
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
        EXPECT_EQ(sorted(flatten(found.groups)), sorted(deal.hand));
    }
}

// Two full packs shuffled; the joker card is turned up after the hand.
SmallDeal fullDeal(std::mt19937& random, std::size_t size)
{
    Cards deck;
    for (int pack = 0; pack < 2; ++pack)
        deck.insert(deck.end(), RumAlgorithm::CARDS.begin(), RumAlgorithm::CARDS.end());
    std::shuffle(deck.begin(), deck.end(), random);
    return { Cards(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size)), deck[size] };
}

TEST(BestArrangement, FullHandsAreNeverAboveTheSmartSortAndScoreAsReturned)
{
    std::mt19937 random(1515);
    RumAlgorithm rum;
    rum.seedRandom(3);
    for (int round = 0; round < 600; ++round) {
        const SmallDeal deal = fullDeal(random, round % 2 ? 14 : 13);
        SCOPED_TRACE(groupName(deal.hand) + " joker " + cardName(deal.joker));
        const rules::BestArrangement found = rules::best(deal.hand, deal.joker);
        Cards sorting = deal.hand;
        EXPECT_LE(
            found.point, rum.analyzeCards(rum.smartSort(sorting, deal.joker), deal.joker).point);
        EXPECT_EQ(rum.analyzeCards(found.groups, deal.joker).point, found.point);
        EXPECT_EQ(sorted(flatten(found.groups)), sorted(deal.hand));
        EXPECT_FALSE(std::any_of(found.groups.begin(), found.groups.end(),
            [](const auto& group) { return group.empty(); }));
        // The same cards in another order give the same groups.
        Cards shuffled = deal.hand;
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        EXPECT_EQ(rules::best(shuffled, deal.joker).groups, found.groups);
    }
}

TEST(BestArrangement, BestDiscardLeavesTheLeastOfEveryDiscard)
{
    std::mt19937 random(1516);
    for (int round = 0; round < 150; ++round) {
        const SmallDeal deal = fullDeal(random, 14);
        SCOPED_TRACE(groupName(deal.hand) + " joker " + cardName(deal.joker));
        int least = 80;
        for (std::size_t i = 0; i < deal.hand.size(); ++i) {
            Cards rest = deal.hand;
            rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
            least = std::min(least, rules::best(rest, deal.joker).point);
        }
        const rules::BestDiscard discard = rules::bestDiscard(deal.hand, deal.joker);
        EXPECT_EQ(discard.point, least);
        Cards rest = deal.hand;
        const auto held = std::find(rest.begin(), rest.end(), discard.card);
        ASSERT_NE(held, rest.end());
        rest.erase(held);
        EXPECT_EQ(rules::best(rest, deal.joker).point, discard.point);
    }
}

TEST(BestArrangement, BestDiscardKeepsWildCardsAndShedsHighCardsOnATie)
{
    // The printed joker and most natural cards can go without a point left; of those the nine
    // is worth the most.
    const Cards hand = { c(0, 2), c(0, 3), c(0, 4), c(1, 6), c(1, 7), c(1, 8), c(1, 9), PJ };
    const rules::BestDiscard discard = rules::bestDiscard(hand, NO_WILD);
    EXPECT_EQ(discard.point, 0);
    EXPECT_EQ(discard.card, c(1, 9));
}

// Hands of known least points, each showing one rule of the counting.
struct KnownHand {
    const char* name;
    Cards hand;
    int joker;
    int point;
};

class BestArrangementKnown : public testing::TestWithParam<KnownHand> { };

TEST_P(BestArrangementKnown, FindsTheLeastPoints)
{
    const KnownHand& row = GetParam();
    const rules::BestArrangement found = rules::best(row.hand, row.joker);
    EXPECT_EQ(found.point, row.point) << packsName(found.groups);
    EXPECT_EQ(RumAlgorithm().analyzeCards(found.groups, row.joker).point, row.point);
}

INSTANTIATE_TEST_SUITE_P(BestArrangement, BestArrangementKnown,
    testing::Values(
        // A pure sequence and only sets: the sets count.
        KnownHand { "SetsCountBesideOnePureSequence",
            { c(0, 2), c(0, 3), c(0, 4), c(1, 9), c(2, 9), c(3, 9) }, NO_WILD, 27 },
        // The printed joker completes a second sequence, and then the natural set counts 0.
        KnownHand { "WildCardMakesTheSecondSequence",
            { c(0, 2), c(0, 3), c(0, 4), c(1, 9), c(2, 9), c(3, 9), c(1, 5), c(1, 6), PJ }, NO_WILD,
            0 },
        // Two wild cards carry a lone king as a sequence.
        KnownHand { "TwoWildCardsCarryALoneCard", { c(0, 2), c(0, 3), c(0, 4), c(1, K), PJ, PJ },
            NO_WILD, 0 },
        // K-A-2 is no run: only the hearts count as a pure sequence.
        KnownHand { "NoRunAroundTheAce", { c(0, K), c(0, A), c(0, 2), c(1, 5), c(1, 6), c(1, 7) },
            NO_WILD, 22 },
        KnownHand { "AceLowAndAceHigh", { c(0, A), c(0, 2), c(0, 3), c(1, Q), c(1, K), c(1, A) },
            NO_WILD, 0 },
        // With the ace as the joker's rank an ace is natural in A-2-3 and wild elsewhere.
        KnownHand { "WildAcePlaysBothWays",
            { c(0, A), c(0, 2), c(0, 3), c(1, 7), c(1, 9), c(2, A) }, c(3, A), 0 },
        // No pure sequence: every card counts, at most 80.
        KnownHand { "WithoutPureSequenceEveryCardCounts",
            { c(0, 9), c(0, J), PJ, c(1, 5), c(2, 5), c(3, 5) }, NO_WILD, 34 },
        KnownHand { "CappedAtEighty",
            { c(0, A), c(0, Q), c(0, 9), c(1, K), c(1, 10), c(1, 7), c(2, A), c(2, J), c(2, 8),
                c(3, Q), c(3, 9), c(3, 6), c(3, 3) },
            NO_WILD, 80 },
        KnownHand { "EmptyHand", {}, NO_WILD, 0 }),
    [](const auto& info) { return std::string(info.param.name); });

// Deals of two packs where the smart sort leaves points that a better grouping of the same cards
// saves (found by the best-arrangement benchmark); some of them are finished hands.
struct GreedyGap {
    Cards hand;
    int joker;
    int smartSortPoint;
    int bestPoint;
};

class BestArrangementGreedyGap : public testing::TestWithParam<GreedyGap> { };

TEST_P(BestArrangementGreedyGap, SavesWhatTheSmartSortLeaves)
{
    const GreedyGap& row = GetParam();
    RumAlgorithm rum;
    rum.seedRandom(7);
    Cards sorting = row.hand;
    EXPECT_EQ(
        rum.analyzeCards(rum.smartSort(sorting, row.joker), row.joker).point, row.smartSortPoint);
    const rules::BestArrangement found = rules::best(row.hand, row.joker);
    EXPECT_EQ(found.point, row.bestPoint) << packsName(found.groups);
    EXPECT_EQ(rum.analyzeCards(found.groups, row.joker).point, row.bestPoint);
}

INSTANTIATE_TEST_SUITE_P(BestArrangement, BestArrangementGreedyGap,
    testing::Values(GreedyGap { { 0x2A, 0x1E, 0x23, 0x4F, 0x3D, 0x3E, 0x15, 0x25, 0x3A, 0x28, 0x24,
                                    0x1A, 0x1C },
                        0x0D, 35, 23 },
        GreedyGap {
            { 0x3C, 0x13, 0x08, 0x13, 0x0B, 0x3D, 0x02, 0x1E, 0x3B, 0x34, 0x1E, 0x3E, 0x18 }, 0x1B,
            48, 19 },
        GreedyGap {
            { 0x08, 0x1A, 0x26, 0x1D, 0x04, 0x07, 0x08, 0x02, 0x17, 0x3D, 0x05, 0x2D, 0x03, 0x38 },
            0x35, 80, 39 },
        GreedyGap {
            { 0x0A, 0x3A, 0x13, 0x3E, 0x33, 0x0B, 0x28, 0x29, 0x3C, 0x27, 0x3B, 0x03, 0x26 }, 0x2A,
            20, 0 },
        GreedyGap {
            { 0x0C, 0x3D, 0x2D, 0x1E, 0x3B, 0x3A, 0x0E, 0x3C, 0x04, 0x4F, 0x0B, 0x2B, 0x2E }, 0x0E,
            14, 0 }));

TEST(BestArrangement, RefusesWhatIsNoHand)
{
    const Cards fifteen(15, c(0, 5));
    EXPECT_THROW(rules::best(fifteen, NO_WILD), std::invalid_argument);
    EXPECT_THROW(rules::best({ c(0, 5), 0 }, NO_WILD), std::invalid_argument); // face-down
    EXPECT_THROW(rules::best({ 0x0F }, NO_WILD), std::invalid_argument);
    EXPECT_THROW(rules::best({ c(0, 5) }, 0x50), std::invalid_argument);
    EXPECT_THROW(rules::bestDiscard({}, NO_WILD), std::invalid_argument);
    EXPECT_NO_THROW(rules::best({ c(0, 5) }, 0)); // before a deal's joker is known
}

} // namespace

namespace {

int meldedCards(const Packs& groups, int joker)
{
    RumAlgorithm rum;
    int cards = 0;
    for (const auto& group : groups) {
        const int code = rum.getValidCode(group, joker);
        if (code >= 1 && code <= 3)
            cards += static_cast<int>(group.size());
    }
    return cards;
}

// Where every grouping counts the same points, the best arrangement lays out at least as many
// cards in melds as the smart sort does, and a pure sequence whenever the sort shows one.
TEST(BestArrangement, AtEqualPointsIsNeverFartherFromAFinishThanTheSmartSort)
{
    std::mt19937 random(2727);
    RumAlgorithm rum;
    rum.seedRandom(5);
    int capped = 0;
    for (int round = 0; round < 800; ++round) {
        const SmallDeal deal = fullDeal(random, round % 2 ? 14 : 13);
        const rules::BestArrangement found = rules::best(deal.hand, deal.joker);
        Cards sorting = deal.hand;
        const Packs sorted = rum.smartSort(sorting, deal.joker);
        const AnalyzeResult sortedResult = rum.analyzeCards(sorted, deal.joker);
        if (found.point != 80 || sortedResult.point != 80)
            continue;
        ++capped;
        SCOPED_TRACE(groupName(deal.hand) + " joker " + cardName(deal.joker));
        EXPECT_GE(meldedCards(found.groups, deal.joker), meldedCards(sorted, deal.joker))
            << "best " << packsName(found.groups) << ", sort " << packsName(sorted);
        if (!sortedResult.pure.empty()) {
            EXPECT_FALSE(rum.analyzeCards(found.groups, deal.joker).pure.empty());
        }
    }
    EXPECT_GT(capped, 100) << "most dealt hands count the cap";
}

TEST(BestArrangement, KeepsTheSequencesAndSetsOfAHandWithoutAPureSequence)
{
    const int joker = c(1, 2); // every 2 is wild
    const Cards hand { c(0, 4), c(0, 6), c(3, 2), c(1, 9), c(2, 9), c(3, 9), c(0, K), c(1, K),
        c(2, 2), c(1, 5), c(2, 7), c(3, J), c(2, Q) };
    const rules::BestArrangement found = rules::best(hand, joker);
    EXPECT_EQ(found.point, 80);
    EXPECT_EQ(meldedCards(found.groups, joker), 9) << packsName(found.groups);
}

struct OrderCase {
    const char* name;
    Cards cards;
    int joker;
    Cards laid;
};

void PrintTo(const OrderCase& o, std::ostream* os)
{
    *os << o.name;
}

class MeldOrderTest : public ::testing::TestWithParam<OrderCase> { };

TEST_P(MeldOrderTest, LaysTheCardsAsAPersonDoes)
{
    const OrderCase& o = GetParam();
    EXPECT_EQ(rules::meldOrder(o.cards, o.joker), o.laid)
        << groupName(rules::meldOrder(o.cards, o.joker));
}

INSTANTIATE_TEST_SUITE_P(Melds, MeldOrderTest,
    ::testing::Values(
        OrderCase { "wildCardsInTheirGaps",
            { c(0, J), c(1, 5), c(1, 7), c(1, J), c(1, 2), c(1, A), c(1, 3) }, c(2, J),
            { c(1, A), c(1, 2), c(1, 3), c(0, J), c(1, 5), c(1, J), c(1, 7) } },
        OrderCase { "aPureRunByRank", { c(0, 6), c(0, 8), c(0, 7) }, c(2, 7),
            { c(0, 6), c(0, 7), c(0, 8) } },
        OrderCase {
            "theAceHigh", { c(2, A), c(2, Q), c(2, K) }, NO_WILD, { c(2, Q), c(2, K), c(2, A) } },
        OrderCase {
            "theAceLow", { c(3, 3), c(3, A), c(3, 2) }, NO_WILD, { c(3, A), c(3, 2), c(3, 3) } },
        OrderCase {
            "aSpareWildBelowTheAce", { c(1, A), PJ, c(1, K) }, NO_WILD, { PJ, c(1, K), c(1, A) } },
        OrderCase {
            "aSpareWildAboveTheTop", { PJ, c(1, 7), c(1, 8) }, NO_WILD, { c(1, 7), c(1, 8), PJ } },
        OrderCase { "theWildThatIsTheMissingCard", { c(1, 5), c(0, 6), c(1, 7), c(1, 6) }, c(2, 6),
            { c(1, 5), c(1, 6), c(1, 7), c(0, 6) } },
        OrderCase {
            "aSetBySuitWildLast", { PJ, c(3, 9), c(0, 9) }, NO_WILD, { c(0, 9), c(3, 9), PJ } },
        OrderCase { "anInvalidGroupAscending", { c(3, 9), c(0, 4), c(1, K) }, NO_WILD,
            { c(0, 4), c(1, K), c(3, 9) } }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
