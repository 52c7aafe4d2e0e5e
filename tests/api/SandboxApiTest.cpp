/*
 * Plays the client API against a real local backend, with its own database in a temporary folder,
 * instead of canned replies. Setup starts the sandbox, points the client's addresses at it and
 * registers a player, whose token then serves the later calls. Three helpers sort the outcomes:
 * one demands a decodable reply, one a successful reply with data, and one a refusal with a
 * message. The tests then go through the account, profile, inbox, wallet, identity, game and
 * geolocation operations, often reading data back to see that a change was stored.
 */
#include "api/GameApi.h"
#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "sandbox/Clock.h"
#include "sandbox/Sandbox.h"
#include "tests/net/TaskRunner.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>
#include <memory>

using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Every operation once against the local backend, as a registered player.
class SandboxApiTest : public ::testing::Test {
protected:
    static constexpr const char* mobile = "919812345678";
    static constexpr const char* password = "secret1";
    static constexpr const char* pin = "123456"; // the sandbox's PIN setting

    // The order matters: the sandbox must be running before its origin is read, and the PIN
    // request must come before the login that uses its pinId. A fatal failure here makes
    // GoogleTest skip the test body.
    void SetUp() override
    {
        SandboxSettings settings;
        // Port 0 lets the system pick a free port, so the real address is known only after
        // start().
        settings.port = 0;
        settings.db = dir.file(QStringLiteral("sandbox.db"));
        settings.reset = true;
        sandbox = std::make_unique<Sandbox>(settings);
        sandbox->start();
        Config::baseUrl = sandbox->origin().toStdString() + "/api";
        Config::ipServiceHost = sandbox->origin().toStdString();
        // Registration has to run signed out, without a token left by an earlier test.
        Config::accessToken.clear();

        const auto otp = call(UserApi::sendOtp(mobile));
        ASSERT_TRUE(otp.succ) << otp.msg;
        const auto registered = call(UserApi::pinLogin(pin, password, otp.data->pinId));
        ASSERT_TRUE(registered.succ) << registered.msg;
        // From here on the client acts as the new player.
        Config::accessToken = registered.data->token;
    }

    // The token is static and would otherwise reach tests that run later in the same process.
    void TearDown() override { Config::accessToken.clear(); }

    // Runs an operation; a failed request (no reply, undecodable reply) fails the test.
    template <class T> static CommonResult<T> call(QCoro::Task<CommonResult<T>> task)
    {
        auto outcome = runTask(std::move(task));
        if (!outcome.finished || outcome.error) {
            // An unfinished task may have no error text, so it is reported as timed out. The empty
            // result returned next lets the caller carry on, with the failure already recorded.
            ADD_FAILURE() << "request failed: " << outcome.error.value_or("timed out");
            return {};
        }
        return *outcome.value;
    }

    // Gives the data of a successful reply. The checks are non-fatal because GoogleTest's ASSERT
    // macros cannot be used in a function that returns a value; missing data therefore yields T
    // {}. Where a test does not require data, it checks call(...).succ instead.
    template <class T> static T accepted(QCoro::Task<CommonResult<T>> task)
    {
        auto result = call(std::move(task));
        EXPECT_TRUE(result.succ) << result.msg;
        EXPECT_TRUE(result.data);
        return result.data.value_or(T {});
    }

    // Expects a proper reply that says no and explains why. A broken request does not pass as a
    // refusal, because call() records it as a failure.
    template <class T> static void refused(QCoro::Task<CommonResult<T>> task)
    {
        const auto result = call(std::move(task));
        EXPECT_FALSE(result.succ);
        EXPECT_THAT(result.msg, Not(IsEmpty()));
    }

    // Declared before the sandbox so that it is destroyed after it: members go in reverse order,
    // and the database file must outlive the backend using it.
    TempDir dir;
    std::unique_ptr<Sandbox> sandbox;
};

