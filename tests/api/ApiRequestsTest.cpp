/*
 * Runs the client's REST operations against the fixture's local server and compares the recorded
 * request with the expected one. A table row pairs a deferred call with its request line and body.
 * The parameterized test starts the call, waits for it to end and then reads the server's last
 * request. Because the operations return different types, their tasks pass through one adapter
 * that reduces the outcome to success or error. Two separate tests cover the geolocation lookup,
 * which returns plain text and turns a failed request into an empty string.
 */
#include "tests/api/ApiFixture.h"

#include <functional>

// Every operation once: its method, address and exact body as the server sees them.
struct RequestCase {
    // Becomes part of the GoogleTest test name, so it must be unique within the table and hold
    // only letters, digits and underscores.
    const char* name;
    // Starts the request when called. The table is built during static initialization, before a
    // fixture or its server exists, so a row must hold a callable and not a task that is already
    // running.
    std::function<TaskOutcome<bool>()> run;
    QByteArray requestLine;
    // Compared byte for byte, so key order and spacing count as well as the values. It also
    // decides whether a Content-Type header is expected.
    QByteArray body; // "" for no content

    // GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
    // failing row would be shown as raw bytes.
    friend void PrintTo(const RequestCase& row, std::ostream* os) { *os << row.name; }
};

