/*
 * Tests how the game control connects to the game server, signs in and recovers when something
 * goes wrong. It uses two local servers: a hub for the game connection and a REST server for the
 * token refresh. Typically a test starts a connection, breaks or refuses a step, waits until the
 * calls or message boxes show the reaction, and then presses a box's button to see which scene
 * follows. Scene changes take effect in the next engine step. Kick messages from the server are
 * covered in the same way.
 */
#include "core/Config.h"
#include "core/ResLoder.h"
#include "net/HttpUtils.h"
#include "tests/net/RecordingServer.h"
#include "tests/world/EntityFixtures.h"
#include "tests/world/WorldFixture.h"

using ::testing::ElementsAre;
using Json = nlohmann::json;

namespace {

class Control : public WorldFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the world it provides is handed to the control at
        // the end of this method.
        WorldFixture::SetUp();
        Config::battleNode = server.origin().toStdString();
        Config::baseUrl = rest.origin().toStdString() + "/api";
        // Shorter than the 30000 ms that TearDown restores, so a request without a reply fails
        // sooner.
        HttpUtils::SendTimeOutMs = 5000;
        // The reply is read when a request arrives, so a test can still change refreshReply after
        // setup.
        rest.setResponder(
            [this](const RecordedRequest&) { return CannedReply::json(refreshReply); });
        GameControl::start(*world);
    }

    void TearDown() override
    {
        HttpUtils::SendTimeOutMs = 30000;
        // Its subscriptions end on the fixture's bus, which goes next.
        GameControl::shutdown();
        // Last, since the control's listeners must be gone before the base fixture takes down the
        // event bus.
        WorldFixture::TearDown();
    }

    bool signedIn() const { return world->getLoginState() == 2; }

    // connect() returns before the sign-in is done, so the login state is polled.
    void connectAndSignIn()
    {
        GameControl::connect();
        ASSERT_TRUE(TestHubServer::waitUntil([&] { return signedIn(); }));
    }

    // Steps one frame and gives the scene that is then shown.
    QString sceneAfterFrame()
    {
        // A button's callback only asks for a scene; the step carries the change out, and then the
        // name can be read.
        engine->step(1.0 / 60);
        return engine->sceneName();
    }

    RecordingServer rest;
    // Holds a token other than the "token-1" of the first sign-in, so the tests can tell which one
    // was sent.
    QByteArray refreshReply
        = R"({"succ":true,"code":0,"status":0,"msg":"","data":{"uid":5001,"token":"token-2"}})";
};

TEST_F(Control, ConnectsSignsInAndThenLeavesAGoodConnectionAlone)
{
    connectAndSignIn();
    EXPECT_EQ(server.last("login")->arguments, Json::array({ "token-1" }));
    EXPECT_TRUE(logged(QStringLiteral("Connect Success")));
    EXPECT_TRUE(logged(QStringLiteral("Login successfully.")));

    // Calling connect() while signed in must do nothing: no request is pending and the count of
    // negotiations stays at 1.
    GameControl::connect();
    EXPECT_EQ(world->requestCount(), 0); // no second sign-in went out
    EXPECT_EQ(server.negotiateCount(), 1);
}

// The connection is opened beforehand without a sign-in, so connect() has just that step left to
// do.
TEST_F(Control, SignsInOnAnOpenConnectionWithoutOpeningAnother)
{
    connectWorld();
    GameControl::connect();
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return signedIn(); }));
    EXPECT_EQ(server.negotiateCount(), 1);
    EXPECT_EQ(server.calls("login").size(), 1u);
}

TEST_F(Control, AConnectionThatCannotOpenAsksToRestart)
{
    // The failure happens at negotiation, before any sign-in can be sent.
    server.setNegotiateStatus(500);
    GameControl::connect();
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return !boxes.empty(); }));
    // The text ends in a space because no code follows it; a refused sign-in has -1 in that place.
    EXPECT_THAT(events, ElementsAre("message_open Could not connect to the game server. "));
    EXPECT_TRUE(logged(QStringLiteral("Connect Failed")));
    boxes[0].confirmCallBack();
    EXPECT_EQ(sceneAfterFrame(), QStringLiteral("Loading"));
}

TEST_F(Control, ARefusedSignInShowsTheResult)
{
    // Keeps the login call unanswered, so the test can refuse it itself once it has arrived.
    server.hold("login");
    GameControl::connect();
    // Waits for the call to be recorded, because last() gives a null pointer until then and is
    // dereferenced next.
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return server.last("login") != nullptr; }));
    server.fail(*server.last("login"), "banned");
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return !boxes.empty(); }));
    EXPECT_EQ(boxes[0].message, QStringLiteral("Could not connect to the game server. -1"));
    EXPECT_TRUE(boxes[0].confirmCallBack);
    EXPECT_TRUE(boxes[0].cancleCallBack);
    EXPECT_EQ(world->getLoginState(), 0);
}

TEST_F(Control, ALostConnectionRefreshesTheTokenAndConnectsAgain)
{
    connectAndSignIn();
    world->disconnect();
    // This close is started by the client and leads to a token refresh before the new connection,
    // so it gets a longer wait.
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return server.calls("login").size() == 2; }, 5000));
    // The second login call reaches the server before its answer is back at the client, hence a
    // separate wait.
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return signedIn(); }));
    EXPECT_EQ(rest.requests().size(), 1);
    EXPECT_TRUE(rest.requests()[0].target.endsWith("/api/user/token/refresh"));
    // The refresh still identifies itself with the old token; the login after it must use the new
    // one.
    EXPECT_EQ(rest.requests()[0].header("x-access-token"), "token-1");
    EXPECT_EQ(server.last("login")->arguments, Json::array({ "token-2" }));
    EXPECT_EQ(Constants::getAccessToken(), "token-2");
    EXPECT_EQ(server.socketCount(), 2);
}

