#pragma once

#include "world/RegularRoom.h"

// A Deals table: a series of `r_top` deals, each player starting with r_top x 80 chips.
class DealRoom : public RegularRoom {
public:
    explicit DealRoom(const nlohmann::json& createProps);

    int r_top() const { return intProp("r_top"); }
    // r_top x 80 plus the sum of the player's row of scores.
    int getUserPts(int id) const override;
};
