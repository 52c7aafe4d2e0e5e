#include "ReferenceRules.h"
#include "TableHarness.h"
#include "rules/BestArrangement.h"

#include <gtest/gtest.h>

namespace {

// Plays `deals` deals of a bot-only practice table for two and returns the turns the
// finishers took, summed.
int finishTurns(int skill, std::uint64_t seed, int deals)
{
    TableSettings settings = TableHarness::quick(seed);
    settings.botSkill = skill;
    settings.keepBotOnly = true;
    TableHarness harness(TableHarness::points(2, false), settings);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(harness.table->addBot().ok);
    const TableContext& state = harness.table->state();
    int turns = 0;
    int last = TableRoom::Waiting;
    for (int step = 0; step < 100000 && state.dealSerial <= deals; ++step) {
        harness.table->advance(0.5);
        if (state.room.state == TableRoom::Declaring && last == TableRoom::Playing)
            turns += state.seatById(state.room.finish_id)->turn;
        last = state.room.state;
    }
    EXPECT_GT(state.dealSerial, deals);
    EXPECT_EQ(harness.faultText(), "");
    return turns;
}

// Weighing every move with the best arrangement, bots finish sooner than with the greedy sort
// on the same seeded tables (bot_bench measures it over more deals and table sizes).
TEST(TableEngineBotSkill, SkilledBotsFinishInFewerTurns)
{
    int greedy = 0;
    int skilled = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        greedy += finishTurns(0, seed, 25);
        skilled += finishTurns(100, seed, 25);
    }
    EXPECT_LT(skilled * 10, greedy * 9) << skilled << " turns against " << greedy;
}

// After a player's finish a skilled bot declares its cards grouped with the fewest points; the
// table is played until that differs from the smart sort's grouping at least twice.
TEST(TableEngineBotSkill, SkilledBotsDeclareTheirBestArrangement)
{
    TableSettings settings = TableHarness::quick(11);
    settings.botSkill = 100;
    TableHarness harness(TableHarness::points(2, false), settings);
    harness.addHuman(1);
    ClientMirror& mirror = harness.mirrors.at(1);
    RumAlgorithm rum;
    rum.seedRandom(1);
    int telling = 0; // declarations the smart sort would have grouped worse
    for (int deal = 0; deal < 400 && telling < 2; ++deal) {
        const std::size_t reports = mirror.reports.size();
        bool checked = false;
        ASSERT_TRUE(harness.runUntil(
            [&] {
                const int own = mirror.own()->at("id");
                if (!checked && mirror.finisher == own && mirror.shown.size() == 2) {
                    checked = true;
                    for (const auto& [id, groups] : mirror.shown) {
                        if (id == own)
                            continue;
                        std::vector<int> cards;
                        for (const auto& group : groups)
                            cards.insert(cards.end(), group.begin(), group.end());
                        const int joker = mirror.dealJoker;
                        const int best = rules::best(cards, joker).point;
                        EXPECT_EQ(ReferenceRules::handPoints(groups, joker), best);
                        if (rum.analyzeCards(rum.smartSort(cards, joker), joker).point > best)
                            ++telling;
                    }
                }
                return mirror.reports.size() > reports;
            },
            5000))
            << harness.faultText();
    }
    EXPECT_EQ(telling, 2);
    EXPECT_EQ(harness.faultText(), "");
}

} // namespace
