#include "wallet/WalletToday.h"

#include "core/Constants.h"

QDateTime walletNow()
{
    return QDateTime::fromMSecsSinceEpoch(Constants::timeUtils().currentTimeMillis(), Qt::UTC);
}

QDate walletToday()
{
    return walletNow().date();
}
