/*
 * Checks what the analysis makes of a hand that is already split into groups: the points it
 * counts, the kind it gives each group, and the index lists it files the groups in. The named
 * groups below are the building blocks of both suites, each of one known kind under the shared
 * joker card. The first suite compares the point alone; the second also turns the index lists back
 * into cards and compares them with the input.
 */
#include "rules/RumAlgorithm.h"
#include "tests/rules/Cards.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Packs = std::vector<std::vector<int>>;

// Makes a 9 of any suit wild beside the printed joker, so a natural group added here must avoid
// that rank; WILDS is the one that holds a 9.
constexpr int J9 = c(2, 9);

const std::vector<int> PURE_A = { c(0, 5), c(0, 6), c(0, 7) };
const std::vector<int> PURE_B = { c(1, J), c(1, Q), c(1, K), c(1, A) };
const std::vector<int> IMPURE = { c(2, 2), PJ, c(2, 4) }; // 6 points
const std::vector<int> SET_8 = { c(0, 8), c(1, 8), c(3, 8) }; // 24 points
const std::vector<int> SET_K = { c(0, K), c(2, K), PJ }; // 20 points
const std::vector<int> LOOSE = { c(3, 2), c(2, 6) }; // 8 points
const std::vector<int> WILDS = { PJ, c(3, 9) };

struct PointCase {
    const char* name;
    Packs packs;
    int point;
};

class HandPoints : public testing::TestWithParam<PointCase> { };

TEST_P(HandPoints, CountsByKind)
{
    RumAlgorithm rum;
    EXPECT_EQ(rum.analyzeCards(GetParam().packs, J9).point, GetParam().point);
}

// With one pure sequence and no second sequence the sets count: 24 + 20 = 44. Without a pure one
// the impure sequence counts too: 6 + 24 + 8 = 38. The three mixed-suit groups of the capped hand
// alone are worth 30 each, 90 in all.
INSTANTIATE_TEST_SUITE_P(Hands, HandPoints,
    testing::Values(PointCase { "PureAndSetsCountsSets", { PURE_A, SET_8, SET_K }, 44 },
        PointCase { "PureAndImpureSetsFree", { PURE_A, IMPURE, SET_8, SET_K }, 0 },
        PointCase { "TwoPureSetsFree", { PURE_A, PURE_B, SET_8 }, 0 },
        PointCase { "PureImpureLooseCards", { PURE_A, IMPURE, LOOSE }, 8 },
        PointCase { "NoPureCountsSequences", { IMPURE, SET_8, LOOSE }, 38 },
        PointCase { "NoPureTwoImpureCountsAll", { IMPURE, IMPURE, SET_8 }, 36 },
        PointCase { "WildGroupAddsNothing", { PURE_A, IMPURE, WILDS }, 0 },
        PointCase { "OnlyPureSequences", { PURE_A, PURE_B }, 0 },
        PointCase { "CappedAt80",
            { { c(0, K), c(1, Q), c(2, J) }, { c(3, K), c(0, Q), c(1, J) },
                { c(2, K), c(3, Q), c(0, J) }, { c(1, 10), c(2, A) } },
            80 },
        PointCase { "NoGroups", {}, 0 }),
    [](const testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

// The groups a list of the analysis names, by their cards.
Packs named(const AnalyzeResult& result, const AnalyzeResult::GroupIndexes& indexes)
{
    Packs groups;
    for (const auto index : indexes) {
        const auto cards = result.packs[index].cards;
        groups.emplace_back(cards.begin(), cards.end());
    }
    return groups;
}

Packs repeated(const Packs& hand, int times)
{
    Packs out;
    for (int i = 0; i < times; ++i)
        out.insert(out.end(), hand.begin(), hand.end());
    return out;
}

struct FilingCase {
    const char* name;
    int times; // the hand below this many times over: past the analysis's in-place storage
};

class AnalyzeFiling : public testing::TestWithParam<FilingCase> { };

TEST_P(AnalyzeFiling, FilesGroupsByKindInInputOrder)
{
    RumAlgorithm rum;
    const int times = GetParam().times;
    const Packs hand = repeated({ LOOSE, SET_8, PURE_B, WILDS, IMPURE, PURE_A, SET_K }, times);
    const auto result = rum.analyzeCards(hand, J9);
    // Fatal on a mismatch, because the loop below uses positions in result.packs to index hand.
    ASSERT_EQ(result.packs.size(), hand.size());
    // One code for each group of the hand, in its order; i % 7 starts the row again with every
    // repetition, so a group added to the hand needs a code here and a new divisor.
    const int codes[] = { 4, 3, 1, 0, 2, 1, 3 };
    std::size_t i = 0;
    for (const CardsPack& pack : result.packs) {
        EXPECT_EQ(Packs::value_type(pack.cards.begin(), pack.cards.end()), hand[i]) << i;
        EXPECT_EQ(pack.code, codes[i % 7]) << i;
        ++i;
    }
    EXPECT_EQ(named(result, result.pure), repeated({ PURE_B, PURE_A }, times));
    EXPECT_EQ(named(result, result.seq), repeated({ IMPURE }, times));
    EXPECT_EQ(named(result, result.set), repeated({ SET_8, SET_K }, times));
    // The all-wild group is filed here as well, although its code is 0 and not 4.
    EXPECT_EQ(named(result, result.invalid), repeated({ LOOSE, WILDS }, times));
    // Two pure sequences free the sets and the impure sequence, so LOOSE alone counts: 8 for one
    // hand, 24 for three.
    EXPECT_EQ(result.point, std::min(80, 8 * times));

    // A copy holds its own cards, past the original's end (as a table keeps its last result).
    auto original = std::make_unique<AnalyzeResult>(result);
    const AnalyzeResult copy = *original;
    original.reset();
    EXPECT_EQ(named(copy, copy.invalid), repeated({ LOOSE, WILDS }, times));
}

INSTANTIATE_TEST_SUITE_P(Hands, AnalyzeFiling,
    testing::Values(FilingCase { "OneHand", 1 }, FilingCase { "ThreeHandsOver", 3 }),
    [](const testing::TestParamInfo<FilingCase>& info) { return std::string(info.param.name); });

} // namespace
