/*
 * Picks the entity class by an exact, case-sensitive match of the server's name; errors from the
 * constructors pass through to the caller.
 */
#include "world/EntityMng.h"

#include "world/Avatar.h"
#include "world/DealRoom.h"
#include "world/PointRoom.h"
#include "world/PoolRoom.h"

std::shared_ptr<EntityBase> EntityMng::create(
    const std::string& en_class, const nlohmann::json& props) const
{
    if (en_class == "Avatar")
        return std::make_shared<Avatar>(props);
    if (en_class == "PointRoom")
        return std::make_shared<PointRoom>(props);
    if (en_class == "PoolRoom")
        return std::make_shared<PoolRoom>(props);
    if (en_class == "DealRoom")
        return std::make_shared<DealRoom>(props);
    // Null means an unknown name, whereas bad properties throw.
    return nullptr;
}
