#include "app/Scenes.h"

#include "core/GameStart.h"
#include "core/SceneSetup.h"
#include "lobby/Hall.h"
#include "login/LoginScene.h"
#include "table/GameScene.h"
#include "wallet/WalletScene.h"

void registerScenes(engine::Engine& engine)
{
    registerScreen<GameStart>(engine, QStringLiteral("Loading"));
    registerScreen<LoginScene>(engine, QStringLiteral("login"));
    Hall::registerScene(engine);
    registerScreen<WalletScene>(engine, QStringLiteral("wallet"));
    registerScreen<GameScene>(engine, QStringLiteral("GameScene"));
}
