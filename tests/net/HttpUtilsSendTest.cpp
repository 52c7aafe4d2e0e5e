#include "net/HttpError.h"
#include "tests/net/HttpFixture.h"

#include <QTcpServer>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The server's seven headers, in the order the client sends them.
QList<QByteArray> serverHeaders(const RecordedRequest& request)
{
    static const QList<QByteArray> names { "x-access-token", "channel", "version", "region", "city",
        "apkVersion", "country" };
    QList<QByteArray> seen;
    for (const auto& name : request.headerNames()) {
        if (names.contains(name))
            seen << name;
    }
    return seen;
}

} // namespace

using SendTest = HttpFixture;

TEST_F(SendTest, GetWithoutQueryOrBodyRequestsThePathWithTheServerHeaders)
{
    const auto outcome = send("user/profile/get", "GET");

    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.value, R"({"succ":true,"code":0,"status":0,"msg":"ok"})");
    EXPECT_EQ(last().requestLine, "GET /api/user/profile/get HTTP/1.1");
    EXPECT_THAT(serverHeaders(last()),
        ElementsAre(
            "x-access-token", "channel", "version", "region", "city", "apkVersion", "country"));
    EXPECT_TRUE(last().hasHeader("x-access-token")); // present, empty before sign-in
    EXPECT_EQ(last().header("x-access-token"), "");
    EXPECT_EQ(last().header("channel"), "talbrix0220");
    EXPECT_EQ(last().header("version"), "11");
    EXPECT_EQ(last().header("region"), "Delhi");
    EXPECT_EQ(last().header("city"), "newdelhi");
    EXPECT_EQ(last().header("apkVersion"), "10");
    EXPECT_EQ(last().header("country"), "india");
    EXPECT_FALSE(last().hasHeader("Content-Type"));
    EXPECT_TRUE(last().body.isEmpty());
}

TEST_F(SendTest, HeadersFollowTheConfigurationAtSendTime)
{
    Config::accessToken = "tok-123";
    Config::packageChannel = "other";
    send("user/token/refresh", "GET");
    EXPECT_EQ(last().header("x-access-token"), "tok-123");
    EXPECT_EQ(last().header("channel"), "other");
}

TEST_F(SendTest, LineBreaksInAHeaderValueCannotAddHeaders)
{
    Config::region = "Delhi\r\nX-Injected: 1";
    send("user/profile/get", "GET");
    EXPECT_EQ(last().header("region"), "DelhiX-Injected: 1");
    EXPECT_FALSE(last().hasHeader("X-Injected"));
}

struct MethodCase {
    const char* name;
    std::string method;
    QByteArray sent;

    friend void PrintTo(const MethodCase& row, std::ostream* os) { *os << row.name; }
};

class MethodTest : public HttpFixture, public ::testing::WithParamInterface<MethodCase> { };

