// The sandbox killed (SIGKILL) in the middle of a cash deal and started again on the same
// database: every stake of the deal that never ended is given back, the ledger still explains
// every balance, and the player can take a table again.
#include "core/Config.h"
#include "core/events/EventBus.h"
#include "core/events/OptionBase.h"
#include "registry/Constants.h"
#include "tests/play/PlayTest.h"
#include "tests/play/SandboxProcess.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <gmock/gmock.h>

namespace {

// The money of every account as the database holds it.
struct Money {
    std::int64_t total = 0; // deposits and winnings of every player's account
    std::vector<std::string> unexplained; // accounts whose balances their entries do not add to
    int openStakes = 0; // of players
    int openStakesAll = 0; // of players and bots
    std::int64_t everything = 0; // every account's balance: the house's and the bots' too
    std::int64_t entries = 0; // every ledger entry's amount
    std::vector<std::string> unbalancedGames; // games whose entries do not sum to zero
};

Money money(const QString& file)
{
    SQLite::Database db(file.toStdString(), SQLite::OPEN_READONLY);
    Money m;
    // Players' uids start above 100000; below are the house's and the bots' accounts.
    m.total = db.execAndGet(
                    "SELECT COALESCE(SUM(deposit + winnings), 0) FROM accounts WHERE uid > 100000")
                  .getInt64();
    m.everything
        = db.execAndGet("SELECT COALESCE(SUM(deposit + winnings + cashback), 0) FROM accounts")
              .getInt64();
    m.entries
        = db.execAndGet("SELECT COALESCE(SUM(deposit + winnings + bonus), 0) FROM transactions")
              .getInt64();
    SQLite::Statement q(db,
        "SELECT a.uid, a.deposit, a.winnings, COALESCE(SUM(t.deposit), 0), "
        "COALESCE(SUM(t.winnings), 0) FROM accounts a LEFT JOIN transactions t ON t.uid = a.uid "
        "GROUP BY a.uid");
    while (q.executeStep()) {
        if (q.getColumn(1).getInt64() != q.getColumn(3).getInt64()
            || q.getColumn(2).getInt64() != q.getColumn(4).getInt64())
            m.unexplained.push_back(std::to_string(q.getColumn(0).getInt()));
    }
    m.openStakes = db.execAndGet("SELECT COUNT(*) FROM open_stakes WHERE uid > 100000").getInt();
    m.openStakesAll = db.execAndGet("SELECT COUNT(*) FROM open_stakes").getInt();
    SQLite::Statement games(db,
        "SELECT source_id FROM transactions WHERE reason < 200 GROUP BY source_id "
        "HAVING SUM(deposit + winnings + bonus) != 0");
    while (games.executeStep())
        m.unbalancedGames.push_back(games.getColumn(0).getString());
    return m;
}

void pointAt(const SandboxProcess& server)
{
    Config::baseUrl = server.origin().toStdString() + "/api";
    Config::battleNode = server.origin().toStdString();
}

class SandboxKillTest : public PlayTest {
protected:
    // The fixture's fast table settings, for the sandbox process.
    QStringList arguments() const
    {
        return { QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--db"),
            dir.file(QStringLiteral("sandbox.db")), QStringLiteral("--seed"), QStringLiteral("7"),
            QStringLiteral("--bot-wait"), QStringLiteral("0.3"), QStringLiteral("--count-down"),
            QStringLiteral("0.05"), QStringLiteral("--deal-time"), QStringLiteral("0"),
            QStringLiteral("--deal-time-no-toss"), QStringLiteral("0"),
            QStringLiteral("--think-min"), QStringLiteral("0.002"), QStringLiteral("--think-max"),
            QStringLiteral("0.01"), QStringLiteral("--turn-time"), QStringLiteral("10") };
    }
};

TEST_F(SandboxKillTest, ADealCutShortByAKillIsRefundedWhenTheSandboxStartsAgain)
{
    // The account is made by the in-process sandbox, which then hands its database over.
    auto signedUp = newPlayer("919822400001", 100000);
    ASSERT_TRUE(signedUp);
    const std::string token = signedUp->token();
    const int uid = signedUp->uid();
    signedUp.reset();
    sandbox.reset();
    const QString db = dir.file(QStringLiteral("sandbox.db"));
    const Money before = money(db);
    ASSERT_EQ(before.total, 100000);

    SandboxProcess server(arguments());
    ASSERT_TRUE(server.start()) << server.log().toStdString();
    pointAt(server);
    auto player
        = std::make_unique<PlayClient>(nullptr, token, uid, PlayClient::Plays, WorldOptions {});
    ASSERT_TRUE(finished(player->signIn()));
    ASSERT_EQ(finished(player->world().trigger_findRoom("findRoom", 1, 96 + 1, true)), 0);
    RumWorld& world = player->world();
    // Dealt in at a cash table: his stake is out.
    ASSERT_TRUE(playUntil({ player.get() }, [&] {
        return world.room && world.room->state() == 2 && world.avat
            && world.avat->cards().size() >= 13;
    }));
    ASSERT_TRUE(player->deals.empty()) << "the deal must still run when the sandbox dies";
    const Money staked = money(db);
    EXPECT_LT(staked.total, before.total);
    EXPECT_EQ(staked.openStakes, 1);

    // What the player is told, and that the world has given the connection up.
    std::vector<QString> shown;
    bool disconnected = false;
    EventBus& bus = Constants::EventBus();
    const EventListener onMessage(this, "shown", [&](const std::any& payload) {
        if (const auto* option = std::any_cast<OptionBase>(&payload))
            shown.push_back(option->message);
    });
    const EventListener onDisconnected(this, "gone", [&](const std::any&) { disconnected = true; });
    bus.Register(QStringLiteral("message_open"), onMessage);
    bus.Register(QStringLiteral("world_disconnected"), onDisconnected);

    server.kill();
    // The client sees the connection go (its reconnect attempts fail) and does not hang.
    EXPECT_TRUE(playUntil({ player.get() }, [&] { return disconnected; }));
    EXPECT_FALSE(world.connected() || world.connecting());
    EXPECT_THAT(
        shown, ::testing::ElementsAre(world.i18n().text(QStringLiteral("text_lost_connection"))));
    bus.Deregister(QStringLiteral("message_open"), onMessage);
    bus.Deregister(QStringLiteral("world_disconnected"), onDisconnected);
    player.reset();

    ASSERT_TRUE(server.start()) << server.log().toStdString();
    const Money after = money(db);
    EXPECT_EQ(after.total, before.total) << "the stake of the deal that never ended is given back";
    EXPECT_THAT(after.unexplained, ::testing::IsEmpty()) << "balances match their ledger entries";
    EXPECT_EQ(after.openStakes, 0);
    EXPECT_EQ(after.openStakesAll, 0) << "the bots' stakes are given back too";
    EXPECT_THAT(after.unbalancedGames, ::testing::IsEmpty()) << "the house gave back its side";
    EXPECT_EQ(after.everything, after.entries) << "every balance is made of ledger entries";
    EXPECT_THAT(server.log().toStdString(), ::testing::HasSubstr("refunded"));

    // The player is not held at a table that no longer exists: he takes a new one.
    pointAt(server);
    auto again
        = std::make_unique<PlayClient>(nullptr, token, uid, PlayClient::Plays, WorldOptions {});
    ASSERT_TRUE(finished(again->signIn()));
    EXPECT_EQ(finished(again->world().trigger_findRoom("findRoom", 1, 96 + 1, true)), 0);
    ASSERT_TRUE(playUntil({ again.get() }, [&] { return again->world().room != nullptr; }));
}

// Kills aimed at settlement: the sandbox dies once the deal's end is under way (a player has
// finished), after a growing number of steps, so that the kills fall before, inside and after
// the ledger's commit of the game. Whatever the moment, every game's entries sum to zero, every
// balance is made of its entries and no stake stays open.
class SettlementKillTest : public SandboxKillTest, public ::testing::WithParamInterface<int> { };

TEST_P(SettlementKillTest, AKillAroundSettlementLeavesEveryGameBalanced)
{
    auto signedUp = newPlayer("919822400011", 100000);
    ASSERT_TRUE(signedUp);
    const std::string token = signedUp->token();
    const int uid = signedUp->uid();
    signedUp.reset();
    sandbox.reset();
    const QString db = dir.file(QStringLiteral("sandbox.db"));

    SandboxProcess server(arguments());
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(server.start()) << server.log().toStdString();
        pointAt(server);
        auto player
            = std::make_unique<PlayClient>(nullptr, token, uid, PlayClient::Plays, WorldOptions {});
        ASSERT_TRUE(finished(player->signIn()));
        ASSERT_EQ(finished(player->world().trigger_findRoom("findRoom", 1, 96 + 1, true)), 0);
        player->autoPlay = true;
        RumWorld& world = player->world();
        // The deal's end under way: someone has finished (declarations, then the report).
        ASSERT_TRUE(playUntil(
            { player.get() },
            [&] { return (world.room && world.room->state() == 3) || !player->deals.empty(); },
            60000))
            << "no deal reached its end";
        int steps = 0;
        playUntil(
            { player.get() }, [&] { return ++steps > GetParam() * (round + 1); }, 5000);
        server.kill();
        player.reset();

        ASSERT_TRUE(server.start()) << server.log().toStdString();
        const Money after = money(db);
        server.kill();
        EXPECT_THAT(after.unbalancedGames, ::testing::IsEmpty()) << "round " << round;
        EXPECT_THAT(after.unexplained, ::testing::IsEmpty()) << "round " << round;
        EXPECT_EQ(after.openStakesAll, 0) << "round " << round;
        EXPECT_EQ(after.everything, after.entries) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Moments, SettlementKillTest, ::testing::Values(0, 3, 12));

} // namespace
