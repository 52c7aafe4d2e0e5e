#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

class Clock;
class GameConfigStore;

// Made-up but plausible numbers of players per room (OnlineDataModel): busier at low stakes
// and in practice, drifting every five minutes, reproducible for a given seed.
class OnlineCounts {
public:
    OnlineCounts(const GameConfigStore& config, const Clock& clock, std::uint32_t seed);

    nlohmann::json snapshot() const;

private:
    int count(int mode, std::int64_t bucket) const;

    const GameConfigStore& _config;
    const Clock& _clock;
    std::uint32_t _seed;
};
