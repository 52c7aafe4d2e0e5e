#pragma once

#include "sandbox/SandboxSettings.h"

// The table the table benchmarks measure: a deal at once, bots that think as long as at a real
// table, and a turn of the player's that lasts, so that the table stays in play meanwhile.
inline SandboxSettings playingTable()
{
    SandboxSettings s;
    s.botWait = 0.2;
    s.countDown = 0.05;
    s.dealTime = 0;
    s.dealTimeNoToss = 0;
    s.thinkMin = 2;
    s.thinkMax = 3;
    s.turnTime = 600;
    s.seed = 7;
    return s;
}
