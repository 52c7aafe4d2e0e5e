#include "wallet/BalancePanel.h"

#include "api/WalletApi.h"
#include "core/ResLoder.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"
#include "registry/PlayerMessage.h"
#include "wallet/CashbackHint.h"
#include "wallet/KycPanel.h"
#include "wallet/RechargePanel.h"
#include "wallet/WalletPanels.h"
#include "wallet/WithdrawPanel.h"

using namespace Qt::StringLiterals;

namespace {

const QString hintPath = u"hit"_s;
const QString totalPath = u"content/total/count"_s;
const QString depositPath = u"content/deposite/count"_s;
const QString winningsPath = u"content/win/count"_s;
const QString bonusPath = u"content/bonus/count"_s;
const QString recentPath = u"content/recent"_s;
const QString kycPath = u"content/kyc"_s;
const QString kycDonePath = u"content/kycDone"_s;
const QString kycNotePath = u"content/kycNote"_s;
const QString addPath = u"content/deposite/add"_s;
const QString withdrawPath = u"content/win/withdraw"_s;
const QString depositInfoPath = u"content/deposite/Button"_s;
const QString winningsInfoPath = u"content/win/Button"_s;
const QString bonusInfoPath = u"content/bonus/Button"_s;

} // namespace

BalancePanel::BalancePanel(engine::Node node, WalletPanels& pages)
    : NormalPage(std::move(node))
    , pages(pages)
    , hintView(this->node.child(hintPath))
    , totalText(this->node.child(totalPath))
    , depositText(this->node.child(depositPath))
    , winningsText(this->node.child(winningsPath))
    , bonusText(this->node.child(bonusPath))
{
    this->node.child(recentPath).onClick([this] { onTransactionBtnClick(); });
    this->node.child(kycPath).onClick([this] { onKycdocBtnClick(); });
    this->node.child(addPath).onClick([this] { onRechargeBtnClick(); });
    this->node.child(withdrawPath).onClick([this] { onWithdrawBtnClick(); });
    this->node.child(depositInfoPath).onClick([this] { onInfo1BtnClick(); });
    this->node.child(winningsInfoPath).onClick([this] { onInfo2BtnClick(); });
    this->node.child(bonusInfoPath).onClick([this] { onInfo3BtnClick(); });
}

QStringList BalancePanel::elementPaths()
{
    return { hintPath, hintPath + u"/Content/Text"_s, totalPath, depositPath, winningsPath,
        bonusPath, recentPath, kycPath, kycDonePath, kycNotePath, addPath, withdrawPath,
        depositInfoPath, winningsInfoPath, bonusInfoPath };
}

void BalancePanel::bindViewData(const IUserModel& profile)
{
    totalText.setText(MoneyText::paise(profile.deposit + profile.winnings));
    depositText.setText(MoneyText::paise(profile.deposit));
    winningsText.setText(MoneyText::paise(profile.winnings));
    bonusText.setText(MoneyText::paise(profile.cashback));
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
    const bool verified = kycdoc && kycComplete(*kycdoc);
    node.child(kycDonePath).setVisible(verified);
    // Once everything is verified the button no longer asks for it: it shows the details.
    node.child(kycPath).setProperty(
        "label", PlayerMessage::text(verified ? u"text_kyc_view"_s : u"text_kyc_entry"_s));
    node.child(kycNotePath)
        .setText(PlayerMessage::text(verified ? u"text_kyc_note_done"_s : u"text_kyc_note"_s));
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

// Without a known record (its read refused) the KYC page treats both documents as not sent.
void BalancePanel::onKycdocBtnClick()
{
    pages.kyc().bindViewData(WalletApi::userKycdocCache);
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
    if (!record || !kycComplete(*record)) {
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
    hintView.show(HINT_POS[2], cashbackHint());
}
