/*
 * Takes a hub connection through its life against a scripted server: requested stop, close by the
 * server, lost socket, reconnect, pings, time-out and destruction. Typically a test starts the
 * connection, attaches signal spies, leaves a call pending, provokes the event and then checks the
 * signals, the call's error and what the server recorded. Spies are attached after the start, so
 * the signals of the first connect are not counted. Negotiates and sockets are numbered from 0 on
 * the server, so index 1 belongs to the first reconnect. The waits run the event loop; a check
 * made before one therefore proves that the result was there at once.
 */
#include "tests/hub/HubTestSupport.h"

#include <QSignalSpy>
#include <QTimer>

using hub::HubConnectionState;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::json;

namespace {

// Ends each record on the wire. Text given to sendText carries it explicitly, while the records
// given to sendRecords are written without it.
const QString Separator = QString(QChar(0x1E));
const std::string Canceled = "Invocation canceled due to the underlying connection being closed.";

} // namespace

// A connection with the reconnect delays the world uses.
class HubLifetime : public HubFixture {
protected:
    // Each delay allows one reconnect attempt, so this policy gives up after two. The delays are a
    // few milliseconds to keep the tests quick.
    hub::HubConnectionOptions reconnecting()
    {
        auto settings = options();
        settings.reconnectPolicy
            = hub::ReconnectPolicy({ std::chrono::milliseconds(2), std::chrono::milliseconds(5) });
        return settings;
    }

    void waitForState(hub::HubConnection& hub, HubConnectionState state)
    {
        ASSERT_TRUE(ScriptedHubServer::waitUntil([&] { return hub.state() == state; }))
            << "state " << static_cast<int>(hub.state());
    }
};

TEST_F(HubLifetime, StopSendsCloseRejectsPendingCallsAndReportsClosedWithoutError)
{
    auto hub = connection(reconnecting());
    startConnected(*hub);
    QSignalSpy closed(hub.get(), &hub::HubConnection::closed);
    // The script sends no completion for this call, so it stays pending until the connection
    // itself ends it.
    const auto pending = watch(hub->invoke(QStringLiteral("Never")));
    // The handshake is record 0 and the call is record 1. Waiting for both makes sure that the
    // call was really sent before the stop.
    ASSERT_TRUE(waitForRecords(0, 2));

    QSignalSpy changes(hub.get(), &hub::HubConnection::stateChanged);
    const auto stopped = watch(hub->stop());
    ASSERT_TRUE(waitFinished(stopped));
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[0][0].value<HubConnectionState>(), HubConnectionState::CloseInitiated);
    EXPECT_EQ(changes[1][0].value<HubConnectionState>(), HubConnectionState::Closed);
    ASSERT_TRUE(waitFinished(pending));
    EXPECT_EQ(pending->error, Canceled);
    EXPECT_EQ(hub->state(), HubConnectionState::Closed);
    ASSERT_EQ(closed.size(), 1);
    // An empty error is how a requested stop differs from a lost connection.
    EXPECT_TRUE(closed[0][0].toString().isEmpty());
    EXPECT_EQ(server.socket(0).records().constLast(), u"{\"type\":7}");
    EXPECT_TRUE(ScriptedHubServer::waitUntil([&] { return server.socket(0).disconnected; }));
    EXPECT_EQ(server.negotiates().size(), 1); // no reconnect after a requested stop
}

TEST_F(HubLifetime, ServerCloseWithoutReconnectAnswersAndCloses)
{
    auto hub = connection(reconnecting());
    startConnected(*hub);
    QSignalSpy closed(hub.get(), &hub::HubConnection::closed);
    QSignalSpy reconnectingSpy(hub.get(), &hub::HubConnection::reconnecting);
    const auto pending = watch(hub->invoke(QStringLiteral("Never")));
    ASSERT_TRUE(waitForRecords(0, 2));

    // Without allowReconnect the close is final, even though this connection has a reconnect
    // policy.
    server.sendText(0, QStringLiteral("{\"type\":7,\"error\":\"kicked\"}") + Separator);
    ASSERT_TRUE(closed.wait(3000));
    EXPECT_EQ(closed[0][0].toString(), u"Server returned an error on close: kicked");
    EXPECT_EQ(hub->state(), HubConnectionState::Closed);
    EXPECT_EQ(reconnectingSpy.size(), 0);
    ASSERT_TRUE(waitFinished(pending));
    EXPECT_EQ(pending->error, "Server returned an error on close: kicked");
    // Handshake, call and the client's own Close in answer.
    ASSERT_TRUE(waitForRecords(0, 3));
    EXPECT_EQ(server.socket(0).records()[2], u"{\"type\":7}");
    EXPECT_EQ(server.negotiates().size(), 1);
}

