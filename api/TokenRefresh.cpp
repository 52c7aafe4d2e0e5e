#include "api/TokenRefresh.h"

#include "api/UserApi.h"
#include "engine/Log.h"

engine::Task<std::optional<CommonResult<RefreshToken>>> refreshAccessToken()
{
    try {
        co_return co_await UserApi::refreshToken();
    } catch (const engine::FlowCancelled&) {
        throw;
    } catch (const std::exception& error) {
        engine::log(QStringLiteral("token refresh failed: ") + QString::fromUtf8(error.what()));
    }
    co_return std::nullopt;
}

bool grantsToken(const CommonResult<RefreshToken>& reply)
{
    return reply.succ && reply.data && !reply.data->token.empty();
}