TEST_F(Control, ARefusedTokenRefreshSaysSoAndRestarts)
{
    refreshReply = R"({"succ":false,"code":401,"status":0,"msg":"expired"})";
    connectAndSignIn();
    world->disconnect();
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return !boxes.empty(); }, 5000));
    EXPECT_EQ(boxes[0].message, QStringLiteral("Token is invalid"));
    // Still the first socket: a refused refresh must not be followed by another connection.
    EXPECT_EQ(server.socketCount(), 1);
    boxes[0].confirmCallBack();
    EXPECT_EQ(sceneAfterFrame(), QStringLiteral("Loading"));
}

// A refresh after a closed connection that gets no usable reply: told, never left silent.
class FailedRefresh : public Control, public ::testing::WithParamInterface<const char*> { };

TEST_P(FailedRefresh, ShowsTheNetworkBoxWhoseConfirmRestarts)
{
    // A std::string makes the comparisons below compare text and not pointers, and the lambda
    // keeps its own copy.
    const std::string kind = GetParam();
    rest.setResponder([kind](const RecordedRequest&) {
        if (kind == "reset")
            return CannedReply::resetting();
        if (kind == "closed")
            return CannedReply::dropped();
        if (kind == "server-error")
            return CannedReply::json("<html>502 Bad Gateway</html>", 502);
        // A reply with status 200 whose JSON breaks off in the middle, so the failure shows up in
        // decoding and not in the transfer.
        return CannedReply::json(R"({"succ":true,"data":{"token":)");
    });
    connectAndSignIn();
    world->disconnect();
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return !boxes.empty(); }, 5000))
        << "a disconnected player was left without a message";
    EXPECT_EQ(
        events.back(), "message_open Network error. Please check your connection and try again.");
    EXPECT_TRUE(boxes[0].force);
    EXPECT_TRUE(logged(QStringLiteral("token refresh failed: ")));
    // A failed refresh must leave the old token in place and open no new socket.
    EXPECT_EQ(Constants::getAccessToken(), "token-1");
    EXPECT_EQ(server.socketCount(), 1);
    boxes[0].confirmCallBack();
    EXPECT_EQ(sceneAfterFrame(), QStringLiteral("Loading"));
}

INSTANTIATE_TEST_SUITE_P(Replies, FailedRefresh,
    ::testing::Values("reset", "closed", "server-error", "cut-json"), [](const auto& info) {
        std::string name = info.param;
        // Test names may not contain dashes, so "server-error" becomes servererror.
        std::erase(name, '-');
        return name;
    });

TEST_F(Control, AfterAReconnectItSignsInAgainOrRestarts)
{
    connectAndSignIn();
    // Here the server cuts the connection. The client reconnects and signs in with the token it
    // has, without a refresh, which is why the REST server must see no request.
    server.drop();
    // The login state may still be 2 from before the drop, so the number of login calls has to be
    // checked with it.
    ASSERT_TRUE(
        TestHubServer::waitUntil([&] { return server.calls("login").size() == 2 && signedIn(); }));
    // Sockets are counted from 0, so 1 is the one opened after the drop.
    EXPECT_EQ(server.last("login")->socket, 1);
    EXPECT_TRUE(rest.requests().isEmpty());

    // Set before the drop, so that the login on the new connection cannot be answered too early.
    server.hold("login");
    server.drop();
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return server.calls("login").size() == 3; }));
    server.fail(*server.last("login"), "no");
    // The restart follows without a button being pressed; it is pending until the next engine
    // step.
    ASSERT_TRUE(TestHubServer::waitUntil([&] { return engine->isLoadPending(); }));
    EXPECT_EQ(sceneAfterFrame(), QStringLiteral("Loading"));
}

TEST_F(Control, KickOneOffersTheWalletAfterAMoment)
{
    connectWorld();
    apply({ { "kick", { 1 } } });
    // Reason 1 does not open its box at once: it is still missing after the message and appears
    // after the next frame.
    EXPECT_TRUE(boxes.empty());
    frame();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(events.back(), "question_open Your balance is too low to continue. Add cash now?");
    boxes[0].confirmCallBack();
    EXPECT_EQ(sceneAfterFrame(), QStringLiteral("wallet"));
    // The wallet scene is told through the load options to open on its recharge page.
    ASSERT_TRUE(ResLoder::loadOpts());
    EXPECT_EQ(ResLoder::loadOpts()->page, "recharge");
    // The test calls the other button on the same box, so both answers are checked in one run.
    boxes[0].cancleCallBack();
    EXPECT_EQ(sceneAfterFrame(), QStringLiteral("hall"));
}

TEST_F(Control, KickThreeSignsOutAndOtherReasonsChangeNothing)
{
    connectWorld();
    // Both reasons are sent, and the single box that appears belongs to reason 3. The frames that
    // follow give a delayed box for reason 2 time to show up.
    apply({ { "kick", { 2 } }, { "kick", { 3 } } });
    frames(0.1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(events.back(),
        "message_open You have been signed out of the game server. Please sign in again.");
    EXPECT_TRUE(world->connected()); // the client does not close on a kick
    boxes[0].confirmCallBack();
    EXPECT_EQ(sceneAfterFrame(), QStringLiteral("Loading"));
}

TEST_F(Control, StartingAgainKeepsTheOneControlAndItsListeners)
{
    GameControl* first = GameControl::Instance();
    EXPECT_EQ(&GameControl::start(*world), first);
    // Posted straight to the bus. If the second start had subscribed again, this one event would
    // open two boxes.
    Constants::EventBus().Post(QStringLiteral("world_kick"), 3);
    EXPECT_EQ(boxes.size(), 1u);
}

} // namespace
