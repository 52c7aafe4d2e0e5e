// Renders the wallet's pictures for the README against the local backend: the balance page, the
// deposit page with a preset chosen and the withdrawal page ready to send. Not a test: run by
// scripts/wallet-shots, which passes the output folder in WALLET_SHOTS_DIR.
#include "engine/testing/Testing.h"
#include "registry/Constants.h"
#include "sandbox/Ledger.h"
#include "tests/wallet/WalletFixture.h"

#include <QDir>
#include <QImage>

using namespace Qt::StringLiterals;

namespace {

class WalletShots : public WalletFixture {
protected:
    void save(const QString& name)
    {
        settle();
        const QString folder = qEnvironmentVariable("WALLET_SHOTS_DIR", u"docs"_s);
        QDir().mkpath(folder);
        const QImage picture = engine->grabWindow();
        ASSERT_FALSE(picture.isNull());
        // Hindi pictures end in "-hindi".
        const QString file = qEnvironmentVariableIsSet("WALLET_SHOTS_HINDI")
            ? name.chopped(4) + u"-hindi.png"_s
            : name;
        ASSERT_TRUE(picture.save(QDir(folder).filePath(file)));
    }
};

} // namespace

TEST_F(WalletShots, RenderPictures)
{
    giveWinnings(125000);
    Ledger::Entry deposit;
    deposit.uid = uid;
    deposit.reason = Ledger::Deposit;
    deposit.deposit = 36000;
    deposit.bonus = 5000;
    sandbox->ledger().record(deposit, true);
    completeKyc();

    if (qEnvironmentVariableIsSet("WALLET_SHOTS_HINDI"))
        Constants::i18n().switchLang(u"hindi"_s);
    openWallet();
    save(u"wallet.png"_s);

    click(u"panel_root/panel_total/content/deposite/add"_s);
    settle();
    engine::testing::click(node(u"panel_root/panel_recharge/content/items"_s).children()[2]);
    save(u"deposit.png"_s);

    click(u"panel_root/panel_recharge/close"_s);
    click(u"panel_root/panel_total/content/win/withdraw"_s);
    settle();
    engine::testing::click(node(u"panel_root/panel_withdraw/content/items"_s).children()[3]);
    click(u"panel_root/panel_withdraw/content/ways/UPI"_s);
    save(u"withdraw.png"_s);
    if (!qEnvironmentVariableIsSet("WALLET_SHOTS_ALL"))
        return;
    click(u"panel_root/panel_withdraw/content/btn_withdraw"_s);
    type(u"panel_root/panel_withdraw/input_upi/upiInputfiled"_s, u"asha@okbank"_s);
    click(u"panel_root/panel_withdraw/input_upi/confirm"_s);
    save(u"withdraw-confirm.png"_s);
    click(u"panel_root/panel_withdraw/confirm_upi/confirm"_s);
    ASSERT_TRUE(waitFor(
        [this] { return !shown(u"panel_root/panel_withdraw/resultPanel/left/info"_s).isEmpty(); }));
    save(u"withdraw-result.png"_s);
    click(u"panel_root/panel_withdraw/close"_s);
    click(u"panel_root/panel_total/content/recent"_s);
    ASSERT_TRUE(waitFor([this] {
        return node(u"panel_root/panel_detail/ScrollView/Viewport/Content"_s).children().size()
            >= 3;
    }));
    save(u"transactions.png"_s);
    engine::testing::click(
        node(u"panel_root/panel_detail/ScrollView/Viewport/Content"_s).children()[0]);
    save(u"transaction-sheet.png"_s);
    click(u"panel_root/panel_detail/panel_result/bg/top/close"_s);
    click(u"panel_root/panel_detail/conditions/startTime/btn"_s);
    save(u"date-picker.png"_s);
    tapPickerBlocker();
    click(u"panel_root/panel_detail/close"_s);
    click(u"panel_root/panel_total/content/kyc"_s);
    save(u"kyc-profile.png"_s);
    click(u"panel_root/panel_kyc/toggles/kyc"_s);
    save(u"kyc-pan.png"_s);
}
