// The exact best arrangement against the smart sort over 10,000 seeded two-pack deals of 13 and
// of 14 cards: the time of one search (median and 99th percentile, each hand timed alone), the
// average points of both arrangements, and how often and by how much the best one is lower.
// The mean time per call of `best` and `bestDiscard` is measured as usual.
//
// BEST_BENCH_EXAMPLES=N prints the first N deals of each size where the smart sort leaves
// points that the best arrangement saves (the rows of the rules tests' table come from here).
#include "bench/rules/SeededDeals.h"
#include "rules/BestArrangement.h"
#include "rules/RumAlgorithm.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

std::vector<int> handOf(const Deal& deal, std::size_t size)
{
    return { deal.hand.begin(), deal.hand.begin() + static_cast<std::ptrdiff_t>(size) };
}

std::string cardText(int card)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", card);
    return text;
}

void printExample(const std::vector<int>& hand, int joker, int smart, int best)
{
    std::string cards;
    for (const int card : hand)
        cards += (cards.empty() ? "" : ", ") + cardText(card);
    std::printf("  { { %s }, %s, %d, %d },\n", cards.c_str(), cardText(joker).c_str(), smart, best);
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[at];
}

// One pass over every deal, each search timed alone.
void bestVersusSmartSort(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const char* examplesText = std::getenv("BEST_BENCH_EXAMPLES");
    int examples = examplesText ? std::atoi(examplesText) : 0;
    for (auto _ : state) {
        RumAlgorithm rum;
        rum.seedRandom(7);
        std::vector<double> micros;
        micros.reserve(DEALS);
        double smartSum = 0;
        double bestSum = 0;
        double savedSum = 0;
        int lower = 0;
        int maxSaved = 0;
        for (const Deal& deal : deals()) {
            const std::vector<int> hand = handOf(deal, size);
            const auto start = std::chrono::steady_clock::now();
            const rules::BestArrangement found = rules::best(hand, deal.joker);
            const auto stop = std::chrono::steady_clock::now();
            micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
            std::vector<int> sorting = hand;
            const int smart
                = rum.analyzeCards(rum.smartSort(sorting, deal.joker), deal.joker).point;
            smartSum += smart;
            bestSum += found.point;
            if (found.point < smart) {
                ++lower;
                savedSum += smart - found.point;
                maxSaved = std::max(maxSaved, smart - found.point);
                if (examples > 0) {
                    --examples;
                    printExample(hand, deal.joker, smart, found.point);
                }
            }
        }
        const auto n = static_cast<double>(DEALS);
        state.counters["median_us"] = percentile(micros, 0.5);
        state.counters["p99_us"] = percentile(micros, 0.99);
        state.counters["max_us"] = percentile(micros, 1.0);
        state.counters["smart_avg"] = smartSum / n;
        state.counters["best_avg"] = bestSum / n;
        state.counters["lower_pct"] = 100.0 * lower / n;
        state.counters["saved_when_lower"] = lower ? savedSum / lower : 0.0;
        state.counters["saved_max"] = maxSaved;
    }
}
BENCHMARK(bestVersusSmartSort)->Arg(13)->Arg(14)->Iterations(1)->Unit(benchmark::kMillisecond);

void best(benchmark::State& state)
{
    const auto size = static_cast<std::size_t>(state.range(0));
    const auto& all = deals();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rules::best(handOf(all[i], size), all[i].joker));
        i = i + 1 == all.size() ? 0 : i + 1;
    }
}
BENCHMARK(best)->Arg(13)->Arg(14)->Unit(benchmark::kMicrosecond);

void bestDiscard14(benchmark::State& state)
{
    const auto& all = deals();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(rules::bestDiscard(all[i].hand, all[i].joker));
        i = i + 1 == all.size() ? 0 : i + 1;
    }
}
BENCHMARK(bestDiscard14)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
