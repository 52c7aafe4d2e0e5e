#pragma once

#include "api/WalletModels.h"

#include <cstdint>

// What a withdrawal order sends to the account: its amount less the commission and the tax
// withheld, in whole paise.
std::int64_t netPaise(const IOrderModel& order);
