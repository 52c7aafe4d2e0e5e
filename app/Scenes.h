#pragma once

namespace engine {
class Engine;
}

// Registers the controller of every scene of the app.
void registerScenes(engine::Engine& engine);
