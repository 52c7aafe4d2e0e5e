#pragma once

#include "engine/Flows.h"
#include "wallet/OrderResultView.h"

// The new withdrawal order: id, amount, the account it goes to, date, the commission and tax
// withheld and what reaches the account. Binding refreshes the cached profile first.
class WithdrawResultView : public OrderResultView {
public:
    WithdrawResultView(engine::Node node, engine::Flows& flows);

    void bindViewData(const ITransactionModel& record);

private:
    engine::Task<> bind(ITransactionModel record);

    engine::Flows& _flows;
};
