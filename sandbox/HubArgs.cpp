/*
 * Reads the arguments of a hub call as typed C++ values. The constructor settles the count, then
 * each reader checks the JSON type before the range or size and converts last. Every failed check
 * ends in a HubRefusal, so a caller that gets a value back needn't test it again.
 */
#include "sandbox/HubArgs.h"

#include "sandbox/HubRefusal.h"

// Only a reference to `arguments` is kept, so the JSON must outlive this object.
HubArgs::HubArgs(std::string method, const nlohmann::json& arguments, std::size_t count)
    : _method(std::move(method))
    , _arguments(arguments)
{
    if (arguments.size() != count) {
        throw HubRefusal("Invocation of '" + _method + "' provides "
            + std::to_string(arguments.size()) + " argument(s) but the method expects "
            + std::to_string(count) + ".");
    }
}

std::int32_t HubArgs::integer(std::size_t index, std::int32_t min, std::int32_t max) const
{
    const nlohmann::json& v = _arguments.at(index);
    // Integers only: a fraction or a numeric text is not silently rounded into a move.
    if (!v.is_number_integer())
        refuse(index, "an integer");
    // Tested as unsigned first, because a value above the signed 64-bit range would wrap when read
    // as signed: 18446744073709551615 would come out as -1 and could pass `min`.
    const bool huge
        = v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(max);
    if (huge || v.get<std::int64_t>() < min || v.get<std::int64_t>() > max)
        refuse(index, "an integer from " + std::to_string(min) + " to " + std::to_string(max));
    return static_cast<std::int32_t>(v.get<std::int64_t>());
}

bool HubArgs::boolean(std::size_t index) const
{
    const nlohmann::json& v = _arguments.at(index);
    if (!v.is_boolean())
        refuse(index, "true or false");
    return v.get<bool>();
}

std::string HubArgs::text(std::size_t index, std::size_t maxBytes) const
{
    const nlohmann::json& v = _arguments.at(index);
    if (!v.is_string())
        refuse(index, "a text");
    // Counts UTF-8 bytes, not characters: "₹" takes three.
    if (v.get_ref<const std::string&>().size() > maxBytes)
        refuse(index, "a text of at most " + std::to_string(maxBytes) + " bytes");
    return v.get<std::string>();
}

std::vector<std::vector<int>> HubArgs::groups(
    std::size_t index, std::size_t maxGroups, std::size_t maxCards) const
{
    const nlohmann::json& v = _arguments.at(index);
    const std::string what = "an array of at most " + std::to_string(maxGroups)
        + " arrays of card codes, " + std::to_string(maxCards) + " cards in all";
    if (!v.is_array() || v.size() > maxGroups)
        refuse(index, what);
    std::vector<std::vector<int>> out;
    std::size_t cards = 0;
    for (const nlohmann::json& group : v) {
        // The sum runs across the groups and is checked before a group's codes are copied. With
        // maxCards 13, groups of 5, 5 and 4 are refused at the third, where it reaches 14.
        if (!group.is_array() || (cards += group.size()) > maxCards)
            refuse(index, what);
        // An empty group stays in the result as an empty vector, so positions match the input.
        std::vector<int>& codes = out.emplace_back();
        for (const nlohmann::json& card : group) {
            if (!card.is_number_integer() || card.get<std::int64_t>() < 0
                || (card.is_number_unsigned() && card.get<std::uint64_t>() > 255)
                || card.get<std::int64_t>() > 255)
                refuse(index, what);
            codes.push_back(card.get<int>());
        }
    }
    return out;
}

void HubArgs::refuse(std::size_t index, const std::string& what) const
{
    // Indexes start at 0 but the text counts from 1, so index 0 is reported as "Argument 1".
    throw HubRefusal(
        "Argument " + std::to_string(index + 1) + " of '" + _method + "' must be " + what + ".");
}
