#pragma once

#include "engine/Engine.h"

#include <memory>

// What every scene of the app gets before its controller is built: its static texts (LocalText)
// and, when the scene has a "MessageUI" element, the message UI that shows the boxes and toasts
// posted on the bus while the scene lives.
void prepareScene(const engine::SceneContext& context);

template <typename Controller> void registerScreen(engine::Engine& engine, const QString& name)
{
    engine.registerScene(name, [](const engine::SceneContext& context) {
        prepareScene(context);
        return std::make_unique<Controller>(context);
    });
}
