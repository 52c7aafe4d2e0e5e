#pragma once

#include "world/RegularRoom.h"

// A Deals table: a series of `r_top` deals, each player starting with r_top x 80 chips.
class DealRoom : public RegularRoom {
public:
    explicit DealRoom(const nlohmann::json& createProps);

    static constexpr int CHIPS_PER_DEAL = 80;

    int r_top() const { return intProp("r_top"); }
    // The chips each player starts the series with: r_top x 80.
    int startChips() const { return r_top() * CHIPS_PER_DEAL; }
    // The start chips of `room` when it is a Deals table, else 0.
    static int startChipsOf(const RegularRoom& room);
    // The start chips plus the sum of the player's row of scores.
    int getUserPts(int id) const override;
};
