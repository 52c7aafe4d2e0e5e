#pragma once

#include "engine/Flows.h"
#include "ui/PageStack.h"

#include <QStringList>

class BalancePanel;
class DatePickPage;
class KycPanel;
class ListPickPage;
class RechargePanel;
class TransationDetail;
class WithdrawPanel;

// The wallet's page stack on "panel_root": "balance", "recharge", "withdraw", "transaction" and
// "kycdoc", registered in this order. A page other than the balance page, when closed, returns
// to the balance page.
class WalletPanels : public PageStack {
public:
    WalletPanels(engine::Node root, engine::Flows& flows, DatePickPage& datePicker,
        ListPickPage& listPicker);
    ~WalletPanels() override;

    // The elements of every page, relative to the page root.
    static QStringList elementPaths();

    BalancePanel& balance() const { return *_balance; }
    RechargePanel& recharge() const { return *_recharge; }
    WithdrawPanel& withdraw() const { return *_withdraw; }
    TransationDetail& transaction() const { return *_transaction; }
    KycPanel& kyc() const { return *_kyc; }

private:
    BalancePanel* _balance;
    RechargePanel* _recharge;
    WithdrawPanel* _withdraw;
    TransationDetail* _transaction;
    KycPanel* _kyc;
};
