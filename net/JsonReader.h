#pragma once

#include "core/json/BoundedJson.h"
#include "net/JsonDecodeError.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

// Typed reading of REST replies into model records, with the rules every model shares:
// members are matched by exact name, undeclared members are skipped, missing members keep the
// field's default, JSON null empties a text (""), an optional record or a list, and any other
// mismatch (a text for a number, a fraction or an out-of-range number for an integer, a number
// for a flag) throws JsonDecodeError naming the member.
//
// A record takes part by an overload `void readJson(const nlohmann::json&, Record&)` found by
// argument-dependent lookup; RUMMY_JSON_FIELDS defines one from the record's field names.
namespace json_model {

void readValue(const nlohmann::json& json, bool& out);
void readValue(const nlohmann::json& json, std::int32_t& out);
void readValue(const nlohmann::json& json, std::int64_t& out);
void readValue(const nlohmann::json& json, float& out);
void readValue(const nlohmann::json& json, double& out);
void readValue(const nlohmann::json& json, std::string& out);
void readValue(const nlohmann::json& json, nlohmann::json& out);

// Throws unless the value is a JSON object.
void requireObject(const nlohmann::json& json);

template <class T>
concept Record = requires(const nlohmann::json& json, T& out)
{
    readJson(json, out);
};

// Declared together so that each one can read values of the others (a list of optionals...).
template <Record T> void readValue(const nlohmann::json& json, T& out);
template <class T> void readValue(const nlohmann::json& json, std::optional<T>& out);
template <class T> void readValue(const nlohmann::json& json, std::vector<T>& out);

template <Record T> void readValue(const nlohmann::json& json, T& out)
{
    requireObject(json);
    readJson(json, out);
}

template <class T> void readValue(const nlohmann::json& json, std::optional<T>& out)
{
    if (json.is_null()) {
        out.reset();
        return;
    }
    T value {};
    readValue(json, value);
    out = std::move(value);
}

template <class T> void readValue(const nlohmann::json& json, std::vector<T>& out)
{
    out.clear();
    if (json.is_null())
        return;
    if (!json.is_array())
        throw JsonDecodeError({}, std::string("expected an array, got ") + json.type_name());
    out.reserve(json.size());
    for (std::size_t i = 0; i < json.size(); ++i) {
        T value {};
        try {
            readValue(json[i], value);
        } catch (const JsonDecodeError& error) {
            throw error.under("[" + std::to_string(i) + "]");
        }
        out.push_back(std::move(value));
    }
}

// Reads the member `name` of an object into `out`; a missing member leaves `out` unchanged.
template <class T> void readMember(const nlohmann::json& object, const char* name, T& out)
{
    const auto it = object.find(name);
    if (it == object.end())
        return;
    try {
        readValue(*it, out);
    } catch (const JsonDecodeError& error) {
        throw error.under(name);
    }
}

// Parses `text` and reads it as a T; a text that is not JSON or nests deeper than
// bounded_json::maxDepth throws nlohmann's parse_error.
template <class T> T decode(const std::string& text)
{
    const nlohmann::json json = bounded_json::parseOrThrow(text);
    T value {};
    readValue(json, value);
    return value;
}

} // namespace json_model

#define RUMMY_JSON_MEMBER(field)                                                                   \
    ::json_model::readMember(rummy_json_in, #field, rummy_json_out.field);

// Defines readJson for a record from the names of its fields.
#define RUMMY_JSON_FIELDS(Type, ...)                                                               \
    void readJson(const nlohmann::json& rummy_json_in, Type& rummy_json_out)                       \
    {                                                                                              \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(RUMMY_JSON_MEMBER, __VA_ARGS__))                  \
    }
