#pragma once

#include <QByteArray>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// One record from a client after the handshake, decoded. A record that breaks the protocol
// (not a JSON object, no numeric `type`, an Invocation without a text `target` or an array of
// `arguments`, a `invocationId` that is not text) is Fatal: the connection ends with `error`.
// Message types the server has no use for (stream items, cancels, completions of client
// results, acks, unknown numbers) are Ignored, as the reference peers do.
struct HubInbound {
    enum class Kind { Invocation, StreamInvocation, Ping, Close, Ignored, Fatal };

    Kind kind = Kind::Ignored;
    std::string target;
    nlohmann::json arguments; // always an array for an invocation
    std::optional<std::string> invocationId; // none: the caller wants no completion
    std::string error; // Fatal: why

    static HubInbound parse(const QByteArray& record);
};
