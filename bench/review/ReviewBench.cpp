// The review of a 20-turn deal, each of 1,000 seeded two-pack deals built and timed alone: the
// player draws from the closed deck every turn (so every turn also weighs the open card he left)
// and throws the best card on two turns of three, a random one otherwise (so most turns need the
// points of his own throw as well). Median and 99th percentile; the target is a p99 below 5 ms.
#include "review/DealReview.h"
#include "rules/BestArrangement.h"
#include "rules/RumAlgorithm.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <random>

namespace {

constexpr int TURNS = 20;
constexpr int DEALS = 1000;

review::DealRecord seededDeal(std::mt19937& random)
{
    std::vector<int> deck;
    for (int pack = 0; pack < 2; ++pack)
        deck.insert(deck.end(), RumAlgorithm::CARDS.begin(), RumAlgorithm::CARDS.end());
    std::shuffle(deck.begin(), deck.end(), random);
    review::DealRecord deal;
    std::vector<int> hand(deck.begin(), deck.begin() + 13);
    deal.joker = deck[13];
    deal.dealt = hand;
    std::size_t next = 14;
    int open = deck[next++];
    for (int turn = 0; turn < TURNS; ++turn) {
        review::TurnRecord record { hand, deck[next++], 2, open, 0, false };
        hand.push_back(record.drawn);
        record.discard = turn % 3 == 2
            ? hand[std::uniform_int_distribution<std::size_t>(0, hand.size() - 1)(random)]
            : rules::bestDiscard(hand, deal.joker).card;
        hand.erase(std::find(hand.begin(), hand.end(), record.discard));
        open = record.discard;
        deal.turns.push_back(std::move(record));
    }
    deal.ending = review::Ending::Declared;
    deal.shown = { hand };
    return deal;
}

const std::vector<review::DealRecord>& deals()
{
    static const std::vector<review::DealRecord> all = [] {
        std::mt19937 random(2206);
        std::vector<review::DealRecord> out;
        for (int i = 0; i < DEALS; ++i)
            out.push_back(seededDeal(random));
        return out;
    }();
    return all;
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

void reviewOfADeal(benchmark::State& state)
{
    const auto& all = deals();
    for (auto _ : state) {
        std::vector<double> millis;
        millis.reserve(all.size());
        for (const review::DealRecord& deal : all) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(review::reviewDeal(deal));
            const auto stop = std::chrono::steady_clock::now();
            millis.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
        }
        state.counters["median_ms"] = percentile(millis, 0.5);
        state.counters["p99_ms"] = percentile(millis, 0.99);
        state.counters["max_ms"] = percentile(millis, 1.0);
    }
}
BENCHMARK(reviewOfADeal)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