TEST_F(HubLifetime, ServerCloseWithReconnectNegotiatesAgain)
{
    auto hub = connection(reconnecting());
    startConnected(*hub);
    QSignalSpy reconnectingSpy(hub.get(), &hub::HubConnection::reconnecting);
    QSignalSpy reconnected(hub.get(), &hub::HubConnection::reconnected);

    server.sendText(0,
        QStringLiteral("{\"type\":7,\"error\":\"server restarting\",\"allowReconnect\":true}")
            + Separator);
    ASSERT_TRUE(reconnected.wait(3000));
    ASSERT_EQ(reconnectingSpy.size(), 1);
    EXPECT_EQ(
        reconnectingSpy[0][0].toString(), u"Server returned an error on close: server restarting");
    // The second negotiate hands out a new id, which the signal and the connection must both
    // report.
    EXPECT_EQ(reconnected[0][0].toString(), u"conn-id-2");
    EXPECT_EQ(hub->connectionId(), u"conn-id-2");
    EXPECT_EQ(server.negotiates().size(), 2);
    ASSERT_EQ(server.socketCount(), 2);
    // The socket is opened with the connection token, not with the connection id.
    EXPECT_EQ(server.socket(1).target, "/hub?id=conn-token-2");
    ASSERT_EQ(server.socket(0).records().size(), 1); // the handshake; no Close of its own
    EXPECT_TRUE(server.socket(0).records()[0].contains(u"\"protocol\":\"json\""));
}

TEST_F(HubLifetime, ADroppedSocketFailsPendingCallsThenReconnectsWithANewNegotiate)
{
    auto settings = reconnecting();
    int tokens = 0;
    // A fresh token is fetched for each negotiate and again for each socket. The first connect
    // uses tok-1 and tok-2, so the reconnect gets tok-3 and tok-4.
    settings.accessTokenProvider = [&] { return QStringLiteral("tok-%1").arg(++tokens); };
    auto hub = connection(settings);
    startConnected(*hub);
    QSignalSpy reconnectingSpy(hub.get(), &hub::HubConnection::reconnecting);
    QSignalSpy reconnected(hub.get(), &hub::HubConnection::reconnected);
    QSignalSpy changes(hub.get(), &hub::HubConnection::stateChanged);
    const auto pending = watch(hub->invoke(QStringLiteral("Never")));
    ASSERT_TRUE(waitForRecords(0, 2));

    server.drop(0);
    ASSERT_TRUE(reconnectingSpy.wait(3000));
    EXPECT_FALSE(reconnectingSpy[0][0].toString().isEmpty());
    // The old id is dropped as soon as reconnecting begins, so a caller cannot take it for a
    // current one.
    EXPECT_TRUE(hub->connectionId().isEmpty());
    ASSERT_TRUE(waitFinished(pending));
    // The pending call fails with the same text that the reconnecting signal carries.
    EXPECT_EQ(pending->error, reconnectingSpy[0][0].toString().toStdString());

    // The reconnect may already have finished while the pending call was awaited. QSignalSpy::wait
    // waits for a new signal, so the count has to be looked at first.
    ASSERT_TRUE(reconnected.size() == 1 || reconnected.wait(3000));
    EXPECT_EQ(reconnected[0][0].toString(), u"conn-id-2");
    EXPECT_EQ(changes[0][0].value<HubConnectionState>(), HubConnectionState::Reconnecting);
    EXPECT_EQ(changes.constLast()[0].value<HubConnectionState>(), HubConnectionState::Connected);
    ASSERT_EQ(server.negotiates().size(), 2);
    EXPECT_EQ(server.negotiates()[1].header("Authorization"), "Bearer tok-3");
    EXPECT_EQ(server.socket(1).authorization, "Bearer tok-4");

    // The id counter goes on over the reconnect, on the new socket.
    const auto next = watch(hub->invoke(QStringLiteral("Add"), Json::array({ 2, 3 })));
    // The new socket has its own handshake as record 0, so the call is record 1. Its id is "1"
    // because the failed call used "0".
    ASSERT_TRUE(waitForRecords(1, 2));
    EXPECT_EQ(server.socket(1).records()[1],
        u"{\"type\":1,\"invocationId\":\"1\",\"target\":\"Add\",\"arguments\":[2,3]}");
    server.sendText(
        1, QStringLiteral("{\"type\":3,\"invocationId\":\"1\",\"result\":5}") + Separator);
    ASSERT_TRUE(waitFinished(next));
    EXPECT_EQ(next->value, Json(5));
}

