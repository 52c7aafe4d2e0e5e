/*
 * Maps each error kind to its HTTP status number; Internal leaves the switch and takes the final
 * 500.
 */
#include "sandbox/ApiError.h"

int ApiError::status() const
{
    switch (_kind) {
    case Kind::BadRequest:
        return 400;
    case Kind::Unauthorized:
        return 401;
    case Kind::Forbidden:
        return 403;
    case Kind::NotFound:
        return 404;
    case Kind::Conflict:
        return 409;
    case Kind::TooMany:
        return 429;
    case Kind::Internal:
        break;
    }
    return 500;
}
