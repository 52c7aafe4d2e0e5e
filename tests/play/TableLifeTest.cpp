// A player's life at a table on the real hub: leaving a running deal, and losing the
// connection in the middle of one and signing in again.
#include "sandbox/GameServer.h"
#include "tests/play/PlayTest.h"

#include <gmock/gmock.h>

namespace {

std::vector<int> sorted(std::vector<int> cards)
{
    std::sort(cards.begin(), cards.end());
    return cards;
}

using TableLifeTest = PlayTest;

TEST_F(TableLifeTest, ALeaverMustForceItDuringADealAndThenLosesTheWholeTable)
{
    auto player = newPlayer("919822100001");
    ASSERT_TRUE(player);
    seat(*player, 1, 96);
    player->autoPlay = true;
    RumWorld& world = player->world();
    // Dealt in, and his first draw and discard made.
    ASSERT_TRUE(playUntil({ player.get() }, [&] {
        return player->idle() && player->moves >= 2 && world.room && world.room->state() == 2;
    }));
    player->autoPlay = false;

    EXPECT_EQ(finished(world.trigger_leave("leave", false)), -1) << "a deal runs";
    EXPECT_TRUE(sandbox->battle().rooms().isSeated(player->uid()));
    ASSERT_EQ(finished(world.trigger_leave("leave", true)), 0);
    ASSERT_TRUE(playUntil({ player.get() }, [&] { return world.entities().empty(); }));
    EXPECT_FALSE(world.room);
    EXPECT_FALSE(world.avat);
    EXPECT_FALSE(sandbox->battle().rooms().isSeated(player->uid()));
    // The bots finish the deal without him; he can take a table again at once.
    EXPECT_EQ(finished(world.trigger_findRoom("findRoom", 1, 32, true)), 0);
    ASSERT_TRUE(playUntil({ player.get() }, [&] { return world.room != nullptr; }));
    EXPECT_EQ(world.room->t_size(), 2);
}

TEST_F(TableLifeTest, APlayerBackAfterALostConnectionSeesTheSameHandAndArrangement)
{
    auto first = newPlayer("919822100002");
    ASSERT_TRUE(first);
    seat(*first, 1, 96);
    first->autoPlay = true;
    // Mid-deal, his discard made and his arrangement synced: the bots are to play.
    ASSERT_TRUE(playUntil({ first.get() }, [&] {
        RumWorld& w = first->world();
        return first->idle() && first->moves >= 4 && w.room && w.room->state() == 2 && !w.isMeTurn()
            && w.avat && w.avat->cards().size() == 13;
    }));
    first->autoPlay = false;
    const std::vector<int> hand = sorted(first->world().avat->cards());
    const int avatarId = first->avatarId;

    first->world().disconnect();
    // Looked up at each step: the table may close while the event loop runs.
    const auto table = [&] { return sandbox->battle().rooms().tableOf(first->uid()); };
    ASSERT_TRUE(table());
    ASSERT_TRUE(playUntil({ first.get() }, [&] {
        if (!table())
            return false;
        for (const TableSeat& seat : table()->state().seats) {
            if (seat.uid == first->uid())
                return !seat.online;
        }
        return false;
    })) << "the table sees him offline";
    ASSERT_TRUE(table());
    const auto synced = [&] {
        for (const TableSeat& seat : table()->state().seats) {
            if (seat.uid == first->uid())
                return seat.s_cards;
        }
        return TableSeat::PackList {};
    }();
    EXPECT_FALSE(synced.empty()) << "his arrangement was synced before";
    EXPECT_EQ(synced, first->synced());

    // Signed in again on a new connection: the whole table, his hand and arrangement in it.
    auto again = std::make_unique<PlayClient>(*sandbox, first->token(), first->uid());
    ASSERT_TRUE(finished(again->signIn()));
    RumWorld& world = again->world();
    ASSERT_TRUE(playUntil({ again.get() }, [&] { return world.room && world.avat; }));
    EXPECT_EQ(world.avat->id(), avatarId);
    EXPECT_EQ(world.room->state(), 2);
    EXPECT_EQ(sorted(world.avat->cards()), hand);
    EXPECT_EQ(world.avat->s_cards(), synced);
    EXPECT_EQ(world.avat->a_state(), 1);

    // And he plays the deal on to its report.
    ASSERT_TRUE(playUntil({ again.get() }, [&] { return !again->deals.empty(); }));
    EXPECT_THAT(again->faults, ::testing::IsEmpty());
    EXPECT_THAT(again->refused, ::testing::IsEmpty());
}

} // namespace
