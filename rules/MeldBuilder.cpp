#include "rules/MeldBuilder.h"

#include "rules/MeldCheck.h"

#include <algorithm>
#include <functional>

namespace {

using CardList = MeldBuilder::CardList;
using PackList = MeldBuilder::PackList;

constexpr int RANK = 0x0F;
constexpr int SUIT = 0xF0;

void acesTo14(CardList& cards)
{
    for (int& card : cards) {
        if ((card & RANK) == 1)
            card = (card & ~RANK) | 14;
    }
}

// One greedy pass over a descending run: every three leading cards that form a pure sequence
// become a group of `pure` (kept in run order); other leading cards are skipped. Leaves in
// `cards` the cards left over followed by the skipped ones, in that order.
void pureRunPass(CardList& cards, PackList& pure, bool acesLow)
{
    const std::size_t n = cards.size();
    std::size_t read = 0;
    std::size_t skipped = 0; // the skipped cards are compacted at the front
    while (n - read > 2) {
        int three[3] = { cards[read], cards[read + 1], cards[read + 2] };
        if (MeldCheck::pure(three, 3)) {
            auto& group = pure.emplace_back();
            group.reserve(4); // sealing may lengthen it
            group.assign(cards.begin() + read, cards.begin() + read + 3);
            if (acesLow)
                acesTo14(group);
            read += 3;
        } else {
            cards[skipped++] = cards[read++];
        }
    }
    std::rotate(cards.begin(), cards.begin() + read, cards.end());
    cards.resize(n - read + skipped);
}

// Whether `group` with `card` appended passes `test`, without touching the group.
template <typename Test> bool fitsWith(const CardList& group, int card, Test test)
{
    const std::size_t n = group.size() + 1;
    if (n > MeldCheck::MAX_RUN)
        return false;
    int cards[MeldCheck::MAX_RUN];
    std::copy(group.begin(), group.end(), cards);
    cards[n - 1] = card;
    return test(cards, n);
}

// The sealing passes shared by pure and impure sequences: lowest card first, each card to the
// first group it extends, until a pass places nothing. Leaves `invalid` ascending.
template <typename Test> void sealCards(PackList& groups, CardList& invalid, Test test)
{
    if (groups.empty())
        return;
    while (!invalid.empty()) {
        std::sort(invalid.begin(), invalid.end());
        // In place: the cards left are written over the ones already looked at.
        std::size_t kept = 0;
        for (const int card : invalid) {
            auto group = std::find_if(groups.begin(), groups.end(),
                [&](const CardList& g) { return fitsWith(g, card, test); });
            if (group != groups.end())
                group->push_back(card);
            else
                invalid[kept++] = card;
        }
        const bool placed = kept < invalid.size();
        invalid.resize(kept);
        if (!placed)
            break;
    }
}

} // namespace

void MeldBuilder::pickPureCards(CardList& cards, PackList& pure, CardList& invalid)
{
    pureRunPass(cards, pure, false);
    for (int& card : cards) {
        if ((card & RANK) == 14)
            card = (card & ~RANK) | 1;
    }
    std::sort(cards.begin(), cards.end(), std::greater<>());
    pureRunPass(cards, pure, true);
    acesTo14(cards);
    invalid.insert(invalid.end(), cards.begin(), cards.end());
    cards.clear();
}

void MeldBuilder::pickPureWait(CardList& cards, PackList& pureWait, CardList& invalid)
{
    std::size_t i = 0;
    while (cards.size() - i > 1) {
        const long long gap = static_cast<long long>(cards[i]) - cards[i + 1];
        if (gap == 1 || gap == 2) {
            auto& pair = pureWait.emplace_back();
            pair.reserve(3); // a wild card may complete it
            pair.assign({ cards[i], cards[i + 1] });
            i += 2;
        } else {
            invalid.push_back(cards[i]);
            ++i;
        }
    }
    if (i < cards.size())
        invalid.push_back(cards[i]);
    cards.clear();
}

void MeldBuilder::pickJokersFromPureWait(
    PackList& pureWait, CardList& invalid, CardList& jokers, int joker)
{
    // Last to first: the kept pairs end up reversed.
    std::reverse(pureWait.begin(), pureWait.end());
    std::size_t kept = 0;
    for (auto& pair : pureWait) {
        if (MeldCheck::isWild(pair[0], joker)) {
            jokers.push_back(pair[0]);
            invalid.push_back(pair[1]);
        } else if (MeldCheck::isWild(pair[1], joker)) {
            jokers.push_back(pair[1]);
            invalid.push_back(pair[0]);
        } else {
            std::swap(pureWait[kept++], pair);
        }
    }
    pureWait.resize(kept);
}

void MeldBuilder::pickJokersFromInvalid(CardList& invalid, CardList& jokers, int joker)
{
    // Last to first: the kept cards end up reversed.
    std::reverse(invalid.begin(), invalid.end());
    std::size_t kept = 0;
    for (const int card : invalid) {
        if (MeldCheck::isWild(card, joker))
            jokers.push_back(card);
        else
            invalid[kept++] = card;
    }
    invalid.resize(kept);
}

