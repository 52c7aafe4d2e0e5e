#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// A value of a query or body dictionary: none (std::monostate), an integer or a text.
using ParamValue = std::variant<std::monostate, std::int64_t, std::string>;

// A query or body dictionary; pairs keep the order in which they were written, which is the
// order of the query text and of the JSON body's members.
using Params = std::vector<std::pair<std::string, ParamValue>>;
