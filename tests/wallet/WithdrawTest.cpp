#include "api/UserApi.h"
#include "api/WalletApi.h"
#include "core/Config.h"
#include "engine/Log.h"
#include "engine/testing/Testing.h"
#include "tests/net/TaskRunner.h"
#include "tests/wallet/WalletFixture.h"

#include <QHostAddress>
#include <QQuickItem>
#include <QTcpSocket>

using namespace Qt::StringLiterals;
namespace et = engine::testing;

namespace {

const QString page = u"panel_root/panel_withdraw/"_s;
const QString amount = page + u"content/withdrawCount"_s;

class WithdrawTest : public WalletFixture {
protected:
    void configureBackend(SandboxSettings& settings) override { settings.withdrawLimit = limit; }

    // A verified player with `winnings` paise on the withdrawal page.
    void openWithdrawal(std::int64_t winnings)
    {
        completeKyc();
        giveWinnings(winnings);
        openWallet();
        click(u"panel_root/panel_total/content/win/withdraw"_s);
        ASSERT_TRUE(visible(page));
    }

    // Fills the UPI sheet and confirms it: the confirmation sheet should show.
    void requestUpi(const QString& rupees, const QString& address)
    {
        type(amount, rupees);
        click(page + u"content/ways/UPI"_s);
        click(page + u"content/btn_withdraw"_s);
        ASSERT_TRUE(visible(page + u"input_upi"_s));
        type(page + u"input_upi/upiInputfiled"_s, address);
        click(page + u"input_upi/confirm"_s);
    }

    bool resultShown() { return visible(page + u"resultPanel"_s); }

    int limit = 3;
};

class WithdrawLimitTest : public WithdrawTest {
protected:
    WithdrawLimitTest() { limit = 1; }
};

} // namespace

TEST_F(WithdrawTest, VerifiedPlayerWithdrawsToABankAccount)
{
    openWithdrawal(50000);
    EXPECT_EQ(shown(page + u"top/currentCoin/coin"_s), u"₹500"_s);
    EXPECT_TRUE(visible(u"panel_root/panel_total/content/kycDone"_s)) << "the balance page says so";
    EXPECT_EQ(node(u"panel_root/panel_total/content/kyc"_s).item()->property("label").toString(),
        text(u"text_kyc_view"_s))
        << "no longer asks to verify";
    EXPECT_EQ(shown(page + u"content/withdrawCount/tip/Text"_s), u"3"_s);
    // A typed 5 becomes the minimum without a message, and then it is accepted.
    type(amount, u"5"_s);
    EXPECT_EQ(shown(amount), u"100"_s);
    EXPECT_TRUE(messages().isEmpty());
    et::click(node(page + u"content/items"_s).children()[1]);
    EXPECT_EQ(shown(amount), u"200"_s);

    click(page + u"content/ways/BANK"_s);
    click(page + u"content/btn_withdraw"_s);
    ASSERT_TRUE(visible(page + u"input_bank"_s));
    type(page + u"input_bank/bankInputfiled"_s, u"12345678"_s);
    type(page + u"input_bank/ifscInputfiled"_s, u"SBIN0001234"_s);
    type(page + u"input_bank/nameInputfiled"_s, u"Asha Rao"_s);
    click(page + u"input_bank/confirm"_s);
    EXPECT_EQ(nextMessage(), u"Please enter the correct bank account"_s);
    EXPECT_TRUE(visible(page + u"input_bank"_s));
    type(page + u"input_bank/bankInputfiled"_s, u"123456789012"_s);
    click(page + u"input_bank/confirm"_s);
    ASSERT_TRUE(visible(page + u"confirm_bank"_s));
    EXPECT_EQ(shown(page + u"confirm_bank/amount/value"_s), u"₹200"_s);
    EXPECT_EQ(shown(page + u"confirm_bank/account/value"_s), u"123456789012"_s);
    EXPECT_EQ(shown(page + u"confirm_bank/ifsc/value"_s), u"SBIN0001234"_s);
    EXPECT_EQ(shown(page + u"confirm_bank/holdername/value"_s), u"Asha Rao"_s);
    // ₹200 less the sandbox's 2 % commission and 30 % tax.
    EXPECT_TRUE(visible(page + u"confirm_bank/net"_s));
    EXPECT_EQ(shown(page + u"confirm_bank/net/value"_s), u"₹136"_s);

    click(page + u"confirm_bank/confirm"_s);
    ASSERT_TRUE(waitFor([this] { return resultShown(); }));
    EXPECT_FALSE(visible(page + u"confirm_bank"_s) || visible(page + u"input_bank"_s));
    EXPECT_FALSE(visible(page + u"content"_s));
    const auto rows = node(page + u"resultPanel/right"_s).children();
    ASSERT_TRUE(waitFor([&] { return !rows[0].child(u"value"_s).text().isEmpty(); }));
    EXPECT_EQ(rows[1].child(u"value"_s).text(), u"₹200"_s);
    EXPECT_EQ(rows[2].child(u"value"_s).text(), u"123456789012"_s);
    // What is withheld: the sandbox's 2 % commission and 30 % tax of ₹200.
    EXPECT_EQ(rows[4].child(u"value"_s).text(), u"₹4"_s);
    EXPECT_EQ(rows[5].child(u"value"_s).text(), u"₹60"_s);
    EXPECT_EQ(shown(page + u"resultPanel/left/info"_s), text(u"text_Transaction_Pending"_s));
    // Winnings leave at once on the backend; the balances follow the fresh profile.
    EXPECT_EQ(backendProfile().at("winnings").get<double>(), 30000);
    EXPECT_TRUE(waitFor([this] { return shown(page + u"top/currentCoin/coin"_s) == u"₹300"_s; }));
    EXPECT_EQ(shown(u"panel_root/panel_total/content/win/count"_s), u"₹300"_s);
    EXPECT_EQ(shown(page + u"content/withdrawCount/tip/Text"_s), u"2"_s);
}

