/*
 * Scores hands from plain card numbers: the low four bits are the rank, the bits above them the
 * suit. validCode classifies one group, and handPoints uses the codes of all groups to decide
 * which of them count. An ace is stored as 14, so runs are tried once as given and once on a copy
 * with aces as 1. No function keeps state or changes the caller's cards.
 */
#include "ReferenceRules.h"

#include <algorithm>
#include <set>

namespace ReferenceRules {

namespace {

int rank(int card)
{
    return card & 0x0F;
}
int suit(int card)
{
    return card >> 4;
}

Cards acesLow(Cards cards)
{
    for (int& card : cards) {
        // The suit bits stay: 0x1E becomes 0x11.
        if (rank(card) == 14)
            card = (card & 0xF0) | 1;
    }
    return cards;
}

bool pure(Cards cards)
{
    if (cards.size() < 3 || cards.size() > 13)
        return false;
    std::sort(cards.begin(), cards.end());
    for (std::size_t i = 1; i < cards.size(); ++i) {
        if (suit(cards[i]) != suit(cards[0]) || rank(cards[i]) != rank(cards[i - 1]) + 1)
            return false;
    }
    return true;
}

bool sequence(const Cards& cards, int joker)
{
    if (cards.size() < 3 || cards.size() > 13)
        return false;
    Cards natural;
    int jokers = 0;
    for (const int card : cards) {
        if (wild(card, joker))
            ++jokers;
        else
            natural.push_back(card);
    }
    // With one natural card or none, jokers can stand for all the rest.
    if (natural.size() <= 1)
        return true;
    std::sort(natural.begin(), natural.end());
    for (std::size_t i = 1; i < natural.size(); ++i) {
        if (suit(natural[i]) != suit(natural[0]))
            return false;
        const int gap = rank(natural[i]) - rank(natural[i - 1]);
        // From 5 to 8 the gap is 3, which uses up two jokers. A gap of 0 is a repeated card, which
        // no joker can mend.
        if (gap == 0 || gap - 1 > jokers)
            return false;
        jokers -= gap - 1;
    }
    return true;
}

bool set(const Cards& cards, int joker)
{
    if (cards.size() < 3 || cards.size() > 4)
        return false;
    Cards natural;
    for (const int card : cards) {
        if (!wild(card, joker))
            natural.push_back(card);
    }
    std::set<int> suits;
    for (const int card : natural) {
        // A repeated suit fails the insert, so the same card from two packs cannot form a set.
        if (rank(card) != rank(natural[0]) || !suits.insert(suit(card)).second)
            return false;
    }
    return true;
}

int value(int card, int joker)
{
    if (wild(card, joker))
        return 0;
    const int r = rank(card);
    return (r == 1 || r >= 11) ? 10 : r;
}

} // namespace

bool wild(int card, int joker)
{
    return rank(card) == rank(joker) || suit(card) == 4;
}

int validCode(const Cards& group, int joker)
{
    const Cards low = acesLow(group);
    // An empty group also ends here, as all_of is true for no elements.
    if (std::all_of(group.begin(), group.end(), [&](int c) { return wild(c, joker); }))
        return 0;
    // Pure is tried first, without the joker, so a wild card in its natural place does not spoil
    // the run. K-A-2 fails both ways.
    if (pure(group) || pure(low))
        return 1;
    if (sequence(group, joker) || sequence(low, joker))
        return 2;
    return set(group, joker) ? 3 : 4;
}

int handPoints(const Groups& groups, int joker)
{
    int pures = 0, seqs = 0;
    for (const Cards& group : groups) {
        const int code = validCode(group, joker);
        pures += code == 1;
        seqs += code == 2;
    }
    int sum = 0;
    for (const Cards& group : groups) {
        const int code = validCode(group, joker);
        // One pure sequence frees the other sequences; sets need a second sequence besides. A pure
        // sequence with only sets beside it still pays for the sets.
        const bool counted = code == 0 || code == 4 || (code == 2 && pures == 0)
            || (code == 3 && (pures == 0 || pures + seqs <= 1));
        if (counted) {
            for (const int card : group)
                sum += value(card, joker);
        }
    }
    return std::min(sum, 80);
}

int dropScore(int turn)
{
    return turn > 4 ? 80 : (turn < 3 ? 20 : 40);
}

} // namespace ReferenceRules
