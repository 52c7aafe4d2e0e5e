/*
 * Checks that a negotiate reply which never completes in time, or never stops growing, makes the
 * start fail with a clear reason instead of hanging. Each case is served by a RecordingServer in
 * place of the fixture's scripted server; the fixture supplies the options and the waiting.
 */
#include "net/hub/Negotiator.h"
#include "tests/hub/HubTestSupport.h"
#include "tests/net/RecordingServer.h"

using ::testing::HasSubstr;

namespace {

// A complete, acceptable reply, so the Trickled case can fail because of its slow delivery and not
// because of its content.
const QByteArray kNegotiate
    = R"({"negotiateVersion":1,"connectionId":"id-1","connectionToken":"tok-1","availableTransports":[{"transport":"WebSockets","transferFormats":["Text"]}]})";

// A negotiate reply that must not hold or swamp the start, and what the failure says.
struct NegotiateCase {
    const char* name;
    CannedReply reply;
    const char* reason;

    friend void PrintTo(const NegotiateCase& row, std::ostream* os) { *os << row.name; }
};

// Starts from an ordinary JSON reply and switches on the endless flag, leaving the size limit to
// end the transfer.
CannedReply endless()
{
    CannedReply reply = CannedReply::json({});
    reply.endless = true;
    return reply;
}

class NegotiateLimitsTest : public HubFixture,
                            public ::testing::WithParamInterface<NegotiateCase> { };

TEST_P(NegotiateLimitsTest, TheStartFailsInTimeWithTheReason)
{
    RecordingServer rest;
    rest.setResponder([](const RecordedRequest&) { return GetParam().reply; });
    hub::HubConnectionOptions settings = options();
    // Matches the "0.4 s" in the Trickled row, so change both together. It is also far below the 3
    // s that waitFinished allows.
    settings.negotiateTimeout = std::chrono::milliseconds(400);
    // Built directly because connection() would point it at the fixture's own server.
    hub::HubConnection hub(QUrl(QString::fromLatin1(rest.origin() + "/hub")), settings);

    const auto started = watch(hub.start());
    ASSERT_TRUE(waitFinished(started)) << "the negotiation was still running";
    ASSERT_TRUE(started->failed());
    EXPECT_THAT(*started->error, HasSubstr("Failed to complete negotiation with the server: "));
    EXPECT_THAT(*started->error, HasSubstr(GetParam().reason));
    EXPECT_EQ(hub.state(), hub::HubConnectionState::Closed);
}

// The trailing spaces are legal JSON whitespace and just lengthen the transfer. The Endless row
// expects the size reason, so 1048576 bytes (1024 * 1024) must be exceeded before the 400 ms are
// over.
INSTANTIATE_TEST_SUITE_P(Replies, NegotiateLimitsTest,
    ::testing::Values(
        // Each byte well inside the time-out of a silence: only a deadline ends it.
        NegotiateCase { "Trickled",
            CannedReply::json(kNegotiate + QByteArray(200, ' ')).trickled(20),
            "no complete reply within 0.4 s" },
        NegotiateCase { "Endless", endless(), "reply larger than 1048576 bytes" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
