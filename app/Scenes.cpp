#include "app/Scenes.h"

#include "core/GameStart.h"
#include "core/SceneSetup.h"
#include "lobby/Hall.h"
#include "login/LoginScene.h"
#include "table/GameScene.h"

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
    registerScreen<LoginScene>(engine, QStringLiteral("login"));
    Hall::registerScene(engine);
    registerScreen<GameScene>(engine, QStringLiteral("GameScene"));
    for (const auto* name : { "wallet" })
        registerScreen<StaticScene>(engine, QString::fromLatin1(name));
}
