/*
 * Drives the sandbox's account operations over its API and checks the JSON envelope that comes
 * back. The first tests are scenarios in which one call's token or PIN id feeds the next: sign-up,
 * token refresh and password reset. Three parameterized suites follow, each running a table of
 * cases through one body: refused account requests, operations asked without a live token, and
 * malformed requests sent raw. Signing up, posting and reading the profile are left to
 * SandboxTestBase, and the sandbox's clock is moved by hand where a second PIN must be sent.
 */
#include "tests/sandbox/SandboxTestBase.h"

#include <functional>

namespace {

// Country code 91 followed by ten digits. The ten digits alone are refused, as the
// NumberWithoutCountryCode case shows.
const std::string kMobile = "919876543210";
const std::string kPassword = "secret1";

class AuthTest : public SandboxTestBase { };

TEST_F(AuthTest, RegisterWithPinThenSignInWithPassword)
{
    const std::string token = signUp(kMobile, kPassword);
    ASSERT_FALSE(token.empty());
    const Json me = profile(token);
    EXPECT_EQ(me["mobile_no"], kMobile);
    EXPECT_GT(me["uid"].get<int>(), 0);
    EXPECT_EQ(me["deposit"], 0);
    EXPECT_EQ(me["withdraw_limit"], 2);
    // A backward search from position 0 can match only at the very start, so a result of 0 means
    // that img begins with the sandbox's own face address.
    EXPECT_EQ(
        me["img"].get<std::string>().rfind(_sandbox->origin().toStdString() + "/face/", 0), 0u);

    const Json login
        = post("user/login/mobile", {}, { { "mobileNo", kMobile }, { "password", kPassword } });
    ASSERT_TRUE(login["succ"]) << login.dump();
    EXPECT_EQ(login["data"]["uid"], me["uid"]);
    // Signing in issues a token of its own instead of handing back the one from sign-up; both lead
    // to the same uid.
    EXPECT_NE(login["data"]["token"], token);
    EXPECT_EQ(profile(login["data"]["token"])["uid"], me["uid"]);
}

TEST_F(AuthTest, RefreshIssuesANewTokenAndInvalidatesTheOld)
{
    const std::string old = signUp(kMobile);
    // The old token is itself the credential for the refresh, so it has to be live at this point.
    const Json refreshed = get("user/token/refresh", old);
    ASSERT_TRUE(refreshed["succ"]) << refreshed.dump();
    const std::string fresh = refreshed["data"]["token"];
    EXPECT_NE(fresh, old);
    EXPECT_TRUE(get("user/profile/get", fresh)["succ"]);
    // The swap works once: the old token can neither read the profile nor be refreshed again.
    EXPECT_FALSE(get("user/profile/get", old)["succ"]);
    EXPECT_FALSE(get("user/token/refresh", old)["succ"]);
}

TEST_F(AuthTest, PasswordResetEndsOldSessionsAndChangesThePassword)
{
    const std::string old = signUp(kMobile, kPassword);
    // Signing up has just used a PIN for this number, so this request falls inside the waiting
    // time.
    const Json sent = post("user/pin/send", {}, { { "mobileNo", kMobile } });
    // One PIN per 30 seconds and number.
    EXPECT_FALSE(sent["succ"]);
    EXPECT_EQ(sent["status"], 429);
    // Moves the sandbox's clock instead of sleeping; without it the next send would be refused
    // like the one above.
    _sandbox->clock().advance(30);
    const Json again = post("user/pin/send", {}, { { "mobileNo", kMobile } });
    ASSERT_TRUE(again["succ"]);
    // No token is sent: the PIN is what entitles the caller to the reset. The id must come from
    // the second send, because the refused one issued none.
    const Json reset = post("user/profile/password/reset", {},
        { { "pinCode", Pin }, { "pinId", again["data"]["pinId"] }, { "password", "better22" } });
    ASSERT_TRUE(reset["succ"]) << reset.dump();
    // The reset request did not name the number, so the server has to find it through the pinId.
    EXPECT_EQ(reset["data"]["mobileNo"], kMobile);
    // The reset must end the session from sign-up as well as replace the password. Checking the
    // old password and then the new one shows that it was replaced, not added to.
    EXPECT_FALSE(get("user/profile/get", old)["succ"]);
    EXPECT_FALSE(post(
        "user/login/mobile", {}, { { "mobileNo", kMobile }, { "password", kPassword } })["succ"]);
    EXPECT_TRUE(post(
        "user/login/mobile", {}, { { "mobileNo", kMobile }, { "password", "better22" } })["succ"]);
}

// Declared ahead because the two types need each other: Refusal's request takes the fixture, and
// the fixture takes Refusal as its parameter type.
class AuthRefusalTest;

// Requests that must be refused, each against a sandbox that holds one registered player.
struct Refusal {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    // Gets the fixture so that a case can take preparing steps, such as having a PIN sent, and
    // returns just the reply to be judged.
    std::function<nlohmann::json(AuthRefusalTest&)> request;
    int code;
};

// The helpers and post are public here because the request lambdas in the table are not members of
// the fixture.
class AuthRefusalTest : public SandboxTestBase, public ::testing::WithParamInterface<Refusal> {
public:
    using SandboxTestBase::post;
    // Advances the clock first, beyond the 30 seconds between PINs, so that a send also works for
    // the number SetUp has just registered. Returns the data part, which holds the pinId.
    Json sendPin(const std::string& mobile)
    {
        _sandbox->clock().advance(60);
        return post("user/pin/send", {}, { { "mobileNo", mobile } })["data"];
    }
    // Registers a number with a PIN. The code is passed apart from the id so that a case can pair
    // a real pinId with a wrong code.
    Json join(const Json& pinId, const std::string& code, const std::string& password)
    {
        return post("user/login/pin", {},
            { { "pinCode", code }, { "pinId", pinId }, { "password", password } });
    }

protected:
    void SetUp() override
    {
        // The base comes first because the sign-up needs its sandbox. After it kMobile is the one
        // registered number, which NumberAlreadyRegistered and WrongPassword rely on.
        SandboxTestBase::SetUp();
        signUp(kMobile, kPassword);
    }
};

TEST_P(AuthRefusalTest, IsRefusedWithAClearMessage)
{
    const Json reply = GetParam().request(*this);
    EXPECT_FALSE(reply["succ"]) << reply.dump();
    EXPECT_EQ(reply["code"], GetParam().code) << reply.dump();
    EXPECT_TRUE(reply["data"].is_null());
    EXPECT_FALSE(reply["msg"].get<std::string>().empty());
}

using T = AuthRefusalTest;
// WrongPassword and UnknownNumber expect the same code 1002, so the code of a failed sign-in does
// not tell whether the number has an account.
INSTANTIATE_TEST_SUITE_P(Sandbox, AuthRefusalTest,
    ::testing::Values(
        Refusal { "WrongPinOnRegistration",
            [](T& t) { return t.join(t.sendPin("919811111111")["pinId"], "000000", "secret1"); },
            1001 },
        Refusal {
            "UnknownPinId", [](T& t) { return t.join("feedface", "246810", "secret1"); }, 1001 },
        Refusal { "UsedPinAgain",
            [](T& t) {
                // Kept in a variable because both requests must name the same PIN; another sendPin
                // would yield a fresh one.
                const nlohmann::json pinId = t.sendPin("919811111111")["pinId"];
                // This join is valid and uses the PIN up. It also registers the number, so the
                // reset below cannot fail for want of an account (1004), only because of the spent
                // PIN (1001).
                t.join(pinId, "246810", "secret1");
                return t.post("user/profile/password/reset", {},
                    { { "pinCode", "246810" }, { "pinId", pinId }, { "password", "secret2" } });
            },
            1001 },
        Refusal { "ShortPassword",
            [](T& t) { return t.join(t.sendPin("919811111111")["pinId"], "246810", "abc"); },
            1001 },
        Refusal { "NumberAlreadyRegistered",
            [](T& t) { return t.join(t.sendPin(kMobile)["pinId"], "246810", "secret1"); }, 1005 },
        Refusal { "WrongPassword",
            [](T& t) {
                return t.post("user/login/mobile", {},
                    { { "mobileNo", kMobile }, { "password", "secret2" } });
            },
            1002 },
        Refusal { "UnknownNumber",
            [](T& t) {
                return t.post("user/login/mobile", {},
                    { { "mobileNo", "919811111111" }, { "password", kPassword } });
            },
            1002 },
        Refusal { "NumberWithoutCountryCode",
            [](T& t) {
                return t.post("user/pin/send", {}, { { "mobileNo", "9811111111" } });
            },
            1001 },
        Refusal { "ResetOfAnUnknownNumber",
            [](T& t) {
                // PIN and id are right here, so the refusal comes from the missing account and is
                // 1004, not the 1001 of a bad PIN.
                return t.post("user/profile/password/reset", {},
                    { { "pinCode", "246810" }, { "pinId", t.sendPin("919822222222")["pinId"] },
                        { "password", "secret2" } });
            },
            1004 }),
    [](const auto& info) { return std::string(info.param.name); });

// Operations that need a signed-in player, asked without a live token.
struct Protected {
    const char* name;
    const char* verb;
    const char* operation;
};

class ProtectedTest : public SandboxTestBase, public ::testing::WithParamInterface<Protected> { };

TEST_P(ProtectedTest, RefusesWithoutOrWithABogusToken)
{
    for (const std::string token :
        { "", "not-a-token", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA" }) {
        // Parameters and body are empty even for operations that need some. The expected 401
        // therefore also shows that the token is checked before the arguments.
        const Json reply = api(GetParam().verb, GetParam().operation, {}, Json::object(), token);
        EXPECT_FALSE(reply["succ"]) << token;
        EXPECT_EQ(reply["status"], 401) << token;
        EXPECT_TRUE(reply["data"].is_null());
    }
}

INSTANTIATE_TEST_SUITE_P(Sandbox, ProtectedTest,
    ::testing::Values(Protected { "Profile", "GET", "user/profile/get" },
        Protected { "LobbyInfo", "GET", "game/lobby/info/get" },
        Protected { "Messages", "GET", "email/messages" },
        Protected { "Collect", "POST", "activities/collect" },
        Protected { "RechargeLink", "GET", "order/recharge/web/link/get" },
        Protected { "Withdraw", "POST", "wallet/withdraw/process" },
        Protected { "Transactions", "GET", "transaction/list/get" },
        Protected { "Invoice", "POST", "wallet/invoices" },
        Protected { "Kyc", "GET", "user/doc/kyc/get" },
        Protected { "Refresh", "GET", "user/token/refresh" }),
    [](const auto& info) { return std::string(info.param.name); });

// Malformed requests: a refusal envelope every time, and the server keeps serving.
struct Malformed {
    const char* name;
    const char* verb;
    // The full path with /api and any query, since it goes to send as it stands.
    std::string path;
    // Raw bytes rather than a Json value, so that a case can hold text no JSON library would
    // produce.
    QByteArray body;
    int code;
};

class MalformedTest : public SandboxTestBase, public ::testing::WithParamInterface<Malformed> { };

TEST_P(MalformedTest, IsRefusedAndTheServerGoesOn)
{
    // A live token goes with each case, so that a refusal is due to the request's form and not to
    // a missing sign-in.
    const std::string token = signUp(kMobile);
    const Malformed& m = GetParam();
    const Reply reply = send(m.verb, m.path, m.body, token);
    // With exceptions turned off, a reply that is not JSON becomes a discarded value, and the
    // assertion below can show its raw text.
    const Json envelope = Json::parse(reply.body.constData(), nullptr, false);
    ASSERT_FALSE(envelope.is_discarded()) << reply.body.constData();
    EXPECT_FALSE(envelope["succ"]);
    EXPECT_EQ(envelope["code"], m.code) << envelope.dump();
    // A normal request with the same token proves that both the server and the session outlived
    // the bad one.
    EXPECT_TRUE(get("user/profile/get", token)["succ"]);
}

// Values are not converted to fit: the text "1002" and 1002.5 are refused as integers, and 12abc
// is not read as 12. The huge filter has twenty digits and exceeds even an unsigned 64-bit
// integer. The bytes ff and fe cannot occur in UTF-8.
INSTANTIATE_TEST_SUITE_P(Sandbox, MalformedTest,
    ::testing::Values(Malformed { "NotJson", "POST", "/api/user/login/mobile", "{mobileNo:", 1001 },
        Malformed { "ArrayBody", "POST", "/api/user/profile/name/update", "[1,2]", 1001 },
        Malformed { "InvalidUtf8", "POST", "/api/user/profile/name/update",
            "{\"name\":\"\xff\xfe\"}", 1001 },
        Malformed { "TextForInteger", "POST", "/api/activities/collect",
            "{\"activityId\":\"1002\"}", 1001 },
        Malformed { "FractionForInteger", "POST", "/api/activities/collect",
            "{\"activityId\":1002.5}", 1001 },
        Malformed { "NumberForText", "POST", "/api/email/status/update",
            "{\"messageId\":7,\"messageType\":1}", 1001 },
        Malformed { "MissingMember", "POST", "/api/user/profile/name/update", "{}", 1001 },
        Malformed { "BadQueryInteger", "GET",
            "/api/order/recharge/web/link/get?amount=12abc&mode=", "", 1001 },
        Malformed { "HugeQueryInteger", "GET",
            "/api/transaction/list/get?filter=99999999999999999999", "", 1001 },
        Malformed { "GetOnAPostOperation", "GET", "/api/activities/collect", "", 1001 },
        Malformed { "UnknownOperation", "GET", "/api/user/nothing/here", "", 1004 }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
