#include "tests/rules/BruteForceMelds.h"

#include <algorithm>
#include <bit>

namespace {

constexpr int PRINTED_SUIT = 4;

int suitOf(int card)
{
    return card >> 4 & 0x0F;
}

int rankOf(int card)
{
    return card & 0x0F;
}

// The rank a card takes in a run: aces are 14 when the run is ace-high and 1 when ace-low; one
// run never uses both (K-A-2 is no run).
int runRank(int card, bool aceLow)
{
    const int rank = rankOf(card);
    return aceLow && rank == 14 ? 1 : rank;
}

bool isOrdinary(int card)
{
    return suitOf(card) < PRINTED_SUIT && rankOf(card) >= 2 && rankOf(card) <= 14;
}

} // namespace

bool BruteForceMelds::isWild(int card, int joker)
{
    return suitOf(card) == PRINTED_SUIT || rankOf(card) == rankOf(joker);
}

bool BruteForceMelds::isConcreteRun(const std::vector<int>& cards)
{
    const int n = static_cast<int>(cards.size());
    if (n < 3 || n > 13)
        return false;
    for (const bool aceLow : { false, true }) {
        // n distinct ranks of one ordinary suit spanning exactly n ranks.
        bool ok = true;
        unsigned ranks = 0;
        for (const int card : cards) {
            const unsigned bit = 1u << runRank(card, aceLow);
            ok = ok && isOrdinary(card) && suitOf(card) == suitOf(cards[0]) && !(ranks & bit);
            ranks |= bit;
        }
        if (ok && std::countr_zero(ranks) + n == static_cast<int>(std::bit_width(ranks)))
            return true;
    }
    return false;
}

bool BruteForceMelds::canBeRun(const std::vector<int>& cards, int joker)
{
    const int n = static_cast<int>(cards.size());
    if (n < 3 || n > 13)
        return false;
    // Every run of n cards: a suit, ace high (ranks 2-14) or low (1-13), a lowest rank.
    for (int suit = 0; suit < 4; ++suit) {
        for (const bool aceLow : { false, true }) {
            const int bottom = aceLow ? 1 : 2;
            const int top = aceLow ? 13 : 14;
            for (int low = bottom; low + n - 1 <= top; ++low) {
                unsigned taken = 0; // places of the run already held by a natural card
                bool fits = true;
                for (const int card : cards) {
                    if (isWild(card, joker))
                        continue; // takes one of the places left
                    const int place = runRank(card, aceLow) - low;
                    if (!isOrdinary(card) || suitOf(card) != suit || place < 0 || place >= n
                        || (taken >> place & 1u)) {
                        fits = false;
                        break;
                    }
                    taken |= 1u << place;
                }
                if (fits)
                    return true;
            }
        }
    }
    return false;
}

bool BruteForceMelds::canBeSet(const std::vector<int>& cards, int joker)
{
    const int n = static_cast<int>(cards.size());
    if (n < 3 || n > 4)
        return false;
    // Every set of n cards: a rank and n distinct suits.
    for (int rank = 2; rank <= 14; ++rank) {
        for (unsigned suits = 0; suits < 16; ++suits) {
            if (std::popcount(suits) != n)
                continue;
            unsigned used = 0;
            bool fits = true;
            for (const int card : cards) {
                if (isWild(card, joker))
                    continue;
                const unsigned bit = 1u << suitOf(card);
                if (!isOrdinary(card) || rankOf(card) != rank || !(suits & bit) || (used & bit)) {
                    fits = false;
                    break;
                }
                used |= bit;
            }
            if (fits)
                return true;
        }
    }
    return false;
}

int BruteForceMelds::code(const std::vector<int>& cards, int joker)
{
    if (std::all_of(cards.begin(), cards.end(), [joker](int card) { return isWild(card, joker); }))
        return 0;
    if (isConcreteRun(cards))
        return 1;
    if (canBeRun(cards, joker))
        return 2;
    if (canBeSet(cards, joker))
        return 3;
    return 4;
}
