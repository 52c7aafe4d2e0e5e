/*
 * Runs the arranging and analysis code over thousands of seeded random hands and checks properties
 * that must hold for each, instead of fixed results. Dealt hands go through the sorts and the
 * restoring of stored groups, which must neither lose nor invent cards. Arrangements, whether
 * sorted or built here, go through checkAnalysis, which compares the engine's codes and points
 * with the independent BruteForceMelds definition. Each test seeds its own generator, so the tests
 * do not depend on the order they run in.
 */
#include "rules/RumAlgorithm.h"
#include "tests/rules/BruteForceMelds.h"
#include "tests/rules/Cards.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace {

using Cards = std::vector<int>;
using Packs = std::vector<std::vector<int>>;

struct Deal {
    Cards hand;
    int drawn;
    int joker;
};

// Two full packs (each with its printed joker), shuffled; the joker card is turned up after
// the hand and the next card is the one drawn.
Deal deal(std::mt19937& random, std::size_t size)
{
    Cards deck;
    for (int pack = 0; pack < 2; ++pack)
        deck.insert(deck.end(), RumAlgorithm::CARDS.begin(), RumAlgorithm::CARDS.end());
    // The generator's numbers are fixed by the standard but the shuffle's use of them is not, so
    // one seed can deal other hands with another standard library.
    std::shuffle(deck.begin(), deck.end(), random);
    // The fields fill in the order hand, drawn, joker, so deck[size] is the drawn card and
    // deck[size + 1] the joker; the deck must hold at least two cards more than size.
    return Deal { Cards(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size)), deck[size],
        deck[size + 1] };
}

bool hasEmptyGroup(const Packs& packs)
{
    return std::any_of(packs.begin(), packs.end(), [](const auto& g) { return g.empty(); });
}

// The finishing rule in the game's words, on the independent meld definition: a pure sequence,
// a second sequence unless there are no sets, and nothing outside a meld but wild cards.
bool meetsFinishingRule(const Packs& packs, int joker)
{
    // A pure sequence raises both counters, so two pure ones also meet the need for a second
    // sequence. One pure sequence beside a set gives sequences 1 and sets 1, which is no finish.
    int pure = 0;
    int sequences = 0;
    int sets = 0;
    for (const auto& group : packs) {
        switch (BruteForceMelds::code(group, joker)) {
        case 0:
            break;
        case 1:
            ++pure;
            ++sequences;
            break;
        case 2:
            ++sequences;
            break;
        case 3:
            ++sets;
            break;
        default:
            return false;
        }
    }
    return pure >= 1 && (sequences >= 2 || sets == 0);
}

// The point must be 0 exactly when the finishing rule holds, so a wrongly free hand fails just as
// a wrongly charged one does. Groups must come back in the same order with their cards in the same
// order.
void checkAnalysis(RumAlgorithm& rum, const Packs& packs, int joker)
{
    const auto result = rum.analyzeCards(packs, joker);
    EXPECT_GE(result.point, 0);
    EXPECT_LE(result.point, 80);
    EXPECT_EQ(result.point == 0, meetsFinishingRule(packs, joker))
        << packsName(packs) << " joker " << cardName(joker) << " point " << result.point;
    ASSERT_EQ(result.packs.size(), packs.size());
    for (std::size_t i = 0; i < packs.size(); ++i) {
        EXPECT_TRUE(std::ranges::equal(result.packs[i].cards, packs[i])) << i;
        EXPECT_EQ(result.packs[i].code, BruteForceMelds::code(packs[i], joker))
            << groupName(packs[i]) << " joker " << cardName(joker);
    }
}

// Rounds of each test below; the lower bounds that two of them check at their end scale with it.
constexpr int DEALS = 5000;

TEST(HandInvariants, ArrangementsKeepTheHandsCards)
{
    RumAlgorithm rum;
    rum.seedRandom(11);
    std::mt19937 random(2024);
    for (int i = 0; i < DEALS; ++i) {
        for (const std::size_t size : { 13u, 14u }) {
            const auto d = deal(random, size);
            // A copy, because sortCards puts its argument itself in order, as the is_sorted check
            // below expects, and d.hand is still needed for comparison.
            auto byColor = d.hand;
            const auto suits = rum.sortCards(byColor, d.joker);
            EXPECT_EQ(sorted(flatten(suits)), sorted(d.hand));
            EXPECT_FALSE(hasEmptyGroup(suits));
            EXPECT_TRUE(std::is_sorted(byColor.begin(), byColor.end()));

            auto hand = d.hand;
            const auto smart = rum.smartSort(hand, d.joker);
            // Compared in sorted order with repeats kept, since two packs can deal the same card
            // twice; a lost or doubled card shows either way.
            ASSERT_EQ(sorted(flatten(smart)), sorted(d.hand)) << packsName(smart);
            EXPECT_FALSE(hasEmptyGroup(smart));
            checkAnalysis(rum, smart, d.joker);
        }
    }
}

