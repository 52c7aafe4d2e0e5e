/*
 * Checks the negotiation step without any network: how the negotiate and socket addresses are
 * derived from the hub address, and how a reply body is parsed or refused. Address and refusal
 * cases are tables run through one body each, while accepted replies and redirects have tests of
 * their own. Refusals must arrive as HubError with a text that tells the causes apart.
 */
#include "net/hub/Negotiation.h"

#include "net/hub/HubError.h"

#include <gmock/gmock.h>

using hub::Negotiation;

// `hub` is the input address; `negotiate` and `socket` are the fully encoded addresses expected
// from it.
struct UrlCase {
    const char* name;
    const char* hub;
    const char* negotiate;
    const char* socket;

    friend void PrintTo(const UrlCase& row, std::ostream* os) { *os << row.name; }
};

class NegotiationUrls : public ::testing::TestWithParam<UrlCase> { };

TEST_P(NegotiationUrls, NegotiateAddsToThePathAndTheSocketAddsTheId)
{
    const auto& row = GetParam();
    const QUrl hub(QString::fromUtf8(row.hub));
    // FullyEncoded keeps the percent escapes in the text, so a wrongly encoded token cannot hide
    // behind a prettier form.
    EXPECT_EQ(Negotiation::negotiateUrl(hub).toString(QUrl::FullyEncoded),
        QString::fromUtf8(row.negotiate));
    // The token contains characters that have a meaning in addresses: "/" must become %2F, "+" %2B
    // and "=" %3D. A bare "+" could be read as a space by the server.
    EXPECT_EQ(
        Negotiation::webSocketUrl(hub, QStringLiteral("tok/1+2=")).toString(QUrl::FullyEncoded),
        QString::fromUtf8(row.socket));
}

// The scheme is mapped both ways: http gives ws and https gives wss for the socket, and a wss hub
// address gives https for negotiate. A trailing slash is not doubled before "negotiate", yet it
// stays in the socket address.
INSTANTIATE_TEST_SUITE_P(Addresses, NegotiationUrls,
    ::testing::Values(UrlCase { "Plain", "http://h:1/pvp/battle",
                          "http://h:1/pvp/battle/negotiate?negotiateVersion=1",
                          "ws://h:1/pvp/battle?id=tok%2F1%2B2%3D" },
        UrlCase { "UserQueryKept", "http://h/real-hub?from=redirect",
            "http://h/real-hub/negotiate?from=redirect&negotiateVersion=1",
            "ws://h/real-hub?from=redirect&id=tok%2F1%2B2%3D" },
        UrlCase { "TrailingSlash", "https://h/hub/", "https://h/hub/negotiate?negotiateVersion=1",
            "wss://h/hub/?id=tok%2F1%2B2%3D" },
        UrlCase { "SocketAddressGiven", "wss://h/hub", "https://h/hub/negotiate?negotiateVersion=1",
            "wss://h/hub?id=tok%2F1%2B2%3D" }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NegotiationParse, Version1UsesTheTokenAndVersion0TheId)
{
    // The unknown member "future" must be ignored, so that a server may add fields without
    // breaking the client.
    const auto v1 = Negotiation::parse(
        R"({"negotiateVersion":1,"connectionId":"id-1","connectionToken":"tok-1",
        "availableTransports":[{"transport":"WebSockets","transferFormats":["Text","Binary"]}],"future":1})");
    EXPECT_EQ(v1.negotiateVersion, 1);
    EXPECT_EQ(v1.connectionId, u"id-1");
    EXPECT_EQ(v1.connectionToken, u"tok-1");
    EXPECT_TRUE(v1.redirectUrl.isEmpty());

    // Version 0 sends no token, so parse copies the id into connectionToken and callers can use
    // that one field for either version.
    const auto v0 = Negotiation::parse(R"({"negotiateVersion":0,"connectionId":"v0-conn-1",
        "availableTransports":[{"transport":"WebSockets","transferFormats":["Text"]}]})");
    EXPECT_EQ(v0.negotiateVersion, 0);
    EXPECT_EQ(v0.connectionToken, u"v0-conn-1");
}

TEST(NegotiationParse, ARedirectCarriesTheAddressAndMaybeAToken)
{
    // A redirect lists no transports and no connection id, and parse must accept it without them.
    // The token is optional: when it is left out, redirectAccessToken stays unset.
    const auto withToken
        = Negotiation::parse(R"({"url":"http://other/hub?x=1","accessToken":"tok-r"})");
    EXPECT_EQ(withToken.redirectUrl, QUrl(QStringLiteral("http://other/hub?x=1")));
    EXPECT_EQ(withToken.redirectAccessToken, u"tok-r");
    const auto without = Negotiation::parse(R"({"url":"http://other/hub"})");
    EXPECT_FALSE(without.redirectAccessToken);
}

// A reply body that parse must refuse, with the text expected in the error.
struct RefusedCase {
    const char* name;
    const char* body;
    const char* message; // exact text, or a part of it when `exact` is false
    bool exact;

    friend void PrintTo(const RefusedCase& row, std::ostream* os) { *os << row.name; }
};

class NegotiationRefused : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(NegotiationRefused, ThrowsWithAClearText)
{
    const auto& row = GetParam();
    // Reaching FAIL means that parse returned normally. Another exception type is not caught here
    // and leaves the body, which GoogleTest reports as a failure too.
    try {
        Negotiation::parse(row.body);
        FAIL() << "accepted";
    } catch (const hub::HubError& error) {
        if (row.exact)
            EXPECT_EQ(error.message(), QString::fromUtf8(row.message));
        else
            EXPECT_THAT(error.what(), ::testing::HasSubstr(row.message));
    }
}

// NoWebSockets offers LongPolling with Text and WebSockets with just Binary, so a match needs both
// WebSockets and Text in the same entry. NoToken also lacks transports, but its expected text
// names the token, so that problem has to be the one reported. RelativeRedirect shows that a
// redirect needs a full address.
INSTANTIATE_TEST_SUITE_P(Replies, NegotiationRefused,
    ::testing::Values(RefusedCase { "ServerError", R"({"error":"Negotiate refused: not today"})",
                          "Negotiate refused: not today", true },
        RefusedCase { "NotJson", "<html>", "Invalid negotiate response", false },
        RefusedCase { "NoToken", R"({"negotiateVersion":1,"connectionId":"id-1"})",
            "connection token", false },
        RefusedCase { "NoWebSockets",
            R"({"negotiateVersion":1,"connectionId":"a","connectionToken":"b","availableTransports":[{"transport":"LongPolling","transferFormats":["Text"]},{"transport":"WebSockets","transferFormats":["Binary"]}]})",
            "WebSockets", false },
        RefusedCase {
            "OlderProtocol", R"({"ProtocolVersion":"1.5","ConnectionId":"x"})", "older", false },
        RefusedCase { "RelativeRedirect", R"({"url":"/elsewhere"})", "invalid address", false }),
    [](const auto& info) { return std::string(info.param.name); });