TEST_F(SandboxApiTest, AccountOperations)
{
    const RefreshToken login = accepted(UserApi::mobileLogin(mobile, password));
    EXPECT_GT(login.uid, 0);
    EXPECT_THAT(login.token, Not(IsEmpty()));
    refused(UserApi::mobileLogin(mobile, "wrong-password"));

    // Refreshing must keep the same player. The new token replaces the old one for the calls that
    // follow.
    const RefreshToken refreshed = accepted(UserApi::refreshToken());
    EXPECT_EQ(refreshed.uid, login.uid);
    Config::accessToken = refreshed.token;

    // SetUp has already sent a PIN to this number, so a second one would come too early. Moving
    // the sandbox's clock avoids a real wait.
    sandbox->clock().advance(31); // past the PIN cool-down
    const PinID otp = accepted(UserApi::sendOtp(mobile));
    // The reset needs the pinId of the newly sent PIN, not the one from registration.
    const ResetPassword reset = accepted(UserApi::resetPassword(pin, "secret2", otp.pinId));
    EXPECT_EQ(reset.mobileNo, mobile);
    // Signing in with the new password and getting the same uid shows that the reset changed the
    // existing account.
    EXPECT_EQ(accepted(UserApi::mobileLogin(mobile, "secret2")).uid, login.uid);
}

TEST_F(SandboxApiTest, ProfileOperations)
{
    const IUserModel profile = accepted(UserApi::getProfile());
    EXPECT_EQ(profile.mobile_no, mobile);
    // getProfile also fills a static cache. The check is fatal because the next line dereferences
    // it.
    ASSERT_TRUE(UserApi::userProfileCache);
    EXPECT_EQ(UserApi::userProfileCache->uid, profile.uid);

    EXPECT_TRUE(call(UserApi::upName("Ravi")).succ);
    const UploadImage image = accepted(UserApi::uploadImg("https://pictures.test/a.png"));
    EXPECT_EQ(image.img, "https://pictures.test/a.png");
    EXPECT_TRUE(call(UserApi::uploadPhoneInfo("pixel;14")).succ);
    EXPECT_TRUE(call(UserApi::updateRerrer("utm_source=test")).succ);
    EXPECT_TRUE(call(UserApi::readyPoint()).succ);
    // Fetches the profile again, so the name is read from the backend and not from the earlier
    // reply.
    EXPECT_EQ(accepted(UserApi::getProfile()).name, "Ravi");
}

TEST_F(SandboxApiTest, InboxAndRewards)
{
    const auto messages = accepted(UserApi::getMessage());
    // Fatal because messages[0] is used below.
    ASSERT_THAT(messages, Not(IsEmpty())); // the welcome message
    EXPECT_EQ(UserApi::messageCache.size(), messages.size());
    EXPECT_TRUE(call(UserApi::lookMessage(messages[0].id, messages[0].messageType)).succ);
    // The first collection succeeds and the second is refused, as the sandbox's clock is not moved
    // between them.
    EXPECT_TRUE(call(UserApi::getReward(1002)).succ);
    refused(UserApi::getReward(1002)); // once a day
}

