#include "core/json/BoundedJson.h"

namespace bounded_json {

namespace {

// Thrown by the parser callback to stop at the first level too deep.
struct TooDeep { };

nlohmann::json parseWith(std::string_view text, bool allowExceptions)
{
    // `depth` is the number of arrays and objects around the one that starts.
    const auto bound = [](int depth, nlohmann::json::parse_event_t event, nlohmann::json&) {
        const bool opens = event == nlohmann::json::parse_event_t::object_start
            || event == nlohmann::json::parse_event_t::array_start;
        if (opens && depth >= maxDepth)
            throw TooDeep {};
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), bound, allowExceptions);
    } catch (const TooDeep&) {
        if (allowExceptions)
            throw nlohmann::json::parse_error::create(
                101, 0, "nested deeper than " + std::to_string(maxDepth) + " levels", nullptr);
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

std::string compact(const nlohmann::json& value)
{
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Writes the start of a value's compact JSON, stopping once `out` is past the excerpt: each
// level writes a bracket before it goes down, so the depth gone down stays below the excerpt's
// length whatever the value's.
void writeStart(const nlohmann::json& value, std::string& out)
{
    if (!value.is_structured()) {
        out += compact(value);
        return;
    }
    const bool array = value.is_array();
    out += array ? '[' : '{';
    bool first = true;
    for (auto it = value.begin(); it != value.end(); ++it) {
        if (out.size() > excerptLength)
            return;
        if (!first)
            out += ',';
        first = false;
        if (!array)
            out += compact(nlohmann::json(it.key())) + ':';
        writeStart(it.value(), out);
    }
    out += array ? ']' : '}';
}

} // namespace

nlohmann::json parse(std::string_view text)
{
    try {
        return parseWith(text, false);
    } catch (const nlohmann::json::exception&) {
        // A number beyond a double's range fails even without exceptions.
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

nlohmann::json parseOrThrow(std::string_view text)
{
    try {
        return parseWith(text, true);
    } catch (const nlohmann::json::out_of_range& error) {
        // A number beyond a double's range (1e400) fails with another error type: it is a text
        // that cannot be read like any other.
        throw nlohmann::json::parse_error::create(101, 0, error.what(), nullptr);
    }
}

std::string excerpt(std::string_view text)
{
    if (text.size() <= excerptLength)
        return std::string(text);
    std::size_t end = excerptLength;
    // Back off continuation bytes so that a multi-byte character is not split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end)) + "...";
}

std::string dumpExcerpt(const nlohmann::json& value)
{
    std::string start;
    writeStart(value, start);
    return excerpt(start);
}

} // namespace bounded_json
