// WorldBase: applying the queued server calls to the entity table.
#include "core/events/EventBus.h"
#include "engine/Log.h"
#include "world/WorldBase.h"

namespace {

void logLine(const std::string& line)
{
    engine::log(QString::fromStdString(line));
}

} // namespace

void WorldBase::update()
{
    if (_messageQueue.empty())
        return;
    // Taken off the queue before its handler runs, so a message whose handler throws is not tried
    // again, and calls queued meanwhile wait for a later update().
    NetMessage message = std::move(_messageQueue.front());
    _messageQueue.pop_front();
    const auto handler = _messageHandlers.find(message.key);
    if (handler == _messageHandlers.end()) {
        logLine("Error occurs while handing net msg");
        return;
    }
    try {
        handler->second(message.args);
    } catch (const std::exception& error) {
        logLine("Error occurs while handing net msg " + message.key + ": " + error.what());
    } catch (...) {
        logLine("Error occurs while handing net msg " + message.key);
    }
}

std::shared_ptr<EntityBase> WorldBase::getEntity(int id) const
{
    const auto found = _entities.find(id);
    return found == _entities.end() ? nullptr : found->second;
}

void WorldBase::handleCreateMessage(const nlohmann::json& name, const nlohmann::json& props)
{
    const std::string className = props::readText(name);
    auto entity = ENTITY_MNG.create(className, props);
    if (!entity) {
        logLine("create of unknown class " + props::shown(className) + " dropped");
        return;
    }
    // A second create under a live id replaces the entity, which leaves the world first.
    if (_entities.contains(entity->id()))
        handleDestroyMessage(entity->id());
    // Stored before the hook and the event, so both can already find the entity through
    // getEntity().
    _entities[entity->id()] = entity;
    onEntityCreated(entity);
    _bus.Post(QStringLiteral("world_create"), entity);
}

void WorldBase::handleDestroyMessage(int id)
{
    // This shared pointer keeps the entity alive past the erase, for the event's payload.
    const auto entity = getEntity(id);
    if (!entity) {
        logLine("destroy of unknown entity " + std::to_string(id) + " dropped");
        return;
    }
    // onDestroy() and the hook run while the id still resolves; "world_destroy" is posted after
    // the erase, when the table no longer holds the entity.
    entity->onDestroy();
    onEntityDestroyed(entity);
    _entities.erase(id);
    _bus.Post(QStringLiteral("world_destroy"), entity);
}

void WorldBase::handleModifyMessage(int id, const nlohmann::json& props)
{
    const auto entity = getEntity(id);
    if (!entity) {
        logLine("modify of unknown entity " + std::to_string(id) + " dropped");
        return;
    }
    entity->mergeModify(props);
}

void WorldBase::handleTriggerMessage(int id, const std::string& name, const nlohmann::json& args)
{
    const auto entity = getEntity(id);
    if (!entity) {
        logLine("trigger " + props::shown(name) + " of unknown entity " + std::to_string(id)
            + " dropped");
        return;
    }
    // The entity handles the trigger before the world's hook; if it throws, the hook is skipped
    // and update() logs the error.
    entity->_serv_trigger(name, args);
    onEntityTriggered(entity, name, args);
}

void WorldBase::handleNotifyMessage(int, const nlohmann::json&) { }

void WorldBase::handleKickMessage(int reason)
{
    _bus.Post(QStringLiteral("world_kick"), reason);
}

void WorldBase::clearEntities()
{
    // Iterates over a copy because each destroy erases from _entities, which would invalidate the
    // iterator of a loop on the map itself.
    const Entities entities = _entities;
    for (const auto& [id, entity] : entities) {
        // One entity's exception is caught here so that the rest still get destroyed.
        try {
            handleDestroyMessage(id);
        } catch (const std::exception& error) {
            logLine("destroy of entity " + std::to_string(id) + " failed: " + error.what());
        }
    }
    // An entity whose onDestroy() or hook threw was not erased, so it is dropped here without a
    // "world_destroy".
    _entities.clear();
}

void WorldBase::onEntityCreated(const std::shared_ptr<EntityBase>&) { }

void WorldBase::onEntityDestroyed(const std::shared_ptr<EntityBase>&) { }

void WorldBase::onEntityModified(const std::shared_ptr<EntityBase>&, const nlohmann::json&) { }

void WorldBase::onEntityTriggered(
    const std::shared_ptr<EntityBase>&, const std::string&, const nlohmann::json&)
{
}
