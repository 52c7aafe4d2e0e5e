/*
 * Plays Pool and Deals series to the end and checks standings, prize and wallet against sums taken
 * from the single reports. The first test runs until the table closes, then reads everything from
 * player 1's mirror, which outlives the table's seats. The other two cover a practice series and
 * what differs in a later deal.
 */
#include "TableHarness.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numeric>

namespace {

struct SeriesCase {
    const char* name;
    TableConfig config;
    int humans;
};

class TableEngineSeries : public ::testing::TestWithParam<SeriesCase> { };

// A whole Pool or Deals series: every deal reported and checked, the "result" standings
// equal to the reported scores, the prize to the winner, the table closed afterwards.
TEST_P(TableEngineSeries, PlaysToItsResult)
{
    const TableConfig& config = GetParam().config;
    TableHarness harness(config, TableHarness::quick(3));
    // Only uid 1 really plays. The other humans drop every deal, so their points pile up at a
    // steady pace.
    for (int uid = 1; uid <= GetParam().humans; ++uid)
        harness.addHuman(uid, 100000, uid == 1 ? ScriptedPlayer::Plays : ScriptedPlayer::Drops);
    ASSERT_TRUE(harness.runUntil([&] { return harness.table->closed(); }, 100000))
        << harness.faultText();
    EXPECT_EQ(harness.faultText(), "");

    ClientMirror& mirror = harness.mirrors.at(1);
    ASSERT_EQ(mirror.results.size(), 1u);
    EXPECT_TRUE(mirror.entities.empty()); // everything destroyed after the result
    // A Deals series has a fixed length; a Pool lasts as long as the scores need.
    if (config.type == TableConfig::Deals) {
        EXPECT_EQ(mirror.reports.size(), static_cast<std::size_t>(config.roundTop));
    }
    // Added up by entity id over all reports, independently of the standings the table sends.
    std::map<int, int> sums;
    for (const auto& report : mirror.reports) {
        for (const auto& result : report)
            sums[result.at("id")] += result.at("score").get<int>();
    }
    const auto& results = mirror.results[0];
    ASSERT_EQ(results.size(), static_cast<std::size_t>(config.tableSize));
    // The first entry of the result is the winner; the checks below hold the others against it.
    const int winner = results[0].at("id");
    for (const auto& result : results) {
        EXPECT_EQ(result.at("score"), sums[result.at("id")]) << result.dump();
        // In a Pool points count against a player: each loser has reached scoreTop and the winner
        // has stayed below it.
        if (config.type == TableConfig::Pool && result.at("id") != winner) {
            EXPECT_GE(sums[result.at("id")], config.scoreTop);
        }
        // In Deals the highest sum wins, and an equal sum is allowed.
        if (config.type == TableConfig::Deals) {
            EXPECT_LE(sums[result.at("id")], sums[winner]);
        }
    }
    if (config.type == TableConfig::Pool) {
        EXPECT_LT(sums[winner], config.scoreTop);
    }

    // The house keeps the service fee of the stakes; the winner gets the rest.
    const std::int64_t staked = config.entryFee * config.tableSize;
    // Rounded once on the whole pot; rounding each stake separately could give a different sum.
    const std::int64_t fee = std::llround(staked * config.serviceFee);
    EXPECT_EQ(results[0].at("coin"), staked - fee);
    EXPECT_EQ(harness.table->money().fees(), fee);
    EXPECT_EQ(harness.wallet.debited - harness.wallet.credited, fee);
    EXPECT_EQ(harness.wallet.reasons, std::set<int> { 100 + config.type });
    EXPECT_EQ(harness.wallet.openStakes(), 0) << "every stake is paid back or forfeited";
    EXPECT_TRUE(harness.table->state().seats.empty());
}

INSTANTIATE_TEST_SUITE_P(TableEngine, TableEngineSeries,
    ::testing::Values(SeriesCase { "Pool101TwoSeats", TableHarness::pool(2, 101), 1 },
        SeriesCase { "Pool201SixSeats", TableHarness::pool(6, 201), 2 },
        SeriesCase { "TwoDealsTwoSeats", TableHarness::deals(2, 2), 1 },
        SeriesCase { "TwoDealsSixSeats", TableHarness::deals(6, 2), 2 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableEngineSeriesRules, PracticePoolPaysNothing)
{
    TableConfig config = TableHarness::pool(2, 101);
    // Clearing the low four bits of mode makes it a practice table and leaves the other bits
    // alone.
    config.mode &= ~0x0F;
    TableHarness harness(config, TableHarness::quick());
    harness.addHuman(1);
    ASSERT_TRUE(harness.runUntil([&] { return harness.table->closed(); }, 100000))
        << harness.faultText();
    EXPECT_EQ(harness.wallet.calls, 0);
    for (const auto& result : harness.mirrors.at(1).results.at(0))
        EXPECT_EQ(result.at("coin"), 0);
}

TEST(TableEngineSeriesRules, LaterDealsNeitherTossNorAcceptNewPlayers)
{
    TableHarness harness(TableHarness::deals(2, 2), TableHarness::quick());
    harness.addHuman(1);
    // Stops as soon as the second deal's round begins, while the series is still open.
    ASSERT_TRUE(harness.runUntil([&] { return harness.table->state().room.round == 2; }, 5000));
    EXPECT_FALSE(harness.table->join({ 7, "Late", "", 0, 0, 0 }).ok);
    std::vector<bool> tossed;
    for (const HubMessage& m : harness.outbox.to(1)) {
        // The first value of a "start" event is null when there was no toss.
        if (m.kind == HubMessage::Trigger && m.arguments[1] == "start")
            tossed.push_back(!m.arguments[2][0].is_null());
    }
    // One entry for each deal started: a toss for the first, none for the second.
    EXPECT_EQ(tossed, (std::vector<bool> { true, false }));
    EXPECT_EQ(harness.mirrors.at(1).room()->at("round"), 2);
}

} // namespace
