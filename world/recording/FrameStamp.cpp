/*
 * Reads the current engine's frame clock, falling back to a zero stamp.
 */
#include "world/recording/FrameStamp.h"

#include "engine/Engine.h"

FrameStamp engineFrame()
{
    auto* engine = engine::Engine::current();
    if (!engine)
        return {};
    return { engine->clock().frame(), engine->clock().time() };
}
