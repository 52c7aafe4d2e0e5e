/*
 * Checks the traffic on an open hub connection: how calls are numbered and matched with their
 * completions, how server calls reach handlers, and how records are cut, joined, refused or
 * dropped. The fixture connects once and collects the arguments of each "Hello" in `calls`, while
 * the scripted server records what the client writes. Many tests send a good "Hello" behind the
 * traffic under test; its arrival shows that the earlier input was dealt with and that the
 * connection still works.
 */
#include "tests/hub/HubTestSupport.h"

#include <QSignalSpy>
#include <QTimer>

using hub::HubConnectionState;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Json = nlohmann::json;

namespace {

const QString Separator = QString(QChar(0x1E));

// Builds the record without its separator, so callers can cut it into pieces or place several in
// one message.
QString hello(int n)
{
    return QStringLiteral("{\"type\":1,\"target\":\"Hello\",\"arguments\":[%1]}").arg(n);
}

} // namespace

class HubMessages : public HubFixture {
protected:
    void SetUp() override
    {
        hub = connection(options());
        // Registered before the start, so no early message can arrive without a handler.
        hub->on(
            QStringLiteral("Hello"), [this](const Json& arguments) { calls.push_back(arguments); });
        startConnected(*hub);
    }

    // Returns once at least `count` calls have arrived, or false after the time-out. Tests compare
    // the contents afterwards, which also catches surplus calls.
    bool waitForCalls(std::size_t count, int timeoutMs = 3000)
    {
        return ScriptedHubServer::waitUntil([&] { return calls.size() >= count; }, timeoutMs);
    }

    std::unique_ptr<hub::HubConnection> hub;
    std::vector<Json> calls;
};

TEST_F(HubMessages, InvocationsGetIncreasingIdsAndTheirOwnCompletions)
{
    const auto add = watch(hub->invoke(QStringLiteral("Add"), Json::array({ 40, 2 })));
    const auto fail = watch(hub->invoke(QStringLiteral("Fail")));
    const auto none = watch(hub->invoke(QStringLiteral("VoidMethod"), Json::array()));
    // The handshake and three calls. mid(1) below skips the handshake.
    ASSERT_TRUE(waitForRecords(0, 4));
    EXPECT_THAT(server.socket(0).records().mid(1),
        ElementsAre(u"{\"type\":1,\"invocationId\":\"0\",\"target\":\"Add\",\"arguments\":[40,2]}",
            u"{\"type\":1,\"invocationId\":\"1\",\"target\":\"Fail\",\"arguments\":[]}",
            u"{\"type\":1,\"invocationId\":\"2\",\"target\":\"VoidMethod\",\"arguments\":[]}"));

    // Answered out of order, with the fields in another order than the client writes them.
    server.sendText(0, QStringLiteral("{\"invocationId\":\"2\",\"type\":3}") + Separator);
    server.sendText(0,
        QStringLiteral("{\"type\":3,\"invocationId\":\"1\",\"error\":\"It did not work\"}")
            + Separator);
    server.sendText(0,
        QStringLiteral("{\"type\":3,\"invocationId\":\"0\",\"result\":{\"sum\":42}}") + Separator);
    ASSERT_TRUE(waitFinished(add));
    ASSERT_TRUE(waitFinished(fail));
    ASSERT_TRUE(waitFinished(none));
    EXPECT_EQ(add->value, Json::parse(R"({"sum":42})"));
    EXPECT_EQ(fail->error, "It did not work");
    ASSERT_TRUE(none->succeeded());
    // A completion without a result still succeeds and gives JSON null.
    EXPECT_TRUE(none->value->is_null());
}

TEST_F(HubMessages, SendIsFireAndForget)
{
    const auto sent
        = watch(hub->send(QStringLiteral("Notify"), Json::array({ "fire-and-forget" })));
    // Checked without waiting: a send has no completion to wait for, which is also why its record
    // carries no invocationId.
    EXPECT_TRUE(sent->succeeded());
    ASSERT_TRUE(waitForRecords(0, 2));
    EXPECT_EQ(server.socket(0).records()[1],
        u"{\"type\":1,\"target\":\"Notify\",\"arguments\":[\"fire-and-forget\"]}");
}

