#include "TableHarness.h"

#include <gtest/gtest.h>

namespace {

std::vector<RecordingOutbox::Delivery> playRounds(std::uint64_t seed, double step, int reports)
{
    TableHarness harness(TableHarness::points(6), TableHarness::quick(seed));
    harness.addHuman(1);
    harness.addHuman(2, 100000, ScriptedPlayer::Passive);
    EXPECT_TRUE(harness.runUntil([&] { return harness.reportsOf(1) >= reports; }, 20000, step));
    EXPECT_EQ(harness.faultText(), "");
    return harness.outbox.deliveries;
}

TEST(TableEngineReplay, ASeededGameRepeatsMessageForMessage)
{
    const auto first = playRounds(21, 0.5, 3);
    const auto second = playRounds(21, 0.5, 3);
    ASSERT_GT(first.size(), 500u);
    EXPECT_TRUE(first == second);
    EXPECT_FALSE(first == playRounds(22, 0.5, 3));
}

// Bots and time-outs act at their own moments, however the hub cuts time into steps.
TEST(TableEngineReplay, TheOutcomeDoesNotDependOnTheClockStep)
{
    auto run = [](double step) {
        TableHarness harness(TableHarness::points(6), TableHarness::quick(4));
        harness.addHuman(1, 100000, ScriptedPlayer::Passive).readies = 1;
        harness.table->advance(0); // the ready goes out at time 0 either way
        harness.actAll();
        EXPECT_TRUE(harness.runUntil([&] { return harness.reportsOf(1) >= 3; }, 20000, step));
        EXPECT_EQ(harness.faultText(), "");
        // Up to the third report: a longer step may already hold what follows it.
        auto deliveries = harness.outbox.deliveries;
        int reports = 0;
        for (std::size_t i = 0; i < deliveries.size(); ++i) {
            const HubMessage& m = deliveries[i].message;
            if (m.kind == HubMessage::Trigger && m.arguments[1] == "report" && ++reports == 3) {
                deliveries.resize(i + 1);
                break;
            }
        }
        return deliveries;
    };
    const auto fine = run(0.1);
    EXPECT_GT(fine.size(), 300u);
    EXPECT_TRUE(fine == run(7.0));
}

} // namespace
