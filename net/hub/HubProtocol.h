#pragma once

#include "net/hub/HubMessage.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace hub {

// The JSON hub protocol's records: what the client writes (each ended by the separator, ready
// to send) and how the server's records are read. Unknown fields are ignored everywhere.
class HubProtocol {
public:
    HubProtocol() = delete;

    static std::string handshakeRequest();
    // `invocationId` empty: fire-and-forget, the server answers nothing.
    static std::string invocation(
        std::string_view target, const nlohmann::json& arguments, std::string_view invocationId);
    static std::string completionError(std::string_view invocationId, std::string_view error);
    static std::string ping();
    static std::string close();

    // The server's handshake reply: none when accepted, else the reason it failed.
    static std::optional<std::string> handshakeFailure(std::string_view record);

    // A record the client acts on (Invocation, Completion, Ping, Close), or none. `problem` gets
    // a short line worth logging: why a record was dropped, or a fault in one still used; it
    // stays empty for records ignored by design (Ack, Sequence).
    static std::optional<HubMessage> decode(std::string_view record, std::string& problem);
};

} // namespace hub
