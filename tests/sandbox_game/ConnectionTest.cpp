#include "TableHarness.h"

#include <gtest/gtest.h>

namespace {

TableSettings noBots()
{
    TableSettings settings = TableHarness::quick(5);
    settings.fillWithBots = false;
    return settings;
}

// A player whose connection drops keeps his seat, shows offline, is played for, and gets the
// whole table back on his return: his hand and his arrangement as the table holds them.
TEST(TableEngineConnection, OfflinePlayerIsPlayedForAndGetsASnapshotBack)
{
    TableHarness harness(TableHarness::points(2), noBots());
    harness.addHuman(1);
    harness.addHuman(2);
    TableEngine& table = *harness.table;
    ASSERT_TRUE(harness.runUntil([&] { return harness.seatOf(1)->turn >= 2; }, 2000));
    ASSERT_EQ(table.state().room.state, TableRoom::Playing);
    const int id = harness.seatOf(1)->id;
    const auto arranged = harness.seatOf(1)->s_cards;
    ASSERT_FALSE(arranged.empty()); // the scripted player syncs after each discard

    table.disconnect(1);
    EXPECT_EQ(harness.mirrors.at(2).avatar(id)->at("a_state"), 0);
    const std::size_t seen = harness.outbox.to(1).size();
    const int turn = harness.seatOf(1)->turn;
    harness.players.erase(1); // he can do nothing now
    ASSERT_TRUE(harness.runUntil([&] { return harness.seatOf(1)->turn == turn + 2; }, 2000))
        << harness.faultText();
    ASSERT_EQ(table.state().room.state, TableRoom::Playing);
    EXPECT_EQ(harness.outbox.to(1).size(), seen); // nothing sent while away
    EXPECT_GE(harness.seatOf(1)->timeouts, 1); // the table played his turn

    harness.mirrors.erase(1);
    harness.mirrors.emplace(1, ClientMirror(1)); // a reconnected client starts empty
    ASSERT_TRUE(table.reconnect(1));
    ClientMirror& mirror = harness.mirrors.at(1);
    const TableSeat& seat = *harness.seatOf(1);
    ASSERT_NE(mirror.room(), nullptr);
    EXPECT_EQ(mirror.entities.size(), 3u); // the room and both avatars
    EXPECT_EQ(mirror.room()->at("state"), table.state().room.state);
    EXPECT_EQ(mirror.own()->at("a_state"), 1);
    EXPECT_EQ(mirror.own()->at("cards"), seat.cards);
    EXPECT_EQ(mirror.own()->at("s_cards"), seat.s_cards);
    EXPECT_EQ(mirror.room()->at("c_open"), table.state().deck.open());
    EXPECT_EQ(mirror.avatar(harness.seatOf(2)->id)->at("cards"), nlohmann::json::array());
    EXPECT_EQ(harness.mirrors.at(2).avatar(id)->at("a_state"), 1);
    EXPECT_EQ(seat.s_cards, arranged); // the table's own moves left his groups alone

    // And he plays on from the snapshot.
    harness.players.emplace(1, ScriptedPlayer(1, ScriptedPlayer::Plays));
    ASSERT_TRUE(harness.runUntil([&] { return harness.reportsOf(1) > 0; }, 3000))
        << harness.faultText();
    EXPECT_EQ(harness.faultText(), "");
}

// Between games a dropped connection holds the seat for a while; no deal starts with the
// player offline, and when the hold is over the seat is free again.
TEST(TableEngineConnection, BetweenDealsTheSeatIsHeldThenFreed)
{
    TableHarness harness(TableHarness::points(2), noBots());
    harness.addHuman(1, 100000, ScriptedPlayer::Passive).readies = 0;
    harness.addHuman(2, 100000, ScriptedPlayer::Passive);
    TableEngine& table = *harness.table;
    ASSERT_TRUE(table.ready(1).ok);
    table.disconnect(1);
    const int id = harness.seatOf(1)->id;
    EXPECT_EQ(harness.mirrors.at(2).avatar(id)->at("a_state"), 0);
    harness.actAll(); // the other one is ready too, but no count-down starts without him
    table.advance(20);
    EXPECT_EQ(table.state().room.state, TableRoom::Waiting);
    harness.mirrors.erase(1);
    harness.mirrors.emplace(1, ClientMirror(1));
    ASSERT_TRUE(table.reconnect(1)); // within the hold: the same seat, a count-down at once
    EXPECT_EQ(harness.mirrors.at(1).entities.size(), 3u);
    EXPECT_EQ(table.state().room.state, TableRoom::CountDown);
    EXPECT_EQ(harness.mirrors.at(2).avatar(id)->at("a_state"), 1);

    table.disconnect(1);
    table.advance(29);
    EXPECT_TRUE(table.isSeated(1));
    table.advance(1);
    EXPECT_FALSE(table.isSeated(1));
    EXPECT_EQ(harness.outbox.releasedUids, std::vector<int> { 1 });
    EXPECT_EQ(harness.mirrors.at(2).avatar(id), nullptr);
    EXPECT_FALSE(table.reconnect(1));
    EXPECT_EQ(harness.faultText(), "");
}

TEST(TableEngineConnection, WithoutAHoldTheSeatIsFreedAtOnce)
{
    TableSettings settings = noBots();
    settings.seatHoldSeconds = 0;
    TableHarness harness(TableHarness::points(2), settings);
    harness.addHuman(1);
    harness.addHuman(2);
    harness.table->disconnect(1);
    EXPECT_FALSE(harness.table->isSeated(1));
    EXPECT_EQ(harness.outbox.releasedUids, std::vector<int> { 1 });
    EXPECT_EQ(harness.mirrors.at(2).entities.size(), 2u); // the room and his own avatar
}

TEST(TableEngineConnection, AnOfflinePlayerRunsOutOfTurnsAndIsDropped)
{
    TableHarness harness(TableHarness::points(2), noBots());
    harness.addHuman(1, 100000, ScriptedPlayer::Passive);
    harness.addHuman(2, 100000, ScriptedPlayer::Passive);
    TableEngine& table = *harness.table;
    ASSERT_TRUE(
        harness.runUntil([&] { return table.state().room.state == TableRoom::Playing; }, 60));
    const int offline = table.state().current()->uid;
    table.disconnect(offline);
    const double start = table.state().now;
    ASSERT_TRUE(harness.runUntil([&] { return harness.reportsOf(3 - offline) > 0; }, 2000));
    // His own turns took the grace time, not the turn time; the other waited out his.
    EXPECT_LT(table.state().now - start, 3 * 30 + 2 * 30);
    const auto& report = harness.mirrors.at(3 - offline).reports[0];
    for (const auto& result : report) {
        if (result.at("score") < 0) {
            EXPECT_EQ(result.at("score"), -40);
        }
    }
}

} // namespace
