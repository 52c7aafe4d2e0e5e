#pragma once

#include "api/WalletModels.h"

// Reports a successful deposit order to the host: once per installation, on the day of the
// first start, the first-day event of a listed amount; then "recharge_success" every time.
namespace DepositAnalytics {

void reportSuccess(const IOrderModel& order);

} // namespace DepositAnalytics
