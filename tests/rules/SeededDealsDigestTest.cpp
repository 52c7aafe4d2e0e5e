// The smart sort and the analysis over many seeded two-pack deals (the rules benchmark's set)
// give exactly the answers recorded from an earlier, plainer implementation: a digest of every
// group, validity code, group list and point, so that a faster engine cannot change a result.
#include "rules/RumAlgorithm.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

// FNV-1a over a stream of integers.
class Digest {
public:
    void add(long long value)
    {
        for (int i = 0; i < 8; ++i) {
            _hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xFF;
            _hash *= 0x100000001B3ull;
        }
    }
    void add(const std::vector<int>& cards)
    {
        add(static_cast<long long>(cards.size()));
        for (const int card : cards)
            add(card);
    }
    void add(const std::vector<std::vector<int>>& groups)
    {
        add(static_cast<long long>(groups.size()));
        for (const auto& group : groups)
            add(group);
    }
    std::uint64_t value() const { return _hash; }

private:
    std::uint64_t _hash = 0xCBF29CE484222325ull;
};

void addAnalysis(
    Digest& digest, const RumAlgorithm& rum, const std::vector<std::vector<int>>& groups, int joker)
{
    const AnalyzeResult result = rum.analyzeCards(groups, joker);
    digest.add(result.point);
    digest.add(static_cast<long long>(result.packs.size()));
    for (const auto& pack : result.packs) {
        digest.add(std::vector<int>(pack.cards.begin(), pack.cards.end()));
        digest.add(pack.code);
    }
    for (const auto* kind : { &result.pure, &result.seq, &result.set, &result.invalid })
        digest.add(static_cast<long long>(kind->size()));
}

TEST(SeededDealsDigest, SmartSortAndAnalysisKeepTheirAnswers)
{
    std::mt19937 random(20240601);
    std::vector<int> deck;
    for (int pack = 0; pack < 2; ++pack)
        deck.insert(deck.end(), RumAlgorithm::CARDS.begin(), RumAlgorithm::CARDS.end());
    RumAlgorithm rum;
    rum.seedRandom(7);
    Digest digest;
    for (int deal = 0; deal < 10000; ++deal) {
        std::shuffle(deck.begin(), deck.end(), random);
        const int joker = deck[14];
        for (const std::size_t size : { std::size_t { 13 }, std::size_t { 14 } }) {
            std::vector<int> hand(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size));
            const auto arranged = rum.smartSort(hand, joker);
            digest.add(hand);
            digest.add(arranged);
            addAnalysis(digest, rum, arranged, joker);
            std::vector<int> bySuit(deck.begin(), deck.begin() + static_cast<std::ptrdiff_t>(size));
            addAnalysis(digest, rum, rum.sortCards(bySuit, joker), joker);
        }
    }
    EXPECT_EQ(digest.value(), 18243127808568533091ull);
}

} // namespace
