#pragma once

#include <vector>

// An independent definition of the validity code, written from the rules of the game rather than
// from the engine's procedure: a group is a sequence when its wild cards can be given ranks and
// suits that make it a run of one suit, and a set when they can make it one rank in distinct
// suits. It enumerates every concrete meld of the group's size and asks whether the group can
// become that meld: each natural card must be one of the meld's cards (each in its own place),
// and the wild cards take the places left. That is exactly "some way of giving the wild cards a
// rank and suit works", without enumerating 52^n assignments.
class BruteForceMelds {
public:
    static bool isWild(int card, int joker);
    // A run of one ordinary suit with the cards as they are (no substitution).
    static bool isConcreteRun(const std::vector<int>& cards);
    static bool canBeRun(const std::vector<int>& cards, int joker);
    static bool canBeSet(const std::vector<int>& cards, int joker);
    // 0 all wild, 1 pure sequence, 2 sequence, 3 set, 4 none.
    static int code(const std::vector<int>& cards, int joker);
};