TEST_P(MethodTest, OnlyUpperCasePostIsSentAsPost)
{
    send("user/profile/get", GetParam().method);
    EXPECT_EQ(last().method, GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(Methods, MethodTest,
    ::testing::Values(MethodCase { "Post", "POST", "POST" }, MethodCase { "Get", "GET", "GET" },
        MethodCase { "LowerCasePost", "post", "GET" }, MethodCase { "Put", "PUT", "GET" },
        MethodCase { "Empty", "", "GET" }),
    [](const auto& info) { return info.param.name; });

struct QueryCase {
    const char* name;
    std::optional<Params> query;
    QByteArray target;

    friend void PrintTo(const QueryCase& row, std::ostream* os) { *os << row.name; }
};

class QueryTest : public HttpFixture, public ::testing::WithParamInterface<QueryCase> { };

TEST_P(QueryTest, QueryTextReachesTheServerAsBuilt)
{
    send("q", "GET", GetParam().query);
    EXPECT_EQ(last().target, GetParam().target);
    if (GetParam().query) {
        const QByteArray built
            = QByteArray::fromStdString(HttpUtils::parseParams(*GetParam().query));
        EXPECT_EQ("/api/q?" + built, GetParam().target);
    }
}

INSTANTIATE_TEST_SUITE_P(Queries, QueryTest,
    ::testing::Values(QueryCase { "None", std::nullopt, "/api/q" },
        QueryCase { "Empty", Params {}, "/api/q?" },
        QueryCase { "IntegerThenEmptyText", Params { { "amount", 100 }, { "mode", "" } },
            "/api/q?amount=100&mode=" },
        QueryCase {
            "NoneValue", Params { { "a", std::monostate {} }, { "b", -7 } }, "/api/q?a=&b=-7" },
        QueryCase { "Reserved", Params { { "e", "a b&c=d+e/f?g#h%" } },
            "/api/q?e=a%20b%26c%3Dd%2Be%2Ff%3Fg%23h%25" },
        QueryCase { "Unreserved", Params { { "k-._~", "AZaz09-._~" } }, "/api/q?k-._~=AZaz09-._~" },
        QueryCase { "Utf8", Params { { "\xE2\x82\xB9", "\xC3\xA9" } }, "/api/q?%E2%82%B9=%C3%A9" },
        QueryCase { "InsertionOrder", Params { { "z", 1 }, { "a", 2 }, { "m", 3 } },
            "/api/q?z=1&a=2&m=3" }),
    [](const auto& info) { return info.param.name; });

TEST_F(SendTest, BodyIsOneJsonObjectInInsertionOrder)
{
    Params body { { "zeta", "x" }, { "alpha", 1002 }, { "none", std::monostate {} },
        { "rupee", "\xE2\x82\xB9\"" } };
    send("activities/collect", "POST", std::nullopt, body);

    EXPECT_EQ(last().method, "POST");
    EXPECT_EQ(last().header("Content-Type"), "application/json");
    EXPECT_EQ(last().body,
        "{\"zeta\":\"x\",\"alpha\":1002,\"none\":null,\"rupee\":\"\xE2\x82\xB9\\\"\"}");
}

TEST_F(SendTest, EmptyBodyDictionaryIsAnEmptyObject)
{
    send("x", "POST", std::nullopt, Params {});
    EXPECT_EQ(last().body, "{}");
}

TEST_F(SendTest, PostWithoutBodyHasNoContent)
{
    send("wallet/invoices", "POST");
    EXPECT_EQ(last().requestLine, "POST /api/wallet/invoices HTTP/1.1");
    EXPECT_TRUE(last().body.isEmpty());
    EXPECT_FALSE(last().hasHeader("Content-Type"));
    EXPECT_EQ(last().header("Content-Length"), "0");

    // Qt's post() would turn the query into a form body.
    send("x", "POST", Params { { "a", 1 } });
    EXPECT_EQ(last().requestLine, "POST /api/x?a=1 HTTP/1.1");
    EXPECT_TRUE(last().body.isEmpty());
    EXPECT_FALSE(last().hasHeader("Content-Type"));
}

TEST_F(SendTest, PostWithQueryAndBodyKeepsBoth)
{
    send("x", "POST", Params { { "q", "1" } }, Params { { "b", 2 } });
    EXPECT_EQ(last().requestLine, "POST /api/x?q=1 HTTP/1.1");
    EXPECT_EQ(last().body, R"({"b":2})");
}

TEST_F(SendTest, GetWithBodyKeepsTheBody)
{
    send("x", "get", std::nullopt, Params { { "a", 1 } });
    EXPECT_EQ(last().method, "GET");
    EXPECT_EQ(last().body, R"({"a":1})");
}

TEST_F(SendTest, ErrorStatusBodyIsReturnedLikeAnyOther)
{
    server.setResponder([](const RecordedRequest&) {
        return CannedReply::json(R"({"succ":false,"msg":"bad"})", 500);
    });
    const auto outcome = send("user/profile/get", "GET");
    ASSERT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.value, R"({"succ":false,"msg":"bad"})");

    server.setResponder([](const RecordedRequest&) { return CannedReply::json("{}", 404); });
    EXPECT_EQ(send("user/profile/get", "GET").value, "{}");
}

TEST_F(SendTest, RequestCountFollowsRequestsInFlight)
{
    server.setResponder([](const RecordedRequest&) { return std::nullopt; });
    auto first = HttpUtils::Send("a", "GET");
    auto second = HttpUtils::Send("b", "POST");
    EXPECT_EQ(HttpUtils::requestCount(), 2);
    ASSERT_TRUE(server.waitForRequests(2));
    // The two go over two connections, so they may arrive in either order.
    const int firstIndex = server.requests()[0].method == "GET" ? 0 : 1;

    server.reply(firstIndex, CannedReply::json("{}"));
    EXPECT_TRUE(runTask(std::move(first)).finished);
    EXPECT_EQ(HttpUtils::requestCount(), 1);
    server.reply(1 - firstIndex, CannedReply::json("{}"));
    EXPECT_TRUE(runTask(std::move(second)).finished);
    EXPECT_EQ(HttpUtils::requestCount(), 0);
}

TEST_F(SendTest, DroppedConnectionFailsAndRestoresTheCount)
{
    HttpUtils::setRequestCount(5);
    server.setResponder([](const RecordedRequest&) { return CannedReply::dropped(); });
    const auto outcome = send("user/doc/kyc/get", "POST", Params { { "pinCode", "4711" } });
    ASSERT_TRUE(outcome.finished);
    ASSERT_TRUE(outcome.error);
    EXPECT_THAT(*outcome.error, HasSubstr("POST"));
    EXPECT_THAT(*outcome.error, HasSubstr("/api/user/doc/kyc/get"));
    // A query never reaches a message (its name, not its value: the port may hold "4711").
    EXPECT_THAT(*outcome.error, Not(HasSubstr("pinCode")));
    EXPECT_EQ(HttpUtils::requestCount(), 5);
}

TEST_F(SendTest, UnreachableServerFailsAndRestoresTheCount)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    Config::baseUrl = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/api";
    closed.close();

    const auto outcome = send("user/profile/get", "GET");
    ASSERT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.error);
    EXPECT_EQ(HttpUtils::requestCount(), 0);
}

