/*
 * Checks the world's hub connection over local sockets: what invocations send and return, how the
 * request count and login state move, and what a drop, a reconnect, a logout or a new connection
 * leaves behind. A typical test connects, holds a hub method, starts the call through watch and
 * runs the event loop until the hub has recorded it. Completing or failing that record lets the
 * coroutine finish with 0 or -1. The hold must come before the call, because an unheld method is
 * answered at once and the waiting state could be missed.
 */
#include "tests/world/EntityFixtures.h"
#include "tests/world/WorldFixture.h"

using ::testing::ElementsAre;
using Json = nlohmann::json;

namespace {

using Invoke = std::function<QCoro::Task<int>(RumWorld&)>;

// One row of the table below. The arguments are JSON text, parsed before comparing, so spacing
// does not matter; counted tells whether the request count rises while the call waits.
struct InvokeCase {
    const char* name;
    Invoke invoke;
    const char* target;
    const char* arguments;
    bool counted;
};

class WorldInvocations : public WorldFixture, public ::testing::WithParamInterface<InvokeCase> { };

TEST_P(WorldInvocations, SendTheirArgumentsAndCountWhileWaiting)
{
    connectWorld();
    server.hold(GetParam().target);
    const auto result = watch(GetParam().invoke(*world));
    ASSERT_TRUE(
        TestHubServer::waitUntil([&] { return server.last(GetParam().target) != nullptr; }));
    auto* call = server.last(GetParam().target);
    EXPECT_EQ(call->arguments, Json::parse(GetParam().arguments));
    EXPECT_EQ(world->requestCount(), GetParam().counted ? 1 : 0);
    EXPECT_FALSE(result->finished);
    server.complete(*call, 17); // the answer's value is not examined
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return result->finished; }));
    // The hub answered 17, yet the coroutine returns 0: the result reports success, not the
    // answer.
    EXPECT_EQ(*result->value, 0);
    EXPECT_EQ(world->requestCount(), 0);
}

const EntityBase::Groups hand { { 18, 19, 20 }, { 79 } };

// 0x261 is 609 (2*256 + 6*16 + 1), hence the number in the findRoom arguments. The declare2 and
// sync2 rows pass just the hand, and the world adds the trailing 1 itself. The sync2 row is the
// one that leaves the request count alone; login also uses a silent call but is counted.
INSTANTIATE_TEST_SUITE_P(Methods, WorldInvocations,
    ::testing::Values(
        InvokeCase { "login", [](RumWorld& w) { return w.triggerSilent_login("login", "tok"); },
            "login", R"(["tok"])", true },
        InvokeCase { "findRoom",
            [](RumWorld& w) { return w.trigger_findRoom("findRoom", 2, 0x261, true); }, "findRoom",
            "[2,609,true]", true },
        InvokeCase {
            "ready", [](RumWorld& w) { return w.trigger_ready("ready"); }, "ready", "[]", true },
        InvokeCase { "leave", [](RumWorld& w) { return w.trigger_leave("leave", true); }, "leave",
            "[true]", true },
        InvokeCase {
            "drop", [](RumWorld& w) { return w.trigger_drop("drop"); }, "drop", "[]", true },
        InvokeCase { "heartbeat", [](RumWorld& w) { return w.trigger_heartBeat("heartbeat"); },
            "heartbeat", "[]", true },
        InvokeCase {
            "grab", [](RumWorld& w) { return w.trigger_grab("grab", 2); }, "grab", "[2]", true },
        InvokeCase { "declare2", [](RumWorld& w) { return w.trigger_declare("declare2", hand); },
            "declare2", "[[[18,19,20],[79]],1]", true },
        InvokeCase { "finish", [](RumWorld& w) { return w.trigger_finish("finish", hand, 41); },
            "finish", "[[[18,19,20],[79]],41]", true },
        InvokeCase { "discard", [](RumWorld& w) { return w.trigger_discard("discard", 41); },
            "discard", "[41]", true },
        InvokeCase { "sync2", [](RumWorld& w) { return w.triggerSilent("sync2", hand); }, "sync2",
            "[[[18,19,20],[79]],1]", false }),
    [](const auto& info) { return std::string(info.param.name); });

