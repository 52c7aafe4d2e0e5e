#pragma once

#include "wallet/OrderResultView.h"

// The outcome of one deposit order: id, amount credited, bonus and date.
class ResultView : public OrderResultView {
public:
    using OrderResultView::OrderResultView;

    void bindViewData(const ITransactionModel& record);
};
