/*
 * Checks the limits HttpUtils puts on a reply, its size and the total time, with a server that
 * sends too much or too slowly. The bad replies run through both Send, which must fail with a
 * reason, and sendRaw, which must give empty text and log it. The last test takes the other side
 * of the same limits, where replies are accepted. The limits are static settings shared by all
 * tests, so the fixture has to put them back.
 */
#include "net/NetLog.h"
#include "tests/net/HttpFixture.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

const QByteArray kEnvelope = R"({"succ":true,"code":0,"status":0,"msg":"ok"})";
// 65536 bytes, the number expected in the failure texts below.
constexpr qint64 kCap = 64 * 1024;

// A reply that must not be taken: how the server sends it and what the failure says.
struct BadReplyCase {
    const char* name;
    CannedReply reply;
    const char* reason;

    friend void PrintTo(const BadReplyCase& row, std::ostream* os) { *os << row.name; }
};

// The expected reason is the size, so the cap has to be reached before the 500 ms deadline.
CannedReply endlessBody()
{
    CannedReply reply = CannedReply::json({});
    reply.endless = true;
    return reply;
}

CannedReply announcedHuge()
{
    // Announces far more than the cap and then sends a little: refused on the announcement.
    CannedReply reply = CannedReply::json(QByteArray(100, 'x'));
    // 536870912 bytes announced but 100 sent: counting received bytes alone would never reach the
    // cap.
    reply.announcedLength = 512LL * 1024 * 1024;
    return reply;
}

const BadReplyCase kBadReplies[] = {
    // Each byte comes well inside the inactivity time-out, so only a deadline ends it.
    { "Trickled", CannedReply::json(kEnvelope + QByteArray(400, ' ')).trickled(10),
        "no complete reply within" },
    { "EndlessBody", endlessBody(), "reply larger than 65536 bytes" },
    { "AnnouncedHuge", announcedHuge(), "reply larger than 65536 bytes" },
    { "OneByteOverTheCap", CannedReply::json(QByteArray(kCap + 1, ' ')),
        "reply larger than 65536 bytes" },
};

class LimitsFixture : public HttpFixture {
protected:
    void SetUp() override
    {
        // The base comes first because it sets SendTimeOutMs itself, which the next line lowers.
        // The deadline is shorter still, so it ends a reply that keeps trickling.
        HttpFixture::SetUp();
        HttpUtils::SendTimeOutMs = 2000;
        HttpUtils::SendDeadlineMs = 500;
        HttpUtils::MaxReplyBytes = kCap;
        HttpUtils::TimeOut = 1;
        net::setLogSink([this](const QString& line) { lines.push_back(line.toStdString()); });
    }
    void TearDown() override
    {
        // The sink captures this fixture and must be gone before the fixture is destroyed.
        net::setLogSink({});
        HttpUtils::SendDeadlineMs = 60000;
        HttpUtils::MaxReplyBytes = 4 * 1024 * 1024;
        HttpUtils::TimeOut = 10;
        HttpFixture::TearDown();
    }

    std::vector<std::string> lines;
};

class BadReplyTest : public LimitsFixture, public ::testing::WithParamInterface<BadReplyCase> { };

TEST_P(BadReplyTest, SendFailsWithTheReasonAndRestoresTheCount)
{
    server.setResponder([](const RecordedRequest&) { return GetParam().reply; });
    const auto outcome = runTask(HttpUtils::Send("game/config/get", "GET"), 10000);
    ASSERT_TRUE(outcome.finished) << "the request was still running";
    ASSERT_TRUE(outcome.error);
    EXPECT_THAT(*outcome.error, HasSubstr("GET"));
    EXPECT_THAT(*outcome.error, HasSubstr(GetParam().reason));
    // The base set-up starts the count at 0, so a failed request has to take itself off again.
    EXPECT_EQ(HttpUtils::requestCount(), 0);
}

TEST_P(BadReplyTest, SendRawGivesEmptyTextAndLogsTheReason)
{
    server.setResponder([](const RecordedRequest&) { return GetParam().reply; });
    const auto outcome
        = runTask(HttpUtils::sendRaw(server.origin().toStdString() + "/json/"), 10000);
    ASSERT_TRUE(outcome.finished) << "the lookup was still running";
    EXPECT_EQ(outcome.value, "");
    // Stops the test unless there is exactly one line, as lines[0] is read next.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], StartsWith("Unknown exception: "));
    EXPECT_THAT(lines[0], HasSubstr(GetParam().reason));
}

INSTANTIATE_TEST_SUITE_P(Replies, BadReplyTest, ::testing::ValuesIn(kBadReplies),
    [](const auto& info) { return std::string(info.param.name); });

using LimitsTest = LimitsFixture;

TEST_F(LimitsTest, RepliesUpToTheCapWithinTheDeadlineAreTaken)
{
    // Exactly the cap is still accepted, while one byte more is refused above. Blanks are enough
    // because only the length is compared.
    const QByteArray full = QByteArray(kCap, ' ');
    server.setResponder([&](const RecordedRequest&) { return CannedReply::json(full); });
    EXPECT_EQ(runTask(HttpUtils::Send("x", "GET")).value->size(), size_t(kCap));
    EXPECT_EQ(runTask(HttpUtils::sendRaw(server.origin().toStdString() + "/json/")).value->size(),
        size_t(kCap));

    // Slow but complete inside the deadline (a roomy one: timers run late on a busy machine).
    HttpUtils::SendDeadlineMs = 10000;
    server.setResponder(
        [](const RecordedRequest&) { return CannedReply::json(kEnvelope).trickled(2); });
    EXPECT_EQ(runTask(HttpUtils::Send("x", "GET")).value, kEnvelope.toStdString());
    EXPECT_TRUE(lines.empty());
}

} // namespace
