#pragma once

#include "sandbox/SandboxSettings.h"

// A local backend whose tables wait for nothing but their players, for the programs and tests
// that play real tables: a short count-down, the deal at once, bots that think `thinkMin` to
// `thinkMax` seconds, and a fixed seed. Callers set the bots' arrival and the turn times.
inline SandboxSettings quickTables(double thinkMin, double thinkMax, int seed = 7)
{
    SandboxSettings s;
    s.countDown = 0.05;
    s.dealTime = 0;
    s.dealTimeNoToss = 0;
    s.thinkMin = thinkMin;
    s.thinkMax = thinkMax;
    s.seed = seed;
    return s;
}
