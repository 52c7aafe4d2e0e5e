#pragma once

#include "core/RechargeCallBackData.h"

#include <optional>
#include <string>

// Hand-over record of a scene change: tells the next scene which page to open.
struct SceneData {
    std::string page;
    std::string loginType;
    std::optional<RechargeCallBackData> rechargeData;
    std::string transactionId;
    std::string paymentLink;
};
