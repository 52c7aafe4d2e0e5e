#include "wallet/ResultView.h"

#include "core/util/TimeUtils.h"
#include "registry/Constants.h"
#include "registry/MoneyText.h"

void ResultView::bindViewData(const ITransactionModel& record)
{
    const IOrderModel order = record.order.value_or(IOrderModel {});
    const QString rupee = Constants::getRubi();
    const QString values[] = {
        QString::fromStdString(record.transaction_id),
        u'+' + MoneyText::rupees(record.deposit / 100.0),
        u'+' + rupee + QString::number(record.bonus / 100),
        TimeUtils::getDateTimeString(TimeUtils::GetDateTime(record.created_at)),
    };
    for (size_t i = 0; i < labels.size() && i < std::size(values); ++i)
        labels[i].valueText.setText(values[i]);
    showStatus(order);
}
