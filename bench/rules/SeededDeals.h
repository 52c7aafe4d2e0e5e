#pragma once

#include <cstddef>
#include <vector>

// The fixed set of two-pack deals the rules benchmarks measure on, the same on every run.
constexpr std::size_t DEALS = 10000;

struct Deal {
    std::vector<int> hand; // 14 cards; the first 13 are the dealt hand
    int joker;
};

const std::vector<Deal>& deals();
