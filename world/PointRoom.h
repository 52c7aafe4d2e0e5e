#pragma once

#include "world/RegularRoom.h"

// A Points table: one deal per game, settled at `multi` paise per point.
class PointRoom : public RegularRoom {
public:
    explicit PointRoom(const nlohmann::json& createProps);

    double multi() const { return doubleProp("multi"); }
};
