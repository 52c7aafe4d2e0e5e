#include "rules/RumAlgorithm.h"
#include "tests/rules/Cards.h"

#include <gtest/gtest.h>

namespace {

using Packs = std::vector<std::vector<int>>;

struct RestoreCase {
    const char* name;
    std::vector<int> hand;
    Packs stored;
    Packs expected;
};

class RestoreSync : public testing::TestWithParam<RestoreCase> { };

TEST_P(RestoreSync, RebuildsStoredArrangement)
{
    const auto& row = GetParam();
    RumAlgorithm rum;
    EXPECT_EQ(rum.restoreSyncCards(row.hand, row.stored), row.expected);
}

constexpr int a = c(0, 2), b = c(0, 3), cc = c(0, 4), d = c(1, 9), e = c(2, K);

INSTANTIATE_TEST_SUITE_P(Arrangements, RestoreSync,
    testing::Values(RestoreCase { "DrawnCardAddedEmptyGroupDropped", { a, b, cc, d, e },
                        { { a, b, cc }, { d }, {} }, { { a, b, cc }, { d }, { e } } },
        RestoreCase { "NothingMissing", { d, a, b }, { { a, b }, { d } }, { { a, b }, { d } } },
        RestoreCase { "StaleCardStays", { a, b }, { { a, b, cc } }, { { a, b, cc } } },
        RestoreCase { "OnlyFirstMissingCardAdded", { e, a, d }, { { a } }, { { a }, { e } } },
        RestoreCase { "SecondCopyOfACard", { a, d, a }, { { a, d } }, { { a, d }, { a } } },
        // The groups hold a card more often than the hand: adding it again would show a card
        // that is not there; the card the groups lack is added instead.
        RestoreCase { "ExtraCopyInGroupsIsNotAddedAgain", { a, b, e }, { { a, a, b } },
            { { a, a, b }, { e } } }),
    [](const testing::TestParamInfo<RestoreCase>& info) { return std::string(info.param.name); });

} // namespace
