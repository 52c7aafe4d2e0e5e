// The balance page and the deposit page: the README's three pictures, the hint bubble, the
// corrected amount and the outcome of a pending, a failed and a paid deposit.
#include "api/WalletApi.h"
#include "tests/net/TaskRunner.h"
#include "tests/wallet/WalletShots.h"

using namespace Qt::StringLiterals;

namespace {

const QString balance = u"panel_root/panel_total/content/"_s;
const QString recharge = u"panel_root/panel_recharge/"_s;
const QString withdraw = u"panel_root/panel_withdraw/"_s;

class DepositShots : public WalletShots {
protected:
    // Opens the deposit page and waits for its payment ways, which arrive with their own reply.
    void openDeposit()
    {
        click(balance + u"deposite/add"_s);
        ASSERT_TRUE(waitFor([this] { return visible(recharge + u"content/ways/GPAY/check"_s); }));
    }
};

} // namespace

TEST_F(DepositShots, ReadmePictures)
{
    seedPlayer();
    openWallet();
    save(u"wallet"_s);

    openDeposit();
    clickChild(recharge + u"content/items"_s, 2);
    save(u"deposit"_s);

    click(recharge + u"close"_s);
    click(balance + u"win/withdraw"_s);
    clickChild(withdraw + u"content/items"_s, 3);
    click(withdraw + u"content/ways/UPI"_s);
    save(u"withdraw"_s);
}

TEST_F(DepositShots, BalanceHintsAndDepositForm)
{
    if (!allPictures())
        GTEST_SKIP();
    seedPlayer();
    openWallet();
    click(balance + u"win/Button"_s);
    save(u"wallet-hint"_s);
    click(u"panel_root/panel_total/hit"_s);

    openDeposit();
    type(recharge + u"content/rechargeCount"_s, u"7"_s);
    save(u"deposit-range"_s);
    click(recharge + u"content/totalget/Button"_s);
    save(u"deposit-hint"_s);
}

TEST_F(DepositShots, DepositResults)
{
    if (!allPictures())
        GTEST_SKIP();
    struct Outcome {
        const char* name;
        std::optional<bool> paid;
    };
    for (const Outcome& outcome : { Outcome { "deposit-pending", std::nullopt },
             Outcome { "deposit-failed", false }, Outcome { "deposit-success", true } }) {
        const auto reply = runTask(WalletApi::getRechargeLink(500, "GPAY"));
        ASSERT_TRUE(reply.value && reply.value->succ && reply.value->data);
        if (outcome.paid)
            payOrder(QUrl(QString::fromStdString(reply.value->data->link)), *outcome.paid);
        openWithCallback(reply.value->data->transactionId);
        save(QString::fromLatin1(outcome.name));
    }
}
