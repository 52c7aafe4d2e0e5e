#include "app/Scenes.h"

#include "core/GameStart.h"
#include "core/SceneSetup.h"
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
    registerScreen<GameScene>(engine, QStringLiteral("GameScene"));
    for (const auto* name : { "hall", "wallet" })
        registerScreen<StaticScene>(engine, QString::fromLatin1(name));
}
