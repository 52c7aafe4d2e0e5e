#pragma once

#include <vector>

// Checks of what a player claims about his own cards, and the rules' fixed scores.
class HandCheck {
public:
    using CardList = std::vector<int>;
    using PackList = std::vector<std::vector<int>>;

    static constexpr int FULL_COUNT = 80; // the most a hand can cost; also an invalid show

    // The groups without empty ones.
    static PackList withoutEmpty(const PackList& groups);
    // True when the groups hold exactly the cards of `hand` (same codes, same counts).
    static bool sameCards(const PackList& groups, const CardList& hand);
    // True when every card of the groups is in `hand`, counting duplicates.
    static bool withinHand(const PackList& groups, const CardList& hand);
    // Removes the first `card` of the list; false when it holds none.
    static bool removeCard(CardList& cards, int card);
    // Removes the first `card` of the groups and drops a group left empty.
    static void removeFromGroups(PackList& groups, int card);
    static bool holds(const CardList& cards, int card);
    // Points of a drop: 20 before the third turn, 40 on the third and fourth, 80 after;
    // leaving the table counts as one more turn.
    static int dropScore(int turn, bool leave);
};
