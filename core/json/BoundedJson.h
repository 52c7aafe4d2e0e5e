#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Reading JSON that comes from outside the process (the game server, the REST server, a
// recording). The reader itself is iterative, but copying, comparing, printing and destroying a
// value recurse once per level, so a value nested deeper than every message needs is refused
// as it is read, like one that is not JSON.
namespace bounded_json {

// Levels of arrays and objects a value may have: a lone scalar has 0, [[1]] has 2.
inline constexpr int maxDepth = 64;

// Characters of an outside value that an error or log text quotes at most.
inline constexpr std::size_t excerptLength = 300;

// The value of `text`, or a discarded value when it is not JSON or nests deeper than maxDepth.
nlohmann::json parse(std::string_view text);

// The same, throwing nlohmann's parse_error where the text is not JSON or nests too deep.
nlohmann::json parseOrThrow(std::string_view text);

// The start of a text for an error or log line: at most excerptLength characters (never
// splitting a UTF-8 sequence), with "..." when it was cut.
std::string excerpt(std::string_view text);

// The compact JSON of a value, cut like excerpt(); invalid UTF-8 is replaced. Only the start of
// the value is written, so any value, however large or deep, is safe to show.
std::string dumpExcerpt(const nlohmann::json& value);

} // namespace bounded_json
