#pragma once

#include <cstdint>
#include <vector>

namespace rules {

// The melds worth trying in one hand, for the exact search of the best arrangement. The hand is
// held as distinct codes with their counts: the natural cards first, then the wild ones, each
// part ascending. Every candidate is a group whose validity code (as the analysis computes it)
// is a pure sequence, a sequence or a set, and it holds no more wild cards than it needs:
// taking a spare wild card out of a meld never makes its code worse and the card then counts
// nothing on its own, so some best arrangement uses only such melds.
class MeldCandidates {
public:
    static constexpr int MAX_CARDS = 14;

    struct Part {
        std::uint8_t index; // into codes()
        std::uint8_t count;
    };
    struct Meld {
        std::vector<Part> parts; // ascending index; the first is a natural card
        int code = 4; // 1 pure sequence, 2 sequence, 3 set
        int points = 0; // what its cards would count outside a meld
    };

    // `hand` holds at most MAX_CARDS codes of real cards; the caller checks it.
    MeldCandidates(const std::vector<int>& hand, int joker);

    const std::vector<int>& codes() const { return _codes; }
    const std::vector<int>& counts() const { return _counts; }
    const std::vector<int>& points() const { return _points; }
    int naturals() const { return _naturals; } // codes()[0, naturals()) are not wild
    // The melds whose first part is the natural card `index`, most points first.
    const std::vector<Meld>& startingAt(int index) const { return _byFirst[index]; }
    // The group of cards of a meld, ascending.
    std::vector<int> cards(const Meld& meld) const;

private:
    void addPureRuns();
    void addSequences();
    void addSets();
    // Every choice of `need` wild cards (counting duplicates) from the hand's wild codes.
    void chooseWilds(int need, int from, std::vector<Part>& chosen,
        const std::vector<Part>& naturals, int wantedCode);
    void keep(std::vector<Part> parts, int wantedCode);
    int indexOf(int code) const;

    int _joker;
    std::vector<int> _codes;
    std::vector<int> _counts;
    std::vector<int> _points;
    int _naturals = 0;
    std::vector<std::vector<Meld>> _byFirst;
};

} // namespace rules
