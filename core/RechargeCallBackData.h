#pragma once

#include <string>

// What a payment page reports back when it returns to the app after a deposit.
struct RechargeCallBackData {
    std::string key;
    std::string status;
};
