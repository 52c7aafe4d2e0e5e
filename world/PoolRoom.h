#pragma once

#include "world/RegularRoom.h"

// A Pool table: deals go on until players pass the elimination score `s_top`.
class PoolRoom : public RegularRoom {
public:
    explicit PoolRoom(const nlohmann::json& createProps);

    int s_top() const { return intProp("s_top"); }
    // The sum of the player's row of scores (0 without a row).
    int getUserPts(int id) const override;
};
