#pragma once

#include <QString>

class RegularRoom;
class RumWorld;

// What leaving a running game costs and whether the player is asked first.
struct LeaveRules {
    // The amount text of a Points cash leave: multi x points / 100.
    static QString leaveAmount(double multi, int points);
    // Out of the game, or dropped at a Points table: nothing is left to lose.
    static bool leavesWithoutAsking(const RumWorld& world, const RegularRoom* room);
    // The confirmation text of a leave (or add cash) during a running game at `room`.
    // `scoreShown` is the table's score label ("Score: 35"): once someone has declared, a
    // Points cash leave costs the hand's points it shows.
    static QString runningLeaveText(
        const RegularRoom& room, const RumWorld& world, bool addCash, const QString& scoreShown);
};
