#pragma once

#include <stdexcept>
#include <string>

// A misuse of the typed broadcaster (a listener of the wrong signature, removing what was never
// added). what() is the UTF-8 message.
class EventError : public std::runtime_error {
public:
    explicit EventError(const std::string& message)
        : std::runtime_error(message)
    {
    }
};
