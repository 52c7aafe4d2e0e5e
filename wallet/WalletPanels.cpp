/*
 * Builds the five wallet pages on their nodes under the page root and registers each under the
 * name by which openPage and getPage find it. Each path constant serves both the constructor and
 * elementPaths(), so the elements checked at scene start are the ones the pages are built on.
 */
#include "wallet/WalletPanels.h"

#include "wallet/BalancePanel.h"
#include "wallet/KycPanel.h"
#include "wallet/RechargePanel.h"
#include "wallet/TransationDetail.h"
#include "wallet/WithdrawPanel.h"

using namespace Qt::StringLiterals;

namespace {

const QString balancePath = u"panel_total"_s;
const QString rechargePath = u"panel_recharge"_s;
const QString withdrawPath = u"panel_withdraw"_s;
const QString transactionPath = u"panel_detail"_s;
const QString kycPath = u"panel_kyc"_s;

} // namespace

WalletPanels::WalletPanels(
    engine::Node root, engine::Flows& flows, DatePickPage& datePicker, ListPickPage& listPicker)
    : PageStack(std::move(root))
{
    // The stack takes over the page and the member keeps a plain pointer to it, good for as long
    // as the stack holds the page. The balance page also gets the stack itself.
    _balance
        = addPage(u"balance"_s, std::make_unique<BalancePanel>(node.child(balancePath), *this));
    _recharge
        = addPage(u"recharge"_s, std::make_unique<RechargePanel>(node.child(rechargePath), flows));
    _withdraw
        = addPage(u"withdraw"_s, std::make_unique<WithdrawPanel>(node.child(withdrawPath), flows));
    _transaction = addPage(u"transaction"_s,
        std::make_unique<TransationDetail>(
            node.child(transactionPath), flows, datePicker, listPicker));
    _kyc = addPage(u"kycdoc"_s,
        std::make_unique<KycPanel>(node.child(kycPath), flows, datePicker, listPicker));
}

WalletPanels::~WalletPanels() = default;

QStringList WalletPanels::elementPaths()
{
    return pathsUnder(balancePath, BalancePanel::elementPaths())
        + pathsUnder(rechargePath, RechargePanel::elementPaths())
        + pathsUnder(withdrawPath, WithdrawPanel::elementPaths())
        + pathsUnder(transactionPath, TransationDetail::elementPaths())
        + pathsUnder(kycPath, KycPanel::elementPaths());
}
