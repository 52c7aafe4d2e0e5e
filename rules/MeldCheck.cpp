/*
 * Classifies a group of card codes as all wild, pure sequence, sequence with wild cards, set or
 * none of these, and prices single cards. A code keeps its rank in the low four bits and its suit
 * in the next four, so sorting by code lines up a suit's ranks. validCode runs the tests from
 * strictest to loosest on stack copies, once with aces high and, if an ace is present, again with
 * aces low. No state is kept between calls.
 */
#include "rules/MeldCheck.h"

namespace {

constexpr int RANK = 0x0F;
constexpr int SUIT = 0xF0;
constexpr int ACE_HIGH = 14;
constexpr int ACE_LOW = 1;

} // namespace

bool MeldCheck::allWild(const int* cards, std::size_t n, int joker)
{
    for (std::size_t i = 0; i < n; ++i) {
        if (!isWild(cards[i], joker))
            return false;
    }
    return true;
}

void MeldCheck::sortAscending(int* cards, std::size_t n)
{
    // Groups hold at most a hand's cards: insertion sort beats std::sort at this size.
    for (std::size_t i = 1; i < n; ++i) {
        const int card = cards[i];
        std::size_t j = i;
        for (; j > 0 && cards[j - 1] > card; --j)
            cards[j] = cards[j - 1];
        cards[j] = card;
    }
}

// Changes every ace at once and keeps the suit bits, so 0x1E becomes 0x11. A run therefore can't
// use one ace high and another low.
void MeldCheck::acesTo1(int* cards, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i) {
        if ((cards[i] & RANK) == ACE_HIGH)
            cards[i] = (cards[i] & ~RANK) | ACE_LOW;
    }
}

bool MeldCheck::pure(int* cards, std::size_t n)
{
    if (n < 3 || n > MAX_RUN)
        return false;
    sortAscending(cards, n);
    const int suit = cards[0] & SUIT;
    for (std::size_t i = 1; i < n; ++i) {
        // Within one suit the codes of neighbouring ranks differ by exactly 1.
        if ((cards[i] & SUIT) != suit || static_cast<long long>(cards[i]) - cards[i - 1] != 1)
            return false;
    }
    return true;
}

bool MeldCheck::seq(const int* cards, std::size_t n, int joker)
{
    if (n < 3 || n > MAX_RUN)
        return false;
    int naturals[MAX_RUN];
    std::size_t count = 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (!isWild(cards[i], joker))
            naturals[count++] = cards[i];
    }
    // With at most one natural card there is no gap to check, since the wild cards can take any
    // ranks around it.
    if (count <= 1)
        return true;
    long long wilds = static_cast<long long>(n - count);
    sortAscending(naturals, count);
    const int suit = naturals[0] & SUIT;
    for (std::size_t i = 1; i < count; ++i) {
        if ((naturals[i] & SUIT) != suit)
            return false;
        // Widened because codes with equal suit bits may still differ in higher bits, where an int
        // subtraction could overflow.
        const long long gap = static_cast<long long>(naturals[i]) - naturals[i - 1];
        if (gap == 0)
            return false;
        if (gap > 1) {
            // Naturals 0x03, 0x04, 0x07 with two wild cards: the gap of 3 spends both, leaving 0,
            // which still passes.
            wilds -= gap - 1;
            if (wilds < 0)
                return false;
        }
    }
    return true;
}

bool MeldCheck::set(const int* cards, std::size_t n, int joker)
{
    if (n < 3 || n > 4)
        return false;
    // Stays -1 until the first natural card fixes the rank, so leading wild cards don't matter.
    int rank = -1;
    unsigned suits = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const int card = cards[i];
        if (isWild(card, joker))
            continue;
        if (rank < 0)
            rank = card & RANK;
        else if ((card & RANK) != rank)
            return false;
        const unsigned bit = 1u << ((card & SUIT) >> 4);
        if (suits & bit)
            return false;
        suits |= bit;
    }
    return true;
}

bool MeldCheck::pureAceHighOrLow(const int* cards, std::size_t n)
{
    if (n < 3 || n > MAX_RUN)
        return false;
    int copy[MAX_RUN];
    for (std::size_t i = 0; i < n; ++i)
        copy[i] = cards[i];
    if (pure(copy, n))
        return true;
    // The failed test may have sorted the copy, which is harmless: the conversion works card by
    // card and pure sorts again.
    acesTo1(copy, n);
    return pure(copy, n);
}

bool MeldCheck::seqAceHighOrLow(const int* cards, std::size_t n, int joker)
{
    if (n < 3 || n > MAX_RUN)
        return false;
    int copy[MAX_RUN];
    for (std::size_t i = 0; i < n; ++i)
        copy[i] = cards[i];
    if (seq(copy, n, joker))
        return true;
    acesTo1(copy, n);
    return seq(copy, n, joker);
}

int MeldCheck::validCode(const int* cards, std::size_t n, int joker)
{
    // Comes before the length check, so an empty group or one or two wild cards give 0, not 4.
    if (allWild(cards, n, joker))
        return 0;
    // Every meld needs 3 to 13 cards; skipping the copies here keeps long groups cheap.
    if (n < 3 || n > MAX_RUN)
        return 4;
    // A: aces high; B: aces low, where an ace of the joker's rank is no longer wild. Without an
    // ace, B is A: only A is tried.
    int high[MAX_RUN];
    int low[MAX_RUN];
    bool hasAce = false;
    for (std::size_t i = 0; i < n; ++i) {
        high[i] = low[i] = cards[i];
        hasAce = hasAce || (cards[i] & RANK) == ACE_HIGH;
    }
    if (hasAce)
        acesTo1(low, n);
    // Must precede the sequence test, which would also accept most pure runs and return 2.
    if (pure(high, n) || (hasAce && pure(low, n)))
        return 1;
    if (seq(high, n, joker) || (hasAce && seq(low, n, joker)))
        return 2;
    if (set(high, n, joker))
        return 3;
    return 4;
}

int MeldCheck::cardPoints(int card, int joker)
{
    if (isWild(card, joker))
        return 0;
    const int rank = card & RANK;
    // Ace, jack, queen and king count 10; rank 15 falls in this branch too but counts 0.
    if (rank == ACE_LOW || rank >= 11)
        return rank <= ACE_HIGH ? 10 : 0;
    return rank >= 2 ? rank : 0;
}
