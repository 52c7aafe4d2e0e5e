#include "wallet/WalletPanels.h"

#include "wallet/BalancePanel.h"
#include "wallet/KycPanel.h"
#include "wallet/RechargePanel.h"
#include "wallet/TransationDetail.h"
#include "wallet/WithdrawPanel.h"

using namespace Qt::StringLiterals;

WalletPanels::WalletPanels(
    engine::Node root, engine::Flows& flows, DatePickPage& datePicker, ListPickPage& listPicker)
    : PageStack(std::move(root))
{
    _balance = addPage(
        u"balance"_s, std::make_unique<BalancePanel>(node.child(u"panel_total"_s), *this));
    _recharge = addPage(
        u"recharge"_s, std::make_unique<RechargePanel>(node.child(u"panel_recharge"_s), flows));
    _withdraw = addPage(
        u"withdraw"_s, std::make_unique<WithdrawPanel>(node.child(u"panel_withdraw"_s), flows));
    _transaction = addPage(u"transaction"_s,
        std::make_unique<TransationDetail>(
            node.child(u"panel_detail"_s), flows, datePicker, listPicker));
    _kyc = addPage(u"kycdoc"_s,
        std::make_unique<KycPanel>(node.child(u"panel_kyc"_s), flows, datePicker, listPicker));
}

WalletPanels::~WalletPanels() = default;
