#pragma once

#include "app/QuickTables.h"

// The sandbox of the tests that play whole tables, on a free port with its store in `db`: bots
// that think at once, no waits for animations, and an offline player's seat that outlasts
// anything a test does. Each fixture sets its bots' arrival and the turn times after it.
inline SandboxSettings fastTables(const QString& db, const QString& pin)
{
    SandboxSettings s = quickTables(0.002, 0.01);
    s.port = 0;
    s.db = db;
    s.pin = pin;
    s.offlinePlay = 30;
    s.seatHold = 30;
    return s;
}