TEST_F(SandboxApiTest, WalletOperations)
{
    const RechargeLink link = accepted(WalletApi::getRechargeLink(500, "any app"));
    EXPECT_THAT(link.link, StartsWith(sandbox->origin().toStdString()));
    EXPECT_THAT(accepted(WalletApi::getRechargeMethods()), Not(IsEmpty()));
    EXPECT_THAT(accepted(WalletApi::getWithdrawMethods()), Not(IsEmpty()));

    // Nobody has paid through the link yet, so the order must exist under the same transaction id
    // with status 0 and the amount asked for, 500.
    const ITransactionModel pending
        = accepted(WalletApi::refreshRechargeStatus(link.transactionId));
    EXPECT_EQ(pending.transaction_id, link.transactionId);
    // The order is optional and is dereferenced below.
    ASSERT_TRUE(pending.order);
    EXPECT_EQ(pending.order->type, 1);
    EXPECT_EQ(pending.order->status, 0);
    EXPECT_DOUBLE_EQ(pending.order->amount, 500);

    (void)accepted(WalletApi::getTransactionList(0));
    EXPECT_THAT(accepted(WalletApi::invoice()), StartsWith("http"));

    // A new player has no winnings to withdraw and no withdrawal order to refresh.
    WithdrawModel request;
    request.amount = 200;
    request.mode = "UPI";
    request.vpa = "player@upi";
    request.holderName = request.bankAccount = request.ifsc = "";
    refused(WalletApi::withdraw(request));
    // The id belongs to a real order, but to a recharge, so it must not be accepted as a
    // withdrawal.
    refused(WalletApi::refreshWithdrawStatus(link.transactionId));
}

TEST_F(SandboxApiTest, KycOperations)
{
    EXPECT_EQ(accepted(WalletApi::getKycdoc()).status, 0);
    ASSERT_TRUE(WalletApi::userKycdocCache);

    // The pinId ties the verification to this PIN. Unlike a second sendOtp, this one needs no
    // clock change after the PIN sent in SetUp.
    const SendMobilePin sent = accepted(WalletApi::sendMobilePin(mobile));
    EXPECT_EQ(accepted(WalletApi::verifyMobileNo(sent.pinId, pin)).mobileNo, mobile);
    EXPECT_TRUE(call(WalletApi::bindEmailAddress("ravi@example.in")).succ);

    EXPECT_EQ(
        accepted(WalletApi::updatePanInfo("Ravi Kumar", "ABCDE1234F", "01/02/1990")).pan_number,
        "ABCDE1234F");
    (void)accepted(WalletApi::verifyPanInfo());
    EXPECT_EQ(
        accepted(WalletApi::updateAddressInfo(0, "DL-1", "1 Main Rd", "Delhi")).state, "Delhi");
    (void)accepted(WalletApi::verifyAddressInfo());

    // Reads the record once more to show that the separate mobile, email, PAN and address steps
    // all ended up in it. The two statuses need only differ from 0, the value status had at the
    // start.
    const IKycdocModel record = accepted(WalletApi::getKycdoc());
    EXPECT_EQ(record.mobile_no, mobile);
    EXPECT_EQ(record.email_addr, "ravi@example.in");
    EXPECT_NE(record.status, 0);
    EXPECT_NE(record.address_status, 0);
}

TEST_F(SandboxApiTest, GameOperations)
{
    const GameConfig config = accepted(GameApi::getGameConfig());
    EXPECT_GT(config.max_recharge_amount, config.min_recharge_amount);
    EXPECT_THAT(config.points_config, Not(IsEmpty()));

    const LobbyInfo lobby = accepted(GameApi::getLobbyInfo());
    EXPECT_THAT(lobby.battleNode, Not(IsEmpty()));
    // Fatal because the profile is optional and is dereferenced next.
    ASSERT_TRUE(lobby.profile);
    EXPECT_EQ(lobby.profile->mobile_no, mobile);

    (void)accepted(GameApi::getOnlineData());
    // The reply is also kept in a static cache, and this checks that it was filled.
    EXPECT_TRUE(GameApi::onlineData);
}

TEST_F(SandboxApiTest, GeolocationLookup)
{
    // getIp gives plain text and not a CommonResult, so the helpers above do not fit and the text
    // is decoded here. SetUp pointed the geolocation host at the sandbox.
    const auto outcome = runTask(UserApi::getIp());
    ASSERT_TRUE(outcome.value);
    const auto address = json_model::decode<Address>(*outcome.value);
    EXPECT_EQ(address.status, "success");
    EXPECT_EQ(address.country, "India");
    EXPECT_THAT(address.regionName, Not(IsEmpty()));
}
