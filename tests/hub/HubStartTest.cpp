/*
 * Starts real hub connections against the scripted server on localhost and checks both ends: what
 * the server received and what the connection reports. A test first scripts the server, then
 * builds the connection, attaches spies or handlers, and starts it; that order matters, because
 * the server answers as soon as the event loop runs and earlier signals would be missed.
 * Successful starts go through startConnected, while expected failures are watched and their error
 * text is compared. The parameterised suite runs one shared body over several server scripts that
 * make a start fail.
 */
#include "tests/hub/HubTestSupport.h"

#include <QSignalSpy>

using hub::HubConnectionState;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Flattens the spy into the sequence of new states. The spy holds one argument list per emission,
// and the state is argument 0, so the result can be compared in order with ElementsAre.
QList<HubConnectionState> states(const QSignalSpy& spy)
{
    QList<HubConnectionState> out;
    for (const auto& arguments : spy)
        out << arguments.at(0).value<HubConnectionState>();
    return out;
}

} // namespace

using HubStart = HubFixture;

TEST_F(HubStart, NegotiatesThenOpensTheSocketWithTheTokenAndSendsTheHandshake)
{
    auto hub = connection(options());
    // The spy is attached before the start, otherwise the Negotiating change could go unrecorded.
    QSignalSpy changes(hub.get(), &hub::HubConnection::stateChanged);
    startConnected(*hub);

    // An ASSERT rather than an EXPECT, because the next line indexes the list and must not run
    // when it is empty.
    ASSERT_EQ(server.negotiates().size(), 1);
    const auto& request = server.negotiates()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/hub/negotiate?negotiateVersion=1");
    EXPECT_EQ(request.header("Content-Length"), "0");
    EXPECT_TRUE(request.body.isEmpty());
    EXPECT_EQ(request.header("X-Requested-With"), "XMLHttpRequest");
    EXPECT_FALSE(request.hasHeader("Authorization"));

    ASSERT_EQ(server.socketCount(), 1);
    // The socket address carries the connection token, while connectionId() below reports the
    // separate connection id. Both end in 1 because the default responder answers request index 0
    // with negotiateV1(1).
    EXPECT_EQ(server.socket(0).target, "/hub?id=conn-token-1");
    EXPECT_TRUE(server.socket(0).authorization.isEmpty());
    ASSERT_FALSE(server.socket(0).messages.isEmpty());
    // The raw message is compared instead of records(), since records() would drop the trailing
    // separator that the handshake has to include.
    EXPECT_EQ(server.socket(0).messages[0].toUtf8(), "{\"protocol\":\"json\",\"version\":1}\x1e");
    EXPECT_EQ(hub->connectionId(), u"conn-id-1");
    EXPECT_THAT(states(changes),
        ElementsAre(HubConnectionState::Negotiating, HubConnectionState::Connected));
}

TEST_F(HubStart, TheUsersQueryIsKeptOnNegotiateAndOnTheSocket)
{
    auto hub = connection(options(), QStringLiteral("/real-hub?from=redirect"));
    startConnected(*hub);
    EXPECT_EQ(
        server.negotiates()[0].target, "/real-hub/negotiate?from=redirect&negotiateVersion=1");
    // The user's own query comes first and the id is appended to it, so neither replaces the
    // other.
    EXPECT_EQ(server.socket(0).target, "/real-hub?from=redirect&id=conn-token-1");
}

TEST_F(HubStart, TheAccessTokenGoesAsBearerOnNegotiateAndOnTheUpgrade)
{
    auto settings = options();
    int calls = 0;
    // The counter makes each provider call give a different token. Seeing tok-1 on negotiate and
    // tok-2 on the upgrade proves that the provider is asked again for the socket instead of the
    // first token being reused.
    settings.accessTokenProvider = [&] { return QStringLiteral("tok-%1").arg(++calls); };
    auto hub = connection(settings);
    QSignalSpy changes(hub.get(), &hub::HubConnection::stateChanged);
    startConnected(*hub);

    EXPECT_EQ(server.negotiates()[0].header("Authorization"), "Bearer tok-1");
    EXPECT_EQ(server.socket(0).authorization, "Bearer tok-2");
    // Authenticating comes before Negotiating here; the first test, which sets no provider, goes
    // straight to Negotiating.
    EXPECT_THAT(states(changes),
        ElementsAre(HubConnectionState::Authenticating, HubConnectionState::Negotiating,
            HubConnectionState::Connected));
}

