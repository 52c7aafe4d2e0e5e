#pragma once

#include <stdexcept>
#include <string>

// A reply member whose value does not fit its declared field. The message names the member's
// path inside the reply ("data.profile.uid: expected an integer, got string").
class JsonDecodeError : public std::runtime_error {
public:
    JsonDecodeError(std::string path, std::string reason);

    const std::string& path() const { return _path; }
    const std::string& reason() const { return _reason; }

    // The same error seen from the enclosing member or element (a name, or "[index]").
    JsonDecodeError under(const std::string& parent) const;

private:
    std::string _path;
    std::string _reason;
};
