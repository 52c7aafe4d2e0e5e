#pragma once

#include <stdexcept>
#include <string>

// A REST request that got no usable reply: no connection, a time-out, a broken transfer. The
// message names the method and the address without its query (which may carry codes).
class HttpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
