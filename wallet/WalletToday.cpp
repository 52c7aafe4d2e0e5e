/*
 * Reads the clock's milliseconds as UTC, so Qt adds no zone offset.
 */
#include "wallet/WalletToday.h"

#include "registry/Constants.h"

QDateTime walletNow()
{
    return QDateTime::fromMSecsSinceEpoch(Constants::timeUtils().currentTimeMillis(), Qt::UTC);
}

QDate walletToday()
{
    return walletNow().date();
}