class WorldConnection : public WorldFixture { };

TEST_F(WorldConnection, InvocationsWithoutAConnectionFailAtOnceAndSendNothing)
{
    // The event loop does not run before the check below, so the failure must come before the
    // coroutine first waits.
    const auto result = watch(world->trigger_ready("ready"));
    ASSERT_TRUE(result->finished);
    EXPECT_EQ(*result->value, -1);
    EXPECT_EQ(world->requestCount(), 0);
    EXPECT_FALSE(world->connected());
    EXPECT_FALSE(world->connecting());
}

TEST_F(WorldConnection, AFailedInvocationRestoresTheCount)
{
    connectWorld();
    // Starting at 2 tells a restored count from one reset to zero: it goes to 3 while waiting,
    // then back to 2.
    world->setRequestCount(2);
    server.hold("ready");
    const auto result = watch(world->trigger_ready("ready"));
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return server.last("ready") != nullptr; }));
    EXPECT_EQ(world->requestCount(), 3);
    server.fail(*server.last("ready"), "not at a table");
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return result->finished; }));
    EXPECT_EQ(*result->value, -1);
    EXPECT_EQ(world->requestCount(), 2);
}

TEST_F(WorldConnection, SignInFollowsTheLoginAnswer)
{
    connectWorld();
    server.hold("login");
    const auto signedIn = watch(world->login("token-1"));
    // Read before the event loop runs: login() sets 1 before it waits. A good answer makes it 2, a
    // refusal 0.
    EXPECT_EQ(world->getLoginState(), 1);
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return server.last("login") != nullptr; }));
    server.complete(*server.last("login"));
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return signedIn->finished; }));
    EXPECT_EQ(*signedIn->value, 0);
    EXPECT_EQ(world->getLoginState(), 2);

    const auto refused = watch(world->login("token-1"));
    // The first login is still recorded, so a null check would pass at once; waiting for two calls
    // ensures that the new one is failed next.
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return server.calls("login").size() == 2; }));
    server.fail(*server.last("login"), "bad token");
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return refused->finished; }));
    EXPECT_EQ(*refused->value, -1);
    EXPECT_EQ(world->getLoginState(), 0);
}

TEST_F(WorldConnection, ADroppedSocketFailsPendingCallsAndReconnectsWithEveryEntityDestroyedFirst)
{
    connectWorld();
    const auto signedIn = watch(world->login("token-1"));
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return signedIn->finished; }));
    apply({ { "create", { "PoolRoom", fixtures::poolRoom(1) } },
        { "create", { "Avatar", fixtures::avatar(101) } } });
    server.hold("ready");
    const auto pending = watch(world->trigger_ready("ready"));
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return server.last("ready") != nullptr; }));
    EXPECT_EQ(world->requestCount(), 1);
    events.clear();

    server.drop();
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return sawEvent("world_reconnected"); }));
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return pending->finished; }));
    EXPECT_EQ(*pending->value, -1);
    EXPECT_EQ(world->requestCount(), 0);
    // Both destroys come before world_reconnected, so its listeners find no entity of the old
    // connection. The create entries were cleared before the drop.
    EXPECT_THAT(events,
        ElementsAre("message_open Connection lost. Please reconnect.", "world_reconnecting",
            "world_destroy 1", "world_destroy 101", "world_reconnected"));
    EXPECT_TRUE(world->entities().empty());
    EXPECT_FALSE(world->room);
    EXPECT_EQ(world->getLoginState(), 0);
    EXPECT_TRUE(world->connected());
    EXPECT_EQ(server.socketCount(), 2);

    // The box's confirm restarts at the start-up scene.
    ASSERT_EQ(boxes.size(), 1u);
    // The fixture copied the posted option, so its action can run without a box on screen; the
    // scene is checked after one step.
    boxes[0].confirmCallBack();
    engine->step(1.0 / 60);
    EXPECT_EQ(engine->sceneName(), QStringLiteral("Loading"));
}