TEST_F(HubLifetime, WhenEveryAttemptFailsTheConnectionCloses)
{
    // The first start is answered and each later negotiate gets a 500, so the policy runs out of
    // delays.
    server.setResponder([](const HttpRequestRecord&, int index) {
        return index == 0 ? ScriptedHubServer::negotiateV1(1) : HttpAnswer { 500, "{}" };
    });
    auto hub = connection(reconnecting());
    startConnected(*hub);
    QSignalSpy closed(hub.get(), &hub::HubConnection::closed);
    QSignalSpy reconnected(hub.get(), &hub::HubConnection::reconnected);

    server.drop(0);
    ASSERT_TRUE(closed.wait(3000));
    EXPECT_THAT(closed[0][0].toString().toStdString(), HasSubstr("status 500"));
    EXPECT_EQ(hub->state(), HubConnectionState::Closed);
    // 1 + 2 = 3 negotiates.
    EXPECT_EQ(server.negotiates().size(), 3); // the first start and one per delay
    EXPECT_EQ(reconnected.size(), 0);
}

TEST_F(HubLifetime, WhileReconnectingCallsFailAtOnceAndStopEndsTheAttempts)
{
    server.setResponder([](const HttpRequestRecord&, int index) -> std::optional<HttpAnswer> {
        if (index == 0)
            return ScriptedHubServer::negotiateV1(1);
        // The request stays open until server.answer is called for its index.
        return std::nullopt; // the reconnect's negotiate hangs
    });
    auto hub = connection(reconnecting());
    startConnected(*hub);
    QSignalSpy closed(hub.get(), &hub::HubConnection::closed);
    server.drop(0);
    // The attempt is now in flight, which is the moment at which calls and the stop are tried.
    ASSERT_TRUE(ScriptedHubServer::waitUntil([&] { return server.negotiates().size() == 2; }));
    EXPECT_EQ(hub->state(), HubConnectionState::Reconnecting);

    // The count of messages on the old socket, to show that the refused calls wrote nothing to it.
    const int before = static_cast<int>(server.socket(0).messages.size());
    const auto call = watch(hub->invoke(QStringLiteral("Add"), Json::array({ 1 })));
    const auto sent = watch(hub->send(QStringLiteral("Notify")));
    ASSERT_TRUE(call->failed()); // at once, before the event loop ran
    EXPECT_EQ(call->error, "Cannot send data if the connection is not in the 'Connected' State.");
    ASSERT_TRUE(sent->failed());
    EXPECT_EQ(server.socket(0).messages.size(), before);

    const auto stopped = watch(hub->stop());
    ASSERT_TRUE(waitFinished(stopped));
    EXPECT_EQ(hub->state(), HubConnectionState::Closed);
    ASSERT_EQ(closed.size(), 1);
    EXPECT_TRUE(closed[0][0].toString().isEmpty());
    // The held negotiate is answered after the stop. The late answer must not open a socket, so
    // the wait is expected to run its full 200 ms and return false.
    server.answer(1, ScriptedHubServer::negotiateV1(2));
    EXPECT_FALSE(ScriptedHubServer::waitUntil([&] { return server.socketCount() > 1; }, 200));
}

// The parameter selects how the socket is lost: true drops it, false has the server close it.
// Without a reconnect policy both must end in Closed with an error text.
class HubLostWithoutPolicy : public HubLifetime, public ::testing::WithParamInterface<bool> { };

