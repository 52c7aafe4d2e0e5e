#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace hub {

// When to retry after a connected connection was lost: one attempt per listed delay, in order,
// then give up. The default policy has no delays and never reconnects.
class ReconnectPolicy {
public:
    ReconnectPolicy() = default;
    explicit ReconnectPolicy(std::vector<std::chrono::milliseconds> delays);

    bool enabled() const { return !_delays.empty(); }
    // The wait before the attempt that follows `previousRetryCount` failed ones, or none when
    // the attempts are used up.
    std::optional<std::chrono::milliseconds> nextRetryDelay(int previousRetryCount) const;

private:
    std::vector<std::chrono::milliseconds> _delays;
};

} // namespace hub
