// The game hub's transport: negotiation, the upgrade, the handshake, framing, keep-alive and
// what malformed traffic does.
#include "tests/sandbox/HubTestBase.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;
using Json = nlohmann::json;

namespace {

// The object check comes first because value() throws on anything but an object.
bool isClose(const Json& r)
{
    return r.is_object() && r.value("type", 0) == 7;
}

// Compares the whole record, so a ping with an extra field would not match.
bool isPing(const Json& r)
{
    return r == Json { { "type", 6 } };
}

} // namespace

class HubTransportTest : public HubTestBase { };

TEST_F(HubTransportTest, NegotiateHandsOutConnectionsInVersion1And0)
{
    auto c = client();
    const auto v1 = c->negotiate();
    ASSERT_EQ(v1.status, 200);
    const Json one = Json::parse(v1.body.toStdString());
    EXPECT_EQ(one["negotiateVersion"], 1);
    ASSERT_TRUE(one["connectionId"].is_string());
    ASSERT_TRUE(one["connectionToken"].is_string());
    // The two must differ, as only the token opens the socket of a version 1 connection; the next
    // test relies on that.
    EXPECT_NE(one["connectionId"], one["connectionToken"]);
    EXPECT_EQ(one["availableTransports"],
        Json::parse(R"([{"transport":"WebSockets","transferFormats":["Text"]}])"));

    // An empty query names no version and gets version 0, where the id alone identifies the
    // connection.
    const Json zero = Json::parse(c->negotiate(QString()).body.toStdString());
    EXPECT_EQ(zero["negotiateVersion"], 0);
    EXPECT_TRUE(zero["connectionId"].is_string());
    EXPECT_FALSE(zero.contains("connectionToken"));

    // A newer client gets the highest version this server speaks.
    EXPECT_EQ(Json::parse(c->negotiate(QStringLiteral("?negotiateVersion=7"))
                              .body.toStdString())["negotiateVersion"],
        1);
    // A version that is not a number is answered with a JSON body holding an error, which is why
    // the body can be parsed here too.
    const Json bad
        = Json::parse(c->negotiate(QStringLiteral("?negotiateVersion=x")).body.toStdString());
    EXPECT_THAT(bad.value("error", ""), HasSubstr("invalid protocol version"));
    // This is the fixture's plain HTTP helper, not the client's send(): negotiation takes POST,
    // and GET gets 405.
    EXPECT_EQ(send("GET", "/pvp/battle/negotiate").status, 405);
}

TEST_F(HubTransportTest, AnUpgradeNeedsANegotiatedIdAndTakesItOnce)
{
    const QString origin = _sandbox->origin();
    // An id that was never handed out is unknown, hence 404 and not 409, which stands for an id
    // already in use.
    EXPECT_EQ(HubTestClient::upgradeStatus(origin, QStringLiteral("/pvp/battle?id=nope")), 404);

    auto c = client();
    const Json v1 = Json::parse(c->negotiate().body.toStdString());
    const QString byToken
        = QStringLiteral("/pvp/battle?id=") + QString::fromStdString(v1["connectionToken"]);
    // The public id is not the key of a v1 connection.
    EXPECT_EQ(HubTestClient::upgradeStatus(origin,
                  QStringLiteral("/pvp/battle?id=") + QString::fromStdString(v1["connectionId"])),
        404);
    {
        // The inner scope decides how long the socket lives: the second upgrade has to come while
        // `first` still holds the connection, and the closing brace then destroys the client and
        // frees it.
        auto first = client();
        // openAt() adds the path itself, so it is cut off here and only "?id=..." is passed.
        ASSERT_TRUE(first->openAt(byToken.mid(QStringLiteral("/pvp/battle").size())));
        EXPECT_EQ(HubTestClient::upgradeStatus(origin, byToken), 409);
    }
    // Once its socket has gone the connection is forgotten.
    EXPECT_TRUE(HubTestClient::waitUntil(
        [&] { return HubTestClient::upgradeStatus(origin, byToken) == 404; }));

    // Version 0 hands out no token, so here the connection id is the key and the upgrade succeeds
    // with 101.
    const Json v0 = Json::parse(c->negotiate(QString()).body.toStdString());
    EXPECT_EQ(HubTestClient::upgradeStatus(origin,
                  QStringLiteral("/pvp/battle?id=") + QString::fromStdString(v0["connectionId"])),
        101);
    // A plain GET with neither an id nor an upgrade is a bad request, 400, not an unknown
    // connection.
    EXPECT_EQ(send("GET", "/pvp/battle").status, 400);
}

