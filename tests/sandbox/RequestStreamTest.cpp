// The request heads the connection guard reads, whatever pieces the bytes arrive in.
#include "sandbox/RequestStream.h"

#include <gtest/gtest.h>

namespace {

// Two requests the guard lets through (the first body holds what looks like a head), then one
// it refuses.
const QByteArray kStream = "POST /api/a HTTP/1.1\r\nContent-Length: 37\r\n\r\n"
                           "GET /fake HTTP/1.1\r\nContent-Length: 9"
                           "\r\n\r\n"
                           "GET /api/b HTTP/1.1\r\nHost: x\r\n\r\n"
                           "POST /api/big HTTP/1.1\r\nContent-Length: 2000000\r\n\r\n";
const qsizetype kRefusedAt = kStream.size() - 1; // the refusal needs the head's last byte

class RequestStreamPieces : public ::testing::TestWithParam<int> { };

TEST_P(RequestStreamPieces, RefusesOnlyTheOversizedRequestWhereverTheBytesAreCut)
{
    RequestStream stream({ 1024, 1000 });
    std::optional<RequestStream::Refusal> refusal;
    qsizetype fed = 0;
    while (fed < kStream.size() && !refusal) {
        const QByteArray piece = kStream.mid(fed, GetParam());
        refusal = stream.take(piece);
        fed += piece.size();
    }
    ASSERT_TRUE(refusal.has_value());
    EXPECT_EQ(refusal->status, 413);
    EXPECT_EQ(stream.path(), "/api/big");
    EXPECT_GE(fed - 1, kRefusedAt);
    EXPECT_LT(fed - GetParam(), kRefusedAt + 1);
    // Nothing more is taken after a refusal.
    EXPECT_FALSE(stream.take("GET / HTTP/1.1\r\n\r\n").has_value());
}

INSTANTIATE_TEST_SUITE_P(Sizes, RequestStreamPieces, ::testing::Values(1, 2, 3, 7, 64, 4096));

TEST(RequestStream, AProperUpgradeHandsTheRestOverAndAnIncompleteOneStaysHttp)
{
    RequestStream stream({ 1024, 1000 });
    EXPECT_FALSE(stream
                     .take("GET /hub?id=1 HTTP/1.1\r\nUpgrade: websocket\r\n"
                           "Connection: keep-alive, Upgrade\r\n\r\n")
                     .has_value());
    EXPECT_TRUE(stream.upgraded());
    // WebSocket frames are not HTTP: a length they seem to carry is not read.
    EXPECT_FALSE(stream.take("Content-Length: 99999999\r\n\r\n").has_value());

    RequestStream plain({ 1024, 1000 });
    // "Upgrade" without "Connection: Upgrade" stays HTTP.
    EXPECT_FALSE(plain.take("GET /hub?id=1 HTTP/1.1\r\nUpgrade: websocket\r\n\r\n").has_value());
    EXPECT_FALSE(plain.upgraded());
}

} // namespace
