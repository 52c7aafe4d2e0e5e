// Signing in on the game hub, one connection per player, and what a player who is not signed
// in may do.
#include "sandbox/GameServer.h"
#include "sandbox/Tokens.h"
#include "tests/sandbox/HubTestBase.h"

#include <gmock/gmock.h>

using ::testing::HasSubstr;
using Json = nlohmann::json;

class HubLoginTest : public HubTestBase { };

TEST_F(HubLoginTest, LoginTakesALiveAccessTokenOnly)
{
    const std::string token = signUp("919811100001");
    const std::string other = signUp("919811100002");
    // Connected but not signed in: the hub accepts a connection first and expects login as a call
    // on it.
    auto p = player();
    ASSERT_TRUE(p->start());

    // An unknown token, wrong types, lengths and counts, all on one connection: a refused login
    // must leave it usable for the next try. The pair of live tokens is refused for its count
    // alone.
    const Json refused[] = { Json::array({ "not-a-token" }), Json::array({ "" }),
        Json::array({ 12345 }), Json::array(), Json::array({ token, token }),
        Json::array({ std::string(1000, 'a') }) };
    for (const Json& arguments : refused) {
        const auto out = p->invoke(QStringLiteral("login"), arguments);
        EXPECT_FALSE(out.result) << arguments.dump().substr(0, 80);
        EXPECT_FALSE(out.error.empty());
    }
    EXPECT_THAT(p->invoke(QStringLiteral("heartbeat")).error, HasSubstr("Sign in first"));

    EXPECT_TRUE(p->login(token));
    EXPECT_TRUE(p->login(token)) << "signing in again as the same player is harmless";
    // The other token is live, so it is refused because this connection already belongs to a
    // player.
    EXPECT_THAT(p->invoke(QStringLiteral("login"), Json::array({ other })).error,
        HasSubstr("another player"));
    EXPECT_EQ(p->invoke(QStringLiteral("heartbeat")).result, Json(0));
    // Repeating login on the same connection is not a second sign-in and must not kick the player
    // off his own connection.
    EXPECT_TRUE(p->received("kick").empty());
}

TEST_F(HubLoginTest, ARevokedTokenNoLongerSignsIn)
{
    const std::string token = signUp("919811100003");
    // Revokes by player, not by token, so the token just issued dies without being named.
    _sandbox->tokens().revokeAll(uidOf(token));
    auto p = player();
    ASSERT_TRUE(p->start());
    EXPECT_THAT(p->invoke(QStringLiteral("login"), Json::array({ token })).error,
        HasSubstr("access token"));
}

TEST_F(HubLoginTest, ASecondSignInKicksTheOlderConnection)
{
    std::string token;
    // The token is handed out too, so that the second connection can sign in as the same player.
    auto first = signedIn("919811100004", &token);
    auto second = player();
    ASSERT_TRUE(second->start());
    ASSERT_TRUE(second->login(token));

    ASSERT_TRUE(first->waitFor("kick", 1));
    // The single argument is the reason for the kick: 3 when the player signs in elsewhere, unlike
    // the 1 sent for too little money.
    EXPECT_EQ(first->received("kick")[0], Json::array({ 3 }));
    // The older connection stays open but signed out; the newer one serves the player.
    EXPECT_EQ(first->connection().state(), hub::HubConnectionState::Connected);
    EXPECT_THAT(first->invoke(QStringLiteral("heartbeat")).error, HasSubstr("Sign in first"));
    EXPECT_EQ(second->invoke(QStringLiteral("heartbeat")).result, Json(0));
    EXPECT_TRUE(second->received("kick").empty());

    // Another player's sign-in kicks nobody.
    auto third = signedIn("919811100005");
    EXPECT_EQ(third->invoke(QStringLiteral("heartbeat")).result, Json(0));
    EXPECT_TRUE(second->received("kick").empty());
}

TEST_F(HubLoginTest, EveryMethodButLoginNeedsASignedInPlayer)
{
    // A raw client, because the check below needs the records as they came in, not just
    // completions.
    auto c = client();
    ASSERT_TRUE(c->connect());
    // The arguments fit each method in number and type, so the missing sign-in is the one thing
    // left to refuse.
    const std::pair<const char*, Json> calls[] = {
        { "heartbeat", Json::array() },
        { "findRoom", Json::array({ 1, 32, true }) },
        { "ready", Json::array() },
        { "leave", Json::array({ false }) },
    };
    for (const auto& [method, arguments] : calls) {
        const Json completion = c->call(method, arguments);
        EXPECT_THAT(completion.value("error", ""), HasSubstr("Sign in first")) << method;
        EXPECT_FALSE(completion.contains("result")) << method;
    }
    for (const Json& r : c->records())
        EXPECT_NE(r.value("type", 0), 1) << "no server call for a refused one: " << r.dump();
    // A findRoom that got past the check would have left a room here.
    EXPECT_EQ(_sandbox->battle().rooms().size(), 0u);
}
