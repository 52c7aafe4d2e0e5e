#pragma once

#include "net/hub/HubLog.h"
#include "net/hub/ReconnectPolicy.h"

#include <QString>
#include <chrono>
#include <cstddef>
#include <functional>

namespace hub {

// Settings of one HubConnection. The time-outs default to the protocol's usual values; tests
// shorten them.
struct HubConnectionOptions {
    // Called for the negotiate request and again for the socket upgrade of every start and
    // reconnect attempt; a non-empty text is sent as "Authorization: Bearer <token>".
    std::function<QString()> accessTokenProvider;
    ReconnectPolicy reconnectPolicy;
    // From opening the socket to the server's handshake reply.
    std::chrono::milliseconds handshakeTimeout { 15000 };
    // A ping goes out when nothing was sent for this long.
    std::chrono::milliseconds keepAliveInterval { 15000 };
    // The connection counts as lost when nothing was received for this long.
    std::chrono::milliseconds serverTimeout { 30000 };
    // Bounds the negotiate request of a start; a reconnect attempt's is also bounded by
    // serverTimeout.
    std::chrono::milliseconds negotiateTimeout { 100000 };
    // How long stop() waits for the server to answer the socket's close before dropping it.
    std::chrono::milliseconds closeTimeout { 5000 };
    // A record longer than this is dropped unread (and logged) instead of being buffered.
    std::size_t maximumRecordSize = 64 * 1024 * 1024;
    LogSink logSink;
};

} // namespace hub
