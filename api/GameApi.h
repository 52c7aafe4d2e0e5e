#pragma once

#include "api/LobbyModels.h"
#include "net/CommonResult.h"
#include "net/CommonResult_gameConfig.h"

#include <QCoroTask>
#include <optional>

// The configuration, lobby and online-count reads.
class GameApi {
public:
    GameApi() = delete;

    // Replaced by every decoded getOnlineData reply, a refused one included (then none).
    static inline std::optional<OnlineDataModel> onlineData;

    static QCoro::Task<CommonResult_gameConfig> getGameConfig();
    static QCoro::Task<CommonResult<LobbyInfo>> getLobbyInfo();
    static QCoro::Task<CommonResult<OnlineDataModel>> getOnlineData();
};
