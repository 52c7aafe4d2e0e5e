#pragma once

#include "app/QuickTables.h"

// The table the table benchmarks measure: bots that think as long as at a real table, and a
// turn of the player's that lasts, so that the table stays in play meanwhile.
inline SandboxSettings playingTable()
{
    SandboxSettings s = quickTables(2, 3);
    s.botWait = 0.2;
    s.turnTime = 600;
    return s;
}
