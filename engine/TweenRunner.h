#pragma once

#include "engine/Tween.h"

#include <memory>
#include <vector>

namespace engine {

class FrameClock;

// Advances the playing tweens once per frame (see Tween.h for the rules).
class TweenRunner {
public:
    explicit TweenRunner(const FrameClock& clock)
        : _clock(clock)
    {
    }

    Tween play(std::vector<detail::Track> tracks, double duration);
    void step();
    size_t running() const { return _tweens.size(); }
    // Ends every tween; their awaiters throw FlowCancelled.
    void shutdown();

    void complete(detail::TweenState& state);

private:
    void advance(detail::TweenState& state, double elapsed);
    void begin(detail::TweenState& state, detail::Track& track);
    void notify(detail::TweenState& state);

    const FrameClock& _clock;
    std::vector<std::shared_ptr<detail::TweenState>> _tweens;
};

} // namespace engine
