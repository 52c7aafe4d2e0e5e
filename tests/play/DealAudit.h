#pragma once

#include "tests/play/PlayClient.h"

#include <string>
#include <vector>

// Scores a reported deal again from what the table showed (the finish, the declarations, who
// dropped at which turn), with the client's rules engine, and compares it with the report.
namespace DealAudit {

struct Stakes {
    int type = 1; // 1 Points, 2 Pool, 3 Deals
    bool cash = false;
    double pointValue = 0; // Points: paise per point
    double serviceFee = 0;
};

// What differs between the report and the independent scoring; empty when they agree.
std::vector<std::string> check(const PlayClient::Deal& deal, const Stakes& stakes);

} // namespace DealAudit
