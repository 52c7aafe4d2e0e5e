#include "app/Scenes.h"

#include "core/GameStart.h"
#include "core/SceneSetup.h"

namespace {

// A scene whose screen is not built yet: its texts and message UI only.
class StaticScene : public engine::SceneController {
public:
    using SceneController::SceneController;
};

} // namespace

void registerScenes(engine::Engine& engine)
{
    registerScreen<GameStart>(engine, QStringLiteral("Loading"));
    for (const auto* name : { "login", "hall", "GameScene", "wallet" })
        registerScreen<StaticScene>(engine, QString::fromLatin1(name));
}
