#pragma once

#include "review/DealRecord.h"

#include <nlohmann/json.hpp>
#include <vector>

// The player's deals in a hub recording: the recorded server calls are applied to entities of
// their own (nothing of the app's world), and a DealKeeper on every avatar keeps the deals of
// the one avatar that was dealt cards, exactly as the table keeps them.
namespace review {

// In the order their round results came. A call that cannot be applied is passed over.
std::vector<DealRecord> dealsOfRecording(const std::vector<nlohmann::json>& records);

} // namespace review
