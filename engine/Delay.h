#pragma once

#include "engine/Task.h"

#include <coroutine>

namespace engine {

// co_await engine::delay(seconds): waits in frame time, counted by the current engine's frame
// clock. Awaited in an engine::Task it knows the flow's owner: when the owner ends, the clock
// resumes it at the next frame (so the flow unwinds) instead of waiting the full time. Awaited in
// a QCoro::Task it has no owner and is never cancelled. Zero or less resumes at the next frame.
// When the engine itself is destroyed, every pending delay resumes by throwing FlowCancelled.
class DelayAwaiter {
public:
    explicit DelayAwaiter(double seconds)
        : _seconds(seconds)
    {
    }

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const
    {
        if (_abandoned)
            throw FlowCancelled();
    }

    void bindOwner(FlowOwner* owner) { _owner = owner; }

private:
    friend class FrameClock;

    double _seconds;
    FlowOwner* _owner = nullptr;
    bool _abandoned = false;
};

inline DelayAwaiter delay(double seconds)
{
    return DelayAwaiter(seconds);
}

} // namespace engine
