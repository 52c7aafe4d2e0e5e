#pragma once

#include "rules/RumAlgorithm.h"

class TableRandom;

// How a bot plays a hand, on top of the rules engine: every choice compares the points of the
// smart arrangement of the cards it would keep.
class BotBrain {
public:
    using CardList = RumAlgorithm::CardList;
    using PackList = RumAlgorithm::PackList;

    struct Arrangement {
        PackList groups;
        int points = 80;
        bool pure = false; // holds a pure sequence
    };
    struct Discard {
        int card = 0;
        Arrangement rest; // the arrangement of the cards kept; 0 points: finish with it
    };

    // The rules engine's random choices are drawn from the table's generator.
    explicit BotBrain(TableRandom& random);

    Arrangement arrange(const CardList& hand, int joker);
    // Takes the open card when it is wild or when keeping it lowers the hand's points.
    bool takesOpen(const CardList& hand, int top, int joker);
    // The card whose discard leaves the fewest points (the highest card on a tie; never a
    // wild card while another does as well).
    Discard chooseDiscard(const CardList& hand, int joker);
    // A hand not worth playing, dropped while the drop is cheap: no pure sequence, no wild
    // card and hardly a pair that could become one.
    bool dropsHand(const CardList& hand, int joker, int turn);

private:
    int faceValue(int card, int joker) const;

    RumAlgorithm _rules;
};
