// Bot-only practice Points tables of the sandbox's table engine, seeded, at bot skills 0 (every
// move weighed with the greedy smart sort), 50 (the default) and 100 (every move with the proven
// best arrangement). Per table size and skill, over the same seeds: the share of deals won by a
// finish, the finisher's turns until it, the points the other players take, and the time one
// deal of play costs (all bots' choices included).
#include "sandbox/game/TableBotFactory.h"
#include "sandbox/game/TableEngine.h"
#include "sandbox/game/TableOutbox.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

namespace {

constexpr int SEEDS = 40;
constexpr int DEALS_PER_SEED = 25;

class NoOutbox : public TableOutbox {
public:
    void deliver(int, const HubMessage&) override { }
    void released(int) override { }
};

class NumberedBots : public TableBotFactory {
public:
    BotProfile makeBot(int seatNo) override
    {
        return { _next++, "Bot " + std::to_string(seatNo), "", 1, 1 };
    }
    void releaseBot(int) override { }

private:
    int _next = 900001;
};

struct Tally {
    int deals = 0;
    int finishes = 0;
    long finishTurns = 0;
    int others = 0;
    long otherPoints = 0;
};

TableConfig practicePoints(int seats)
{
    TableConfig config;
    config.roomId = 1;
    config.type = TableConfig::Points;
    config.tableSize = seats;
    config.mode = seats << 4;
    return config;
}

bool running(int state)
{
    return state == TableRoom::Playing || state == TableRoom::Declaring;
}

// Plays `deals` deals and adds what they show to `tally`.
void play(int seats, int skill, std::uint64_t seed, int deals, Tally& tally)
{
    TableSettings settings;
    settings.seed = seed;
    settings.botSkill = skill;
    settings.keepBotOnly = true;
    NoOutbox outbox;
    NumberedBots bots;
    TableServices services;
    services.outbox = &outbox;
    services.bots = &bots;
    TableEngine table(practicePoints(seats), settings, services);
    for (int i = 0; i < seats; ++i)
        table.addBot();
    const TableContext& state = table.state();
    int last = TableRoom::Waiting;
    int finishTurn = 0;
    std::vector<int> dealt; // avatar ids of the running deal
    for (int played = 0; played < deals;) {
        table.advance(0.5);
        const int now = state.room.state;
        if (now == TableRoom::Declaring && last == TableRoom::Playing) {
            const TableSeat* finisher = state.seatById(state.room.finish_id);
            finishTurn = finisher ? finisher->turn : 0;
        }
        if (running(last) && !running(now)) {
            ++played;
            ++tally.deals;
            if (finishTurn > 0) {
                ++tally.finishes;
                tally.finishTurns += finishTurn;
            }
            // The deal's points stay on the seats until the next deal starts.
            for (const int id : dealt) {
                if (id == state.room.finish_id && finishTurn > 0)
                    continue;
                ++tally.others;
                tally.otherPoints += state.seatById(id)->dealPoints;
            }
            finishTurn = 0;
        }
        if (running(now)) {
            dealt.clear();
            for (const TableSeat& seat : state.seats) {
                if (seat.inDeal)
                    dealt.push_back(seat.id);
            }
        }
        last = now;
    }
}

void botSkill(benchmark::State& state)
{
    const auto seats = static_cast<int>(state.range(0));
    const auto skill = static_cast<int>(state.range(1));
    Tally tally;
    double seconds = 0;
    for (auto _ : state) {
        tally = {};
        const auto start = std::chrono::steady_clock::now();
        for (std::uint64_t seed = 1; seed <= SEEDS; ++seed)
            play(seats, skill, seed, DEALS_PER_SEED, tally);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["deals"] = tally.deals;
    state.counters["finish_pct"] = 100.0 * tally.finishes / tally.deals;
    state.counters["finish_turns"] = static_cast<double>(tally.finishTurns) / tally.finishes;
    state.counters["others_points"] = static_cast<double>(tally.otherPoints) / tally.others;
    state.counters["ms_per_deal"] = 1000 * seconds / tally.deals;
}
BENCHMARK(botSkill)
    ->ArgNames({ "seats", "skill" })
    ->ArgsProduct({ { 2, 6 }, { 0, 50, 100 } })
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
