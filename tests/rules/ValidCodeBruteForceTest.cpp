#include "rules/RumAlgorithm.h"
#include "tests/rules/BruteForceMelds.h"
#include "tests/rules/Cards.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

namespace {

// Calls `visit` with every group of 1 to 5 cards from one pack plus two printed jokers, up to a
// permutation of the four suits (the validity code only compares suits with each other, and the
// joker card counts by its rank alone). Ordinary cards are chosen in (rank, suit) order and a
// suit index may only appear after every smaller one has: every group has such a relabelling,
// so every group is covered, some more than once. This cuts the 3.2 million groups to about
// 200,000 per joker card.
void forEachGroupUpToSuits(const std::function<void(const std::vector<int>&)>& visit)
{
    std::vector<int> ordinary;
    const std::function<void(int, int)> extend = [&](int next, int suitsUsed) {
        for (int printed = 0; printed <= 2; ++printed) {
            const std::size_t size = ordinary.size() + static_cast<std::size_t>(printed);
            if (size < 1 || size > 5)
                continue;
            std::vector<int> group = ordinary;
            group.insert(group.end(), static_cast<std::size_t>(printed), PJ);
            visit(group);
        }
        if (ordinary.size() == 5)
            return;
        // Cards indexed (rank - 2) * 4 + suit, so that the index order is (rank, suit).
        for (int index = next; index < 52; ++index) {
            const int suit = index % 4;
            if (suit > suitsUsed)
                continue;
            ordinary.push_back(c(suit, index / 4 + 2));
            extend(index + 1, std::max(suitsUsed, suit + 1));
            ordinary.pop_back();
        }
    };
    extend(0, 0);
}

TEST(ValidCodeBruteForce, AgreesOnEveryGroupOfUpToFiveCards)
{
    RumAlgorithm rum;
    std::mt19937 shuffle(7);
    // An ordinary rank, the boundary ranks, the ace (wild in one reading, low ace in the other),
    // the printed joker and no joker card at all.
    const int jokers[] = { c(1, 7), c(2, 2), c(3, K), c(0, A), PJ, 0 };
    for (const int joker : jokers) {
        int groups = 0;
        int mismatches = 0;
        forEachGroupUpToSuits([&](const std::vector<int>& sorted) {
            ++groups;
            // The engine must not depend on the order the player put the cards in.
            std::vector<int> group = sorted;
            std::shuffle(group.begin(), group.end(), shuffle);
            const int expected = BruteForceMelds::code(group, joker);
            const int actual = rum.getValidCode(group, joker);
            if (actual != expected && ++mismatches <= 10) {
                ADD_FAILURE() << groupName(group) << " joker " << cardName(joker) << ": engine "
                              << actual << ", definition " << expected;
            }
        });
        EXPECT_EQ(mismatches, 0) << "joker " << cardName(joker) << ", " << groups << " groups";
        EXPECT_GT(groups, 100000);
    }
}

} // namespace
