/*
 * Fills the balance page and routes its buttons to the other wallet pages. Profile data and KYC
 * data arrive separately, through `bindViewData` and `updateKycData`, and both are passed on to
 * the pages that need them. The withdrawal button makes its own decision from the cached KYC
 * record at the moment of the click. The element paths are kept in one place, since the
 * constructor and `elementPaths` both use them.
 */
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

#include <span>

using namespace Qt::StringLiterals;

namespace {

// The constructor picks from the arrays below by index, so their order is fixed: swapping two
// entries would bind a balance or a handler to the wrong element.
const QString hintPath = u"hit"_s;
// The balances: total, deposit, winnings and bonus.
const QString countPaths[] = { u"content/total/count"_s, u"content/deposite/count"_s,
    u"content/win/count"_s, u"content/bonus/count"_s };
// The KYC button, its done mark and its note.
const QString kycPaths[] = { u"content/kyc"_s, u"content/kycDone"_s, u"content/kycNote"_s };
// The buttons to the transactions, the deposit and the withdrawal.
const QString pageButtonPaths[]
    = { u"content/recent"_s, u"content/deposite/add"_s, u"content/win/withdraw"_s };
// The hint buttons of the deposit, winnings and bonus balances.
const QString hintButtonPaths[]
    = { u"content/deposite/Button"_s, u"content/win/Button"_s, u"content/bonus/Button"_s };

} // namespace

// The base class takes over the node first, so the lookups use `this->node` and not the parameter,
// which has been moved from.
BalancePanel::BalancePanel(engine::Node node, WalletPanels& pages)
    : NormalPage(std::move(node))
    , pages(pages)
    , hintView(this->node.child(hintPath))
    , totalText(this->node.child(countPaths[0]))
    , depositText(this->node.child(countPaths[1]))
    , winningsText(this->node.child(countPaths[2]))
    , bonusText(this->node.child(countPaths[3]))
{
    this->node.child(kycPaths[0]).onClick([this] { onKycdocBtnClick(); });
    this->node.child(pageButtonPaths[0]).onClick([this] { onTransactionBtnClick(); });
    this->node.child(pageButtonPaths[1]).onClick([this] { onRechargeBtnClick(); });
    this->node.child(pageButtonPaths[2]).onClick([this] { onWithdrawBtnClick(); });
    this->node.child(hintButtonPaths[0]).onClick([this] { onInfo1BtnClick(); });
    this->node.child(hintButtonPaths[1]).onClick([this] { onInfo2BtnClick(); });
    this->node.child(hintButtonPaths[2]).onClick([this] { onInfo3BtnClick(); });
}

// Lists the hint bubble and its text, then the four groups. An element added to one of the path
// arrays is included without a change here.
QStringList BalancePanel::elementPaths()
{
    QStringList paths { hintPath, hintPath + u"/Content/Text"_s };
    using Group = std::span<const QString>;
    // The arrays differ in length and so in type; as spans they fit into one list to loop over.
    for (const Group group :
        { Group(countPaths), Group(kycPaths), Group(pageButtonPaths), Group(hintButtonPaths) })
        for (const QString& path : group)
            paths.append(path);
    return paths;
}

void BalancePanel::bindViewData(const IUserModel& profile)
{
    // The bonus is not part of the total: deposit 300, winnings 200 and cash-back 50 give a total
    // of 500.
    totalText.setText(MoneyText::paise(profile.deposit + profile.winnings));
    depositText.setText(MoneyText::paise(profile.deposit));
    winningsText.setText(MoneyText::paise(profile.winnings));
    bonusText.setText(MoneyText::paise(profile.cashback));
    // The deposit and withdrawal pages get the same profile here, so their figures follow each
    // refresh of this page.
    pages.recharge().bindViewData(profile);
    pages.withdraw().bindViewData(profile);
}

// A verified mobile number, PAN and address: the player may withdraw.
static bool kycComplete(const IKycdocModel& record)
{
    // All three conditions must hold: a record with both statuses at 200 but no mobile number is
    // still incomplete.
    return !record.mobile_no.empty() && record.status == 200 && record.address_status == 200;
}

void BalancePanel::updateKycData(const std::optional<IKycdocModel>& kycdoc)
{
    // No record counts as not verified; the test before `&&` also guards the dereference.
    const bool verified = kycdoc && kycComplete(*kycdoc);
    node.child(kycPaths[1]).setVisible(verified);
    // Once everything is verified the button no longer asks for it: it shows the details.
    node.child(kycPaths[0])
        .setProperty(
            "label", PlayerMessage::text(verified ? u"text_kyc_view"_s : u"text_kyc_entry"_s));
    node.child(kycPaths[2])
        .setText(PlayerMessage::text(verified ? u"text_kyc_note_done"_s : u"text_kyc_note"_s));
    // The withdrawal page gets the argument, while the KYC page is bound from the cache. The cache
    // must already hold the same record when this is called, or the two pages will show different
    // states.
    pages.withdraw().updateKycdoc(kycdoc);
    pages.kyc().bindViewData(WalletApi::userKycdocCache);
}

void BalancePanel::close()
{
    // The page's own closing runs before the hall scene is requested.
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
    // Bound again on each click, so the page opens with the record cached now and not the one from
    // the last update.
    pages.kyc().bindViewData(WalletApi::userKycdocCache);
    pages.openPage(u"kycdoc"_s);
}

void BalancePanel::onRechargeBtnClick()
{
    Constants::native().facebookEvent(u"to_recharge_balance"_s);
    Constants::native().googleEvent(u"to_recharge_balance"_s, u"{ type = modify }"_s);
    // The form is reset before the page opens, so that an earlier visit's input does not show.
    pages.recharge().resetView();
    pages.openPage(u"recharge"_s);
}

void BalancePanel::onWithdrawBtnClick()
{
    // Read from the cache on each click, so a record completed since the last update counts at
    // once. A missing or incomplete record leads to the KYC page, and the withdrawal form is then
    // neither reset nor opened.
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
    // The index into `HINT_POS` must match the row: 0 deposit, 1 winnings, 2 bonus.
    hintView.show(HINT_POS[0], PlayerMessage::text(u"text_deposit_hint"_s));
}

void BalancePanel::onInfo2BtnClick()
{
    hintView.show(HINT_POS[1], PlayerMessage::text(u"text_winnings_hint"_s));
}

void BalancePanel::onInfo3BtnClick()
{
    // Built on each click, so the bubble shows the rate configured at that moment.
    hintView.show(HINT_POS[2], cashbackHint());
}
