/*
 * Checks the messages a table sends to its clients for property names, value types and order. Each
 * test seats scripted players through the harness, lets table time run where the case needs it,
 * and then reads the recorded messages. The room-creation test runs once per table variant; the
 * others use a Points table. A Modify carries a target id and the changed properties, a Trigger
 * the target id, a name and its arguments.
 */
#include "TableHarness.h"

#include <gtest/gtest.h>
#include <set>

namespace {

using nlohmann::json;

std::set<std::string> keys(const json& object)
{
    std::set<std::string> names;
    for (const auto& [key, value] : object.items())
        names.insert(key);
    return names;
}

// One table variant: its configuration, the class name its room is created under, and the one
// property its room has beyond the shared ones.
struct RoomCase {
    const char* name;
    TableConfig config;
    const char* roomClass;
    const char* variantProperty;
};

class TableEngineRoomCreate : public ::testing::TestWithParam<RoomCase> { };

// A player taking a seat gets the room, then every avatar in seat order; the others get his
// avatar without his cards or balance. Names and value types are the wire's.
TEST_P(TableEngineRoomCreate, CarriesEveryPropertyWithItsType)
{
    TableHarness harness(GetParam().config, TableHarness::quick());
    harness.addHuman(1, 123456);
    harness.addHuman(2, 5000);
    const auto first = harness.outbox.to(1);
    // The first player got the room and his own avatar on joining, and the other avatar when the
    // second sat down. The count is asserted because the lines below index into the list.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].kind, HubMessage::Create);
    EXPECT_EQ(first[0].arguments[0], GetParam().roomClass);
    const json& room = first[0].arguments[1];
    std::set<std::string> expected = { "id", "room_id", "state", "t_size", "round", "c_num",
        "c_open", "joker", "c_id", "f_id", "timer_cd", "timer", "timestamp", "finish_id", "f_cards",
        "comps", "type", "mode", "e_fee", "prize", "scores", GetParam().variantProperty };
    EXPECT_EQ(keys(room), expected);
    // The type is asked for explicitly, since nlohmann compares 1 and 1.0 as equal and a plain
    // comparison would accept an integer.
    EXPECT_TRUE(room.at("timer_cd").is_number_float());
    EXPECT_TRUE(room.at("timer").is_number_float());
    for (const char* integer : { "id", "room_id", "state", "t_size", "round", "c_num", "joker",
             "c_id", "f_id", "timestamp", "finish_id", "type", "mode", "e_fee" })
        EXPECT_TRUE(room.at(integer).is_number_integer()) << integer;
    EXPECT_EQ(room.at("t_size"), GetParam().config.tableSize);
    EXPECT_EQ(room.at("mode"), GetParam().config.mode);

    const json& own = first[1].arguments[1];
    EXPECT_EQ(first[1].arguments[0], "Avatar");
    EXPECT_EQ(keys(own),
        (std::set<std::string> { "id", "a_state", "b_state", "turn", "uid", "img", "name", "gender",
            "level", "coin", "seat_no", "cards", "s_cards" }));
    EXPECT_EQ(own.at("coin"), 123456);
    EXPECT_EQ(own.at("uid"), 1);
    EXPECT_EQ(own.at("seat_no"), 0);
    // The second player's avatar, as the first sees it.
    const json& other = first[2].arguments[1];
    EXPECT_EQ(other.at("uid"), 2);
    // His balance is 5000, as his own copy below shows; the other player is sent 0.
    EXPECT_EQ(other.at("coin"), 0);
    EXPECT_EQ(other.at("seat_no"), 1);
    const auto second = harness.outbox.to(2);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1].arguments[1].at("uid"), 1);
    EXPECT_EQ(second[2].arguments[1].at("coin"), 5000);
}

