#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace hub {

// Message types of the hub protocol, by their wire number.
enum class MessageType {
    Invocation = 1,
    StreamItem = 2,
    Completion = 3,
    StreamInvocation = 4,
    CancelInvocation = 5,
    Ping = 6,
    Close = 7,
    Ack = 8,
    Sequence = 9,
};

// One decoded record from the server. Only the fields of its type are set.
struct HubMessage {
    MessageType type = MessageType::Ping;
    std::string target; // Invocation: the client method to call
    std::string invocationId; // Invocation (empty: no answer wanted), Completion
    nlohmann::json arguments; // Invocation: always an array
    nlohmann::json result; // Completion: null when the method returned nothing
    std::optional<std::string> error; // Completion, Close
    bool allowReconnect = false; // Close
};

} // namespace hub