TEST_F(WithdrawTest, WithoutKycTheWithdrawButtonOpensKyc)
{
    giveWinnings(50000);
    openWallet();
    EXPECT_FALSE(visible(u"panel_root/panel_total/content/kycDone"_s));
    click(u"panel_root/panel_total/content/win/withdraw"_s);
    EXPECT_TRUE(visible(u"panel_root/panel_kyc"_s));
    EXPECT_FALSE(visible(page));
}

TEST_F(WithdrawTest, MoreThanTheWinningsIsRefused)
{
    openWithdrawal(9999);
    type(amount, u"100"_s);
    click(page + u"content/btn_withdraw"_s);
    EXPECT_EQ(nextMessage(), text(u"text_withdraw_value_out"_s));
    EXPECT_FALSE(visible(page + u"input_bank"_s));
}

TEST_F(WithdrawLimitTest, TheLastWithdrawalOfTheDayGoesThroughOnce)
{
    openWithdrawal(50000);
    requestUpi(u"100"_s, u"asha-rao@okbank"_s);
    click(page + u"confirm_upi/confirm"_s);
    ASSERT_TRUE(waitFor([this] { return resultShown(); }));
    // Before any new profile arrives, the local count already says none is left.
    EXPECT_EQ(UserApi::userProfileCache->withdraw_limit, 0);
    click(page + u"close"_s);
    click(u"panel_root/panel_total/content/win/withdraw"_s);
    ASSERT_TRUE(visible(page + u"content"_s));
    type(amount, u"100"_s);
    click(page + u"content/btn_withdraw"_s);
    EXPECT_EQ(nextMessage(), text(u"text_out_withdrawals"_s));
    EXPECT_EQ(backendProfile().at("winnings").get<double>(), 40000);
}

