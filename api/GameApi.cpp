/*
 * Fetches the game configuration, the lobby and the online counts with plain GET requests;
 * getOnlineData also keeps its payload.
 */
#include "api/GameApi.h"

#include "api/ApiRequest.h"

using api::request;

QCoro::Task<CommonResult_gameConfig> GameApi::getGameConfig()
{
    co_return co_await request<GameConfig>("game/config/get", "GET");
}

QCoro::Task<CommonResult<LobbyInfo>> GameApi::getLobbyInfo()
{
    co_return co_await request<LobbyInfo>("game/lobby/info/get", "GET");
}

QCoro::Task<CommonResult<OnlineDataModel>> GameApi::getOnlineData()
{
    auto result = co_await request<OnlineDataModel>("game/online/data/get", "GET");
    // Not reached when the request throws, so the previous counts survive.
    onlineData = result.data;
    co_return result;
}
