/*
 * Extends a regular room with its number of deals, from which a player's chips are counted.
 */
#include "world/DealRoom.h"

#include <array>

namespace {

constexpr std::array<props::PropSpec, 1> dealProps { { { "r_top", props::PropKind::Int } } };

} // namespace

DealRoom::DealRoom(const nlohmann::json& createProps)
    : RegularRoom(createProps)
{
    declare(dealProps, createProps);
}

int DealRoom::getUserPts(int id) const
{
    // With r_top 2 and a row summing to -30 this is 160 - 30 = 130.
    return startChips() + rowSum(id);
}

int DealRoom::startChipsOf(const RegularRoom& room)
{
    const auto* deals = dynamic_cast<const DealRoom*>(&room);
    return deals ? deals->startChips() : 0;
}
