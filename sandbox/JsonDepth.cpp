#include "sandbox/JsonDepth.h"

namespace json_depth {

namespace {

struct TooDeep { };

} // namespace

nlohmann::json parse(const QByteArray& text)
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
        return nlohmann::json::parse(text.constBegin(), text.constEnd(), bound, false);
    } catch (const TooDeep&) {
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

std::string excerpt(const std::string& text)
{
    constexpr std::size_t limit = 200;
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end) + "...";
}

} // namespace json_depth
