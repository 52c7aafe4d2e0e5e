/*
 * Turns single JSON values into C++ fields and refuses those that do not fit. The integer
 * overloads share one range-checked template. A refusal starts as a JsonDecodeError with an empty
 * path; readMember and the vector reader add the names and indexes as it passes up through them.
 */
#include "net/JsonReader.h"

#include <cmath>
#include <limits>

namespace json_model {

namespace {

[[noreturn]] void mismatch(const char* expected, const nlohmann::json& json)
{
    throw JsonDecodeError({}, std::string("expected ") + expected + ", got " + json.type_name());
}

template <class Int> Int readInteger(const nlohmann::json& json)
{
    using limits = std::numeric_limits<Int>;
    // Tested first because is_number_integer is true for unsigned values too; read as int64, one
    // above that type's maximum would turn negative.
    if (json.is_number_unsigned()) {
        const auto value = json.get<std::uint64_t>();
        if (value <= static_cast<std::uint64_t>(limits::max()))
            return static_cast<Int>(value);
    } else if (json.is_number_integer()) {
        const auto value = json.get<std::int64_t>();
        if (value >= limits::min() && value <= limits::max())
            return static_cast<Int>(value);
    } else if (json.is_number_float()) {
        // A whole number written with a fraction part ("3.0") is still an integer; 2.5 is not,
        // and silently truncating it would change an amount or a count.
        const auto value = json.get<double>();
        if (std::trunc(value) != value)
            throw JsonDecodeError(
                {}, "expected an integer, got " + bounded_json::dumpExcerpt(json));
        // Both bounds are powers of two, which a double holds exactly, whereas the int64 maximum
        // would round up to 2^63 and let that value through. For int32 the upper test is value <
        // 2147483648.0.
        if (value >= static_cast<double>(limits::min())
            && value < -static_cast<double>(limits::min()))
            return static_cast<Int>(value);
    } else {
        mismatch("an integer", json);
    }
    // The number branches fall through to here when their range test fails, as 3000000000 does for
    // an int32.
    throw JsonDecodeError({}, "integer out of range: " + bounded_json::dumpExcerpt(json));
}

} // namespace

void readValue(const nlohmann::json& json, bool& out)
{
    if (!json.is_boolean())
        mismatch("a flag", json);
    out = json.get<bool>();
}

void readValue(const nlohmann::json& json, std::int32_t& out)
{
    out = readInteger<std::int32_t>(json);
}

void readValue(const nlohmann::json& json, std::int64_t& out)
{
    out = readInteger<std::int64_t>(json);
}

void readValue(const nlohmann::json& json, float& out)
{
    // Whole numbers pass as well: 3 reads as 3.0.
    if (!json.is_number())
        mismatch("a number", json);
    out = json.get<float>();
}

void readValue(const nlohmann::json& json, double& out)
{
    if (!json.is_number())
        mismatch("a number", json);
    out = json.get<double>();
}

void readValue(const nlohmann::json& json, std::string& out)
{
    if (json.is_null()) {
        out.clear();
        return;
    }
    if (!json.is_string())
        mismatch("a text", json);
    out = json.get<std::string>();
}

void readValue(const nlohmann::json& json, nlohmann::json& out)
{
    // Takes a value of whatever kind, and null stays null.
    out = json;
}

void requireObject(const nlohmann::json& json)
{
    if (!json.is_object())
        mismatch("an object", json);
}

} // namespace json_model
