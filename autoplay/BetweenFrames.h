#pragma once

#include <functional>
#include <memory>

namespace engine {
class Engine;
}

// Runs `tick` once after every frame, from the event loop and never inside the engine's frame
// step: the gestures a tick starts send real input events, which must not arrive while the
// scene is being stepped. A tick still waiting when a frame ends is not queued twice, and none
// runs once this object is gone or stopped.
class BetweenFrames {
public:
    BetweenFrames(engine::Engine& engine, std::function<void()> tick);
    ~BetweenFrames();
    BetweenFrames(const BetweenFrames&) = delete;
    BetweenFrames& operator=(const BetweenFrames&) = delete;

    void stop() { _stopped = true; }

private:
    engine::Engine& _engine;
    std::function<void()> _tick;
    int _callback = -1;
    bool _queued = false;
    bool _stopped = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
