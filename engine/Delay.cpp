/*
 * Hands a suspended coroutine to the current engine's frame clock.
 */
#include "engine/Delay.h"

#include "engine/Engine.h"

#include <stdexcept>

namespace engine {

void DelayAwaiter::await_suspend(std::coroutine_handle<> handle)
{
    Engine* engine = Engine::current();
    if (!engine)
        throw std::logic_error("engine::delay needs a running engine::Engine");
    // The clock throws FlowCancelled here once shut down.
    engine->clock().schedule(this, handle, _seconds, _owner);
}

} // namespace engine
