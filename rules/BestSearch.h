#pragma once

#include "rules/MeldCandidates.h"

#include <cstdint>
#include <vector>

namespace rules {

// The exact search over the candidate melds of one hand, for the whole hand or for the hand
// less some cards (the same search answers every discard of a 14-card hand).
//
// The points of an arrangement, as the analysis counts them, take one of three forms:
// - no pure sequence: every card counts;
// - one pure sequence and no other sequence: every card outside it counts (sets too);
// - a pure sequence and a second sequence: only the cards outside melds count.
// So the least points are the least of: all cards; all cards but the richest pure run; and the
// least points left outside a choice of disjoint melds holding a pure sequence and a second
// sequence. The last is a memoised search over what is left of the hand (each distinct code
// with the number of copies left), taking the lowest natural card left either into one of the
// melds that start at it or out as a left-over card.
class BestSearch {
public:
    // Larger than any sum of a hand's points.
    static constexpr int NONE = 30000;

    struct Outcome {
        int point = 0; // the least points, at most 80
        int uncapped = 0; // the same before the cap of 80
        std::vector<std::vector<int>> melds; // ascending cards; pure, then sequences, then sets
        std::vector<int> leftOver; // every other card, ascending
    };

    explicit BestSearch(const MeldCandidates& candidates);

    // The best arrangement of the hand's cards with `counts` copies of each code (counts of
    // the candidates' codes, each at most the hand's). With `arrange` false only the points
    // are filled in. Where other groupings count the same points (every card counts, or the
    // cap is reached), the cards are laid out nearest to a finish: a pure sequence and a
    // second sequence where the hand has them, and then as many cards in melds as possible.
    Outcome solve(const std::vector<int>& counts, bool arrange);

private:
    // The most natural cards that disjoint melds can hold from the state `key`, while still
    // needing `need`; -1 when the need cannot be met. (Spare wild cards can join any sequence.)
    int mostMelded(std::uint32_t key, int need);
    int naturalsIn(const MeldCandidates::Meld& meld) const;
    // Least points left outside melds from the state `key` (the counts in _left), still
    // needing `need` (pure sequences * 3 + sequences).
    int leftOutside(std::uint32_t key, int need);
    int firstNatural() const;
    bool fits(const MeldCandidates::Meld& meld) const;
    void take(const MeldCandidates::Meld& meld, int sign);
    static int after(int need, int code);
    // The richest pure run within the counts left.
    const MeldCandidates::Meld* richestPure() const;
    // What an arrangement is laid out for: the least points left outside melds, or the most
    // natural cards in melds (where every grouping counts the same).
    enum Aim { LeastPoints, MostMelded };
    // Lays out the melds of an optimum for `aim` from the state `key`, taking them from _left.
    void collect(Aim aim, std::uint32_t key, int need, Outcome& outcome);
    // The state `key` less the cards of `meld`.
    std::uint32_t without(std::uint32_t key, const MeldCandidates::Meld& meld) const;

    const MeldCandidates& _candidates;
    std::vector<std::uint32_t> _stride; // mixed radix over the counts
    std::vector<int> _left;
    std::vector<std::int16_t> _memo; // per state and need; -1 not yet known
    std::vector<std::int8_t> _meldedMemo; // per state and need; -2 not yet known
};

} // namespace rules