TEST_P(HubLostWithoutPolicy, ClosesWithTheError)
{
    auto hub = connection(options());
    startConnected(*hub);
    QSignalSpy closed(hub.get(), &hub::HubConnection::closed);
    if (GetParam())
        server.drop(0);
    else
        server.close(0);
    ASSERT_TRUE(closed.wait(3000));
    EXPECT_FALSE(closed[0][0].toString().isEmpty());
    EXPECT_EQ(hub->state(), HubConnectionState::Closed);
    EXPECT_EQ(server.negotiates().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sockets, HubLostWithoutPolicy, ::testing::Values(true, false),
    [](const auto& info) { return std::string(info.param ? "Dropped" : "ClosedByTheServer"); });

TEST_F(HubLifetime, PingsGoOutWhenTheClientIsQuiet)
{
    auto settings = options();
    settings.keepAliveInterval = std::chrono::milliseconds(50);
    auto hub = connection(settings);
    startConnected(*hub);
    // The handshake and two pings. No call is made, so the pings come from the 50 ms keep-alive
    // alone.
    ASSERT_TRUE(waitForRecords(0, 3));
    const auto records = server.socket(0).records();
    EXPECT_EQ(records[1], u"{\"type\":6}");
    EXPECT_EQ(records[2], u"{\"type\":6}");
}

TEST_F(HubLifetime, ASilentServerTimesOutAndTheConnectionReconnects)
{
    auto settings = reconnecting();
    settings.serverTimeout = std::chrono::milliseconds(400);
    auto hub = connection(settings);
    startConnected(*hub);
    QSignalSpy reconnectingSpy(hub.get(), &hub::HubConnection::reconnecting);
    QSignalSpy reconnected(hub.get(), &hub::HubConnection::reconnected);

    // Server pings keep it alive past the time-out...
    QTimer pings;
    QObject::connect(&pings, &QTimer::timeout, [&] {
        // Aimed at the newest socket, so the index stays right if the connection is replaced.
        server.sendText(server.socketCount() - 1, QStringLiteral("{\"type\":6}") + Separator);
    });
    pings.start(50);
    // 800 ms is twice the server time-out, and a ping comes about every 50 ms. The wait has to
    // fail, since a reconnect here would mean that pings do not reset the time-out.
    EXPECT_FALSE(reconnectingSpy.wait(800));
    pings.stop();

    // ...and silence ends it.
    ASSERT_TRUE(reconnectingSpy.wait(3000));
    EXPECT_EQ(reconnectingSpy[0][0].toString(),
        u"Server timeout elapsed without receiving a message from the server.");
    ASSERT_TRUE(reconnected.size() == 1 || reconnected.wait(3000));
}

TEST_F(HubLifetime, AReconnectDoesNotWaitOutANegotiateThatIsNeverAnswered)
{
    // The first reconnect attempt's negotiate is held for good; the others are answered.
    server.setResponder([](const HttpRequestRecord&, int index) -> std::optional<HttpAnswer> {
        // Index 0 is the first start, index 1 the held attempt and index 2 the one that succeeds,
        // which negotiateV1(3) names conn-id-3.
        if (index == 1)
            return std::nullopt;
        return ScriptedHubServer::negotiateV1(index + 1);
    });
    auto settings = reconnecting();
    settings.serverTimeout = std::chrono::milliseconds(300);
    // The negotiate's own limit is 100 s, far beyond the 5 s wait below. If the reconnect arrives
    // in time, something shorter must have ended the held attempt.
    ASSERT_EQ(settings.negotiateTimeout, std::chrono::milliseconds(100000));
    auto hub = connection(settings);
    startConnected(*hub);
    QSignalSpy reconnected(hub.get(), &hub::HubConnection::reconnected);

    // The silent server is found dead, and so is the attempt whose negotiate it never answers.
    ASSERT_TRUE(reconnected.wait(5000));
    EXPECT_EQ(reconnected[0][0].toString(), u"conn-id-3");
    EXPECT_TRUE(logHas("reconnect attempt 1 failed"));
    EXPECT_EQ(server.negotiates().size(), 3);
}

TEST_F(HubLifetime, DestroyingTheConnectionFailsTheCallsStillWaiting)
{
    auto hub = connection(options());
    startConnected(*hub);
    const auto pending = watch(hub->invoke(QStringLiteral("Never")));
    // The connection is destroyed before the event loop can finish the stop, so the stop is left
    // waiting along with the call. Both have to be settled, or their callers would wait for ever.
    const auto stopping = watch(hub->stop());
    hub.reset();
    ASSERT_TRUE(waitFinished(pending));
    ASSERT_TRUE(waitFinished(stopping));
    EXPECT_TRUE(pending->failed());
}

// One row for each callback that may destroy its own connection. `arrange` takes the owning
// pointer by reference, because the callback has to reset the test's own pointer and not a copy.
struct DeletedFrom {
    const char* name;
    // Arranges for `hub` to be reset inside one of its callbacks, then makes the server trigger it.
    std::function<void(std::unique_ptr<hub::HubConnection>& hub, ScriptedHubServer& server)>
        arrange;

    // GoogleTest finds this by its name and prints the row's name for the parameter instead of its
    // raw bytes.
    friend void PrintTo(const DeletedFrom& row, std::ostream* os) { *os << row.name; }
};

class HubDeletedFromCallback : public HubLifetime,
                               public ::testing::WithParamInterface<DeletedFrom> { };

TEST_P(HubDeletedFromCallback, IsSafeAndFailsWhatStillWaits)
{
    auto hub = connection(reconnecting());
    startConnected(*hub);
    // Left unanswered, so that each row also shows what becomes of a call when the connection
    // vanishes under it.
    const auto pending = watch(hub->invoke(QStringLiteral("Never")));
    ASSERT_TRUE(waitForRecords(0, 2));
    GetParam().arrange(hub, server);
    // The pointer becomes null inside the callback, which proves that the callback ran.
    ASSERT_TRUE(ScriptedHubServer::waitUntil([&] { return !hub; }));
    ASSERT_TRUE(waitFinished(pending));
    EXPECT_TRUE(pending->failed());
    // Every socket it had is let go.
    EXPECT_TRUE(ScriptedHubServer::waitUntil([&] {
        for (int i = 0; i < server.socketCount(); ++i) {
            if (!server.socket(i).disconnected)
                return false;
        }
        return true;
    }));
}

INSTANTIATE_TEST_SUITE_P(Callbacks, HubDeletedFromCallback,
    ::testing::Values(
        DeletedFrom { "Handler",
            [](auto& hub, ScriptedHubServer& server) {
                // Resetting the connection also gives up the handler that is running. The second
                // record is sent along with the first, so more input is waiting when the
                // connection disappears.
                hub->on(QStringLiteral("kick"), [&hub](const Json&) { hub.reset(); });
                server.sendRecords(0,
                    { QStringLiteral("{\"type\":1,\"target\":\"kick\",\"arguments\":[1]}"),
                        QStringLiteral("{\"type\":1,\"target\":\"kick\",\"arguments\":[2]}") });
            } },
        DeletedFrom { "ClosedAfterServerClose",
            [](auto& hub, ScriptedHubServer& server) {
                QObject::connect(hub.get(), &hub::HubConnection::closed, [&hub] { hub.reset(); });
                // The ping behind the Close is input that still follows when the closed handler
                // deletes the connection.
                server.sendRecords(
                    0, { QStringLiteral("{\"type\":7}"), QStringLiteral("{\"type\":6}") });
            } },
        DeletedFrom { "Reconnecting",
            [](auto& hub, ScriptedHubServer& server) {
                QObject::connect(
                    hub.get(), &hub::HubConnection::reconnecting, [&hub] { hub.reset(); });
                server.drop(0);
            } },
        DeletedFrom { "Reconnected",
            [](auto& hub, ScriptedHubServer& server) {
                QObject::connect(
                    hub.get(), &hub::HubConnection::reconnected, [&hub] { hub.reset(); });
                // The handshake answer and an invocation arrive in one message, so a record is
                // left over when the reconnected handler deletes the connection. It is set before
                // the drop and after the first handshake, so it applies to the second socket.
                server.setHandshake(ScriptedHubServer::Handshake::Custom,
                    QStringLiteral("{}\x1e{\"type\":1,\"target\":\"x\",\"arguments\":[]}\x1e"));
                server.drop(0);
            } }),
    [](const auto& info) { return std::string(info.param.name); });
