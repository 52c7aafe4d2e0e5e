#pragma once

#include <vector>

class RegularRoom;
struct HandModel;

// The practice hint: while it is the player's turn at a practice table and he holds 14 known
// cards, the card whose discard leaves the fewest points shows its hint mark. Never at a cash
// table, whatever the setting. The best discard is worked out again only when the hand changes.
class PracticeHint {
public:
    explicit PracticeHint(const HandModel& hand);

    // Every frame: `enabled` is the player's setting, `myTurn` whether the turn is his.
    void update(const RegularRoom* room, bool myTurn, bool enabled);

    // Whether the hint may show at this room at all: a practice room.
    static bool allowedAt(const RegularRoom* room);
    // The card marked now, 0 for none.
    int marked() const { return _marked; }

private:
    void mark(int card);

    const HandModel& _cards; // the hand on the table
    std::vector<int> _hand; // the hand the mark was worked out for
    int _best = 0;
    int _marked = 0;
};
