/*
 * Replays recorded server calls on private entities and collects the deals they produce. The
 * records run in order through apply, which creates, modifies, triggers or destroys entities by
 * id; the triggers feed the keepers, and a keeper appends its deal to the output when the round
 * report comes. A keeper whose avatar gets no start appends nothing. Order matters: a trigger for
 * an id not yet created is ignored.
 */
#include "review/RecordingDeals.h"

#include "review/DealKeeper.h"
#include "world/Avatar.h"
#include "world/EntityMng.h"
#include "world/RoomBase.h"

#include <map>
#include <memory>

namespace review {

namespace {

// The entities of the recorded connections, and a keeper per avatar.
class RecordedTable {
public:
    explicit RecordedTable(std::vector<DealRecord>& out)
        : _out(out)
    {
    }

    void apply(const std::string& method, const nlohmann::json& args)
    {
        if (!args.is_array())
            return;
        // A missing argument reads as null, so short calls need no size checks of their own: a
        // null id simply finds no entity.
        const auto arg
            = [&args](std::size_t i) { return i < args.size() ? args[i] : nlohmann::json(); };
        if (method == "create")
            create(arg(0).is_string() ? arg(0).get<std::string>() : std::string(), arg(1));
        else if (method == "destroy")
            destroy(arg(0));
        else if (method == "modify") {
            if (const auto entity = find(arg(0)))
                entity->mergeModify(arg(1));
        } else if (method == "trigger") {
            if (const auto entity = find(arg(0)); entity && arg(1).is_string())
                entity->_serv_trigger(arg(1).get<std::string>(), arg(2));
        }
    }

private:
    std::shared_ptr<EntityBase> find(const nlohmann::json& id) const
    {
        if (!id.is_number_integer())
            return nullptr;
        const auto found = _entities.find(id.get<int>());
        return found == _entities.end() ? nullptr : found->second;
    }

    void create(const std::string& name, const nlohmann::json& props)
    {
        auto entity = EntityMng().create(name, props);
        if (!entity)
            return;
        // A repeated id replaces the entity; the old one gets its onDestroy first, while it is
        // still in the map.
        if (const auto old = _entities.find(entity->id()); old != _entities.end())
            old->second->onDestroy();
        _entities[entity->id()] = entity;
        // Avatar and room may come in either order: a new avatar's keeper joins the room already
        // there, and a new room is joined by the keepers already made.
        if (const auto avatar = std::dynamic_pointer_cast<Avatar>(entity)) {
            auto keeper = std::make_unique<DealKeeper>(
                [this](const DealRecord& deal) { _out.push_back(deal); });
            keeper->watchMe(avatar);
            if (const auto room = _room.lock())
                keeper->watchRoom(room);
            _keepers.push_back(std::move(keeper));
        } else if (const auto room = std::dynamic_pointer_cast<RoomBase>(entity)) {
            _room = room;
            for (const auto& keeper : _keepers)
                keeper->watchRoom(room);
        }
    }

    void destroy(const nlohmann::json& id)
    {
        // This shared pointer keeps the entity alive through onDestroy and the erase.
        if (const auto entity = find(id)) {
            entity->onDestroy();
            _entities.erase(entity->id());
        }
    }

    std::vector<DealRecord>& _out;
    std::map<int, std::shared_ptr<EntityBase>> _entities;
    std::weak_ptr<RoomBase> _room;
    // Destroying an avatar does not remove its keeper.
    std::vector<std::unique_ptr<DealKeeper>> _keepers;
};

} // namespace

std::vector<DealRecord> dealsOfRecording(const std::vector<nlohmann::json>& records)
{
    // Declared before the table, which holds a reference to it and appends to it during the
    // replay.
    std::vector<DealRecord> deals;
    RecordedTable table(deals);
    for (const auto& record : records) {
        try {
            if (record.is_object() && record.value("kind", std::string()) == "call")
                table.apply(
                    record.value("method", std::string()), record.value("args", nlohmann::json()));
        } catch (const std::exception&) {
            // As the world does: a call that cannot be applied is dropped, later ones still apply.
        }
    }
    return deals;
}

} // namespace review
