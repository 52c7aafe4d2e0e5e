#pragma once

#include "engine/Node.h"

class RumWorld;

// The top bar's clock and network quality: the time, the network icon (1 to 4) and the latency
// in ms, refreshed once a second of frame time (and at the first frame).
class StatusBar {
public:
    StatusBar(engine::Node timeText, engine::Node netIcon, engine::Node netText);

    void update(double dt, const RumWorld& world);

    // The network icon (1 to 4) for a latency in ms.
    static int netLevel(long long latencyMs);

    // Seconds since the clock was last refreshed.
    double timer = 0;

private:
    engine::Node _timeText;
    engine::Node _netIcon;
    engine::Node _netText;
    int _shownNet = 0;
    long long _shownLatency = -1;
};
