// How often PINs may be sent, and that a PIN is used only together with what it proves.
#include "sandbox/Database.h"
#include "tests/sandbox/SandboxTestBase.h"

#include <SQLiteCpp/Database.h>
#include <gmock/gmock.h>

using ::testing::HasSubstr;

namespace {

class PinRulesTest : public SandboxTestBase {
protected:
    SandboxSettings settings() const override
    {
        SandboxSettings s = SandboxTestBase::settings();
        s.pinsPerMinute = 3;
        return s;
    }
    Json sendPin(const std::string& mobile)
    {
        return post("user/pin/send", {}, { { "mobileNo", mobile } });
    }
    int storedPins()
    {
        return _sandbox->database().sql().execAndGet("SELECT COUNT(*) FROM pins").getInt();
    }
};

TEST_F(PinRulesTest, PinsAreLimitedPerNumberAndPerMinuteAndARefusalStoresNothing)
{
    ASSERT_TRUE(sendPin("919800000001")["succ"]);
    // The same number again within its cool-down.
    const Json again = sendPin("919800000001");
    EXPECT_EQ(again["code"], 1006);
    EXPECT_THAT(again["msg"].get<std::string>(), HasSubstr("Please wait"));
    ASSERT_TRUE(sendPin("919800000002")["succ"]);
    ASSERT_TRUE(sendPin("919800000003")["succ"]);
    // A fourth number in the same minute.
    const Json flood = sendPin("919800000004");
    EXPECT_EQ(flood["code"], 1006);
    EXPECT_EQ(flood["status"], 429);
    EXPECT_THAT(flood["msg"].get<std::string>(), HasSubstr("try again in a minute"));
    EXPECT_EQ(storedPins(), 3);
    // The minute is a sliding one (the clock runs in real time as well: a second of margin).
    _sandbox->clock().advance(58);
    EXPECT_EQ(sendPin("919800000004")["code"], 1006);
    _sandbox->clock().advance(3);
    EXPECT_TRUE(sendPin("919800000004")["succ"]);
    EXPECT_EQ(storedPins(), 4);
}

struct HalfDoneCase {
    const char* name;
    const char* first; // the operation refused after the PIN's check
    const char* then; // the operation the same PIN still serves
    int code; // of the refusal
};

class PinKeptTest : public SandboxTestBase, public ::testing::WithParamInterface<HalfDoneCase> { };

// A request refused after its PIN was checked leaves the PIN as it was, for the request the
// player makes next.
TEST_P(PinKeptTest, ARequestRefusedAfterThePinCheckLeavesThePinUsable)
{
    const std::string registered = "919800000011";
    signUp(registered, "secret1");
    _sandbox->clock().advance(60);
    const std::string mobile
        = std::string(GetParam().first) == "user/login/pin" ? registered : "919800000012";
    const Json pin = post("user/pin/send", {}, { { "mobileNo", mobile } });
    ASSERT_TRUE(pin["succ"]) << pin.dump();
    const Json body
        = { { "pinCode", Pin }, { "pinId", pin["data"]["pinId"] }, { "password", "secret9" } };
    const Json refused = post(GetParam().first, {}, body);
    EXPECT_EQ(refused["code"], GetParam().code) << refused.dump();
    const Json served = post(GetParam().then, {}, body);
    EXPECT_TRUE(served["succ"]) << served.dump();
    EXPECT_TRUE(post(
        "user/login/mobile", {}, { { "mobileNo", mobile }, { "password", "secret9" } })["succ"]);
    // Used now, with what it proved.
    EXPECT_FALSE(post(GetParam().then, {}, body)["succ"]);
}

INSTANTIATE_TEST_SUITE_P(Pins, PinKeptTest,
    ::testing::Values(HalfDoneCase { "RegisteringATakenNumberThenResetting", "user/login/pin",
                          "user/profile/password/reset", 1005 },
        HalfDoneCase { "ResettingAnUnknownNumberThenRegistering", "user/profile/password/reset",
            "user/login/pin", 1004 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PinRulesTest, WrongCodesCountAgainstThePinWhateverElseTheRequestCarries)
{
    const Json pin = sendPin("919800000021");
    for (int i = 0; i < 5; ++i) {
        const Json wrong = post("user/login/pin", {},
            { { "pinCode", "000000" }, { "pinId", pin["data"]["pinId"] },
                { "password", "secret1" } });
        EXPECT_EQ(wrong["msg"], "Wrong PIN");
    }
    const Json spent = post("user/login/pin", {},
        { { "pinCode", Pin }, { "pinId", pin["data"]["pinId"] }, { "password", "secret1" } });
    EXPECT_THAT(spent["msg"].get<std::string>(), HasSubstr("no longer valid"));
}

} // namespace
