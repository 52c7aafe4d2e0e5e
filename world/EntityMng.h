#pragma once

#include "world/EntityBase.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

// The entity factory: builds the entity class the server names from its creation properties.
class EntityMng {
public:
    // "Avatar", "PointRoom", "PoolRoom" or "DealRoom"; none for any other name. Throws
    // props::PropError when `props` is not an object or carries no readable id.
    std::shared_ptr<EntityBase> create(
        const std::string& en_class, const nlohmann::json& props) const;
};