// A request whose reply is lost may have been booked: the player is told the outcome is not
// known yet, the balance is fetched again before the buttons come back, and confirming the same
// details again is the same request, so the sandbox books one withdrawal and answers the retry
// with it.
TEST_F(WithdrawTest, RetryAfterALostReplyBooksOneWithdrawal)
{
    openWithdrawal(50000);
    requestUpi(u"100"_s, u"asha@okbank"_s);
    ASSERT_TRUE(visible(page + u"confirm_upi"_s));

    // A proxy in front of the sandbox holds the request, lets the sandbox book it, and drops
    // the reply.
    RecordingServer proxy;
    Config::baseUrl = proxy.origin().toStdString() + "/api";
    click(page + u"confirm_upi/confirm"_s);
    ASSERT_TRUE(proxy.waitForRequests(1));
    QTcpSocket forward;
    forward.connectToHost(QHostAddress::LocalHost, QUrl(sandbox->origin()).port());
    ASSERT_TRUE(waitFor([&] { return forward.state() == QAbstractSocket::ConnectedState; }));
    forward.write(proxy.requests()[0].raw);
    ASSERT_TRUE(waitFor([&] { return backendProfile().at("winnings").get<double>() == 40000; }))
        << "the sandbox booked it";
    restoreBackend();
    proxy.reply(0, CannedReply::dropped());

    EXPECT_EQ(nextMessage(), text(u"text_withdraw_unconfirmed"_s));
    EXPECT_TRUE(visible(page + u"confirm_upi"_s));
    // The fresh balance shows the debit before the player can send again.
    ASSERT_TRUE(waitFor([this] { return node(page + u"confirm_upi/confirm"_s).isInteractable(); }));
    EXPECT_EQ(shown(page + u"top/currentCoin/coin"_s), u"₹400"_s);
    EXPECT_FALSE(resultShown());

    click(page + u"confirm_upi/confirm"_s);
    ASSERT_TRUE(waitFor([this] { return resultShown(); }));
    EXPECT_EQ(backendProfile().at("winnings").get<double>(), 40000) << "booked once";
    const auto list = runTask(WalletApi::getTransactionList(0));
    ASSERT_TRUE(list.value && list.value->data);
    int withdrawals = 0;
    for (const ITransactionModel& entry : *list.value->data)
        withdrawals += entry.order && entry.order->type == 2;
    EXPECT_EQ(withdrawals, 1);
    EXPECT_EQ(UserApi::userProfileCache->winnings, 40000) << "one debit shown";
    EXPECT_TRUE(waitFor([this] { return shown(page + u"top/currentCoin/coin"_s) == u"₹400"_s; }));
}

// A request that fails without a reply leaves a line in the debug log, not only the message.
TEST_F(WithdrawTest, AFailedRequestIsLogged)
{
    openWithdrawal(50000);
    requestUpi(u"100"_s, u"asha@okbank"_s);
    dropRequests();
    engine::Log::instance().clear();
    click(page + u"confirm_upi/confirm"_s);
    EXPECT_EQ(nextMessage(), text(u"text_withdraw_unconfirmed"_s));
    EXPECT_TRUE(engine::Log::instance().contains(u"withdrawal: request failed: "_s));
}

// The same details sent again after a lost reply keep their request id; changed details are a
// new request with a new id.
TEST_F(WithdrawTest, ARetryKeepsItsRequestIdUntilTheDetailsChange)
{
    openWithdrawal(50000);
    requestUpi(u"100"_s, u"asha@okbank"_s);
    dropRequests();
    const auto send = [this] {
        click(page + u"confirm_upi/confirm"_s);
        EXPECT_EQ(nextMessage(), text(u"text_withdraw_unconfirmed"_s));
        EXPECT_TRUE(
            waitFor([this] { return node(page + u"confirm_upi/confirm"_s).isInteractable(); }));
    };
    send();
    send();
    click(page + u"confirm_upi/cancel"_s);
    type(page + u"input_upi/upiInputfiled"_s, u"asha.rao@okbank"_s);
    click(page + u"input_upi/confirm"_s);
    ASSERT_TRUE(visible(page + u"confirm_upi"_s));
    send();
    QList<QByteArray> ids;
    for (const RecordedRequest& r : scripted->requests())
        if (r.target.contains("withdraw/process"))
            ids.append(r.header("x-request-id"));
    ASSERT_EQ(ids.size(), 3);
    EXPECT_FALSE(ids[0].isEmpty());
    EXPECT_EQ(ids[1], ids[0]);
    EXPECT_NE(ids[2], ids[0]);

    restoreBackend();
    click(page + u"confirm_upi/confirm"_s);
    ASSERT_TRUE(waitFor([this] { return resultShown(); }));
    EXPECT_EQ(backendProfile().at("winnings").get<double>(), 40000);
}

