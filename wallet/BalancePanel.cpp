#include "wallet/BalancePanel.h"

#include "api/WalletApi.h"
#include "core/Config.h"
#include "core/ResLoder.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"
#include "wallet/KycPanel.h"
#include "wallet/RechargePanel.h"
#include "wallet/WalletPanels.h"
#include "wallet/WithdrawPanel.h"

using namespace Qt::StringLiterals;

BalancePanel::BalancePanel(engine::Node node, WalletPanels& pages)
    : NormalPage(std::move(node))
    , pages(pages)
    , hintView(this->node.child(u"hit"_s))
    , totalText(this->node.child(u"content/total/count"_s))
    , depositText(this->node.child(u"content/deposite/count"_s))
    , winningsText(this->node.child(u"content/win/count"_s))
    , bonusText(this->node.child(u"content/bonus/count"_s))
{
    const engine::Node content = this->node.child(u"content"_s);
    content.child(u"recent"_s).onClick([this] { onTransactionBtnClick(); });
    content.child(u"kyc"_s).onClick([this] { onKycdocBtnClick(); });
    content.child(u"deposite/add"_s).onClick([this] { onRechargeBtnClick(); });
    content.child(u"win/withdraw"_s).onClick([this] { onWithdrawBtnClick(); });
    content.child(u"deposite/Button"_s).onClick([this] { onInfo1BtnClick(); });
    content.child(u"win/Button"_s).onClick([this] { onInfo2BtnClick(); });
    content.child(u"bonus/Button"_s).onClick([this] { onInfo3BtnClick(); });
}

void BalancePanel::bindViewData(const IUserModel& profile)
{
    totalText.setText(MoneyText::rupees((double(profile.deposit) + profile.winnings) / 100.0));
    depositText.setText(MoneyText::rupees(profile.deposit / 100.0));
    winningsText.setText(MoneyText::rupees(profile.winnings / 100.0));
    bonusText.setText(MoneyText::rupees(profile.cashback / 100.0));
    pages.recharge().bindViewData(profile);
    pages.withdraw().bindViewData(profile);
}

// A verified mobile number, PAN and address: the player may withdraw.
static bool kycComplete(const IKycdocModel& record)
{
    return !record.mobile_no.empty() && record.status == 200 && record.address_status == 200;
}

void BalancePanel::updateKycData(const std::optional<IKycdocModel>& kycdoc)
{
    node.child(u"content/kycDone"_s).setVisible(kycdoc && kycComplete(*kycdoc));
    pages.withdraw().updateKycdoc(kycdoc);
    pages.kyc().bindViewData(WalletApi::userKycdocCache);
}

void BalancePanel::close()
{
    NormalPage::close();
    ResLoder::loadScene(u"hall"_s, 0);
}

void BalancePanel::onTransactionBtnClick()
{
    pages.openPage(u"transaction"_s);
}

void BalancePanel::onKycdocBtnClick()
{
    const auto& record = WalletApi::userKycdocCache;
    if (!record)
        return;
    pages.kyc().bindViewData(record);
    pages.openPage(u"kycdoc"_s);
}

void BalancePanel::onRechargeBtnClick()
{
    Constants::native().facebookEvent(u"to_recharge_balance"_s);
    Constants::native().googleEvent(u"to_recharge_balance"_s, u"{ type = modify }"_s);
    pages.recharge().resetView();
    pages.openPage(u"recharge"_s);
}

void BalancePanel::onWithdrawBtnClick()
{
    const auto& record = WalletApi::userKycdocCache;
    if (!record)
        return;
    if (!kycComplete(*record)) {
        pages.openPage(u"kycdoc"_s);
        return;
    }
    pages.withdraw().resetView();
    pages.openPage(u"withdraw"_s);
}

void BalancePanel::onInfo1BtnClick()
{
    hintView.show(HINT_POS[0], PlayerMessage::text(u"text_deposit_hint"_s));
}

void BalancePanel::onInfo2BtnClick()
{
    hintView.show(HINT_POS[1], PlayerMessage::text(u"text_winnings_hint"_s));
}

void BalancePanel::onInfo3BtnClick()
{
    hintView.show(HINT_POS[2],
        PlayerMessage::text(u"text_get"_s) + u" %"_s
            + MoneyText::shortest(Config::gameConfig.lost_cashback_rate * 100) + u' '
            + PlayerMessage::text(u"text_get1"_s));
}
