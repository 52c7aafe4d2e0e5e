#include "api/UserApi.h"
#include "engine/testing/Testing.h"
#include "tests/wallet/WalletFixture.h"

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

// A request that got no reply leaves nothing half-done: the sheets and the typed details stay,
// the buttons work again and the player is told; the next try goes through.
TEST_F(WithdrawTest, DroppedReplyKeepsTheFormUsable)
{
    openWithdrawal(50000);
    requestUpi(u"100"_s, u"asha@okbank"_s);
    ASSERT_TRUE(visible(page + u"confirm_upi"_s));
    dropRequests();
    click(page + u"confirm_upi/confirm"_s);
    EXPECT_EQ(nextMessage(), text(u"text_withdraw_not_sent"_s));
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
