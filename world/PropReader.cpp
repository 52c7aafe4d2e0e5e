/*
 * Turns loosely typed JSON into checked C++ values or throws PropError. The integer and number
 * readers share parseDecimal for strings, the list readers are built on readInt, and normalize
 * picks the reader by property kind and gives back JSON in the stored form. Error texts quote the
 * offending value through shown and shownValue, which limit its length.
 */
#include "world/PropReader.h"

#include "core/json/BoundedJson.h"
#include "world/EntityRecords.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace props {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto space = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

// The text has to be a number from end to end: from_chars stops at the first character it cannot
// use, so its end pointer is compared with the end of the text. It takes no leading blanks or plus
// sign, hence the trimming. " +37 " gives 37, while "37a" and "" throw.
template <class T> T parseDecimal(const std::string& source)
{
    std::string_view text = trimmed(source);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    T value {};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw PropError("not a decimal number: \"" + shown(source) + "\"");
    return value;
}

template <class T> T readInteger(const nlohmann::json& value)
{
    constexpr auto low = std::numeric_limits<T>::min();
    constexpr auto high = std::numeric_limits<T>::max();
    // Unsigned comes first because is_number_integer is also true for unsigned numbers; read as
    // int64, 2^64 - 1 would become -1 and pass the range check.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(high))
            throw PropError("integer out of range");
        return static_cast<T>(number);
    }
    if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < low || number > high)
            throw PropError("integer out of range");
        return static_cast<T>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        // 2^63 is the first double above the 64-bit range; the 32-bit bounds are exact.
        const double top = std::ldexp(1.0, std::numeric_limits<T>::digits);
        // For 32 bits, top is 2147483648: that value is refused, -2147483648 is accepted, 37.0
        // gives 37 and 37.5 throws. The check has to precede the cast, which is undefined for a
        // double outside the target's range.
        if (!std::isfinite(number) || std::trunc(number) != number || number < -top
            || number >= top)
            throw PropError("not an integer: " + shownValue(value));
        return static_cast<T>(number);
    }
    if (value.is_string())
        return parseDecimal<T>(value.get<std::string>());
    throw PropError("not an integer: " + shownValue(value));
}

} // namespace

int readInt(const nlohmann::json& value)
{
    return readInteger<std::int32_t>(value);
}

std::int64_t readInt64(const nlohmann::json& value)
{
    return readInteger<std::int64_t>(value);
}

double readDouble(const nlohmann::json& value)
{
    double number = 0;
    if (value.is_number())
        number = value.get<double>();
    else if (value.is_string())
        number = parseDecimal<double>(value.get<std::string>());
    else
        throw PropError("not a number: " + shownValue(value));
    // from_chars also accepts inf and nan, so strings need this check too.
    if (!std::isfinite(number))
        throw PropError("not a finite number");
    return number;
}

std::string readText(const nlohmann::json& value)
{
    if (!value.is_string())
        throw PropError("not a text: " + shownValue(value));
    return value.get<std::string>();
}

std::vector<int> readIntList(const nlohmann::json& value)
{
    std::vector<int> out;
    if (value.is_null())
        return out;
    if (!value.is_array())
        throw PropError("not a list: " + shownValue(value));
    out.reserve(value.size());
    for (const auto& element : value)
        out.push_back(readInt(element));
    return out;
}

Groups readGroups(const nlohmann::json& value)
{
    Groups out;
    if (value.is_null())
        return out;
    if (!value.is_array())
        throw PropError("not a list of groups: " + shownValue(value));
    out.reserve(value.size());
    for (const auto& group : value)
        out.push_back(readIntList(group));
    return out;
}

// Scalar kinds are handled before the null check, so a null Int or Text reaches its reader and
// throws, while a null list is stored as null.
nlohmann::json normalize(PropKind kind, const nlohmann::json& value)
{
    switch (kind) {
    case PropKind::Int:
        return readInt(value);
    case PropKind::Int64:
        return readInt64(value);
    case PropKind::Double:
        return readDouble(value);
    case PropKind::Text:
        return readText(value);
    default:
        break;
    }
    if (value.is_null())
        return nullptr;
    switch (kind) {
    case PropKind::IntList:
        return readIntList(value);
    case PropKind::Groups:
        return readGroups(value);
    case PropKind::CommitPacks:
        return recordsJson(readRecords<CommitPack>(value));
    case PropKind::TossItems:
        return recordsJson(readRecords<TossItem>(value));
    case PropKind::ScoreItems:
        return recordsJson(readRecords<ScoreItem>(value));
    case PropKind::PrizeItems:
        return recordsJson(readRecords<PrizeItem>(value));
    default:
        throw PropError("unknown property kind");
    }
}

const nlohmann::json& argument(const nlohmann::json& args, std::size_t index)
{
    if (!args.is_array() || index >= args.size())
        throw PropError("missing argument " + std::to_string(index));
    return args[index];
}

std::string shownValue(const nlohmann::json& value)
{
    return shown(bounded_json::dumpExcerpt(value));
}

std::string shown(const std::string& text)
{
    std::string out;
    // The length is counted in bytes: 70 of them give the first 64 and three dots. The cast keeps
    // bytes from 0x80 up, which are negative where char is signed, from being taken for control
    // characters.
    for (const char ch : text.substr(0, 64))
        out += static_cast<unsigned char>(ch) < 0x20 ? '?' : ch;
    if (text.size() > 64)
        out += "...";
    return out;
}

} // namespace props