TEST_F(HubStart, Version0UsesTheConnectionIdOnTheSocket)
{
    // The version 0 reply has no connectionToken, so the connection id has to serve both as the id
    // in the socket address and as the reported connectionId().
    server.setResponder([](const HttpRequestRecord&, int) {
        return HttpAnswer {
            200,
            R"({"negotiateVersion":0,"connectionId":"v0-conn-1","availableTransports":[{"transport":"WebSockets","transferFormats":["Text"]}]})"
        };
    });
    auto hub = connection(options());
    startConnected(*hub);
    EXPECT_EQ(server.socket(0).target, "/hub?id=v0-conn-1");
    EXPECT_EQ(hub->connectionId(), u"v0-conn-1");
}

TEST_F(HubStart, ARedirectIsNegotiatedAgainWithItsToken)
{
    // The server's port is chosen at run time, so the redirect address has to be built from url()
    // and cannot be a literal.
    const QByteArray target = server.url(QStringLiteral("/real-hub?from=redirect")).toEncoded();
    // Index 0 is the first negotiate and gets the redirect. The second has index 1 and gets
    // negotiateV1(2), which is why the socket below is expected to carry conn-token-2.
    server.setResponder([&](const HttpRequestRecord&, int index) {
        if (index == 0)
            return HttpAnswer { 200,
                R"({"url":")" + target + R"(","accessToken":"redirect-tok"})" };
        return ScriptedHubServer::negotiateV1(index + 1);
    });
    auto settings = options();
    // The provider stays set during the redirect, so the test shows which token wins: own-tok goes
    // to the first negotiate, redirect-tok to the second negotiate and to the socket.
    settings.accessTokenProvider = [] { return QStringLiteral("own-tok"); };
    auto hub = connection(settings);
    QSignalSpy changes(hub.get(), &hub::HubConnection::stateChanged);
    startConnected(*hub);

    ASSERT_EQ(server.negotiates().size(), 2);
    EXPECT_EQ(server.negotiates()[0].header("Authorization"), "Bearer own-tok");
    EXPECT_EQ(
        server.negotiates()[1].target, "/real-hub/negotiate?from=redirect&negotiateVersion=1");
    EXPECT_EQ(server.negotiates()[1].header("Authorization"), "Bearer redirect-tok");
    EXPECT_EQ(server.socket(0).target, "/real-hub?from=redirect&id=conn-token-2");
    EXPECT_EQ(server.socket(0).authorization, "Bearer redirect-tok");
    EXPECT_THAT(states(changes),
        ElementsAre(HubConnectionState::Authenticating, HubConnectionState::Negotiating,
            HubConnectionState::Redirected, HubConnectionState::Negotiating,
            HubConnectionState::Connected));
}

TEST_F(HubStart, RecordsThatCameWithTheHandshakeReplyReachHandlersRegisteredBefore)
{
    // One WebSocket message holds two records, the empty handshake reply and an invocation. What
    // follows the first record must not be lost when the handshake completes. The brace after \x1e
    // is not a hex digit, so it ends the escape.
    server.setHandshake(ScriptedHubServer::Handshake::Custom,
        QStringLiteral(
            "{}\x1e{\"type\":1,\"target\":\"Hello\",\"arguments\":[\"two-in-one\"]}\x1e"));
    auto hub = connection(options());
    std::vector<nlohmann::json> calls;
    // Registered before the start because the invocation arrives together with the handshake
    // reply. The handler name is lower case while the record says "Hello", so the match must
    // ignore case.
    hub->on(QStringLiteral("hello"),
        [&](const nlohmann::json& arguments) { calls.push_back(arguments); });
    startConnected(*hub);
    EXPECT_THAT(calls, ElementsAre(nlohmann::json::array({ "two-in-one" })));
}

// One way for a start to fail: `script` prepares the server before the connection exists, and
// `message` is what the caller of start() must see.
struct StartFailure {
    const char* name;
    std::function<void(ScriptedHubServer&)> script;
    const char* message; // the whole reason, or a part of it when `exact` is false
    bool exact;

    // GoogleTest finds this through the argument's type and prints the row name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const StartFailure& row, std::ostream* os) { *os << row.name; }
};

class HubStartFailure : public HubFixture, public ::testing::WithParamInterface<StartFailure> { };