TEST_F(WorldConnection, WhileReconnectingInvocationsFailAtOnceAndAFailedReconnectDisconnects)
{
    connectWorld();
    // Held before the drop, so the reconnect's negotiate request stays unanswered and the world
    // stays reconnecting. The count of 2 is the first connection's request plus this one.
    server.setHoldNegotiate(true);
    server.drop();
    ASSERT_TRUE(TestHubServer::waitUntil(
        [&] { return world->isReconnecting() && server.negotiateCount() == 2; }));
    EXPECT_TRUE(world->connecting());
    const std::size_t sent = server.invocations().size();
    const auto result = watch(world->trigger_grab("grab", 2));
    ASSERT_TRUE(result->finished);
    EXPECT_EQ(*result->value, -1);
    EXPECT_EQ(world->requestCount(), 0);

    // Order matters: ending the hold first would answer the waiting request with 200 and let the
    // reconnect go on.
    server.setNegotiateStatus(500);
    server.setHoldNegotiate(false);
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return sawEvent("world_disconnected"); }));
    EXPECT_EQ(server.negotiateCount(), 3); // two attempts, then the world gives up
    EXPECT_FALSE(world->connected());
    EXPECT_FALSE(world->connecting());
    EXPECT_EQ(server.invocations().size(), sent);
    EXPECT_FALSE(sawEvent("world_reconnected"));
}

TEST_F(WorldConnection, LogoutClosesQuietlyAndDisconnectAnnouncesTheClose)
{
    connectWorld();
    const auto closed = watch(world->logout());
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return closed->finished; }));
    EXPECT_TRUE(closed->succeeded()) << closed->error.value_or("");
    EXPECT_FALSE(world->connected());
    EXPECT_EQ(world->getLoginState(), 0);

    connectWorld();
    world->disconnect();
    EXPECT_FALSE(world->connected());
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return sawEvent("world_disconnected"); }));
    // The events were not cleared after the logout, so a count of one also shows that the logout
    // posted none.
    EXPECT_EQ(std::count(events.begin(), events.end(), "world_disconnected"), 1);
}

TEST_F(WorldConnection, ANewConnectionStartsWithAnEmptyTable)
{
    connectWorld();
    apply({ { "create", { "Avatar", fixtures::avatar(101) } } });
    events.clear();
    // Connects again while the first connection is open: the old avatar is destroyed, but neither
    // a disconnect nor a reconnect is announced.
    connectWorld();
    EXPECT_THAT(events, ElementsAre("world_destroy 101"));
    EXPECT_TRUE(world->entities().empty());
    EXPECT_EQ(server.socketCount(), 2);
}

TEST_F(WorldConnection, ANewConnectionDropsCallsQueuedOnTheOldOneButAReconnectKeepsThem)
{
    connectWorld();
    server.call("create", { "PointRoom", fixtures::pointRoom(1) });
    // Waiting does not call update(), so the create stays queued and unapplied.
    ASSERT_TRUE(waitQueued(1));
    connectWorld();
    EXPECT_EQ(world->pendingMessages(), 0u);
    frames(0.1);
    EXPECT_FALSE(world->room);
    EXPECT_FALSE(sawEvent("world_create 1"));

    // A reconnect of the same connection applies what arrived before the drop.
    server.call("create", { "PointRoom", fixtures::pointRoom(2) });
    ASSERT_TRUE(waitQueued(1));
    server.drop();
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return sawEvent("world_reconnected"); }));
    // Unlike entities, which a reconnect destroys, the queued call survives it, and the next frame
    // applies it.
    EXPECT_EQ(world->pendingMessages(), 1u);
    frame();
    EXPECT_TRUE(sawEvent("world_create 2"));
}

TEST_F(WorldConnection, AConnectionThatCannotOpenReportsFalse)
{
    // The refusal arrives as the value false, with no event posted, so the caller of connect() has
    // to check the result.
    server.setNegotiateStatus(404);
    const auto opened = watch(world->connect(hubUrl()));
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return opened->finished; }));
    EXPECT_FALSE(*opened->value);
    EXPECT_FALSE(world->connected());
    EXPECT_FALSE(world->connecting());
    EXPECT_TRUE(events.empty());
}

} // namespace
