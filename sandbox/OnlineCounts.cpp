/*
 * Produces made-up player counts for each configured room. snapshot walks the three config lists
 * and asks count for a number per mode, which depends only on the seed, the mode and the current
 * five-minute bucket, so repeated calls within a bucket agree while the config stays the same.
 */
#include "sandbox/OnlineCounts.h"

#include "sandbox/Clock.h"
#include "sandbox/GameConfigStore.h"

namespace {

// SplitMix64: a well-mixed number from (seed, mode, time bucket).
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

} // namespace

OnlineCounts::OnlineCounts(const GameConfigStore& config, const Clock& clock, std::uint32_t seed)
    : _config(config)
    , _clock(clock)
    , _seed(seed)
{
}

// The lowest four bits of mode are the level and the next four the table size. Mode 0x62 is level
// 2, size 6: 240 halved once is 120, doubled for size to 240, and the spread then gives 144 to
// 336.
int OnlineCounts::count(int mode, std::int64_t bucket) const
{
    const int level = mode & 0xF;
    const int size = (mode >> 4) & 0xF;
    // Practice tables are the busiest; each stake level up roughly halves the crowd.
    const int base = (level == 0 ? 320 : 240 >> std::min(level - 1, 5)) * (size >= 6 ? 2 : 1);
    const std::uint64_t r
        = mix((std::uint64_t(_seed) << 32) ^ (std::uint64_t(mode) << 20) ^ std::uint64_t(bucket));
    // 60 % to 140 % of the base, never below a handful.
    const int spread = int(r % 81) + 60;
    return std::max(3, base * spread / 100);
}

nlohmann::json OnlineCounts::snapshot() const
{
    const std::int64_t bucket = _clock.now() / 300;
    nlohmann::json out = { { "total", 0 } };
    std::int64_t total = 0;
    const std::pair<const char*, const char*> lists[]
        = { { "point", "points_config" }, { "pool", "pool_config" }, { "deal", "deals_config" } };
    for (const auto& [key, configList] : lists) {
        nlohmann::json items = nlohmann::json::array();
        for (const auto& room : _config.rooms(configList)) {
            const int mode = room.at("mode");
            const int num = count(mode, bucket);
            total += num;
            items.push_back({ { "id", mode }, { "num", num } });
        }
        out[key] = items;
    }
    out["total"] = total;
    return out;
}
