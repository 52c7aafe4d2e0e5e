#pragma once

#include <stdexcept>
#include <string>

// A hub method call that is refused: the caller gets a completion with this error and
// nothing has changed.
class HubRefusal : public std::runtime_error {
public:
    explicit HubRefusal(const std::string& message)
        : std::runtime_error(message)
    {
    }
};
