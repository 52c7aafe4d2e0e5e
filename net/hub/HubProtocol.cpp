/*
 * Turns client calls into JSON records that end in the separator, and server records into
 * HubMessage values. The handshake reply has its own reader, handshakeFailure, because a valid one
 * carries no type; decode is for the records after it, parsing each once, choosing a branch by
 * type number and moving the fields into the message. Nothing is kept between calls. Malformed
 * records are reported through return values and a problem text, which can also accompany a
 * message that is still usable.
 */
#include "net/hub/HubProtocol.h"

#include "core/json/BoundedJson.h"
#include "net/hub/RecordBuffer.h"

#include <algorithm>
#include <cstdint>

namespace hub {

namespace {

using Json = nlohmann::json;

// Invalid UTF-8 in a text is replaced rather than thrown: a bad argument must not end a flow
// with a serializer error.
std::string dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string quoted(std::string_view text)
{
    return dump(Json(std::string(text)));
}

// Appends `text` as a JSON string: printable ASCII without quotes or backslashes (the method
// names and invocation ids this client sends) as it stands, anything else through the
// serializer, which escapes it.
void appendQuoted(std::string& out, std::string_view text)
{
    // Empty text counts as plain and gives "", while a"b takes the serializer path and gives
    // "a\"b".
    const bool plain = std::all_of(text.begin(), text.end(), [](char ch) {
        const auto code = static_cast<unsigned char>(ch);
        return code >= 0x20 && code < 0x7F && ch != '"' && ch != '\\';
    });
    if (!plain) {
        out += quoted(text);
        return;
    }
    out += '"';
    out += text;
    out += '"';
}

std::optional<Json> parse(std::string_view record)
{
    auto json = bounded_json::parse(record);
    // Valid JSON such as [1] or 5 is refused too, so callers can look up members without checking
    // the kind again.
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

// An optional text member: absent and null both read as none; any other type is a fault.
bool optionalText(const Json& object, const char* name, std::optional<std::string>& out)
{
    // False means mistyped only; for an absent or null member, out keeps its earlier value.
    const auto it = object.find(name);
    if (it == object.end() || it->is_null())
        return true;
    if (!it->is_string())
        return false;
    out = it->get<std::string>();
    return true;
}

bool decodeInvocation(Json& json, HubMessage& message, std::string& problem)
{
    const auto target = json.find("target");
    const auto arguments = json.find("arguments");
    std::optional<std::string> id;
    // The order matters: get_ref throws on a value that is not a string, so is_string must come
    // first. Nothing is moved into the message until every check has passed.
    if (target == json.end() || !target->is_string()
        || target->get_ref<const std::string&>().empty() || arguments == json.end()
        || !arguments->is_array() || !optionalText(json, "invocationId", id)) {
        problem = "invocation with a missing or mistyped target, arguments or invocationId ignored";
        return false;
    }
    message.target = std::move(target->get_ref<std::string&>());
    message.arguments = std::move(*arguments);
    // An absent, null or empty id ends up as the same empty string, which marks a call that wants
    // no answer.
    message.invocationId = id.value_or(std::string());
    return true;
}

bool decodeCompletion(Json& json, HubMessage& message, std::string& problem)
{
    const auto id = json.find("invocationId");
    if (id == json.end() || !id->is_string() || !optionalText(json, "error", message.error)) {
        problem = "completion with a missing or mistyped invocationId or error ignored";
        return false;
    }
    message.invocationId = std::move(id->get_ref<std::string&>());
    if (const auto result = json.find("result"); result != json.end())
        message.result = std::move(*result);
    // The message is still returned with both fields set; problem only makes the conflict visible.
    // An error next to "result":null is not reported.
    if (message.error && !message.result.is_null())
        problem = "completion " + bounded_json::excerpt(message.invocationId)
            + " carries both result and error";
    return true;
}

void decodeClose(const Json& json, HubMessage& message, std::string& problem)
{
    // A close is never rejected: a mistyped member is reported but keeps its default, so
    // reconnecting stays disallowed unless allowReconnect is a real boolean.
    if (!optionalText(json, "error", message.error))
        problem = "close message with a mistyped error";
    const auto allow = json.find("allowReconnect");
    if (allow != json.end() && allow->is_boolean())
        message.allowReconnect = allow->get<bool>();
    else if (allow != json.end() && !allow->is_null())
        problem = "close message with a mistyped allowReconnect";
}

} // namespace

std::string HubProtocol::handshakeRequest()
{
    return std::string(R"({"protocol":"json","version":1})") + RecordBuffer::Separator;
}

std::string HubProtocol::invocation(
    std::string_view target, const nlohmann::json& arguments, std::string_view invocationId)
{
    // Built in one string: a record is sent for every call.
    std::string record;
    // The fixed text, with both pairs of quotes and an empty [], takes 55 characters before the
    // separator, so 64 covers a call without arguments.
    record.reserve(64 + invocationId.size() + target.size());
    record += R"({"type":1,)";
    // With id 7, target Add and [1,2] the record is
    // {"type":1,"invocationId":"7","target":"Add","arguments":[1,2]}. Without an id the member is
    // left out altogether.
    if (!invocationId.empty()) {
        record += R"("invocationId":)";
        appendQuoted(record, invocationId);
        record += ',';
    }
    record += R"("target":)";
    appendQuoted(record, target);
    record += R"(,"arguments":)";
    // Only an empty array takes the shortcut; a null would be written as null, so callers pass an
    // array.
    if (arguments.is_array() && arguments.empty())
        record += "[]";
    else
        record += dump(arguments);
    record += '}';
    record += RecordBuffer::Separator;
    return record;
}

std::string HubProtocol::completionError(std::string_view invocationId, std::string_view error)
{
    // Both texts go through the serializer because an error text may hold quotes or line breaks.
    return R"({"type":3,"invocationId":)" + quoted(invocationId) + R"(,"error":)" + quoted(error)
        + '}' + RecordBuffer::Separator;
}

std::string HubProtocol::ping()
{
    return std::string(R"({"type":6})") + RecordBuffer::Separator;
}

std::string HubProtocol::close()
{
    return std::string(R"({"type":7})") + RecordBuffer::Separator;
}

std::optional<std::string> HubProtocol::handshakeFailure(std::string_view record)
{
    const auto json = parse(record);
    if (!json)
        return "Invalid handshake response from the server.";
    // Checked before the type so that the server's own reason wins. {} and {"error":null} are
    // accepted, but an empty error string still counts as failure.
    if (const auto error = json->find("error"); error != json->end() && !error->is_null()) {
        return "Server returned handshake error: "
            + bounded_json::excerpt(error->is_string() ? error->get<std::string>() : dump(*error));
    }
    // A type marks an ordinary hub message, such as {"type":6}, arriving where the handshake reply
    // was due.
    if (json->contains("type"))
        return "Expected a handshake response from the server.";
    return std::nullopt;
}

std::optional<HubMessage> HubProtocol::decode(std::string_view record, std::string& problem)
{
    // Cleared first so that a string reused between calls cannot show an earlier record's problem.
    problem.clear();
    auto json = parse(record);
    if (!json) {
        problem = "record that is not a JSON object ignored";
        return std::nullopt;
    }
    const auto type = json->find("type");
    // Both "1" and 1.0 are refused, as neither is stored as a JSON integer.
    if (type == json->end() || !type->is_number_integer()) {
        problem = "record without a numeric type ignored";
        return std::nullopt;
    }
    // Switching on the plain number instead of a MessageType lets unknown values reach the default
    // branch and be logged as received.
    const auto number = type->get<std::int64_t>();
    HubMessage message;
    switch (number) {
    case static_cast<int>(MessageType::Invocation):
        message.type = MessageType::Invocation;
        if (!decodeInvocation(*json, message, problem))
            return std::nullopt;
        return message;
    case static_cast<int>(MessageType::Completion):
        message.type = MessageType::Completion;
        if (!decodeCompletion(*json, message, problem))
            return std::nullopt;
        return message;
    case static_cast<int>(MessageType::Ping):
        message.type = MessageType::Ping;
        return message;
    case static_cast<int>(MessageType::Close):
        message.type = MessageType::Close;
        decodeClose(*json, message, problem);
        return message;
    case static_cast<int>(MessageType::Ack):
    case static_cast<int>(MessageType::Sequence):
        return std::nullopt; // only used with stateful reconnect, which is never asked for
    case static_cast<int>(MessageType::StreamItem):
    case static_cast<int>(MessageType::StreamInvocation):
    case static_cast<int>(MessageType::CancelInvocation):
        problem = "stream message of type " + std::to_string(number) + " ignored";
        return std::nullopt;
    default:
        problem = "unknown message type " + std::to_string(number) + " ignored";
        return std::nullopt;
    }
}

} // namespace hub
