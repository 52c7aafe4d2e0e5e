#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The arguments of one hub method call, read with their types checked: the wrong number of
// arguments, a value of another JSON type or out of range is refused (HubRefusal) with a text
// naming the method and the argument.
class HubArgs {
public:
    // Refuses unless `arguments` holds exactly `count` values.
    HubArgs(std::string method, const nlohmann::json& arguments, std::size_t count);

    std::int32_t integer(std::size_t index, std::int32_t min, std::int32_t max) const;
    bool boolean(std::size_t index) const;
    std::string text(std::size_t index, std::size_t maxBytes) const;
    // An arrangement of cards: an array of at most `maxGroups` arrays of integers from 0 to
    // 255, at most `maxCards` integers in all.
    std::vector<std::vector<int>> groups(
        std::size_t index, std::size_t maxGroups, std::size_t maxCards) const;

private:
    [[noreturn]] void refuse(std::size_t index, const std::string& what) const;

    std::string _method;
    const nlohmann::json& _arguments;
};