TEST(HandInvariants, RestoreKeepsStoredGroupsAndAddsAtMostTheDrawnCard)
{
    RumAlgorithm rum;
    rum.seedRandom(12);
    std::mt19937 random(99);
    for (int i = 0; i < DEALS; ++i) {
        const auto d = deal(random, 13);
        auto hand = d.hand;
        auto stored = rum.smartSort(hand, d.joker);
        const auto expected = stored;
        // The index stays below the group count, so the empty group lands at the front or between
        // two groups. The expected results leave it out.
        stored.insert(stored.begin() + static_cast<std::ptrdiff_t>(i % stored.size()), Cards {});

        // The position runs from 0 to 13, so the drawn card also comes first and last in the hand;
        // wherever it sits, it must end as a group of its own after the stored ones.
        auto drawn = d.hand;
        drawn.insert(drawn.begin() + i % 14, d.drawn);
        auto withDrawn = expected;
        withDrawn.push_back({ d.drawn });
        EXPECT_EQ(rum.restoreSyncCards(drawn, stored), withDrawn);

        auto discarded = d.hand;
        discarded.erase(discarded.begin() + i % 13);
        // A card missing from the hand does not change the groups: they come back with all 13
        // cards.
        EXPECT_EQ(rum.restoreSyncCards(discarded, stored), expected);
    }
}

// The one random choice never reaches the first pure sequence: it is the same whichever
// candidate every draw picks.
TEST(HandInvariants, FirstPureSequenceIndependentOfTheDraws)
{
    RumAlgorithm first;
    RumAlgorithm last;
    RumAlgorithm seeded;
    first.setRandomSource([] { return 0; });
    last.setRandomSource([] { return 99; });
    seeded.seedRandom(5);
    std::mt19937 random(31);
    int withPure = 0;
    for (int i = 0; i < DEALS; ++i) {
        const auto d = deal(random, 14);
        auto a = d.hand;
        auto b = d.hand;
        auto s = d.hand;
        const auto byFirst = first.smartSort(a, d.joker);
        const auto byLast = last.smartSort(b, d.joker);
        const auto bySeed = seeded.smartSort(s, d.joker);
        // Only deals where the sort puts a pure sequence first have something to compare.
        if (first.getValidCode(byLast.front(), d.joker) != 1)
            continue;
        ++withPure;
        EXPECT_EQ(byFirst.front(), byLast.front()) << packsName(byLast);
        EXPECT_EQ(bySeed.front(), byLast.front()) << packsName(byLast);
    }
    // Guards against a test that passes because nearly every deal was skipped: over 1250 of the
    // 5000 must be compared.
    EXPECT_GT(withPure, DEALS / 4);
}

// Arrangements built to finish, and the same with one card moved: the point is 0 exactly when
// the finishing rule holds.
TEST(HandInvariants, PointIsZeroExactlyForFinishingArrangements)
{
    RumAlgorithm rum;
    std::mt19937 random(77);
    // Gives 0 to n - 1, so n must be at least 1.
    const auto pick
        = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int finishing = 0;
    for (int i = 0; i < DEALS; ++i) {
        const int joker = i % 5 == 0 ? PJ : c(pick(4), 2 + pick(13));
        // Either the printed joker or a card of the joker's rank. When the joker is the printed
        // one, the second choice is an ordinary card that is not wild, so a group built with it
        // may be no meld.
        const int wild = pick(2) ? PJ : c(pick(4), joker == PJ ? 2 + pick(13) : joker & 0x0F);
        Packs packs;
        // A pure sequence, then melds of every kind until 13 cards.
        const auto run = [&](int length, bool impure) {
            // Keeps the top rank at 14 or below: for length 3 the lowest rank is 2 to 12. The ace
            // is therefore only used high.
            const int low = 2 + pick(14 - length);
            const int suit = pick(4);
            Cards group;
            for (int r = low; r < low + length; ++r)
                group.push_back(c(suit, r));
            if (impure)
                group[static_cast<std::size_t>(pick(length))] = wild;
            std::shuffle(group.begin(), group.end(), random);
            return group;
        };
        // Takes at most four cards, one for each suit.
        const auto set = [&](int size, bool impure) {
            Cards suits = { 0, 1, 2, 3 };
            std::shuffle(suits.begin(), suits.end(), random);
            const int rank = 2 + pick(13);
            Cards group;
            for (int k = 0; k < size; ++k)
                group.push_back(c(suits[static_cast<std::size_t>(k)], rank));
            if (impure)
                group.back() = wild;
            return group;
        };
        std::size_t count = 0;
        while (count < 13) {
            const std::size_t left = 13 - count;
            // The last group takes what is left, which can be one or two cards, as after 4 + 4 +
            // 4; those are filled with the wild card, since no meld is that short.
            const int size = left <= 4 ? static_cast<int>(left) : 3 + pick(2);
            Cards group;
            if (packs.empty())
                group = run(size, false);
            else if (size < 3)
                group = Cards(static_cast<std::size_t>(size), wild);
            else
                group = pick(2) ? run(size, pick(2)) : set(size, pick(2));
            count += group.size();
            packs.push_back(std::move(group));
        }
        finishing += meetsFinishingRule(packs, joker);
        checkAnalysis(rum, packs, joker);

        // Move one card to another group.
        auto moved = packs;
        const auto from = static_cast<std::size_t>(pick(static_cast<int>(moved.size())));
        // The offset runs from 1 to one less than the group count, so the target is never the
        // source. Thirteen cards in groups of at most four make at least four groups, which keeps
        // the argument of pick positive.
        const auto to
            = (from + 1 + static_cast<std::size_t>(pick(static_cast<int>(moved.size()) - 1)))
            % moved.size();
        moved[to].push_back(moved[from].back());
        moved[from].pop_back();
        // Taking the card of a one-card group leaves it empty.
        std::erase_if(moved, [](const Cards& g) { return g.empty(); });
        checkAnalysis(rum, moved, joker);
    }
    // Makes sure that the zero side of the equivalence is met often, in more than 1666 hands.
    EXPECT_GT(finishing, DEALS / 3);
}

} // namespace
