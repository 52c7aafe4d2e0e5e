#pragma once

#include <string>

// The sandbox's review of a submitted KYC document, decided by what the player typed so that
// every outcome can be tried: details (the PAN's full name, the address proof's address)
// containing "mismatch" come back as not matching (201), containing "reject" as rejected
// (202), and anything else as verified (200). Letter case does not matter.
namespace KycReview {

constexpr int Verified = 200;
constexpr int Mismatched = 201;
constexpr int Rejected = 202;

int outcome(const std::string& details);

} // namespace KycReview
