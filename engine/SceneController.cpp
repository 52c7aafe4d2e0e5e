/*
 * Takes a scene's name, engine and root from the context and names its flows likewise.
 */
#include "engine/SceneController.h"

namespace engine {

SceneController::SceneController(const SceneContext& context)
    : flows(context.name)
    , _engine(context.engine)
    , _name(context.name)
    , _root(context.root)
{
}

SceneController::~SceneController() = default;

} // namespace engine
