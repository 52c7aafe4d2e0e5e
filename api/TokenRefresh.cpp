/*
 * Turns a throwing token request into an empty result and judges whether a reply carries a token.
 */
#include "api/TokenRefresh.h"

#include "api/UserApi.h"
#include "engine/FlowFailure.h"

engine::Task<std::optional<CommonResult<RefreshToken>>> refreshAccessToken()
{
    try {
        // Awaited inside the try, or the failure would escape the handler.
        co_return co_await UserApi::refreshToken();
    } catch (...) {
        engine::logFailure(QStringLiteral("token refresh failed"));
    }
    co_return std::nullopt;
}

bool grantsToken(const CommonResult<RefreshToken>& reply)
{
    return reply.succ && reply.data && !reply.data->token.empty();
}
