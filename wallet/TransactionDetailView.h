#pragma once

#include "api/WalletModels.h"
#include "engine/Flows.h"
#include "wallet/OrderDetailView.h"
#include "wallet/TextLabelView.h"

#include <vector>

// The detail sheet of one transaction ("panel_result"): eight label rows, the order's progress
// for deposits and withdrawals with its status refresh, and the contact-support button.
class TransactionDetailView {
public:
    TransactionDetailView(engine::Node node, engine::Flows& flows);

    void bindViewData(const ITransactionModel& data);
    void onContactUsBtnClick();
    void onRefreshTransaction();
    // Where a withdrawal goes: the Paytm number, the UPI ID or the bank account, named.
    static QString payeeText(const IOrderModel& order);

    engine::Node node;
    std::vector<TextLabelView> labels;
    OrderDetailView detail;
    ITransactionModel transaction;

private:
    engine::Task<> refresh(ITransactionModel data);
    void label(size_t index, const QString& title, const QString& value);
    void value(size_t index, const QString& value);

    engine::Flows& _flows;
};
