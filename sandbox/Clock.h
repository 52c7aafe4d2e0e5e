#pragma once

#include <cstdint>
#include <optional>

// The sandbox's notion of now, in Unix seconds. Tests move it forward instead of waiting, so
// that daily claims, PIN expiry and review delays are exercised without sleeping.
class Clock {
public:
    std::int64_t now() const;
    void advance(std::int64_t seconds) { _offset += seconds; }
    // Holds the clock at the current second (tests): only advance() moves it on, so that "a
    // second before a delay ends" does not depend on how fast the test runs.
    void freeze();

    // Day number in India time (UTC+05:30): the unit of daily claims and daily limits.
    static std::int64_t indiaDay(std::int64_t unixSeconds);

    static constexpr std::int64_t IndiaOffset = 19800;

private:
    std::int64_t _offset = 0;
    std::optional<std::int64_t> _frozenAt;
};
