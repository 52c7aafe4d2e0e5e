#include "app/Scenes.h"

#include "core/Constants.h"
#include "core/GameStart.h"
#include "core/i18n/LocalText.h"
#include "engine/Engine.h"

namespace {

// A scene whose screen is not built yet: its static texts only.
class StaticScene : public engine::SceneController {
public:
    using SceneController::SceneController;
};

// Every scene's static texts are set before its controller is built, as their elements start.
template <typename Controller>
void registerScreen(engine::Engine& engine, const QString& name)
{
    engine.registerScene(name, [](const engine::SceneContext& context) {
        LocalText::apply(context.root, Constants::i18n());
        return std::make_unique<Controller>(context);
    });
}

} // namespace

void registerScenes(engine::Engine& engine)
{
    registerScreen<GameStart>(engine, QStringLiteral("Loading"));
    for (const auto* name : { "login", "hall", "GameScene", "wallet" })
        registerScreen<StaticScene>(engine, QString::fromLatin1(name));
}
