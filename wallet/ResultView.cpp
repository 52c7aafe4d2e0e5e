/*
 * Pairs the record's values with the inherited labels by position, then hands its order to
 * showStatus.
 */
#include "wallet/ResultView.h"

#include "core/util/TimeUtils.h"
#include "registry/MoneyText.h"

void ResultView::bindViewData(const ITransactionModel& record)
{
    // A record without an order passes a default-constructed one on to showStatus.
    const IOrderModel order = record.order.value_or(IOrderModel {});
    const QString values[] = {
        QString::fromStdString(record.transaction_id),
        MoneyText::signedPaise(record.deposit),
        MoneyText::signedPaise(record.bonus),
        TimeUtils::getDateTimeString(TimeUtils::GetDateTime(record.created_at)),
    };
    for (size_t i = 0; i < labels.size() && i < std::size(values); ++i)
        labels[i].valueText.setText(values[i]);
    showStatus(order);
}
