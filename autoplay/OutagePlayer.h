#pragma once

struct PlayerContext;

// The start-up scene while the server cannot be reached: the network box's confirm starts the
// start-up again, as a person taps OK and tries again after a server's short outage. The player
// gives up once the server has stayed away for its patience.
class OutagePlayer {
public:
    void tick(PlayerContext& c);

private:
    double _since = -1; // real time the first box was answered
    double _nextTap = -1; // real time the next box may be answered
};
