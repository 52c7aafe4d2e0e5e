#include "sandbox/game/TableRandom.h"

#include <utility>

std::uint64_t TableRandom::next()
{
    // splitmix64: every seed, 0 included, gives a full-period, well-mixed stream.
    std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int TableRandom::below(int n)
{
    // Multiply-shift keeps the bias below 2^-32 for the small n used here.
    return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32);
}

double TableRandom::between(double lo, double hi)
{
    const double unit = static_cast<double>(next() >> 11) / 9007199254740992.0; // 2^53
    return lo + (hi - lo) * unit;
}

void TableRandom::shuffle(std::vector<int>& cards)
{
    for (int i = static_cast<int>(cards.size()) - 1; i > 0; --i)
        std::swap(
            cards[static_cast<std::size_t>(i)], cards[static_cast<std::size_t>(below(i + 1))]);
}
