#pragma once

#include <vector>

namespace rules {

// The cards of a group in the order a person lays them: a sequence by rank (the ace high or
// low, as the run needs) with each wild card in the gap it fills and the spare ones at an end,
// a set by suit with its wild cards last. Any other group ascending by code. The same cards
// come back, only reordered.
std::vector<int> meldOrder(std::vector<int> cards, int joker);

} // namespace rules
