// The client's hub message parser: any record decodes to a message of a type the client acts on
// or to none, never throws, and keeps the promises callers rely on (an invocation has a target
// and an array of arguments) and what the client answers from it reads back.
#include "fuzz/FuzzSupport.h"
#include "net/hub/HubProtocol.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view record(reinterpret_cast<const char*>(data), size);
    (void)hub::HubProtocol::handshakeFailure(record);

    std::string problem;
    const auto message = hub::HubProtocol::decode(record, problem);
    if (!message)
        return 0;
    using hub::MessageType;
    switch (message->type) {
    case MessageType::Invocation:
        fuzz::check(message->arguments.is_array(), "invocation arguments not an array");
        fuzz::check(!message->target.empty(), "invocation without a target");
        break;
    case MessageType::Completion:
    case MessageType::Ping:
    case MessageType::Close:
        break;
    default:
        fuzz::fail("decoded a message type the client does not act on");
    }
    // What the client writes back from decoded values must be a valid record too.
    if (message->type == MessageType::Invocation && !message->invocationId.empty()) {
        const std::string answer
            = hub::HubProtocol::completionError(message->invocationId, message->target);
        std::string again;
        const auto echoed = hub::HubProtocol::decode(
            std::string_view(answer).substr(0, answer.size() - 1), again);
        fuzz::check(echoed && echoed->type == MessageType::Completion
                && echoed->invocationId == message->invocationId,
            "a completion the client writes does not read back", again);
    }
    return 0;
}