// What reaches the account: the amount less the commission and the tax, with their paise.
TEST_F(WithdrawTest, TheResultShowsWhatReachesTheAccount)
{
    openWithdrawal(50000);
    requestUpi(u"125"_s, u"asha@okbank"_s);
    EXPECT_EQ(shown(page + u"confirm_upi/net/value"_s), u"₹85"_s) << "before it is sent";
    click(page + u"confirm_upi/confirm"_s);
    ASSERT_TRUE(waitFor([this] { return resultShown(); }));
    const auto rows = node(page + u"resultPanel/right"_s).children();
    ASSERT_TRUE(waitFor([&] { return !rows[0].child(u"value"_s).text().isEmpty(); }));
    // 2 % commission and 30 % tax of ₹125.
    EXPECT_EQ(rows[4].child(u"value"_s).text(), u"₹2.50"_s);
    EXPECT_EQ(rows[5].child(u"value"_s).text(), u"₹37.50"_s);
    EXPECT_EQ(rows[6].child(u"Texttitle"_s).text(), text(u"text_Withdrawal_Net"_s));
    EXPECT_EQ(rows[6].child(u"value"_s).text(), u"₹85"_s);
}

// A server that does not name its rates: the confirmation shows no guess of the net amount.
TEST_F(WithdrawTest, WithoutTheRatesTheConfirmationShowsNoNetAmount)
{
    openWithdrawal(50000);
    Config::gameConfig.withdraw_tax_rate.reset();
    requestUpi(u"100"_s, u"asha@okbank"_s);
    ASSERT_TRUE(visible(page + u"confirm_upi"_s));
    EXPECT_FALSE(visible(page + u"confirm_upi/net"_s));
}

// A request that got no reply leaves nothing half-done: the sheets and the typed details stay,
// the buttons work again and the player is told; the next try goes through.
TEST_F(WithdrawTest, DroppedReplyKeepsTheFormUsable)
{
    openWithdrawal(50000);
    requestUpi(u"100"_s, u"asha@okbank"_s);
    ASSERT_TRUE(visible(page + u"confirm_upi"_s));
    dropRequests();
    click(page + u"confirm_upi/confirm"_s);
    EXPECT_EQ(nextMessage(), text(u"text_withdraw_unconfirmed"_s));
    EXPECT_TRUE(waitFor([this] { return node(page + u"confirm_upi/confirm"_s).isInteractable(); }));
    EXPECT_TRUE(visible(page + u"confirm_upi"_s));
    EXPECT_TRUE(visible(page + u"input_upi"_s));
    EXPECT_EQ(shown(page + u"input_upi/upiInputfiled"_s), u"asha@okbank"_s);
    EXPECT_TRUE(node(page + u"confirm_upi/confirm"_s).isInteractable());
    EXPECT_TRUE(node(page + u"input_upi/confirm"_s).isInteractable());
    EXPECT_FALSE(resultShown());
    EXPECT_EQ(UserApi::userProfileCache->winnings, 50000) << "no local debit without a reply";

    restoreBackend();
    click(page + u"confirm_upi/confirm"_s);
    ASSERT_TRUE(waitFor([this] { return resultShown(); }));
    EXPECT_EQ(backendProfile().at("winnings").get<double>(), 40000);
}

// On the desktop Enter moves the form on and Escape backs out of one sheet at a time.
TEST_F(WithdrawTest, EnterAndEscapeWorkTheSheetsOneAtATime)
{
    openWithdrawal(50000);
    type(amount, u"200"_s);
    click(page + u"content/ways/UPI"_s);
    et::pressKey(Qt::Key_Return);
    ASSERT_TRUE(visible(page + u"input_upi"_s)) << "Enter pressed the withdraw button";
    type(page + u"input_upi/upiInputfiled"_s, u"asha@upi"_s);
    et::pressKey(Qt::Key_Return);
    ASSERT_TRUE(visible(page + u"confirm_upi"_s)) << "Enter confirmed the account";

    et::pressKey(Qt::Key_Escape);
    EXPECT_FALSE(visible(page + u"confirm_upi"_s));
    EXPECT_TRUE(visible(page + u"input_upi"_s));
    et::pressKey(Qt::Key_Escape);
    EXPECT_FALSE(visible(page + u"input_upi"_s));
    EXPECT_TRUE(visible(page));
    et::pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitFor([this] { return !visible(page); }));
    EXPECT_TRUE(visible(u"panel_root/panel_total"_s)) << "back on the balance page";
    EXPECT_FALSE(resultShown()) << "nothing was sent";
}
