/*
 * Declares s_top as an integer and answers a player's points with the sum of their score row.
 */
#include "world/PoolRoom.h"

#include <array>

namespace {

constexpr std::array<props::PropSpec, 1> poolProps { { { "s_top", props::PropKind::Int } } };

} // namespace

PoolRoom::PoolRoom(const nlohmann::json& createProps)
    : RegularRoom(createProps)
{
    declare(poolProps, createProps);
}

int PoolRoom::getUserPts(int id) const
{
    return rowSum(id);
}
