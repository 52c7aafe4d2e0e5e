/*
 * Plays points tables through the harness and checks scores, wallet movements, seats and the
 * messages clients receive. Each test builds its own harness, usually seats scripted humans, and
 * moves time on with runUntil until a condition holds or the time limit ends the wait. Results are
 * read from several sides: the table's own state, the recorded outbox, the wallet, and the client
 * mirrors, which show what a player was told and not just what the engine holds. Tests that need a
 * quiet table use Passive players, so that the test itself or the turn clock makes the moves.
 */
#include "ReferenceRules.h"
#include "TableHarness.h"

#include <gtest/gtest.h>

namespace {

bool hasMessage(const std::vector<HubMessage>& messages, HubMessage::Kind kind,
    const nlohmann::json& firstArgument)
{
    // The kind is compared first, so arguments[0] is read only from messages of the wanted kind.
    // Search only for kinds that carry at least one argument.
    for (const HubMessage& message : messages) {
        if (message.kind == kind && message.arguments[0] == firstArgument)
            return true;
    }
    return false;
}

struct PointsCase {
    const char* name;
    int seats;
    // Humans get uids 1 up to this number. The test still expects all seats taken at the end, so
    // the remaining ones have to be filled by bots.
    int humans;
};

class TableEnginePoints : public ::testing::TestWithParam<PointsCase> { };

// Humans and bots play several rounds in one room; every report is checked against an
// independent scoring, and the money the wallet moved is exactly what the house kept.
TEST_P(TableEnginePoints, RoundsAreScoredAndPaidExactly)
{
    TableHarness harness(TableHarness::points(GetParam().seats), TableHarness::quick());
    for (int uid = 1; uid <= GetParam().humans; ++uid)
        harness.addHuman(uid);
    ASSERT_TRUE(harness.runUntil([&] { return harness.reportsOf(1) >= 4; }, 20000))
        << harness.faultText();
    EXPECT_EQ(harness.faultText(), "");
    // An empty fault text would prove nothing if no report had been compared, so the number of
    // comparisons is required as well.
    EXPECT_GE(harness.reportsChecked, 4);
    // With fees of zero the two equalities below could hold on a table that moved no money at all.
    EXPECT_GT(harness.table->money().fees(), 0);
    EXPECT_EQ(harness.table->money().fees(), harness.expectedFees);
    // No held stakes are added here, unlike in the bot-only test, so every stake must already be
    // settled when the fourth report is out.
    EXPECT_EQ(harness.wallet.debited - harness.wallet.credited, harness.table->money().fees());
    EXPECT_EQ(harness.wallet.reasons, std::set<int> { 101 });
    EXPECT_EQ(static_cast<int>(harness.table->state().seats.size()), GetParam().seats);
}

// The name becomes part of the test's name, so it must be unique and consist of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(TableEngine, TableEnginePoints,
    ::testing::Values(PointsCase { "TwoSeatsOneHuman", 2, 1 }, PointsCase { "TwoHumans", 2, 2 },
        PointsCase { "SixSeatsTwoPacks", 6, 2 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableEngineMoney, PracticeTableMovesNoMoney)
{
    // The second argument turns the same table into a practice table.
    TableHarness harness(TableHarness::points(2, false), TableHarness::quick());
    harness.addHuman(1);
    ASSERT_TRUE(harness.runUntil([&] { return harness.reportsOf(1) >= 2; }, 5000))
        << harness.faultText();
    // Stricter than an unchanged balance: a stake taken and later paid back would also end at
    // 100000.
    EXPECT_EQ(harness.wallet.calls, 0);
    EXPECT_EQ(harness.wallet.balances[1], 100000);
    for (const auto& result : harness.mirrors.at(1).reports.back())
        EXPECT_EQ(result.at("coin"), 0);
}

TEST(TableEngineMoney, PlayerWhoCannotCoverTheNextRoundIsKicked)
{
    TableHarness harness(TableHarness::points(2), TableHarness::quick());
    // Exactly one stake (80 points at 10 paise): the first drop leaves too little.
    harness.addHuman(1, 800, ScriptedPlayer::Drops);
    ASSERT_TRUE(harness.runUntil([&] { return !harness.table->isSeated(1); }, 2000))
        << harness.faultText();
    const ClientMirror& mirror = harness.mirrors.at(1);
    // The lost deal is still reported to him before he goes, and no second deal starts.
    ASSERT_EQ(mirror.reports.size(), 1u);
    EXPECT_EQ(mirror.kicks, std::vector<int> { 1 });
    EXPECT_TRUE(mirror.entities.empty()); // room and avatars destroyed
    EXPECT_EQ(harness.outbox.releasedUids, std::vector<int> { 1 });
    // The first-turn drop costs 20 points, 20 * 10 = 200. That leaves 600, below the 800 a further
    // round needs.
    EXPECT_EQ(harness.wallet.balances[1], 800 - 200);
    EXPECT_TRUE(harness.table->closed()); // only a bot was left
    EXPECT_EQ(harness.faultText(), "");
}

TEST(TableEngineMoney, JoinWithoutTheStakeIsRefusedWithAKick)
{
    TableHarness harness(TableHarness::points(2), TableHarness::quick());
    // One short of the stake of 80 * 10 = 800, the sum the player in the test above gets in with.
    // The wallet is filled by hand because the test calls join itself to see its reply.
    harness.wallet.balances[5] = 799;
    const TableReply reply = harness.table->join({ 5, "Poor", "", 1, 1, 0 });
    EXPECT_FALSE(reply.ok);
    // The refusal reaches the caller in the reply and the client as a single kick, with nothing
    // sent before or after it.
    ASSERT_EQ(harness.outbox.deliveries.size(), 1u);
    EXPECT_EQ(harness.outbox.deliveries[0].uid, 5);
    // The uid here is 5, so the 1 is not the player but a value the kick itself carries.
    EXPECT_EQ(harness.outbox.deliveries[0].message, HubMessage::kick(1));
    EXPECT_TRUE(harness.table->state().seats.empty());
}

TEST(TableEngineTurns, TimedOutTurnsArePlayedThenThePlayerIsDropped)
{
    TableSettings settings = TableHarness::quick();
    // Without bots the two passive humans are the only players, and every move of the deal comes
    // from a time-out.
    settings.fillWithBots = false;
    TableHarness harness(TableHarness::points(2), settings);
    // One ready each is enough for the first deal. Neither player asks for another, so the mirrors
    // are compared on that deal alone.
    harness.addHuman(1, 100000, ScriptedPlayer::Passive).readies = 1;
    harness.addHuman(2, 100000, ScriptedPlayer::Passive).readies = 1;
    ASSERT_TRUE(harness.runUntil([&] { return harness.reportsOf(1) == 1; }, 2000))
        << harness.faultText();
    // The first player runs out of time first: twice the table draws and throws the drawn
    // card for him, the third time he is dropped; the other one wins.
    ClientMirror& mirror = harness.mirrors.at(1);
    // The front of comps is taken as the player who moves first. All the filters and scores below
    // hang on this id.
    const int first = harness.table->state().room.comps.front().id;
    std::vector<int> drawn, thrown;
    for (const auto& d : harness.outbox.deliveries) {
        // A trigger carries the entity id, the event name and a list of values. The card is the
        // second value of a grab but the first of a discard.
        const auto& args = d.message.arguments;
        if (d.message.kind != HubMessage::Trigger || args[0] != first)
            continue;
        if (args[1] == "grab")
            drawn.push_back(args[2][1]);
        if (args[1] == "discard")
            thrown.push_back(args[2][0]);
    }
    EXPECT_EQ(drawn.size(), 2u);
    // The vectors are equal in order too, so each time the very card just drawn is thrown and the
    // dealt hand stays as it was.
    EXPECT_EQ(drawn, thrown);
    // He is dropped on his third turn, which costs 40 points, and with two players the winner
    // gains exactly what the other loses.
    for (const auto& result : mirror.reports[0])
        EXPECT_EQ(result.at("score"), result.at("id") == first ? -40 : 40);
    EXPECT_EQ(harness.faultText(), "");
}

TEST(TableEngineTurns, InvalidShowCostsEightyAndTheDeal)
{
    TableHarness harness(TableHarness::points(2), TableHarness::quick());
    // The harness's own report check is switched off for this deal; the expected scores are
    // written out below instead.
    harness.checkReports = false;
    harness.addHuman(1, 100000, ScriptedPlayer::Passive).readies = 1;
    harness.addHuman(2, 100000, ScriptedPlayer::Passive).readies = 1;
    TableEngine& table = *harness.table;
    ASSERT_TRUE(
        harness.runUntil([&] { return table.state().room.state == TableRoom::Playing; }, 60));
    const TableSeat& mover = *table.state().current();
    // mover refers into the table's state, so both ids are copied before the finish changes that
    // state.
    const int uid = mover.uid, id = mover.id;
    ASSERT_TRUE(table.grab(uid, 2).ok);
    // Copied after the draw, so it has 14 cards: the last one goes down as the finish card and the
    // other 13 must all be in the declared groups.
    std::vector<int> hand = mover.cards;
    const int card = hand.back();
    hand.pop_back();
    // The whole hand as one group is never a valid show.
    ASSERT_TRUE(table.finish(uid, { hand }, card).ok);
    EXPECT_EQ(table.state().deck.openTop(), 0); // the deal is over and the cards gathered
    const ClientMirror& mirror = harness.mirrors.at(uid);
    ASSERT_EQ(mirror.reports.size(), 1u); // the other player is the last one in: he wins
    for (const auto& result : mirror.reports[0])
        EXPECT_EQ(result.at("score"), result.at("id") == id ? -80 : 80);
    // 80 points at 10 each make 800. The loser pays no fee on top of it.
    EXPECT_EQ(harness.wallet.balances[uid], 100000 - 800);
    EXPECT_EQ(harness.faultText(), "");
}

TEST(TableEngineSeats, LeavingDuringADealDropsWithTheLeaveScore)
{
    TableHarness harness(TableHarness::points(6), TableHarness::quick());
    harness.addHuman(1, 100000, ScriptedPlayer::Passive);
    harness.addHuman(2);
    TableEngine& table = *harness.table;
    ASSERT_TRUE(
        harness.runUntil([&] { return table.state().room.state == TableRoom::Playing; }, 60));
    // Id and turn are read now because the seat is gone once leave succeeds.
    const int leaverId = harness.seatOf(1)->id;
    const int turn = harness.seatOf(1)->turn;
    // During a deal a plain leave is refused; only the forced one below takes him out.
    EXPECT_FALSE(table.leave(1, false).ok);
    ASSERT_TRUE(table.leave(1, true).ok);
    EXPECT_FALSE(table.isSeated(1));
    EXPECT_TRUE(harness.mirrors.at(1).entities.empty());
    EXPECT_EQ(harness.outbox.releasedUids, std::vector<int> { 1 });
    // The others see him gone, then his drop in the report, then his avatar removed.
    ClientMirror& other = harness.mirrors.at(2);
    EXPECT_EQ(other.avatar(leaverId)->at("a_state"), 2);
    EXPECT_EQ(other.avatar(leaverId)->at("b_state"), 6); // dropped by leaving
    // Leaving counts as one more turn. Someone who leaves at turn 2 is scored at turn 3, which
    // costs 40 points and not 20.
    EXPECT_EQ(other.avatar(leaverId)->at("turn"), turn + 1);
    ASSERT_TRUE(harness.runUntil([&] { return harness.reportsOf(2) >= 1; }, 3000))
        << harness.faultText();
    for (const auto& result : other.reports[0]) {
        if (result.at("id") == leaverId) {
            EXPECT_EQ(result.at("score"), -ReferenceRules::dropScore(turn + 1));
        }
    }
    // The avatar had to stay until the report, which still names the leaver by id. The mirror and
    // the recorded Destroy message must agree that it is gone now.
    EXPECT_EQ(other.avatar(leaverId), nullptr);
    EXPECT_TRUE(hasMessage(harness.outbox.to(2), HubMessage::Destroy, leaverId));
    EXPECT_EQ(harness.faultText(), "");
}

TEST(TableEngineSeats, APlayerJoiningDuringADealPlaysTheNextOne)
{
    TableSettings settings = TableHarness::quick();
    // A wait this long keeps bots out for the whole test, so a free seat is there for the third
    // player.
    settings.botWaitSeconds = 1e6;
    TableHarness harness(TableHarness::points(6), settings);
    harness.addHuman(1);
    harness.addHuman(2);
    ASSERT_TRUE(harness.runUntil(
        [&] { return harness.table->state().room.state == TableRoom::Playing; }, 60));
    harness.addHuman(3);
    ClientMirror& mirror = harness.mirrors.at(3);
    ASSERT_NE(mirror.room(), nullptr);
    // State 2 is a deal being played: the newcomer sees the running deal, open card included, but
    // holds no cards.
    EXPECT_EQ(mirror.room()->at("state"), 2);
    EXPECT_EQ(mirror.room()->at("c_open"), harness.table->state().deck.open());
    // The room and three avatars.
    EXPECT_EQ(mirror.entities.size(), 4u);
    EXPECT_TRUE(mirror.ownCards().empty());
    // inDeal becomes true only when a deal takes him in, so the 13 cards checked next are his
    // first hand.
    ASSERT_TRUE(harness.runUntil([&] { return harness.seatOf(3)->inDeal; }, 5000))
        << harness.faultText();
    EXPECT_EQ(mirror.ownCards().size(), 13u);
    EXPECT_EQ(harness.reportsOf(3), 1); // the deal he watched
    ASSERT_TRUE(harness.runUntil([&] { return harness.reportsOf(3) == 2; }, 5000))
        << harness.faultText();
    EXPECT_EQ(harness.faultText(), "");
}

TEST(TableEngineSeats, BotsTakeFreeSeatsOnlyBetweenDeals)
{
    TableSettings settings = TableHarness::quick();
    // The planned fill falls due in the middle of the first deal.
    settings.botWaitSeconds = settings.startCountdownSeconds + 3;
    TableHarness harness(TableHarness::points(6), settings);
    harness.addHuman(1);
    harness.addHuman(2);
    TableEngine& table = *harness.table;
    ASSERT_TRUE(harness.runUntil([&] { return table.state().dealRunning(); }, 60));
    // A direct request is refused as well, not only the planned fill.
    EXPECT_FALSE(table.addBot().ok);
    bool seatedDuringTheDeal = false;
    ASSERT_TRUE(harness.runUntil(
        [&] {
            // The condition also keeps watch: |= remembers a single bad step even if the extra
            // seats were free again by the end of the deal.
            seatedDuringTheDeal |= table.state().dealRunning() && table.state().seats.size() > 2;
            return !table.state().dealRunning();
        },
        3000))
        << harness.faultText();
    EXPECT_FALSE(seatedDuringTheDeal);
    EXPECT_EQ(harness.reportsOf(1), 1);
    // Due already, the bots sit down at once, before the next deal starts.
    ASSERT_TRUE(harness.runUntil([&] { return table.state().seats.size() == 6; }, 1));
    EXPECT_FALSE(table.state().dealRunning());
    ASSERT_TRUE(harness.runUntil([&] { return harness.reportsOf(1) >= 2; }, 3000))
        << harness.faultText();
    EXPECT_EQ(harness.faultText(), "");
}

TEST(TableEngineSeats, ABotOnlyTableKeepsPlaying)
{
    TableSettings settings = TableHarness::quick();
    // By default a table left with bots alone closes, as the kicked player's test shows.
    settings.keepBotOnly = true;
    TableHarness harness(TableHarness::points(6), settings);
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(harness.table->addBot().ok);
    // The seventh bot finds all six seats taken.
    EXPECT_FALSE(harness.table->addBot().ok);
    // With no scripted human to act, the clock is advanced directly, and the cards are checked
    // after every step.
    for (int step = 0; step < 4000; ++step) {
        harness.table->advance(1);
        harness.checkCards();
    }
    EXPECT_GE(harness.table->state().dealSerial, 10);
    EXPECT_FALSE(harness.table->closed());
    // Bots have no client, so a table without humans sends nothing.
    EXPECT_TRUE(harness.outbox.deliveries.empty());
    // The loop may stop in the middle of a deal, when stakes have been taken but not settled. They
    // are neither fees nor paid back, so they are added to the fees.
    std::int64_t held = 0;
    for (const TableSeat& seat : harness.table->state().seats)
        held += seat.stake;
    EXPECT_EQ(
        harness.wallet.debited - harness.wallet.credited, harness.table->money().fees() + held);
    EXPECT_EQ(harness.faultText(), "");
}

} // namespace
