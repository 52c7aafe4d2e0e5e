#pragma once

#include "rules/RumAlgorithm.h"

class TableRandom;

// How a bot plays a hand, on top of the rules engine: every choice compares the points of an
// arrangement of the cards it would keep, either the greedy smart sort or the proven best
// arrangement. The bots' skill says how often they use the best one.
class BotBrain {
public:
    using CardList = RumAlgorithm::CardList;
    using PackList = RumAlgorithm::PackList;

    enum class Sorting { Smart, Best };

    struct Arrangement {
        PackList groups;
        int points = 80;
        bool pure = false; // holds a pure sequence
    };
    struct Discard {
        int card = 0;
        Arrangement rest; // the arrangement of the cards kept; 0 points: finish with it
    };

    // The rules engine's random choices and the skill's draws come from the table's generator.
    // `skill`: the share in percent (0-100) of the bots' moves weighed with the best arrangement.
    BotBrain(TableRandom& random, int skill);

    // The sorting one move of a bot is weighed with; draws from the generator only when the
    // skill is neither 0 nor 100.
    Sorting sortingForMove();

    Arrangement arrange(const CardList& hand, int joker, Sorting sorting);
    // Takes the open card when it is wild or when keeping it lowers the hand's points.
    bool takesOpen(const CardList& hand, int top, int joker, Sorting sorting);
    // The card whose discard leaves the fewest points (the highest card on a tie; never a
    // wild card while another does as well). The best arrangement also breaks a tie at the cap
    // of 80 by the points before the cap. A `kept` card (the one just taken from the open
    // pile) is never the discard: taking a card only to throw it back is no move at all.
    Discard chooseDiscard(const CardList& hand, int joker, Sorting sorting, int kept = 0);
    // A hand not worth playing, dropped while the drop is cheap: no pure sequence, no wild
    // card and hardly a pair that could become one.
    bool dropsHand(const CardList& hand, int joker, int turn, Sorting sorting);

private:
    int faceValue(int card, int joker) const;
    // The discard leaving the fewest points under `sorting`, trying every card but `kept`.
    Discard chooseDiscardByTrying(const CardList& hand, int joker, Sorting sorting, int kept);

    TableRandom& _random;
    int _skill;
    RumAlgorithm _rules;
};
