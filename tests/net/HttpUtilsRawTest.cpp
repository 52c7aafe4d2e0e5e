#include "net/NetLog.h"
#include "tests/net/HttpFixture.h"

#include <QTcpServer>

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;
using ::testing::StartsWith;

class SendRawTest : public HttpFixture {
protected:
    void SetUp() override
    {
        HttpFixture::SetUp();
        net::setLogSink([this](const QString& line) { lines.push_back(line.toStdString()); });
    }
    void TearDown() override
    {
        net::setLogSink({});
        HttpFixture::TearDown();
    }

    std::string raw(const std::string& url)
    {
        const auto outcome = runTask(HttpUtils::sendRaw(url), 15000);
        EXPECT_TRUE(outcome.finished);
        EXPECT_FALSE(outcome.error);
        return outcome.value.value_or("<none>");
    }

    std::vector<std::string> lines;
};

TEST_F(SendRawTest, FetchesTheAddressWithoutServerHeaders)
{
    Config::accessToken = "secret-token";
    server.setResponder(
        [](const RecordedRequest&) { return CannedReply::json(R"({"status":"success"})"); });

    EXPECT_EQ(raw(server.origin().toStdString() + "/json/?fields=61439&key=abc"),
        R"({"status":"success"})");
    EXPECT_EQ(last().requestLine, "GET /json/?fields=61439&key=abc HTTP/1.1");
    EXPECT_EQ(last().header("Accept"), "application/json");
    for (const char* name :
        { "x-access-token", "channel", "version", "region", "city", "apkVersion", "country" })
        EXPECT_FALSE(last().hasHeader(name)) << name;
    EXPECT_EQ(HttpUtils::requestCount(), 0); // only Send is counted
    EXPECT_TRUE(lines.empty());
}

TEST_F(SendRawTest, ErrorStatusGivesEmptyTextAndALogLineWithoutTheQuery)
{
    server.setResponder([](const RecordedRequest&) { return CannedReply::json("{}", 403); });

    EXPECT_EQ(raw(server.origin().toStdString() + "/json/?fields=61439&key=SECRETKEY123456"), "");
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], StartsWith("Unknown exception: "));
    EXPECT_THAT(lines[0], HasSubstr("/json/"));
    EXPECT_THAT(lines[0], Not(HasSubstr("SECRETKEY123456")));
}

TEST_F(SendRawTest, UnreachableAddressGivesEmptyTextAndALogLine)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const std::string url
        = "http://127.0.0.1:" + std::to_string(closed.serverPort()) + "/json/?key=SECRETKEY123456";
    closed.close();

    EXPECT_EQ(raw(url), "");
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0], StartsWith("Unknown exception: "));
    EXPECT_THAT(lines[0], Not(HasSubstr("SECRETKEY123456")));
}

TEST_F(SendRawTest, DroppedConnectionGivesEmptyText)
{
    server.setResponder([](const RecordedRequest&) { return CannedReply::dropped(); });
    EXPECT_EQ(raw(server.origin().toStdString() + "/json/"), "");
    EXPECT_THAT(lines, SizeIs(1));
}