namespace {

// Runs an operation to its end and reports only whether it finished without an error.
template <class T> TaskOutcome<bool> finish(QCoro::Task<T> task)
{
    // The task is moved on because a coroutine task has a single owner.
    const auto outcome = runTask(std::move(task));
    // The value is set to true or false in both cases. A request that ends with an error gives {
    // true, false, error }, while one that never ends gives finished == false, so the test can
    // tell the two apart.
    return { outcome.finished, outcome.finished && !outcome.error, outcome.error };
}

// Builds a UPI withdrawal with the unused bank fields set to empty strings and paytm left unset.
// The difference shows in the expected body: "holderName":"" but "paytm":null.
WithdrawModel upiRequest()
{
    WithdrawModel data;
    data.amount = 250;
    data.mode = "UPI";
    data.vpa = "player@upi";
    data.holderName = "";
    data.bankAccount = "";
    data.ifsc = "";
    return data;
}

const RequestCase requestCases[] = {
    { "mobileLogin", [] { return finish(UserApi::mobileLogin("919876543210", "pw")); },
        "POST /api/user/login/mobile HTTP/1.1", R"({"mobileNo":"919876543210","password":"pw"})" },
    { "sendOtp", [] { return finish(UserApi::sendOtp("919876543210")); },
        "POST /api/user/pin/send HTTP/1.1", R"({"mobileNo":"919876543210"})" },
    { "pinLogin", [] { return finish(UserApi::pinLogin("1234", "secret", "pin-7")); },
        "POST /api/user/login/pin HTTP/1.1",
        R"({"pinCode":"1234","pinId":"pin-7","password":"secret"})" },
    { "resetPassword", [] { return finish(UserApi::resetPassword("1234", "secret", "pin-7")); },
        "POST /api/user/profile/password/reset HTTP/1.1",
        R"({"pinCode":"1234","pinId":"pin-7","password":"secret"})" },
    { "refreshToken", [] { return finish(UserApi::refreshToken()); },
        "GET /api/user/token/refresh HTTP/1.1", "" },
    { "getProfile", [] { return finish(UserApi::getProfile()); },
        "GET /api/user/profile/get HTTP/1.1", "" },
    { "readyPoint", [] { return finish(UserApi::readyPoint()); },
        "POST /api/user/profile/rbi/update HTTP/1.1", "" },
    { "upName", [] { return finish(UserApi::upName("Ravi")); },
        "POST /api/user/profile/name/update HTTP/1.1", R"({"name":"Ravi"})" },
    { "uploadImg", [] { return finish(UserApi::uploadImg("http://x/a.png")); },
        "POST /api/user/profile/img/upload HTTP/1.1", R"({"img":"http://x/a.png"})" },
    { "uploadPhoneInfo", [] { return finish(UserApi::uploadPhoneInfo("pixel;14")); },
        "POST /api/user/phone-info HTTP/1.1", R"({"phoneInfo":"pixel;14"})" },
    { "updateRerrer", [] { return finish(UserApi::updateRerrer("utm_source=x")); },
        "POST /api/user/campaign_tag HTTP/1.1", R"({"campaignTag":"utm_source=x"})" },
    { "getReward", [] { return finish(UserApi::getReward(1002)); },
        "POST /api/activities/collect HTTP/1.1", R"({"activityId":1002})" },
    { "getMessage", [] { return finish(UserApi::getMessage()); },
        "GET /api/email/messages HTTP/1.1", "" },
    { "lookMessage", [] { return finish(UserApi::lookMessage("m-1", 1)); },
        "POST /api/email/status/update HTTP/1.1", R"({"messageId":"m-1","messageType":1})" },
    { "getRechargeLink", [] { return finish(WalletApi::getRechargeLink(500, "paytm")); },
        "GET /api/order/recharge/web/link/get?amount=500&mode= HTTP/1.1", "" },
    { "getWithdrawMethods", [] { return finish(WalletApi::getWithdrawMethods()); },
        "GET /api/wallet/withdraw/mode/list/get HTTP/1.1", "" },
    { "getRechargeMethods", [] { return finish(WalletApi::getRechargeMethods()); },
        "GET /api/wallet/recharge/mode/list/get HTTP/1.1", "" },
    { "withdrawUpi", [] { return finish(WalletApi::withdraw(upiRequest())); },
        "POST /api/wallet/withdraw/process HTTP/1.1",
        R"({"amount":250,"mode":"UPI","paytm":null,"vpa":"player@upi","holderName":"","bankAccount":"","ifsc":""})" },
    { "getTransactionList", [] { return finish(WalletApi::getTransactionList(3)); },
        "GET /api/transaction/list/get?filter=3 HTTP/1.1", "" },
    { "refreshRechargeStatus", [] { return finish(WalletApi::refreshRechargeStatus("T 1/2")); },
        "GET /api/order/recharge/status/refresh?transactionId=T%201%2F2 HTTP/1.1", "" },
    { "refreshWithdrawStatus", [] { return finish(WalletApi::refreshWithdrawStatus("W9")); },
        "GET /api/order/withdraw/status/refresh?transactionId=W9 HTTP/1.1", "" },
    { "invoice", [] { return finish(WalletApi::invoice()); }, "POST /api/wallet/invoices HTTP/1.1",
        "" },
    { "getKycdoc", [] { return finish(WalletApi::getKycdoc()); },
        "GET /api/user/doc/kyc/get HTTP/1.1", "" },
    { "sendMobilePin", [] { return finish(WalletApi::sendMobilePin("919876543210")); },
        "GET /api/user/doc/kyc/mobile/pin/send?mobileNo=919876543210 HTTP/1.1", "" },
    { "verifyMobileNo", [] { return finish(WalletApi::verifyMobileNo("pin-7", "1234")); },
        "GET /api/user/doc/kyc/get?pinId=pin-7&pinCode=1234 HTTP/1.1", "" },
    { "bindEmailAddress", [] { return finish(WalletApi::bindEmailAddress("a+b@c.in")); },
        "GET /api/user/doc/kyc/email/bind?email=a%2Bb%40c.in HTTP/1.1", "" },
    { "updatePanInfo",
        [] { return finish(WalletApi::updatePanInfo("Ravi Kumar", "ABCDE1234F", "01/02/1990")); },
        "POST /api/user/doc/kyc/pan/update HTTP/1.1",
        R"({"panNumber":"ABCDE1234F","fullName":"Ravi Kumar","dob":"01/02/1990","panImg":""})" },
    { "verifyPanInfo", [] { return finish(WalletApi::verifyPanInfo()); },
        "GET /api/user/doc/kyc/pan/verify HTTP/1.1", "" },
    { "updateAddressInfo",
        [] { return finish(WalletApi::updateAddressInfo(2, "DL-1", "1 Main Rd", "Delhi")); },
        "POST /api/user/doc/kyc/address/update HTTP/1.1",
        R"({"addressType":2,"addressId":"DL-1","addressDetail":"1 Main Rd","addressImg":"","state":"Delhi"})" },
    { "verifyAddressInfo", [] { return finish(WalletApi::verifyAddressInfo()); },
        "GET /api/user/doc/kyc/address/verify HTTP/1.1", "" },
    { "getGameConfig", [] { return finish(GameApi::getGameConfig()); },
        "GET /api/game/config/get HTTP/1.1", "" },
    { "getLobbyInfo", [] { return finish(GameApi::getLobbyInfo()); },
        "GET /api/game/lobby/info/get HTTP/1.1", "" },
    { "getOnlineData", [] { return finish(GameApi::getOnlineData()); },
        "GET /api/game/online/data/get HTTP/1.1", "" },
};

} // namespace

// GoogleTest builds a new fixture object for each row, so recorded requests do not carry over from
// one row to the next.
class ApiRequestTest : public ApiFixture, public ::testing::WithParamInterface<RequestCase> { };

TEST_P(ApiRequestTest, SendsTheOperationsRequest)
{
    // The request goes out here, after the fixture's setup has run.
    const auto outcome = GetParam().run();
    // Fatal, since the remaining checks mean nothing for a task that is still pending.
    ASSERT_TRUE(outcome.finished);
    // Fails for false as well as for a missing value, and adds the error text when there is one.
    EXPECT_EQ(outcome.value, true) << outcome.error.value_or("");
    // Fatal because last() needs a recorded request. The exact count also catches an operation
    // that sends its request twice.
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(last().requestLine, GetParam().requestLine);
    EXPECT_EQ(last().body, GetParam().body);
    // The header must be present exactly when the row has a body. For readyPoint, a POST without
    // content, it must be absent.
    EXPECT_EQ(last().hasHeader("Content-Type"), !GetParam().body.isEmpty());
}

// The generator names the tests after their rows, so a failure reads as mobileLogin and not as an
// index.
INSTANTIATE_TEST_SUITE_P(Operations, ApiRequestTest, ::testing::ValuesIn(requestCases),
    [](const auto& info) { return info.param.name; });

TEST_F(ApiFixture, GetIpAsksTheGeolocationServiceWithTheKey)
{
    // A static setting that outlives the test. It is cleared right after the call and before the
    // checks, so a failed check cannot leave the key behind for later tests.
    Config::ipServiceKey = "ABCDEFGHIJ12345";
    answerWith(R"({"status":"success","country":"India"})");
    const auto outcome = runTask(UserApi::getIp());
    Config::ipServiceKey.clear();

    // The reply comes back as the unparsed text; decoding it is left to the caller.
    EXPECT_EQ(outcome.value, R"({"status":"success","country":"India"})");
    EXPECT_EQ(last().requestLine, "GET /json/?fields=61439&key=ABCDEFGHIJ12345 HTTP/1.1");
    // The request to the geolocation service must not carry the player's access token.
    EXPECT_FALSE(last().hasHeader("x-access-token"));
}

// A dropped connection does not surface as an error here: the task finishes normally with "".
// Callers therefore have to test for empty text before they decode it.
TEST_F(ApiFixture, GetIpGivesEmptyTextWhenTheServiceFails)
{
    dropEveryRequest();
    const auto outcome = runTask(UserApi::getIp());
    ASSERT_TRUE(outcome.finished);
    EXPECT_FALSE(outcome.error);
    EXPECT_EQ(outcome.value, "");
}