TEST_F(HubTransportTest, AnUpgradeWithoutConnectionUpgradeIsRefusedAndKeepsItsId)
{
    const QString origin = _sandbox->origin();
    auto c = client();
    const Json v1 = Json::parse(c->negotiate().body.toStdString());
    const QString target
        = QStringLiteral("/pvp/battle?id=") + QString::fromStdString(v1["connectionToken"]);
    // Both refused attempts use the same token as the accepted one after them. An id works only
    // once, so the final 101 proves that a 400 did not use it up; the accepted upgrade therefore
    // has to come last. The empty array sends no Connection header at all.
    for (const QByteArray& connection : { QByteArray(), QByteArray("keep-alive") })
        EXPECT_EQ(HubTestClient::upgradeStatus(origin, target, connection), 400)
            << connection.data();
    // Tokens in a list and any letter case count.
    EXPECT_EQ(HubTestClient::upgradeStatus(origin, target, "keep-alive, UPGRADE"), 101);
}

// One handshake request and the answer it should get. The name becomes part of the test's name, so
// it must be unique and made of letters and digits.
struct HandshakeCase {
    const char* name;
    const char* request;
    const char* error; // nullptr: accepted
};

class HubHandshakeTest : public HubTestBase,
                         public ::testing::WithParamInterface<HandshakeCase> { };

TEST_P(HubHandshakeTest, AnswersTheHandshake)
{
    auto c = client();
    ASSERT_TRUE(c->open());
    // Sent by hand after open(), because connect() would send a valid handshake of its own.
    c->sendText(QByteArray(GetParam().request) + '\x1e');
    // Accepts any record, so that a wrong answer is compared and shown below instead of ending in
    // a time-out.
    ASSERT_EQ(c->waitFor([](const Json&) { return true; }), 0);
    const Json reply = c->records()[0];
    if (!GetParam().error) {
        EXPECT_EQ(reply, Json::object());
        EXPECT_FALSE(c->isClosed());
        return;
    }
    EXPECT_EQ(reply.value("error", ""), GetParam().error);
    // A refused handshake is answered with a bare error object; close records, with their type 7,
    // belong to the time after the handshake.
    EXPECT_FALSE(reply.contains("type"));
    EXPECT_TRUE(c->waitClosed());
}

