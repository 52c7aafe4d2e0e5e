/*
 * Compares the groups a player claims with his hand, regardless of grouping and order: both sides
 * are flattened and sorted, so duplicates count. The other helpers change a list or its groups in
 * place, one card at a time, or price a drop. Nothing is kept between calls.
 */
#include "sandbox/game/HandCheck.h"

#include <algorithm>

namespace {

HandCheck::CardList flatten(const HandCheck::PackList& groups)
{
    HandCheck::CardList cards;
    for (const auto& group : groups)
        cards.insert(cards.end(), group.begin(), group.end());
    std::sort(cards.begin(), cards.end());
    return cards;
}

} // namespace

HandCheck::PackList HandCheck::withoutEmpty(const PackList& groups)
{
    PackList kept;
    for (const auto& group : groups) {
        if (!group.empty())
            kept.push_back(group);
    }
    return kept;
}

bool HandCheck::sameCards(const PackList& groups, const CardList& hand)
{
    CardList sorted = hand;
    std::sort(sorted.begin(), sorted.end());
    return flatten(groups) == sorted;
}

bool HandCheck::withinHand(const PackList& groups, const CardList& hand)
{
    CardList sorted = hand;
    std::sort(sorted.begin(), sorted.end());
    const CardList claimed = flatten(groups);
    // `std::includes` needs both ranges sorted. A hand of 5, 5, 9 covers a claim of 5, 9 but not
    // of 9, 9; an empty claim passes.
    return std::includes(sorted.begin(), sorted.end(), claimed.begin(), claimed.end());
}

bool HandCheck::removeCard(CardList& cards, int card)
{
    const auto it = std::find(cards.begin(), cards.end(), card);
    if (it == cards.end())
        return false;
    cards.erase(it);
    return true;
}

void HandCheck::removeFromGroups(PackList& groups, int card)
{
    for (auto group = groups.begin(); group != groups.end(); ++group) {
        if (removeCard(*group, card)) {
            // Erasing invalidates the iterator, so the loop must end right after it.
            if (group->empty())
                groups.erase(group);
            return;
        }
    }
}

bool HandCheck::holds(const CardList& cards, int card)
{
    return std::find(cards.begin(), cards.end(), card) != cards.end();
}

// A drop at turn 2 costs 20, but leaving at turn 2 counts as 3 and costs 40; leaving at turn 4
// counts as 5 and costs 80.
int HandCheck::dropScore(int turn, bool leave)
{
    const int n = turn + (leave ? 1 : 0);
    if (n > 4)
        return FULL_COUNT;
    return n < 3 ? 20 : 40;
}
