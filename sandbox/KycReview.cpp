/*
 * Searches a lower-cased copy of the text for two words; "mismatch" is tried first, so a text
 * holding both words gives 201.
 */
#include "sandbox/KycReview.h"

#include <algorithm>
#include <cctype>

namespace KycReview {

int outcome(const std::string& details)
{
    std::string lower = details;
    std::transform(lower.begin(), lower.end(), lower.begin(),
        [](unsigned char c) { return char(std::tolower(c)); });
    if (lower.find("mismatch") != std::string::npos)
        return Mismatched;
    if (lower.find("reject") != std::string::npos)
        return Rejected;
    return Verified;
}

} // namespace KycReview
