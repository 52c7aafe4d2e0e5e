#pragma once

#include "engine/Delay.h"
#include "engine/Log.h"
#include "engine/Task.h"

// A request that the server refused, sent again a bounded number of times with a growing pause
// (frame time): 1 s before the second try, then 2 s, 4 s and 8 s; five tries in all.
namespace Retry {

constexpr int maxTries = 5;

// The pause before try number `attempt` (2 to maxTries).
inline double pauseBefore(int attempt)
{
    return double(1 << (attempt - 2));
}

// After a refused first try: pauses and tries again until the server accepts or every try is
// used; giving up is logged under `what`. `attempt` is a plain function returning a Task<bool>
// (true: accepted); a request that fails without a reply ends the tries by its exception.
inline engine::Task<> resend(QString what, engine::Task<bool> (*attempt)())
{
    for (int tries = 2; tries <= maxTries; ++tries) {
        co_await engine::delay(pauseBefore(tries));
        const bool accepted = co_await attempt();
        if (accepted)
            co_return;
    }
    engine::log(what + QStringLiteral(": refused ") + QString::number(maxTries)
        + QStringLiteral(" times, not sent again"));
}

} // namespace Retry
