// Whole games on the real hub: scripted players against the hub's bots, from findRoom to the
// report (Points) or the series result (Pool, Deals), practice and cash. Every deal a player
// saw is scored again independently, and on cash tables every paisa is accounted for.
#include "sandbox/Database.h"
#include "sandbox/GameServer.h"
#include "sandbox/HouseAccounts.h"
#include "sandbox/Ledger.h"
#include "sandbox/RoomSpec.h"
#include "tests/play/DealAudit.h"
#include "tests/play/PlayTest.h"

#include <gmock/gmock.h>
#include <set>

namespace {

struct Game {
    const char* name;
    int type;
    int mode;
    int humans;
    bool series; // played to the series result, else to the first report
    std::int64_t deposit; // paise given to each human
};

class WholeGameTest : public PlayTest, public ::testing::WithParamInterface<Game> { };

TEST_P(WholeGameTest, PlaysToTheEndWithEveryScoreAndPaisaAccountedFor)
{
    const Game& game = GetParam();
    const auto roomSpec = RoomSpec::find(sandbox->gameConfig(), game.type, game.mode);
    ASSERT_TRUE(roomSpec);
    const bool cash = !roomSpec->isPractice();

    std::vector<std::unique_ptr<PlayClient>> owned;
    std::vector<PlayClient*> players;
    for (int i = 0; i < game.humans; ++i) {
        // With two humans the second drops his deals: drops are scored too.
        const auto style = i == 0 ? PlayClient::Plays : PlayClient::Drops;
        owned.push_back(newPlayer("9198220000" + std::to_string(10 + i), game.deposit, style));
        ASSERT_TRUE(owned.back());
        players.push_back(owned.back().get());
    }
    for (PlayClient* p : players)
        seat(*p, game.type, game.mode);
    // Once findRoom has answered, later players join the same waiting table.
    ASSERT_EQ(sandbox->battle().rooms().size(), 1u);
    for (PlayClient* p : players)
        p->autoPlay = true;

    const bool ended = playUntil(players, [&] {
        return std::all_of(players.begin(), players.end(),
            [&](PlayClient* p) { return game.series ? !p->result.empty() : !p->deals.empty(); });
    });
    for (PlayClient* p : players) {
        EXPECT_THAT(p->faults, ::testing::IsEmpty());
        EXPECT_THAT(p->refused, ::testing::IsEmpty()) << "a sensible player is never refused";
    }
    ASSERT_TRUE(ended) << "the game did not end in time";
    EXPECT_GT(players[0]->moves, 0);

    // Every deal scored again from what the table showed.
    const DealAudit::Stakes stakes { game.type, cash, roomSpec->pointValue, roomSpec->serviceFee };
    for (PlayClient* p : players) {
        for (const PlayClient::Deal& deal : p->deals)
            EXPECT_THAT(DealAudit::check(deal, stakes), ::testing::IsEmpty());
    }
    if (game.series) {
        // The series: as many deals as a Deals table plays, or until one Pool player is left.
        const auto& deals = players[0]->deals;
        if (game.type == 3) {
            EXPECT_EQ(deals.size(), static_cast<std::size_t>(roomSpec->roundTop));
        }
        std::map<int, int> totals;
        for (const auto& deal : deals) {
            for (const BattleResult& r : deal.report)
                totals[r.id] += r.score;
        }
        for (const BattleResult& r : players[0]->result)
            EXPECT_EQ(r.score, totals[r.id]) << "series total of avatar " << r.id;
        if (game.type == 2) {
            const int below = static_cast<int>(std::count_if(totals.begin(), totals.end(),
                [&](const auto& t) { return t.second <= roomSpec->scoreTop; }));
            EXPECT_LE(below, 1) << "a Pool series ends with one player under the top";
        }
    }

    // Money: what the humans' ledgers and the house's bots won or lost is what the table
    // reported, and all of it together is what the house kept.
    std::int64_t humansNet = 0, reportedHumans = 0, reportedAll = 0;
    std::set<int> humanAvatars;
    for (PlayClient* p : players) {
        humansNet += gameMoney(p->uid());
        humanAvatars.insert(p->avatarId);
    }
    const auto& seen = players[0];
    if (game.series) {
        for (const BattleResult& r : seen->result) {
            const std::int64_t net = cash ? r.coin - roomSpec->entryFee : 0;
            reportedAll += net;
            if (humanAvatars.count(r.id))
                reportedHumans += net;
        }
    } else {
        for (const BattleResult& r : seen->deals.front().report) {
            reportedAll += r.coin;
            if (humanAvatars.count(r.id))
                reportedHumans += r.coin;
        }
    }
    // The ledger holds the whole game: its players', its bots' and the house's entries, which sum
    // to zero; the bots' are what they won or lost, the house's is its fee.
    ASSERT_FALSE(seen->deals.empty());
    std::string gameId = seen->deals.front().gameId;
    if (cash) {
        const auto all = sandbox->ledger().list(seen->uid(), 0, sandbox->origin());
        const auto game = std::find_if(all.begin(), all.end(),
            [](const auto& e) { return e["reason"].template get<int>() < 200; });
        ASSERT_NE(game, all.end());
        gameId = (*game)["source_id"].get<std::string>();
    }
    std::int64_t houseBots = 0, house = 0, gameSum = 0;
    for (const Ledger::Stored& e : sandbox->ledger().gameEntries(gameId)) {
        const std::int64_t amount = e.entry.deposit + e.entry.winnings + e.entry.bonus;
        gameSum += amount;
        if (e.entry.uid == HouseAccounts::HouseUid)
            house += amount;
        else if (e.entry.uid < 100000)
            houseBots += amount;
    }
    EXPECT_EQ(gameSum, 0);
    EXPECT_EQ(house, -reportedAll);
    // Every balance is made of entries: all accounts together hold what the entries put in.
    SQLite::Database& db = sandbox->ledger().database().sql();
    EXPECT_EQ(db.execAndGet("SELECT COALESCE(SUM(deposit + winnings + cashback), 0) FROM accounts")
                  .getInt64(),
        db.execAndGet("SELECT COALESCE(SUM(deposit + winnings + bonus), 0) FROM transactions")
            .getInt64());
    EXPECT_EQ(humansNet, reportedHumans);
    EXPECT_EQ(humansNet + houseBots, reportedAll);
    if (!cash) {
        EXPECT_EQ(humansNet, 0) << "practice moves no money";
        EXPECT_EQ(houseBots, 0);
    } else if (game.series) {
        // Entry fees = prize + the house's fee.
        std::int64_t prizes = 0;
        for (const BattleResult& r : seen->result)
            prizes += r.coin;
        const std::int64_t fees = roomSpec->entryFee * roomSpec->tableSize;
        EXPECT_EQ(-reportedAll, fees - prizes);
        EXPECT_EQ(fees - prizes, std::llround(fees * roomSpec->serviceFee))
            << "only the service fee is kept (an uneven share leaves a paisa or two)";
    }
    if (cash) {
        // One row per game in each player's transactions, listed as won or lost by its result.
        for (PlayClient* p : players) {
            const auto all = sandbox->ledger().list(p->uid(), 0, sandbox->origin());
            const auto won = sandbox->ledger().list(p->uid(), 1, sandbox->origin());
            const auto lost = sandbox->ledger().list(p->uid(), 2, sandbox->origin());
            const auto games = std::count_if(all.begin(), all.end(),
                [](const auto& entry) { return entry["reason"].template get<int>() < 200; });
            EXPECT_EQ(games, 1) << "player " << p->uid();
            EXPECT_EQ(won.size() + lost.size(), 1u) << "player " << p->uid();
            EXPECT_EQ(won.size() == 1, gameMoney(p->uid()) >= 0) << "player " << p->uid();
            // The entry names the game as the result page does (the series' first deal): the
            // room id, and the deal's start as the client's own clock took it when the deal
            // reached it (a few milliseconds after the table's).
            const auto game = std::find_if(all.begin(), all.end(),
                [](const auto& entry) { return entry["reason"].template get<int>() < 200; });
            ASSERT_NE(game, all.end());
            ASSERT_FALSE(p->deals.empty());
            const std::string recorded = (*game)["source_id"].template get<std::string>();
            const std::string shown = p->deals.front().gameId;
            const auto dash = shown.find('-');
            ASSERT_EQ(recorded.substr(0, dash + 1), shown.substr(0, dash + 1));
            const std::int64_t apart = std::stoll(shown.substr(dash + 1))
                - std::stoll(recorded.substr(recorded.find('-') + 1));
            // File time over 1000: ten units a millisecond; two seconds at most.
            EXPECT_LE(std::llabs(apart), 20000) << recorded << " for " << shown;
        }
    }
    if (game.series) {
        // The series over, the table lets everyone go: the room is destroyed for each.
        EXPECT_TRUE(playUntil(players, [&] {
            return std::none_of(players.begin(), players.end(),
                [](PlayClient* p) { return p->world().room || !p->world().entities().empty(); });
        }));
    } else {
        for (PlayClient* p : players)
            EXPECT_EQ(finished(p->world().trigger_leave("leave", true)), 0);
    }
    for (PlayClient* p : players)
        EXPECT_FALSE(sandbox->battle().rooms().isSeated(p->uid()));
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGameTest,
    ::testing::Values(Game { "pointsPracticeForTwo", 1, 32, 1, false, 0 },
        Game { "pointsCashForSix", 1, 96 + 1, 2, false, 100000 },
        Game { "pool101CashForTwo", 2, 256 + 32 + 1, 1, true, 5000 },
        Game { "pool101PracticeForTwo", 2, 256 + 32, 1, true, 0 },
        Game { "dealsOfTwoPracticeForTwo", 3, 768 + 32, 1, true, 0 },
        Game { "dealsOfTwoCashForSix", 3, 768 + 96 + 1, 1, true, 5000 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
