/*
 * Builds, recognises and prints the JSON lines of a recording. Recording and replay both pass an
 * invocation's arguments through keptArguments(), so both sides hold the same placeholder where a
 * login has its first argument.
 */
#include "world/recording/RecordFormat.h"

#include "core/json/BoundedJson.h"

namespace record {

namespace {

const char* const redactedToken = "(access token)";

} // namespace

nlohmann::json header()
{
    return { { "recording", "hub" }, { "version", version } };
}

bool isHeader(const nlohmann::json& line)
{
    // value() throws on anything but an object, so the type is tested first.
    return line.is_object() && line.value("recording", "") == "hub"
        && line.value("version", 0) == version;
}

bool isSend(const std::string& kind)
{
    return kind == "start" || kind == "invoke" || kind == "stop";
}

nlohmann::json keptArguments(const std::string& method, const nlohmann::json& arguments)
{
    if (method != "login" || !arguments.is_array() || arguments.empty())
        return arguments;
    // Changed on a copy: the caller still needs the real arguments for the call itself.
    nlohmann::json kept = arguments;
    kept[0] = redactedToken;
    return kept;
}

std::string line(const nlohmann::json& record)
{
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

QString shown(const nlohmann::json& record)
{
    nlohmann::json fields = record;
    for (const char* stamp : { "frame", "t", "link" })
        fields.erase(stamp);
    return QString::fromStdString(bounded_json::dumpExcerpt(fields));
}

} // namespace record
