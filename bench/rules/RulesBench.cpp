// Frame-path cost of the rules engine over a fixed set of two-pack deals: the analysis of a
// smart-sorted 14-card hand (done whenever the hand's marks are refreshed) and the smart sort of
// a 13-card hand (the sort button, and the sandbox's bots on every turn).
#include "bench/rules/SeededDeals.h"
#include "rules/RumAlgorithm.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

struct Arranged {
    std::vector<std::vector<int>> packs;
    int joker;
};

const std::vector<Arranged>& smartSortedHands()
{
    static const std::vector<Arranged> all = [] {
        RumAlgorithm rum;
        rum.seedRandom(7);
        std::vector<Arranged> result;
        result.reserve(DEALS);
        for (const auto& deal : deals()) {
            auto hand = deal.hand;
            result.push_back(Arranged { rum.smartSort(hand, deal.joker), deal.joker });
        }
        return result;
    }();
    return all;
}

void analyzeCards14(benchmark::State& state)
{
    const RumAlgorithm rum;
    const auto& hands = smartSortedHands();
    double points = 0;
    for (const auto& hand : hands)
        points += rum.analyzeCards(hand.packs, hand.joker).point;
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& hand = hands[i];
        benchmark::DoNotOptimize(rum.analyzeCards(hand.packs, hand.joker));
        i = i + 1 == hands.size() ? 0 : i + 1;
    }
    state.counters["avg_points"] = points / static_cast<double>(hands.size());
}
BENCHMARK(analyzeCards14);

void smartSort13(benchmark::State& state)
{
    RumAlgorithm rum;
    rum.seedRandom(7);
    const auto& all = deals();
    std::vector<int> hand;
    hand.reserve(14);
    std::size_t i = 0;
    for (auto _ : state) {
        const auto& deal = all[i];
        hand.assign(deal.hand.begin(), deal.hand.begin() + 13); // smartSort sorts it in place
        benchmark::DoNotOptimize(rum.smartSort(hand, deal.joker));
        i = i + 1 == all.size() ? 0 : i + 1;
    }
}
BENCHMARK(smartSort13);

} // namespace

BENCHMARK_MAIN();
