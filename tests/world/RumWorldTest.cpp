/*
 * Checks the world's heartbeat, latency, room timer and own-avatar rules against a test hub server
 * and a clock set by hand. SetUp connects and holds heartbeats on the server, so a test decides
 * when and how each is answered. Two kinds of time are used: stepped frames drive the heartbeat
 * interval and the room timer, while nowMs drives the latency.
 */
#include "tests/world/EntityFixtures.h"
#include "tests/world/WorldFixture.h"

using Json = nlohmann::json;

namespace {

class RumWorldTable : public WorldFixture {
protected:
    void SetUp() override
    {
        WorldFixture::SetUp();
        connectWorld();
        server.hold("heartbeat");
    }

    void enterRoom() { apply({ { "create", { "PoolRoom", fixtures::poolRoom(1) } } }); }

    // Steps frames until a heartbeat goes out; the number of frames it took, or -1.
    int framesUntilHeartbeat(int limit)
    {
        for (int i = 1; i <= limit; ++i) {
            frame();
            if (world->requesting)
                return i;
        }
        return -1;
    }

    // count is the running total of heartbeats in the test, starting at 1, not the number still to
    // come. Null after a timeout, which answer() turns into a failure.
    TestHubServer::Invocation* waitHeartbeat(std::size_t count)
    {
        if (!TestHubServer::waitUntil([&] { return server.calls("heartbeat").size() >= count; }))
            return nullptr;
        return server.calls("heartbeat")[count - 1];
    }

    void answer(TestHubServer::Invocation* call, bool ok = true)
    {
        ASSERT_TRUE(call);
        if (ok)
            server.complete(*call);
        else
            server.fail(*call, "late");
        // Waiting for requesting to clear makes sure the world has processed the answer before the
        // test reads the latency or moves the clock.
        ASSERT_TRUE(TestHubServer::waitUntil([&] { return !world->requesting; }));
    }
};

TEST_F(RumWorldTable, SendsAHeartbeatEveryFiveSecondsOfFrameTimeAndOnlyOneAtATime)
{
    frames(10);
    EXPECT_FALSE(world->requesting); // no room: no heartbeat
    enterRoom();
    const int first = framesUntilHeartbeat(400);
    // 5 seconds at 60 frames each are 300; one frame of slack allows for rounding in the summed
    // frame times.
    EXPECT_NEAR(first, 300, 1);
    EXPECT_EQ(world->requestCount(), 1);
    auto* call = waitHeartbeat(1);

    frames(12); // two more intervals end while the first is unanswered: nothing goes out
    EXPECT_EQ(world->requestCount(), 1);
    answer(call);
    // The interval kept running: 2 of its 5 seconds had passed when the answer came.
    EXPECT_NEAR(framesUntilHeartbeat(400), 180, 1);
    ASSERT_TRUE(waitHeartbeat(2));
    EXPECT_EQ(server.calls("heartbeat").size(), 2u);
}

TEST_F(RumWorldTable, LatencyIsTheLastAnswerTimeOrTheWaitOfTheOutstandingOne)
{
    enterRoom();
    nowMs = 10000;
    world->heartBeat();
    auto* call = waitHeartbeat(1);
    nowMs = 10120;
    answer(call);
    EXPECT_EQ(world->networkLatency(), 120);

    nowMs = 20000;
    world->heartBeat();
    call = waitHeartbeat(2);
    nowMs = 20500;
    // A failed heartbeat counts as 6000, not as the 500 ms it took.
    answer(call, false);
    EXPECT_EQ(world->networkLatency(), 6000);

    nowMs = 30000;
    world->heartBeat();
    call = waitHeartbeat(3);
    nowMs = 30100;
    answer(call);
    nowMs = 40000;
    world->heartBeat();
    ASSERT_TRUE(waitHeartbeat(4));
    nowMs = 42000;
    // The wait of the open heartbeat takes the place of the last answer time: 42000 - 40000 = 2000
    // here, and the 12000 reached next is reported as 6000.
    EXPECT_EQ(world->networkLatency(), 2000); // the previous one took 100 ms
    nowMs = 52000;
    EXPECT_EQ(world->networkLatency(), 6000);
}

TEST_F(RumWorldTable, TheRoomTimerCountsDownToZeroAndAModifyOverridesIt)
{
    enterRoom();
    frames(1.0);
    EXPECT_NEAR(world->room->timer_cd(), 9.5, 1e-6);
    apply({ { "modify", { 1, { { "timer_cd", 0.01 } } } } });
    // This step is longer than the 0.01 left, so the timer has to stop at 0 instead of going to
    // -0.01.
    frame(0.02);
    EXPECT_EQ(world->room->timer_cd(), 0.0);
    frame(0.02);
    EXPECT_EQ(world->room->timer_cd(), 0.0);
}

TEST_F(RumWorldTable, AnAvatarBeforeTheProfileIsNotTheOwnOne)
{
    apply({ { "create", { "Avatar", fixtures::avatar(101, 5001) } } });
    EXPECT_EQ(world->avats.size(), 1u);
    EXPECT_FALSE(world->avat);
    EXPECT_FALSE(world->isMe(101));
    EXPECT_FALSE(world->isMeTurn());
}

} // namespace
