#pragma once

#include "api/UserReplies.h"
#include "engine/Task.h"
#include "net/CommonResult.h"

#include <optional>

// Asks the server for a fresh access token. Without a usable reply (no connection, an
// undecodable body) the failure is logged and the result is empty: a network failure, not a
// refusal. A cancelled flow still ends the caller.
engine::Task<std::optional<CommonResult<RefreshToken>>> refreshAccessToken();

// Whether the reply gives a token to sign in with: an accepted refresh without one counts as
// refused.
bool grantsToken(const CommonResult<RefreshToken>& reply);
