/*
 * Follows server calls from the world's queue into its entities, checking the order they apply in,
 * what happens to bad ones, and which events and log lines result. The tests mostly send through
 * apply(), which runs frames until the queue is empty; where the state between two messages
 * matters, update() is called by hand instead. A connection is opened for each test during set-up.
 */
#include "tests/world/EntityFixtures.h"
#include "tests/world/WorldFixture.h"
#include "world/DealRoom.h"
#include "world/PoolRoom.h"

using ::testing::ElementsAre;
using Json = nlohmann::json;

namespace {

class WorldMessages : public WorldFixture {
protected:
    void SetUp() override
    {
        // The base set-up creates the world and the registry, so it must run before connecting.
        WorldFixture::SetUp();
        connectWorld();
    }
};

TEST_F(WorldMessages, AppliesOneMessagePerUpdateInArrivalOrder)
{
    server.callAll({ { "create", { "Avatar", fixtures::avatar(101) } },
        { "modify", { 101, { { "turn", 1 } } } }, { "modify", { 101, { { "turn", 2 } } } },
        { "modify", { 101, { { "turn", 3 } } } } });
    ASSERT_TRUE(waitQueued(4));
    // Applies just the create, leaving three modifies queued, so the listener can be attached
    // before the first turn change and sees 1, 2 and 3.
    world->update();
    const auto avatar = std::dynamic_pointer_cast<Avatar>(world->getEntity(101));
    ASSERT_TRUE(avatar);
    EXPECT_THAT(events, ElementsAre("world_create 101"));
    std::vector<int> seen;
    avatar->onModifyEvent("turn", [&](const Json& value) { seen.push_back(value.get<int>()); });
    world->update();
    EXPECT_THAT(seen, ElementsAre(1));
    world->update();
    world->update();
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
    EXPECT_EQ(world->pendingMessages(), 0u);
    world->update(); // nothing left: nothing happens
    EXPECT_EQ(avatar->turn(), 3);
}

TEST_F(WorldMessages, ATriggerBeforeItsCreateIsDroppedAndOneAfterItApplies)
{
    apply({ { "trigger", { 101, "grab", { 2, 37 } } },
        { "create", { "Avatar", fixtures::avatar(101) } },
        { "trigger", { 101, "grab", { 2, 38 } } } });
    const auto avatar = std::dynamic_pointer_cast<Avatar>(world->getEntity(101));
    ASSERT_TRUE(avatar);
    // Card 37 is absent: the early grab was discarded, not kept until the avatar appeared.
    EXPECT_THAT(avatar->cards(), ElementsAre(38));
    EXPECT_TRUE(logged(QStringLiteral("trigger grab of unknown entity 101 dropped")));
}

TEST_F(WorldMessages, BadMessagesAreLoggedAndLaterOnesStillApply)
{
    apply({
        { "create", { "Spectator", { { "id", 7 } } } }, // unknown class
        { "create", { "Avatar", { { "uid", 1 } } } }, // no id
        { "create", { 12, "props" } }, // wrong argument types
        { "modify", { 55, { { "b_state", 3 } } } }, // unknown id
        { "destroy", { "abc" } }, // unreadable id
        { "kick", Json::array() }, // no reason
        { "notify", { 4, { 1, 2 } } }, // no effect
        { "create", { "PoolRoom", fixtures::poolRoom(1) } },
        { "trigger", { 1, "discard", { "x", 5 } } }, // unreadable argument
        { "trigger", { 1, "discard", { 101, 5 } } },
    });
    EXPECT_THAT(events, ElementsAre("world_create 1"));
    const auto room = std::dynamic_pointer_cast<PoolRoom>(world->getEntity(1));
    ASSERT_TRUE(room);
    // Both discards carry 5, but it appears once, so the one with the unreadable argument changed
    // nothing.
    EXPECT_THAT(room->c_open(), ElementsAre(37, 5));
    EXPECT_TRUE(logged(QStringLiteral("create of unknown class Spectator dropped")));
    EXPECT_TRUE(logged(QStringLiteral("modify of unknown entity 55 dropped")));
    // An unreadable id ends in the general error line, while an unknown id or class has a
    // "dropped" line of its own.
    EXPECT_TRUE(logged(QStringLiteral("Error occurs while handing net msg destroy")));
}

TEST_F(WorldMessages, AThrowingListenerDoesNotStopTheNextMessages)
{
    apply({ { "create", { "PoolRoom", fixtures::poolRoom(1) } } });
    world->getEntity(1)->onModifyEvent(
        "state", [](const Json&) { throw std::runtime_error("boom"); });
    apply({ { "modify", { 1, { { "state", 2 } } } }, { "modify", { 1, { { "c_id", 9 } } } } });
    // The new state is kept although its listener threw, and the log line carries the exception's
    // text.
    EXPECT_EQ(world->room->state(), 2);
    EXPECT_EQ(world->room->c_id(), 9);
    EXPECT_TRUE(logged(QStringLiteral("Error occurs while handing net msg modify: boom")));
}

TEST_F(WorldMessages, DestroyDropsListenersAndPostsTheEntity)
{
    apply({ { "create", { "Avatar", fixtures::avatar(101) } } });
    // This shared pointer keeps the avatar alive after the world lets go of it, so its emptied
    // listener list can still be examined.
    const auto avatar = world->getEntity(101);
    int calls = 0;
    avatar->onModifyEvent("coin", [&](const Json&) { ++calls; });
    apply({ { "destroy", { 101 } }, { "modify", { 101, { { "coin", 5 } } } } });
    EXPECT_EQ(world->getEntity(101), nullptr);
    EXPECT_TRUE(avatar->m_events.empty());
    EXPECT_EQ(calls, 0);
    EXPECT_THAT(events, ElementsAre("world_create 101", "world_destroy 101"));
}

TEST_F(WorldMessages, TracksTheOwnAvatarAndTheRoom)
{
    // The profile is set before the avatars arrive. Its uid 5002 matches the second avatar, whose
    // entity id is 102; isMe() takes the entity id, not the uid.
    IUserModel profile;
    profile.uid = 5002;
    world->updateUserProfile(profile);
    apply({ { "create", { "Avatar", fixtures::avatar(101, 5001) } },
        { "create", { "Avatar", fixtures::avatar(102, 5002) } },
        { "create", { "DealRoom", fixtures::dealRoom(1) } },
        { "modify", { 1, { { "state", 2 }, { "c_id", 102 } } } },
        { "modify", { 101, { { "b_state", 3 } } } } });
    ASSERT_TRUE(world->avat);
    EXPECT_EQ(world->avat->id(), 102);
    EXPECT_TRUE(world->isMe(102));
    EXPECT_FALSE(world->isMe(101));
    EXPECT_TRUE(world->isMeTurn());
    EXPECT_TRUE(world->checkAnyOneDeclare());
    EXPECT_EQ(world->avats.size(), 2u);
    ASSERT_TRUE(std::dynamic_pointer_cast<DealRoom>(world->room));

    apply({ { "destroy", { 102 } }, { "destroy", { 1 } } });
    EXPECT_FALSE(world->avat);
    EXPECT_FALSE(world->room);
    // Avatar 101 is still present with b_state 3, but with the room gone the answer is false.
    EXPECT_FALSE(world->checkAnyOneDeclare());
    EXPECT_EQ(world->avats.size(), 1u);
}

TEST_F(WorldMessages, KickIsPostedWithItsReason)
{
    apply({ { "kick", { "2" } } });
    // The reason is sent as the text "2" but posted as an int, since the fixture would not append
    // a string payload.
    EXPECT_THAT(events, ElementsAre("world_kick 2"));
}

} // namespace