TEST_P(HubStartFailure, StartThrowsTheReasonReportsItAndEndsClosed)
{
    const auto& row = GetParam();
    row.script(server);
    auto settings = options();
    // Shorter than the fixture's 2000 ms so that the SilentHandshake row ends quickly. That row's
    // expected text contains "150 ms", so the two values have to change together.
    settings.handshakeTimeout = std::chrono::milliseconds(150);
    auto hub = connection(settings);
    QSignalSpy errors(hub.get(), &hub::HubConnection::errorOccurred);
    QSignalSpy closed(hub.get(), &hub::HubConnection::closed);

    const auto started = watch(hub->start());
    ASSERT_TRUE(waitFinished(started));
    ASSERT_TRUE(started->failed());
    if (row.exact)
        EXPECT_EQ(*started->error, row.message);
    else
        EXPECT_THAT(*started->error, HasSubstr(row.message));
    EXPECT_EQ(hub->state(), HubConnectionState::Closed);
    // A failed start is reported through errorOccurred exactly once, with the same text as the
    // thrown error. The closed signal stays silent, although the state does end as Closed.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0][0].toString().toStdString(), *started->error);
    EXPECT_EQ(closed.size(), 0);
}

// The first two rows fail at negotiate and never reach a socket; the last two negotiate normally
// with the default responder and fail at the handshake. Texts sent by the server are compared
// exactly, while the status row checks just the part that names the code.
INSTANTIATE_TEST_SUITE_P(Reasons, HubStartFailure,
    ::testing::Values(
        StartFailure { "NegotiateError",
            [](ScriptedHubServer& server) {
                server.setResponder([](const HttpRequestRecord&, int) {
                    return HttpAnswer { 200, R"({"error":"Negotiate refused for this client"})" };
                });
            },
            "Negotiate refused for this client", true },
        StartFailure { "NegotiateStatus",
            [](ScriptedHubServer& server) {
                server.setResponder([](const HttpRequestRecord&, int) {
                    return HttpAnswer { 500, "{}" };
                });
            },
            "status 500", false },
        StartFailure { "HandshakeError",
            [](ScriptedHubServer& server) {
                server.setHandshake(ScriptedHubServer::Handshake::Custom,
                    QStringLiteral(
                        "{\"error\":\"Requested protocol 'json' is not available.\"}\x1e"));
            },
            "Server returned handshake error: Requested protocol 'json' is not available.", true },
        StartFailure { "SilentHandshake",
            [](ScriptedHubServer& server) {
                server.setHandshake(ScriptedHubServer::Handshake::Silent);
            },
            "Server handshake was not completed within 150 ms.", true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubStart, AFailedStartCanBeRetried)
{
    // Only the first request fails. The retry is request index 1 and gets negotiateV1(2), so
    // conn-id-2 at the end proves that a new negotiation took place.
    server.setResponder([](const HttpRequestRecord&, int index) {
        return index == 0 ? HttpAnswer { 500, "{}" } : ScriptedHubServer::negotiateV1(index + 1);
    });
    auto hub = connection(options());
    const auto first = watch(hub->start());
    ASSERT_TRUE(waitFinished(first));
    ASSERT_TRUE(first->failed());
    startConnected(*hub);
    EXPECT_EQ(hub->connectionId(), u"conn-id-2");
}

TEST_F(HubStart, StopDuringNegotiateEndsTheStart)
{
    // Returning nullopt makes the server hold the request, which keeps the connection in
    // Negotiating for as long as the test needs.
    server.setResponder([](const HttpRequestRecord&, int) { return std::nullopt; });
    auto hub = connection(options());
    const auto started = watch(hub->start());
    // Without this wait, stop() could run before the request reached the server, and the test
    // would not cover a stop in the middle of negotiation.
    ASSERT_TRUE(ScriptedHubServer::waitUntil([&] { return server.negotiates().size() == 1; }));
    EXPECT_EQ(hub->state(), HubConnectionState::Negotiating);

    const auto stopped = watch(hub->stop());
    ASSERT_TRUE(waitFinished(started));
    ASSERT_TRUE(waitFinished(stopped));
    EXPECT_EQ(started->error, "The connection was stopped during negotiation.");
    EXPECT_EQ(hub->state(), HubConnectionState::Closed);
    // A late reply to the abandoned request must not revive the start. The wait below is expected
    // to run out its 200 ms, since success there would mean that a socket was opened.
    server.answer(0, ScriptedHubServer::negotiateV1(1));
    EXPECT_FALSE(ScriptedHubServer::waitUntil([&] { return server.socketCount() > 0; }, 200));
}

TEST_F(HubStart, StartWhileConnectedIsRefused)
{
    auto hub = connection(options());
    startConnected(*hub);
    // No waitFinished here: the refusal must already be present when watch returns, without the
    // event loop running. The existing connection has to stay Connected.
    const auto again = watch(hub->start());
    ASSERT_TRUE(again->failed());
    EXPECT_THAT(*again->error, HasSubstr("Initial or Closed"));
    EXPECT_EQ(hub->state(), HubConnectionState::Connected);
}
