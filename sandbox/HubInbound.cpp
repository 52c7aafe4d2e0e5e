#include "sandbox/HubInbound.h"

#include "core/json/BoundedJson.h"

namespace {

HubInbound fatal(std::string error)
{
    HubInbound m;
    m.kind = HubInbound::Kind::Fatal;
    m.error = std::move(error);
    return m;
}

} // namespace

HubInbound HubInbound::parse(const QByteArray& record)
{
    const nlohmann::json j
        = bounded_json::parse(std::string_view(record.constData(), std::size_t(record.size())));
    if (j.is_discarded() || !j.is_object())
        return fatal("Message is not a JSON object.");
    const auto type = j.find("type");
    if (type == j.end() || !type->is_number_integer())
        return fatal("Missing or invalid 'type' property.");

    HubInbound m;
    switch (type->get<std::int64_t>()) {
    case 1:
        m.kind = Kind::Invocation;
        break;
    case 4:
        m.kind = Kind::StreamInvocation;
        break;
    case 6:
        m.kind = Kind::Ping;
        return m;
    case 7:
        m.kind = Kind::Close;
        return m;
    default:
        m.kind = Kind::Ignored;
        return m;
    }

    if (const auto id = j.find("invocationId"); id != j.end()) {
        if (!id->is_string())
            return fatal("Invalid 'invocationId' property.");
        m.invocationId = id->get<std::string>();
    }
    if (m.kind == Kind::StreamInvocation && !m.invocationId)
        return fatal("Missing 'invocationId' property of a stream invocation.");
    const auto target = j.find("target");
    if (target == j.end() || !target->is_string() || target->get_ref<const std::string&>().empty())
        return fatal("Missing or invalid 'target' property.");
    m.target = target->get<std::string>();
    const auto arguments = j.find("arguments");
    if (arguments == j.end() || !arguments->is_array())
        return fatal("Missing or invalid 'arguments' property.");
    m.arguments = *arguments;
    return m;
}
