#include "net/hub/ReconnectPolicy.h"

#include <algorithm>

namespace hub {

ReconnectPolicy::ReconnectPolicy(std::vector<std::chrono::milliseconds> delays)
    : _delays(std::move(delays))
{
    // A negative wait would make a QTimer refuse to start and the attempt never come.
    for (auto& delay : _delays)
        delay = std::max(delay, std::chrono::milliseconds::zero());
}

std::optional<std::chrono::milliseconds> ReconnectPolicy::nextRetryDelay(
    int previousRetryCount) const
{
    if (previousRetryCount < 0 || static_cast<std::size_t>(previousRetryCount) >= _delays.size())
        return std::nullopt;
    return _delays[static_cast<std::size_t>(previousRetryCount)];
}

} // namespace hub
