/*
 * Builds a decode error's message and lets its member path grow outward, one enclosing level per
 * call.
 */
#include "net/JsonDecodeError.h"

namespace {

std::string describe(const std::string& path, const std::string& reason)
{
    return path.empty() ? reason : path + ": " + reason;
}

} // namespace

JsonDecodeError::JsonDecodeError(std::string path, std::string reason)
    : std::runtime_error(describe(path, reason))
    , _path(std::move(path))
    , _reason(std::move(reason))
{
}

JsonDecodeError JsonDecodeError::under(const std::string& parent) const
{
    if (_path.empty())
        return JsonDecodeError(parent, _reason);
    // An index joins without a dot: "[2].uid" under "items" gives "items[2].uid", while "uid"
    // under "profile" gives "profile.uid".
    const char* join = _path.front() == '[' ? "" : ".";
    return JsonDecodeError(parent + join + _path, _reason);
}
