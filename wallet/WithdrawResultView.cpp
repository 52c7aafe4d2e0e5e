/*
 * Fills the result view of a new withdrawal in a spawned task, which waits for a profile fetch,
 * then writes the order's seven values into the labels by position and shows its status.
 */
#include "wallet/WithdrawResultView.h"

#include "api/UserApi.h"
#include "core/util/TimeUtils.h"
#include "engine/FlowFailure.h"
#include "registry/MoneyText.h"
#include "wallet/WithdrawalNet.h"

WithdrawResultView::WithdrawResultView(engine::Node node, engine::Flows& flows)
    : OrderResultView(std::move(node))
    , _flows(flows)
{
}

void WithdrawResultView::bindViewData(const ITransactionModel& record)
{
    _flows.spawn(QStringLiteral("WithdrawResultView.bindViewData"), bind(record));
}

// Takes the record by value because the caller's reference may be gone by the time the fetch lets
// the task go on.
engine::Task<> WithdrawResultView::bind(ITransactionModel record)
{
    try {
        co_await UserApi::getProfile();
    } catch (...) {
        // The fetch only refreshes the cache: the new order is shown all the same.
        engine::logFailure(QStringLiteral("withdrawal result: profile refresh failed"));
    }
    // A record without an order is shown with a default order's values.
    const IOrderModel order = record.order.value_or(IOrderModel {});
    const QString values[] = {
        QString::fromStdString(record.transaction_id),
        MoneyText::rupees(order.amount),
        QString::fromStdString(order.pay_account),
        TimeUtils::getDateTimeString(TimeUtils::GetDateTime(record.created_at)),
        MoneyText::rupees(order.commission),
        MoneyText::rupees(order.tax_amount),
        MoneyText::paise(netPaise(order)),
    };
    // Values and labels are matched by position alone, and the shorter list ends the loop.
    for (size_t i = 0; i < labels.size() && i < std::size(values); ++i)
        labels[i].valueText.setText(values[i]);
    showStatus(order);
}