void MeldBuilder::pickSeqCards(PackList& seq, PackList& pureWait, CardList& jokers)
{
    const std::size_t count = std::min(pureWait.size(), jokers.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto& group = seq.emplace_back(std::move(pureWait[i]));
        group.push_back(jokers[i]);
    }
    pureWait.erase(pureWait.begin(), pureWait.begin() + count);
    jokers.erase(jokers.begin(), jokers.begin() + count);
}

void MeldBuilder::pickSetCards(
    PackList& set, PackList& setWait, CardList& invalid, CardList& jokers, int joker)
{
    if (!invalid.empty()) {
        // In place: the cards left single are written over the ones already looked at.
        CardList& working = invalid;
        std::size_t kept = 0;
        std::size_t first = 0; // cards before `first` are gone from the working list
        while (first < working.size()) {
            const int x = working[first++];
            int partners[3];
            std::size_t found = 0;
            unsigned suits = 1u << ((x & SUIT) >> 4);
            for (std::size_t i = first; i < working.size() && found < 3; ++i) {
                const int card = working[i];
                const unsigned suit = 1u << ((card & SUIT) >> 4);
                if ((card & RANK) == (x & RANK) && !(suits & suit)) {
                    suits |= suit;
                    partners[found++] = card;
                    // Take it out here: the first occurrence of its code not yet removed.
                    working.erase(working.begin() + i);
                    --i;
                }
            }
            if (found >= 2) {
                auto& group = set.emplace_back();
                group.reserve(4); // four suits
                group.assign(partners, partners + found);
                group.push_back(x);
            } else if (found == 1) {
                auto& pair = setWait.emplace_back();
                pair.reserve(3); // a wild card may complete it
                pair.assign({ x, partners[0] });
            } else {
                working[kept++] = x;
            }
        }
        working.resize(kept);
    }
    if (!set.empty() && !invalid.empty()) {
        // Last to first: the cards left end up reversed.
        std::reverse(invalid.begin(), invalid.end());
        std::size_t kept = 0;
        for (const int card : invalid) {
            auto group = std::find_if(set.begin(), set.end(), [&](const CardList& g) {
                return fitsWith(g, card, [joker](const int* cards, std::size_t n) {
                    return MeldCheck::set(cards, n, joker);
                });
            });
            if (group != set.end())
                group->push_back(card);
            else
                invalid[kept++] = card;
        }
        invalid.resize(kept);
    }
    const std::size_t count = std::min(setWait.size(), jokers.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto& group = set.emplace_back(std::move(setWait[i]));
        group.push_back(jokers[i]);
    }
    setWait.erase(setWait.begin(), setWait.begin() + count);
    jokers.erase(jokers.begin(), jokers.begin() + count);
}

void MeldBuilder::sealPureCards(PackList& pure, CardList& invalid)
{
    sealCards(pure, invalid,
        [](const int* cards, std::size_t n) { return MeldCheck::pureAceHighOrLow(cards, n); });
}

void MeldBuilder::sealSeqCards(PackList& seq, CardList& invalid, int joker)
{
    sealCards(seq, invalid, [joker](const int* cards, std::size_t n) {
        return MeldCheck::seqAceHighOrLow(cards, n, joker);
    });
}

void MeldBuilder::pickJokersFromPure(PackList& pure, CardList& jokers, int joker)
{
    // First and last as stored: the first three found, then the cards sealing added.
    for (auto& group : pure) {
        if (group.size() < 4)
            continue;
        if (MeldCheck::isWild(group.front(), joker)) {
            jokers.push_back(group.front());
            group.erase(group.begin());
        } else if (MeldCheck::isWild(group.back(), joker)) {
            jokers.push_back(group.back());
            group.pop_back();
        }
    }
}

void MeldBuilder::sealJokers(PackList& pure, PackList& seq, PackList& set, CardList& jokers,
    const std::function<int()>& drawPercent)
{
    while (!jokers.empty()) {
        // Candidates in order: pure groups but the first, every impure sequence, small sets.
        const std::size_t pureCount = pure.empty() ? 0 : pure.size() - 1;
        const auto smallSets = static_cast<std::size_t>(
            std::count_if(set.begin(), set.end(), [](const CardList& g) { return g.size() <= 3; }));
        const std::size_t n = pureCount + seq.size() + smallSets;
        if (n == 0)
            return;
        const std::size_t r = static_cast<std::size_t>(std::clamp(drawPercent(), 0, 99));
        std::size_t pick = r * n / 100;
        const int card = jokers.back();
        jokers.pop_back();
        if (pick < pureCount) {
            // A pure sequence that takes a wild card becomes an impure one.
            auto group = pure.begin() + static_cast<std::ptrdiff_t>(pick + 1);
            group->push_back(card);
            seq.push_back(std::move(*group));
            pure.erase(group);
            continue;
        }
        pick -= pureCount;
        if (pick < seq.size()) {
            seq[pick].push_back(card);
            continue;
        }
        pick -= seq.size();
        for (auto& group : set) {
            if (group.size() <= 3 && pick-- == 0) {
                group.push_back(card);
                break;
            }
        }
    }
}