TEST_F(HubMessages, ArgumentsThatAreNotAnArrayFailAtOnceWithoutSending)
{
    const auto call = watch(hub->invoke(QStringLiteral("Add"), Json::object({ { "a", 1 } })));
    ASSERT_TRUE(call->failed());
    EXPECT_THAT(*call->error, HasSubstr("must be a JSON array"));
    // The refused call used up neither an id nor a record, so this one is number "0" and directly
    // follows the handshake.
    const auto next = watch(hub->invoke(QStringLiteral("Add"), Json::array({ 1 })));
    ASSERT_TRUE(waitForRecords(0, 2));
    EXPECT_TRUE(server.socket(0).records()[1].contains(u"\"invocationId\":\"0\""));
}

TEST_F(HubMessages, HandlersGetTheArgumentsInOrderAndACallWantingAResultIsAnswered)
{
    std::vector<std::string> order;
    hub->on(QStringLiteral("create"),
        [&](const Json& arguments) { order.push_back("first " + arguments.dump()); });
    // Differs from the first name and from the server's "Create" in case only. Both handlers must
    // run, in the order in which they were registered.
    hub->on(QStringLiteral("CREATE"), [&](const Json&) { order.push_back("second"); });
    server.sendText(0,
        QStringLiteral("{\"type\":1,\"target\":\"Create\",\"arguments\":[\"Avatar\",{\"id\":7}]}")
            + Separator);
    server.sendText(0,
        QStringLiteral(
            "{\"type\":1,\"target\":\"AskClient\",\"invocationId\":\"srv-1\",\"arguments\":[5]}")
            + Separator);
    ASSERT_TRUE(waitForRecords(0, 2));
    EXPECT_THAT(order, ElementsAre(R"(first ["Avatar",{"id":7}])", "second"));
    // An invocationId on a server call means that the server waits for an answer. It gets an error
    // instead of silence, even though no handler exists.
    EXPECT_EQ(server.socket(0).records()[1],
        u"{\"type\":3,\"invocationId\":\"srv-1\",\"error\":\"Client didn't provide a result.\"}");
    EXPECT_TRUE(logHas("no handler for server method 'AskClient'"));

    hub->off(QStringLiteral("create"));
    // The "Hello" behind it marks the point at which "create" has been handled, so the unchanged
    // size of `order` is meaningful.
    server.sendRecords(
        0, { QStringLiteral("{\"type\":1,\"target\":\"create\",\"arguments\":[]}"), hello(1) });
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(order.size(), 2u);
}

TEST_F(HubMessages, SeveralRecordsInOneMessageAndOneRecordOverTwoMessages)
{
    server.sendText(0,
        QStringLiteral("{\"type\":6}") + Separator + hello(1) + Separator + hello(2) + Separator);
    const QString third = hello(3);
    server.sendText(0, third.left(12));
    // One message ends the third record and begins the fourth, whose first five characters must be
    // kept for the next message.
    server.sendText(0, third.mid(12) + Separator + hello(4).left(5));
    server.sendText(0, hello(4).mid(5) + Separator);
    ASSERT_TRUE(waitForCalls(4));
    EXPECT_THAT(calls,
        ElementsAre(
            Json::array({ 1 }), Json::array({ 2 }), Json::array({ 3 }), Json::array({ 4 })));
}

// One kind of bad record and a part of the log line it must leave. `record` is a function, so the
// text of several megabytes is built when the test runs and not while the suite is registered.
struct BadTraffic {
    const char* name;
    std::function<QString()> record;
    const char* logged; // part of the log line it leaves

    friend void PrintTo(const BadTraffic& row, std::ostream* os) { *os << row.name; }
};

class HubBadTraffic : public HubMessages, public ::testing::WithParamInterface<BadTraffic> { };