INSTANTIATE_TEST_SUITE_P(Handshakes, HubHandshakeTest,
    ::testing::Values(HandshakeCase { "json", R"({"protocol":"json","version":1})", nullptr },
        HandshakeCase { "messagepack", R"({"protocol":"messagepack","version":1})",
            "Requested protocol 'messagepack' is not available." },
        HandshakeCase { "version3", R"({"protocol":"json","version":3})",
            "The server does not support version 3 of the 'json' protocol." },
        HandshakeCase { "noVersion", R"({"protocol":"json"})", "Handshake request is invalid." },
        HandshakeCase { "notJson", "hello", "Handshake request is invalid." }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubTransportTest, RecordsMayShareAMessageOrSpanSeveral)
{
    auto c = client();
    ASSERT_TRUE(c->open());
    // Handshake and a call in one message.
    c->sendText(
        "{\"protocol\":\"json\",\"version\":1}\x1e"
        "{\"type\":1,\"target\":\"heartbeat\",\"arguments\":[],\"invocationId\":\"a\"}\x1e");
    // Index 0 belongs to the handshake reply, so the answer to the call can come at 1 at the
    // earliest.
    ASSERT_GE(c->waitFor([](const Json& r) { return r.value("invocationId", "") == "a"; }), 1);
    EXPECT_EQ(c->records()[0], Json::object());
    // This error comes from the call itself, which shows that the record behind the handshake was
    // not lost although nobody is signed in.
    EXPECT_THAT(c->records()[1].value("error", ""), HasSubstr("Sign in first"));

    // A record cut in two, the second half followed by another record.
    c->sendText("{\"type\":1,\"target\":\"heart");
    // "heart" from the message before and "beat" here make up one target, "heartbeat". The same
    // message also carries a whole ping and a whole call, so the server must join the halves and
    // still split what follows.
    c->sendText(
        "beat\",\"arguments\":[],\"invocationId\":\"b\"}\x1e{\"type\":6}\x1e"
        "{\"type\":1,\"target\":\"heartbeat\",\"arguments\":[],\"invocationId\":\"c\"}\x1e");
    const int b = c->waitFor([](const Json& r) { return r.value("invocationId", "") == "b"; });
    const int d = c->waitFor([](const Json& r) { return r.value("invocationId", "") == "c"; });
    EXPECT_GT(b, 0);
    // The answers must come in the order of the calls.
    EXPECT_GT(d, b);
}

TEST_F(HubTransportTest, OtherMessageKindsAreIgnoredOrAnsweredAsTheProtocolSays)
{
    auto c = client();
    ASSERT_TRUE(c->connect());
    // Fire-and-forget: no completion, not even for an error.
    c->send({ { "type", 1 }, { "target", "heartbeat" }, { "arguments", Json::array() } });
    // None of these four may be answered or close the connection: a type nobody knows, and kinds
    // that ask nothing of the server.
    c->send({ { "type", 99 }, { "whatever", true } });
    c->send({ { "type", 2 }, { "invocationId", "s" }, { "item", 1 } });
    c->send({ { "type", 3 }, { "invocationId", "s" }, { "result", 1 } });
    c->send({ { "type", 8 }, { "sequenceId", 1 } });
    // Unknown fields must not spoil a call: this one is still expected to get its completion.
    c->send({ { "type", 1 }, { "target", "heartbeat" }, { "arguments", Json::array() },
        { "invocationId", "x" }, { "headers", { { "a", "b" } } }, { "futureField", 1 } });
    EXPECT_TRUE(c->call("heartbeat", Json::array()).contains("error"));
    ASSERT_TRUE(c->waitFor([](const Json& r) { return r.value("invocationId", "") == "x"; }) >= 0);
    // A streaming call has an id and so must be answered, if only with an error, or its caller
    // would wait for ever.
    c->send({ { "type", 4 }, { "target", "heartbeat" }, { "arguments", Json::array() },
        { "invocationId", "st" } });
    const int at = c->waitFor([](const Json& r) { return r.value("invocationId", "") == "st"; });
    ASSERT_GE(at, 0);
    EXPECT_THAT(c->records()[at].value("error", ""), HasSubstr("Streaming"));

    // Counted only after "st", the last request, has its answer: since answers come in order, a
    // stray completion for one of the earlier records would be in the list by now.
    int completions = 0;
    for (const Json& r : c->records())
        completions += r.value("type", 0) == 3;
    // "x", the call above and "st": nothing for the fire-and-forget call or the ignored ones.
    EXPECT_EQ(completions, 3);
    EXPECT_FALSE(c->isClosed());
}

TEST_F(HubTransportTest, AClientCloseEndsTheConnection)
{
    auto c = client();
    ASSERT_TRUE(c->connect());
    // The client leaves its own socket open, so it is the server that has to end the connection.
    c->send({ { "type", 7 } });
    EXPECT_TRUE(c->waitClosed());
}

class HubKeepAliveTest : public HubTransportTest {
protected:
    // The times are set in the constructor because the sandbox takes them during SetUp, which runs
    // later. With a ping every 0.05 s and a limit of 1 s, some twenty pings fit into one time-out.
    HubKeepAliveTest()
    {
        _pingInterval = 0.05;
        _clientTimeout = 1;
    }
};

TEST_F(HubKeepAliveTest, TheServerPingsAndDropsASilentClient)
{
    auto c = client();
    ASSERT_TRUE(c->connect());
    // Pings keep coming while the client talks...
    for (int i = 0; i < 4; ++i) {
        // Starting at the present end of the list makes each round wait for a new ping instead of
        // finding an old one again.
        const int ping = c->waitFor(isPing, static_cast<int>(c->records().size()));
        ASSERT_GT(ping, 0);
        c->send({ { "type", 6 } });
    }
    EXPECT_FALSE(c->isClosed());
    // ...and a client that says nothing is closed with a reason.
    const int close = c->waitFor(isClose);
    ASSERT_GT(close, 0);
    EXPECT_THAT(c->records()[close].value("error", ""), HasSubstr("timeout"));
    // A silent client may come back, unlike one that sent a broken record, for which the flag is
    // expected to be false.
    EXPECT_TRUE(c->records()[close].value("allowReconnect", false));
    EXPECT_TRUE(c->waitClosed());
}

// A record that the server must refuse after a valid handshake. It is held as bytes, since one of
// the cases is not valid UTF-8.
struct MalformedCase {
    const char* name;
    QByteArray record; // without the separator
    bool binary = false; // sent as a binary message (a text message is always valid UTF-8)
};

class HubMalformedTest : public HubTestBase,
                         public ::testing::WithParamInterface<MalformedCase> { };

TEST_P(HubMalformedTest, ABrokenRecordClosesWithAnErrorAndTheServerGoesOn)
{
    auto c = client();
    ASSERT_TRUE(c->connect());
    // sendText() goes through QString, which would replace the invalid bytes before they left the
    // client; a binary message carries them unchanged.
    if (GetParam().binary)
        c->socket().sendBinaryMessage(GetParam().record + '\x1e');
    else
        c->sendText(GetParam().record + '\x1e');
    const int close = c->waitFor(isClose);
    // Record 0 is the handshake reply, so a close record has to come after it.
    ASSERT_GT(close, 0);
    EXPECT_THAT(
        c->records()[close].value("error", ""), HasSubstr("Connection closed with an error"));
    EXPECT_FALSE(c->records()[close].value("allowReconnect", false));
    EXPECT_TRUE(c->waitClosed());

    // A fresh client must still get its normal answer: one broken connection may not take the
    // server down with it.
    auto next = client();
    ASSERT_TRUE(next->connect());
    EXPECT_THAT(next->call("heartbeat", Json::array()).value("error", ""), HasSubstr("Sign in"));
}

// The cases fail at different stages: some are not JSON at all, some are JSON of the wrong shape
// or with a field of the wrong type, and "huge" is well formed, so that only its 100000 letters
// can be the reason for refusing it.
INSTANTIATE_TEST_SUITE_P(Records, HubMalformedTest,
    ::testing::Values(MalformedCase { "invalidJson", "{\"type\":1,oops" },
        MalformedCase { "array", "[1,2]" }, MalformedCase { "noType", "{\"target\":\"login\"}" },
        MalformedCase { "textType", "{\"type\":\"1\"}" },
        MalformedCase { "argumentsNotArray",
            R"({"type":1,"target":"login","arguments":"x","invocationId":"1"})" },
        MalformedCase { "noArguments", R"({"type":1,"target":"login","invocationId":"1"})" },
        MalformedCase { "emptyTarget", R"({"type":1,"target":"","arguments":[]})" },
        MalformedCase {
            "numericId", R"({"type":1,"target":"login","arguments":[],"invocationId":5})" },
        MalformedCase { "huge",
            "{\"type\":1,\"target\":\"login\",\"arguments\":[\"" + QByteArray(100000, 'a')
                + "\"],\"invocationId\":\"1\"}" },
        MalformedCase {
            "invalidUtf8", "{\"type\":1,\"target\":\"\xff\xfe\",\"arguments\":[]}", true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubTransportTest, AnEndlessRecordOrAHugeMessageIsCutOff)
{
    auto endless = client();
    ASSERT_TRUE(endless->connect());
    // No piece ends with a separator, so the server sees a single record that keeps growing. Five
    // pieces of 10020 bytes make 50100, so the limit for an unfinished record has to lie below
    // that for this test to pass.
    for (int i = 0; i < 5 && !endless->isClosed(); ++i)
        endless->sendText("{\"type\":1,\"target\":\"" + QByteArray(10000, 'a'));
    EXPECT_GT(endless->waitFor(isClose), 0);
    EXPECT_TRUE(endless->waitClosed());

    auto huge = client();
    ASSERT_TRUE(huge->connect());
    // One message of 3 MiB and a separator. Only the end of the connection is checked here, not a
    // close record, in contrast to the endless record above.
    huge->sendText(QByteArray(3 * 1024 * 1024, ' ') + '\x1e');
    EXPECT_TRUE(huge->waitClosed());

    // After both cut-offs the server must still take new connections and answer calls.
    auto next = client();
    ASSERT_TRUE(next->connect());
    EXPECT_TRUE(next->call("heartbeat", Json::array()).contains("error"));
}
