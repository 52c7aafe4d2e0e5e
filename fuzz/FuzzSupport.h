#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Shared pieces of the fuzz targets: a reader that takes typed values off the front of the
// input, and a check that stops the run with a message when a decoder breaks its own promise.
namespace fuzz {

class Input {
public:
    Input(const std::uint8_t* data, std::size_t size)
        : _rest(reinterpret_cast<const char*>(data), size)
    {
    }

    // The next byte, or 0 once the input is used up.
    std::uint8_t byte()
    {
        if (_rest.empty())
            return 0;
        const auto b = static_cast<std::uint8_t>(_rest.front());
        _rest.remove_prefix(1);
        return b;
    }

    // Everything not taken yet.
    std::string_view rest() const { return _rest; }

private:
    std::string_view _rest;
};

// A broken invariant is a finding: libFuzzer keeps the input that caused it.
[[noreturn]] inline void fail(const char* what, const std::string& detail = {})
{
    std::fprintf(stderr, "fuzz check failed: %s %s\n", what, detail.c_str());
    std::abort();
}

inline void check(bool holds, const char* what, const std::string& detail = {})
{
    if (!holds)
        fail(what, detail);
}

} // namespace fuzz