TEST_P(HubBadTraffic, IsLoggedAndLaterMessagesAreStillHandled)
{
    const auto& row = GetParam();
    // Needed by the HandlerThrows row: an exception from a handler must be logged and must not
    // stop the reading of later records.
    hub->on(
        QStringLiteral("Throws"), [](const Json&) { throw std::runtime_error("handler fault"); });
    // The bad record alone, then again with a good one behind it in the same message.
    server.sendText(0, row.record() + Separator);
    server.sendRecords(0, { row.record(), hello(1) });
    server.sendRecords(0, { hello(2) });
    // The good record behind the bad one and the one in a message of its own.
    ASSERT_TRUE(waitForCalls(2));
    EXPECT_THAT(calls, ElementsAre(Json::array({ 1 }), Json::array({ 2 })));
    EXPECT_TRUE(logHas(row.logged)) << row.name;
    EXPECT_EQ(hub->state(), HubConnectionState::Connected);
}

INSTANTIATE_TEST_SUITE_P(Records, HubBadTraffic,
    ::testing::Values(
        BadTraffic { "InvalidJson", [] { return QStringLiteral("{\"type\":1,\"target\":"); },
            "not a JSON object" },
        BadTraffic { "UnknownType",
            [] { return QStringLiteral("{\"type\":99,\"whatever\":true}"); },
            "unknown message type 99" },
        BadTraffic { "TypeAsText",
            [] { return QStringLiteral("{\"type\":\"1\",\"target\":\"Hello\",\"arguments\":[]}"); },
            "numeric type" },
        BadTraffic { "ArgumentsAsObject",
            [] {
                return QStringLiteral("{\"type\":1,\"target\":\"Hello\",\"arguments\":{\"a\":1}}");
            },
            "mistyped target, arguments" },
        BadTraffic { "CompletionIdAsNumber",
            [] { return QStringLiteral("{\"type\":3,\"invocationId\":0}"); },
            "mistyped invocationId" },
        BadTraffic { "CompletionForNobody",
            [] { return QStringLiteral("{\"type\":3,\"invocationId\":\"77\"}"); },
            "unknown invocation '77'" },
        BadTraffic { "HandlerThrows",
            [] { return QStringLiteral("{\"type\":1,\"target\":\"Throws\",\"arguments\":[]}"); },
            "handler fault" },
        BadTraffic { "SeveralMegabytesOfGarbage",
            [] {
                // The string is never closed, so the whole text fails to parse and is reported
                // like the short broken record.
                return QStringLiteral("{\"type\":1,\"target\":\"") + QString(3 * 1024 * 1024, u'x');
            },
            "not a JSON object" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HubMessages, ARecordOfSeveralMegabytesIsDelivered)
{
    const QString big(4 * 1024 * 1024, u'z');
    server.sendRecords(0,
        { QStringLiteral("{\"type\":1,\"target\":\"Hello\",\"arguments\":[\"%1\"]}").arg(big),
            hello(2) });
    // A longer wait than usual, because four megabytes have to be sent and parsed first.
    ASSERT_TRUE(waitForCalls(2, 10000));
    EXPECT_EQ(calls[0][0].get_ref<const std::string&>().size(), big.size());
    EXPECT_EQ(calls[1], Json::array({ 2 }));
}

TEST_F(HubMessages, ARecordOverTheLimitIsDroppedAndTheNextOneRead)
{
    auto settings = options();
    // The limit belongs to the connection's options, so this test opens a second connection. The
    // fixture's own one already has socket 0, which makes this socket 1.
    settings.maximumRecordSize = 1024;
    auto small = connection(settings);
    std::vector<Json> seen;
    small->on(QStringLiteral("Hello"), [&](const Json& arguments) { seen.push_back(arguments); });
    startConnected(*small);
    const QString big = QStringLiteral("{\"type\":1,\"target\":\"Hello\",\"arguments\":[\"%1\"]}")
                            .arg(QString(3000, u'a'));
    server.sendText(1, big.left(800));
    // After two pieces 1600 characters are waiting, which is over 1024, although the separator has
    // not come yet. The rest of the record has to be skipped up to that separator, so that
    // hello(5) is read from its beginning.
    server.sendText(1, big.mid(800, 800));
    server.sendText(1, big.mid(1600) + Separator + hello(5) + Separator);
    ASSERT_TRUE(ScriptedHubServer::waitUntil([&] { return !seen.empty(); }));
    EXPECT_THAT(seen, ElementsAre(Json::array({ 5 })));
    EXPECT_TRUE(logHas("dropped (limit 1024)"));
}