TEST_F(SendTest, HungServerEndsInATimeOut)
{
    HttpUtils::SendTimeOutMs = 200;
    server.setResponder([](const RecordedRequest&) { return std::nullopt; });
    const auto outcome = send("game/config/get", "GET");
    ASSERT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.error);
    EXPECT_EQ(HttpUtils::requestCount(), 0);
}

TEST_F(SendTest, FailureIsAnHttpError)
{
    server.setResponder([](const RecordedRequest&) { return CannedReply::dropped(); });
    bool caught = false;
    auto probe = [&]() -> QCoro::Task<int> {
        try {
            co_await HttpUtils::Send("x", "POST");
        } catch (const HttpError&) {
            caught = true;
        }
        co_return 0;
    };
    EXPECT_TRUE(runTask(probe()).finished);
    EXPECT_TRUE(caught);
}

struct OnceCase {
    const char* name;
    std::string method;
    std::optional<Params> query;
    std::optional<Params> body;
    QByteArray requestLine;
    QByteArray content;

    friend void PrintTo(const OnceCase& row, std::ostream* os) { *os << row.name; }
};

class SendOnceTest : public HttpFixture, public ::testing::WithParamInterface<OnceCase> {
protected:
    TaskOutcome<std::string> sendOnce()
    {
        const OnceCase& c = GetParam();
        return runTask(HttpUtils::SendOnce("pay", c.method, c.query, c.body));
    }
};

TEST_P(SendOnceTest, SendsTheSameRequestWithAFreshIdEachTime)
{
    ASSERT_EQ(sendOnce().value, R"({"succ":true,"code":0,"status":0,"msg":"ok"})");
    ASSERT_TRUE(sendOnce().value);
    ASSERT_EQ(server.requests().size(), 2);
    for (const RecordedRequest& request : server.requests()) {
        EXPECT_EQ(request.requestLine, GetParam().requestLine);
        EXPECT_EQ(request.body, GetParam().content);
        EXPECT_EQ(request.header("x-access-token"), "");
        EXPECT_EQ(request.header("apkVersion"), "10");
        EXPECT_EQ(request.header(HttpUtils::requestIdHeader).size(), 36);
    }
    EXPECT_NE(server.requests()[0].header(HttpUtils::requestIdHeader),
        server.requests()[1].header(HttpUtils::requestIdHeader));
}

TEST_P(SendOnceTest, AConnectionLostBeforeTheReplyFailsWithoutASecondSend)
{
    server.setResponder([](const RecordedRequest&) { return CannedReply::dropped(); });
    const auto outcome = sendOnce();
    ASSERT_TRUE(outcome.finished);
    ASSERT_TRUE(outcome.error);
    EXPECT_THAT(*outcome.error, HasSubstr("not sent again"));
    EXPECT_EQ(HttpUtils::requestCount(), 0);
    // Whatever Qt might still try would have arrived by the time a later request is answered.
    server.setResponder([](const RecordedRequest&) { return CannedReply::json("{}"); });
    ASSERT_TRUE(send("later", "GET").value);
    EXPECT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[1].target, "/api/later");
}

INSTANTIATE_TEST_SUITE_P(Requests, SendOnceTest,
    ::testing::Values(OnceCase { "PostWithBody", "POST", std::nullopt, Params { { "amount", 200 } },
                          "POST /api/pay HTTP/1.1", R"({"amount":200})" },
        OnceCase {
            "PostWithoutBody", "POST", std::nullopt, std::nullopt, "POST /api/pay HTTP/1.1", "" },
        OnceCase { "GetWithQuery", "GET", Params { { "amount", 100 }, { "mode", "" } },
            std::nullopt, "GET /api/pay?amount=100&mode= HTTP/1.1", "" }),
    [](const auto& info) { return std::string(info.param.name); });
