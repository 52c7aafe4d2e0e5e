#pragma once

#include "core/events/BusSubscription.h"
#include "engine/Node.h"

#include <functional>

class EventBus;

// The loading overlay of a scene: blocker, dimmed background and spinner, shown while the game
// server is reconnecting or a game-server request has been outstanding for over 3 seconds.
class Loading {
public:
    struct Sources {
        // Game-server requests in flight and whether the connection is reconnecting or
        // negotiating; both "none" until the scene has a game-server connection.
        std::function<int()> worldRequests = [] { return 0; };
        std::function<bool()> worldConnecting = [] { return false; };
        std::function<int()> httpRequests = [] { return 0; };
    };

    Loading(engine::Node node, EventBus& bus, Sources sources);
    ~Loading();
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

    void update(double dt);
    void hideBlock();

    float httpTimer = 0;
    float socketTimer = 0;

private:
    void setShown(bool shown);

    EventBus& _bus;
    Sources _sources;
    engine::Node _block;
    engine::Node _back;
    engine::Node _animal;
    BusSubscription _disconnected;
};
