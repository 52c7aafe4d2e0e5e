#pragma once

#include <stdexcept>
#include <string>

// A refused REST operation: becomes an envelope with `succ` false, the kind's `code` and
// `status`, and `msg` shown to the player as it stands.
class ApiError : public std::runtime_error {
public:
    enum class Kind { BadRequest, Unauthorized, Forbidden, NotFound, Conflict, TooMany, Internal };

    ApiError(Kind kind, const std::string& message)
        : std::runtime_error(message)
        , _kind(kind)
    {
    }

    Kind kind() const { return _kind; }
    // Result code of the envelope: 1001 .. 1007 by kind (0 is success).
    int code() const { return 1001 + static_cast<int>(_kind); }
    // HTTP-like status of the envelope: 400, 401, 403, 404, 409, 429, 500.
    int status() const;

private:
    Kind _kind;
};
