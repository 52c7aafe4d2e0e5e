#pragma once

#include "review/DealReview.h"

#include <string>
#include <vector>

// A deal's review as lines of text for a terminal, cards as a person reads them ("10♠", "A♦",
// "PJ" for the printed joker): a line per turn, then the shown hand and the summary.
namespace review {

std::string cardText(int code);
std::string cardsText(const std::vector<int>& cards);
std::string groupsText(const Groups& groups);

std::vector<std::string> reviewLines(const DealReview& review);

} // namespace review
