#pragma once

#include "api/WalletModels.h"

#include <cstdint>

// What a withdrawal order sends to the account: its amount less the commission and the tax
// withheld, in whole paise.
std::int64_t netPaise(const IOrderModel& order);
// What a withdrawal of `rupees` will send at the given rates, each share rounded to whole paise
// as the order's amounts are.
std::int64_t netPaise(int rupees, double commissionRate, double taxRate);
