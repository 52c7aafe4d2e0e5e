#pragma once

#include "net/hub/HubConnectionOptions.h"

#include <cstdint>
#include <functional>

// What a world reads time from and how it sets up its hub connections. The defaults serve the
// app; tests inject their own clocks.
struct WorldOptions {
    // Frame time in seconds, counted by the engine's frame clock (the current engine's by
    // default; 0 without one). The world's count-down and heartbeat advance by its steps.
    std::function<double()> frameTime;
    // Milliseconds for the heartbeat and the latency; only differences are used (a steady
    // clock by default).
    std::function<std::int64_t()> nowMs;
    // Settings of each hub connection. The reconnect policy is always the world's own (two
    // attempts, after 2 ms and 5 ms); an empty log sink writes to the debug log.
    hub::HubConnectionOptions hub;
};
