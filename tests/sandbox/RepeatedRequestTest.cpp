/*
 * Checks that a request for money takes effect once, even when its reply is lost or the same
 * request arrives again. Some tests drive the app's own client through a relay that counts
 * connections and can drop a reply; the others build raw requests so that they can choose the
 * request id themselves. Both kinds then read the withdrawal list and the balance straight from
 * the sandbox to see what really ran. The fixture's token member decides which player the raw
 * helpers act for, and the relay tests also set the global Config.
 */
#include "api/WalletApi.h"
#include "core/Config.h"
#include "net/HttpUtils.h"
#include "sandbox/HttpRouter.h"
#include "sandbox/Ledger.h"
#include "tests/net/ChaosRelay.h"
#include "tests/net/TaskRunner.h"
#include "tests/sandbox/SandboxTestBase.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QTimer>

namespace {

const std::string kMobile = "919876543210";

class RepeatedRequestTest : public SandboxTestBase {
protected:
    void SetUp() override
    {
        // The base has to run first, because it starts the sandbox that the sign-up and the ledger
        // entry below need.
        SandboxTestBase::SetUp();
        token = verifiedPlayer(kMobile);
        Ledger::Entry e;
        e.uid = profile(token)["uid"];
        e.reason = Ledger::PointsGame;
        // In paise, while withdrawal amounts are in rupees: 50000 is 500 rupees, so a withdrawal
        // of 200 leaves 50000 - 200 * 100 = 30000.
        e.winnings = 50000;
        _sandbox->ledger().record(e, true);
    }
    void TearDown() override
    {
        // The token lives outside the fixture, so without this a later test in the same process
        // would start with this player's token.
        Config::accessToken.clear();
        SandboxTestBase::TearDown();
    }

    int withdrawals()
    {
        // Filter 4 selects withdrawals, and each successful one adds a single entry, so the size
        // of the list is the number that ran.
        const Json list = get("transaction/list/get", token, { { "filter", "4" } });
        EXPECT_TRUE(list["succ"]) << list.dump();
        return int(list["data"].size());
    }

