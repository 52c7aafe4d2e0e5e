#pragma once

#include "api/UserReplies.h"
#include "engine/SceneController.h"
#include "loading/Loading.h"

#include <optional>
#include <string>

// The start-up driver, controller of the "Loading" scene: localisation, device, settings,
// sounds and channel, then the server configuration, the geolocation and the stored token,
// which decide between the sign-in scene and the lobby.
class GameStart : public engine::SceneController {
public:
    explicit GameStart(const engine::SceneContext& context);

    void start() override;
    void update(double dt) override;

    // Geolocation attempts made in this process (at most five).
    static inline int requestIpTimes = 0;

    engine::Task<> gameStart();
    engine::Task<> getGameConfig();
    engine::Task<std::optional<UserAdd>> getUserAddress();
    engine::Task<> autoLogin();
    // Rewrites the stored login-history entry that holds `oldToken` to hold `newToken`.
    static void updateLoginHistoryInfo(const std::string& oldToken, const std::string& newToken);

private:
    Loading _loading;
};