INSTANTIATE_TEST_SUITE_P(TableEngine, TableEngineRoomCreate,
    ::testing::Values(RoomCase { "Points", TableHarness::points(6), "PointRoom", "multi" },
        RoomCase { "Pool", TableHarness::pool(2), "PoolRoom", "s_top" },
        RoomCase { "Deals", TableHarness::deals(6), "DealRoom", "r_top" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableEngineWire, MultiIsADoubleEvenForWholePointValues)
{
    TableHarness harness(TableHarness::points(2), TableHarness::quick());
    harness.addHuman(1);
    EXPECT_TRUE(harness.outbox.to(1)[0].arguments[1].at("multi").is_number_float());
}

// The deal as a client sees it: count-down, the start of play, his own "start" with the toss,
// his 13 cards, the open pile and the joker, then the first turn with the deal's extra time.
TEST(TableEngineWire, DealStartsInTheOrderTheTableSceneExpects)
{
    TableSettings settings = TableHarness::quick();
    settings.fillWithBots = false;
    TableHarness harness(TableHarness::points(2), settings);
    harness.addHuman(1, 100000, ScriptedPlayer::Passive);
    harness.addHuman(2, 100000, ScriptedPlayer::Passive);
    // One round of moves and ten seconds of table time bring two passive players into play, which
    // is asserted before the messages are read.
    harness.actAll();
    harness.table->advance(10);
    const TableContext& state = harness.table->state();
    ASSERT_EQ(state.room.state, TableRoom::Playing);
    const int roomId = state.room.id;
    const int ownId = harness.seatOf(1)->id;

    std::vector<std::string> seen;
    json start;
    for (const HubMessage& m : harness.outbox.to(1)) {
        // The target id is compared so that only a change to the room itself counts. A message
        // carrying both a state and a turn would add two entries, state first.
        if (m.kind == HubMessage::Modify && m.arguments[0] == roomId
            && m.arguments[1].contains("state"))
            seen.push_back("state " + m.arguments[1]["state"].dump());
        if (m.kind == HubMessage::Modify && m.arguments[1].contains("c_id")
            && m.arguments[1]["c_id"] != 0)
            seen.push_back("turn");
        if (m.kind == HubMessage::Trigger) {
            EXPECT_EQ(m.arguments[0], ownId)
                << "a trigger of another avatar: " << m.arguments.dump();
            seen.push_back(m.arguments[1]);
            start = m.arguments[2];
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string> { "state 1", "state 2", "start", "turn" }));
    // The four arguments are the toss, the player's own cards, the open pile and the joker. The
    // toss has one entry per player, the first being the room's f_id.
    ASSERT_EQ(start.size(), 4u);
    ASSERT_EQ(start[0].size(), 2u);
    EXPECT_EQ(start[0][0].at("id"), state.room.f_id);
    EXPECT_EQ(keys(start[0][0]), (std::set<std::string> { "id", "card" }));
    EXPECT_EQ(start[1].get<std::vector<int>>(), harness.seatOf(1)->cards);
    EXPECT_EQ(start[1].size(), 13u);
    EXPECT_EQ(start[2].get<std::vector<int>>(), state.deck.open());
    EXPECT_EQ(start[2].size(), 1u);
    EXPECT_EQ(start[3], state.deck.joker());
    EXPECT_DOUBLE_EQ(harness.mirrors.at(1).room()->at("timer_cd").get<double>(), 39.0);
    // Of 53 cards, two hands take 26 and the open card and the joker 2, which leaves 25.
    EXPECT_EQ(state.deck.closed().size(), 53u - 26 - 2);
}

// When a player finishes, the others are told the room is declaring before they see the
// finish (with their own battle state still 2, so they are asked to declare); the finisher's
// state follows; each declaration is a "commit"; the report holds one result per player.
TEST(TableEngineWire, FinishDeclarationsAndReportFollowEachOther)
{
    TableSettings settings = TableHarness::quick(11);
    settings.fillWithBots = false;
    TableHarness harness(TableHarness::points(2), settings);
    harness.addHuman(1);
    harness.addHuman(2);
    // The run stops after the engine call that sent the first report, so the nine entries expected
    // below need that same call to send the return to waiting as well.
    ASSERT_TRUE(harness.runUntil([&] { return harness.reportsOf(1) == 1; }, 20000));
    const int finisher = harness.mirrors.at(1).finisher;
    // The test needs a deal that ends with a finish; if another seed or a change in play ends it
    // by drops, this stops it.
    ASSERT_NE(finisher, 0);
    // The finisher is an avatar id, while seatOf, mirrors and the outbox go by uid, so player 1's
    // avatar id decides which uid watched.
    const int watcher = harness.seatOf(1)->id == finisher ? 2 : 1;
    std::vector<std::string> seen;
    bool running = false;
    for (const HubMessage& m : harness.outbox.to(watcher)) {
        const json& args = m.arguments;
        // Avatars have no property called state, so a 3 here is the room's; whatever came before
        // it is skipped.
        if (m.kind == HubMessage::Modify && args[1].value("state", -1) == 3)
            running = true;
        if (!running)
            continue;
        // Discards are left out below, so the expected order says nothing about where they fall.
        if (m.kind == HubMessage::Modify && args[1].contains("state"))
            seen.push_back("state " + args[1]["state"].dump());
        else if (m.kind == HubMessage::Modify && args[1].contains("b_state"))
            seen.push_back(std::string(args[0] == finisher ? "finisher " : "watcher ") + "b_state "
                + args[1]["b_state"].dump());
        else if (m.kind == HubMessage::Trigger && args[1] != "discard")
            seen.push_back(args[1]);
    }
    // Then the room waits again and everyone is "not ready", in seat order.
    ASSERT_EQ(seen.size(), 9u);
    // Compared as a set, since who sits first depends on which player finished.
    EXPECT_EQ(std::set<std::string>(seen.begin() + 7, seen.end()),
        (std::set<std::string> { "finisher b_state 0", "watcher b_state 0" }));
    seen.resize(7);
    EXPECT_EQ(seen,
        (std::vector<std::string> { "state 3", "finish", "finisher b_state 3", "commit",
            "watcher b_state 3", "report", "state 0" }));
    const json& report = harness.mirrors.at(1).reports[0];
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(keys(report[0]), (std::set<std::string> { "id", "score", "coin" }));
    EXPECT_EQ(harness.faultText(), "");
}

} // namespace
