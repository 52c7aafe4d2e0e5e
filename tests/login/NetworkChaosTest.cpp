#include "core/Config.h"
#include "net/HttpUtils.h"
#include "registry/Constants.h"
#include "sandbox/Clock.h"
#include "sandbox/HttpRouter.h"
#include "tests/login/LoginFixture.h"
#include "tests/net/ChaosRelay.h"

using namespace Qt::StringLiterals;

namespace {

// A fault of the REST server or the network on the way to it.
struct FaultCase {
    const char* name;
    ChaosRelay::Fault fault;
    int ms;

    friend void PrintTo(const FaultCase& row, std::ostream* os) { *os << row.name; }
};

// A button of the sign-in scene that sends a request.
struct ButtonCase {
    const char* name;
    QByteArray operation; // the request the button sends
    bool signIn; // the sign-in button, else the registration page's PIN button

    friend void PrintTo(const ButtonCase& row, std::ostream* os) { *os << row.name; }
};

const QString kLogin = u"panelRoot/panle_login/"_s;
const QString kJoin = u"panelRoot/panle_join/"_s;

const ButtonCase kButtons[] = {
    { "SignIn", "/api/user/login/mobile", true },
    { "SendPin", "/api/user/pin/send", false },
};

const FaultCase kFaults[] = {
    { "SlowServer", ChaosRelay::Fault::Slow, 3000 },
    { "TricklingReply", ChaosRelay::Fault::Trickle, 60 },
    { "ResetConnection", ChaosRelay::Fault::Reset, 0 },
    { "LostReply", ChaosRelay::Fault::LoseReply, 0 },
    { "ServerError", ChaosRelay::Fault::ServerError, 0 },
};

class NetworkChaosTest : public LoginFixture,
                         public ::testing::WithParamInterface<std::tuple<ButtonCase, FaultCase>> {
protected:
    void SetUp() override
    {
        LoginFixture::SetUp();
        relay = std::make_unique<ChaosRelay>(sandbox->router().port());
        Config::baseUrl = relay->origin() + "/api";
        HttpUtils::SendTimeOutMs = 500;
        HttpUtils::SendDeadlineMs = 1000;
        addPlayer("919812345678", "secret1");
    }
    void TearDown() override
    {
        HttpUtils::SendTimeOutMs = 30000;
        HttpUtils::SendDeadlineMs = 60000;
        relay.reset();
        LoginFixture::TearDown();
    }

    QString button() const
    {
        return std::get<0>(GetParam()).signIn ? kLogin + u"login_Button"_s
                                              : kJoin + u"Button_send"_s;
    }
    // What the player types before the tap.
    void fill()
    {
        if (std::get<0>(GetParam()).signIn) {
            type(kLogin + u"Input_phoneNumber"_s, u"9812345678"_s);
            type(kLogin + u"Input_password"_s, u"secret1"_s);
            return;
        }
        click(u"panelRoot/panle_login/Button_join"_s);
        type(kJoin + u"Input_phoneNumber"_s, u"9812345670"_s);
    }
    // What the tap leads to when all is well.
    bool succeeded() const
    {
        if (std::get<0>(GetParam()).signIn)
            return sceneName() == u"hall"_s;
        return messages().contains(text(u"text_otp_sent"_s));
    }

    std::unique_ptr<ChaosRelay> relay;
};

TEST_P(NetworkChaosTest, TheButtonComesBackAndATapAfterwardsWorks)
{
    const auto& [request, fault] = GetParam();
    fill();
    // Every attempt of the transport's own meets the fault too.
    relay->arm(request.operation, fault.fault, fault.ms, 10);
    click(button());
    EXPECT_FALSE(node(button()).isInteractable());

    ASSERT_TRUE(waitFor([&] { return node(button()).isInteractable(); }))
        << "the button stayed unusable: the request was still running";
    settle();
    EXPECT_EQ(sceneName(), u"login"_s);
    EXPECT_FALSE(succeeded());
    EXPECT_GE(relay->seen(request.operation), 1);

    // The network is well again: the player taps once more and gets through (with the usual
    // limits: a password check on a loaded machine may take longer than the short ones).
    relay->disarm();
    HttpUtils::SendTimeOutMs = 30000;
    HttpUtils::SendDeadlineMs = 60000;
    confirmMessages();
    sandbox->clock().advance(60); // past any PIN cool-down the lost attempt started
    Config::otpTimer = 0;
    click(button());
    EXPECT_TRUE(waitFor([&] { return succeeded(); })) << messages().join(u'|').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Faults, NetworkChaosTest,
    ::testing::Combine(::testing::ValuesIn(kButtons), ::testing::ValuesIn(kFaults)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

} // namespace