    // A request sent as raw bytes with the given request id; `target` is path and query.
    Json sendWithId(const QByteArray& verb, const std::string& target, const QByteArray& id,
        const QByteArray& body = {})
    {
        QNetworkRequest request(
            QUrl(_sandbox->origin() + QStringLiteral("/api/") + QString::fromStdString(target)));
        request.setHeader(
            QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        request.setRawHeader("x-access-token", QByteArray::fromStdString(token));
        request.setRawHeader(HttpUtils::requestIdHeader, id);
        QNetworkReply* reply = _nam.sendCustomRequest(request, verb, body);
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        // Bounds the wait to five seconds. The loop is the timer's context object, so a timer
        // still pending when this function returns is dropped with the loop instead of firing on a
        // dead object.
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        loop.exec();
        // Deletion is deferred to a later turn of an event loop, so the reply can still be read on
        // the next line.
        reply->deleteLater();
        // Exceptions are off: an empty or broken body gives a discarded value, and the caller's
        // own checks then have to notice it.
        return Json::parse(reply->readAll().toStdString(), nullptr, false);
    }

    Json withdrawWithId(const QByteArray& id, int amount)
    {
        // Each inner pair starts with a string, so the library builds an object here and not an
        // array of arrays.
        const Json body = { { "amount", amount }, { "mode", "UPI" }, { "vpa", "asha@okbank" } };
        return sendWithId(
            "POST", "wallet/withdraw/process", id, QByteArray::fromStdString(body.dump()));
    }

    std::string token;
};

TEST_F(RepeatedRequestTest, AReplyLostAfterTheWithdrawalRanLeavesOneWithdrawal)
{
    // The withdrawal is carried out, and its reply is lost before its first byte: the moment
    // at which a transport may send a request again.
    ChaosRelay relay(_sandbox->router().port());
    // Only the app's client goes through the relay. The fixture's helpers use the sandbox's own
    // origin, so the checks at the end neither meet the fault nor add to the relay's counts.
    Config::baseUrl = relay.origin() + "/api";
    Config::accessToken = token;
    relay.arm("withdraw/process", ChaosRelay::Fault::LoseReply);

    WithdrawModel order;
    order.amount = 200;
    order.mode = "UPI";
    order.vpa = "asha@okbank";
    const auto outcome = runTask(WalletApi::withdraw(order));

    ASSERT_TRUE(outcome.finished);
    EXPECT_TRUE(outcome.error) << "the lost reply is a failed request, not a second try";
    // The relay counts what reached it, so a resend by the transport would show here even if the
    // server had filtered out the second copy.
    EXPECT_EQ(relay.seen("POST /api/wallet/withdraw/process"), 1);
    EXPECT_EQ(withdrawals(), 1);
    EXPECT_EQ(profile(token)["winnings"], 30000);
}

TEST_F(RepeatedRequestTest, AMoneyRequestNeverRidesOnAKeptConnection)
{
    // A kept connection the server is closing is where a resend would be harmless; a request
    // that is never resent takes a fresh connection instead, and closes it.
    ChaosRelay relay(_sandbox->router().port());
    Config::baseUrl = relay.origin() + "/api";
    Config::accessToken = token;
    // Opens the first connection and leaves it available for reuse, which gives the withdrawals
    // below something they must decline.
    ASSERT_TRUE(runTask(HttpUtils::Send("user/profile/get", "GET")).value);
    ASSERT_EQ(relay.connections(), 1);

    WithdrawModel order;
    order.amount = 100;
    order.mode = "UPI";
    order.vpa = "asha@okbank";
    // Here n is the total number of connections expected so far: the first withdrawal brings it to
    // 2 and the second to 3. Two is also the daily withdrawal limit in the fixture's settings, so
    // a third round would be refused.
    for (int n = 2; n <= 3; ++n) {
        const auto outcome = runTask(WalletApi::withdraw(order));
        ASSERT_TRUE(outcome.value) << outcome.error.value_or("timed out");
        EXPECT_TRUE(outcome.value->succ) << outcome.value->msg;
        EXPECT_EQ(relay.connections(), n);
    }
    EXPECT_TRUE(runTask(HttpUtils::Send("user/profile/get", "GET")).value);
    EXPECT_EQ(relay.connections(), 3); // the kept connection served it
    EXPECT_EQ(withdrawals(), 2);
}

TEST_F(RepeatedRequestTest, ARepeatedIdGetsTheFirstOutcomeWithoutRunningAgain)
{
    const Json first = withdrawWithId("3f0c-id-one", 200);
    ASSERT_TRUE(first["succ"]) << first.dump();
    const Json again = withdrawWithId("3f0c-id-one", 200);
    // The whole envelope is compared, so the repeat has to return the same transaction and not
    // just another success.
    EXPECT_EQ(again, first);
    EXPECT_EQ(withdrawals(), 1);
    EXPECT_EQ(profile(token)["winnings"], 30000);

    // A refusal is the first outcome too; a new id is a new request.
    const Json tooMuch = withdrawWithId("3f0c-id-two", 400);
    // After the first withdrawal 30000 paise are left, and 400 rupees need 40000.
    EXPECT_FALSE(tooMuch["succ"]);
    EXPECT_EQ(withdrawWithId("3f0c-id-two", 400), tooMuch);
    EXPECT_TRUE(withdrawWithId("3f0c-id-three", 100)["succ"]);
    // Of the five requests only the 200 under the first id and the 100 under the third debited
    // anything; the two repeats and the refusal left no entry.
    EXPECT_EQ(withdrawals(), 2);
}

TEST_F(RepeatedRequestTest, DepositOrdersAndClaimsAreAnsweredOnceToo)
{
    const Json order = sendWithId("GET", "order/recharge/web/link/get?amount=100&mode=", "order-1");
    ASSERT_TRUE(order["succ"]) << order.dump();
    EXPECT_EQ(sendWithId("GET", "order/recharge/web/link/get?amount=100&mode=", "order-1"), order);
    // The request is the same but the id is new, so a second order with its own transaction id is
    // made.
    EXPECT_NE(sendWithId("GET", "order/recharge/web/link/get?amount=100&mode=",
                  "order-2")["data"]["transactionId"],
        order["data"]["transactionId"]);

    // Run twice, the claim would be refused the second time: the repeat gets the bonus reply.
    const QByteArray claim = R"({"activityId":1002})";
    const Json bonus = sendWithId("POST", "activities/collect", "claim-1", claim);
    ASSERT_TRUE(bonus["succ"]) << bonus.dump();
    EXPECT_EQ(sendWithId("POST", "activities/collect", "claim-1", claim), bonus);
    // A new id really runs the claim again, and the bonus for that day has already been taken.
    EXPECT_FALSE(sendWithId("POST", "activities/collect", "claim-2", claim)["succ"]);
}

TEST_F(RepeatedRequestTest, AnIdIsBoundToItsRequestAndItsPlayer)
{
    ASSERT_TRUE(withdrawWithId("bound-id", 200)["succ"]);
    // Same id, different amount: replaying the first reply would tell the caller that 100 was
    // withdrawn when it was 200, so the answer is a conflict.
    const Json other = withdrawWithId("bound-id", 100);
    EXPECT_FALSE(other["succ"]);
    EXPECT_EQ(other["status"], 409);

    // The id holds a space and a control byte, and is refused as a bad request before it can name
    // a stored outcome.
    const Json malformed = withdrawWithId("bad id\x7f", 100);
    EXPECT_FALSE(malformed["succ"]);
    EXPECT_EQ(malformed["status"], 400);

    // The same id from another player is that player's own request.
    const std::string first = token;
    // The helpers read the token member, so replacing it makes the calls below act for the second
    // player until the first token is put back.
    token = verifiedPlayer("919812340000");
    Ledger::Entry e;
    e.uid = profile(token)["uid"];
    e.reason = Ledger::PointsGame;
    e.winnings = 50000;
    _sandbox->ledger().record(e, true);
    EXPECT_TRUE(withdrawWithId("bound-id", 200)["succ"]);
    EXPECT_EQ(withdrawals(), 1);
    token = first;
    EXPECT_EQ(withdrawals(), 1);
}

TEST_F(RepeatedRequestTest, TheFirstOutcomeOutlivesARestart)
{
    const Json first = withdrawWithId("kept-id", 200);
    ASSERT_TRUE(first["succ"]);
    // Restarting without a reset keeps the database, so the outcome has to come from there and not
    // from memory. The helper asks for the origin on each call and so follows a changed port.
    restart(false);
    EXPECT_EQ(withdrawWithId("kept-id", 200), first);
    EXPECT_EQ(withdrawals(), 1);
}

} // namespace
