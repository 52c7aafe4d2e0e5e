#pragma once

#include <cstdint>
#include <vector>

// The table's only source of chance (shuffles, toss, think times, the bots' sort choices). Its
// draws are defined here rather than by the standard library's distributions, so a seed gives
// the same game on every platform.
class TableRandom {
public:
    explicit TableRandom(std::uint64_t seed)
        : _state(seed)
    {
    }

    std::uint64_t next();
    // Uniform in 0 .. n-1; n must be positive.
    int below(int n);
    // Uniform in [lo, hi).
    double between(double lo, double hi);
    void shuffle(std::vector<int>& cards);

private:
    std::uint64_t _state;
};
