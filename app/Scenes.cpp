/*
 * Binds the scene names to their controllers, each wrapped so that prepareScene runs before the
 * controller is built.
 */
#include "app/Scenes.h"

#include "app/SceneSetup.h"
#include "loading/GameStart.h"
#include "lobby/Hall.h"
#include "lobby/LobbyPictures.h"
#include "login/LoginScene.h"
#include "table/GameScene.h"
#include "wallet/WalletScene.h"

void registerScenes(engine::Engine& engine)
{
    // AutoPlayer::play compares against these exact names, case included, so a rename must be made
    // there too.
    registerScreen<GameStart>(engine, QStringLiteral("Loading"));
    registerScreen<LoginScene>(engine, QStringLiteral("login"));
    addLobbyPictures(engine.commonPictures());
    registerScreen<Hall>(engine, QStringLiteral("hall"));
    registerScreen<WalletScene>(engine, QStringLiteral("wallet"));
    registerScreen<GameScene>(engine, QStringLiteral("GameScene"));
}
