#pragma once

#include <QByteArray>
#include <nlohmann/json.hpp>
#include <string>

// Reading a client's JSON (REST bodies, hub messages). Copying, comparing, printing and
// destroying a value recurse once per level, so a body nested deeper than any request needs is
// refused as it is read, like one that is not JSON.
namespace json_depth {

// Levels of arrays and objects a request may have: [[1]] has 2.
inline constexpr int maxDepth = 64;

// The value of `text`, or a discarded value when it is not JSON or nests deeper than maxDepth.
nlohmann::json parse(const QByteArray& text);

// The start of a client's text for a reply or log line: at most 200 bytes, "..." when cut.
std::string excerpt(const std::string& text);

} // namespace json_depth
