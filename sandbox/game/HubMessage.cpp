/*
 * Builds the calls the server sends to a client: each factory pairs a kind with its arguments as a
 * JSON array, and `method` turns the kind into the name on the wire.
 */
#include "sandbox/game/HubMessage.h"

const char* HubMessage::method() const
{
    switch (kind) {
    case Create:
        return "create";
    case Destroy:
        return "destroy";
    case Modify:
        return "modify";
    case Trigger:
        return "trigger";
    case Kick:
        return "kick";
    case Notify:
        // Shares the return after the switch, which also serves a value outside the enum.
        break;
    }
    return "notify";
}

HubMessage HubMessage::create(const std::string& entityClass, nlohmann::json props)
{
    return { Create, nlohmann::json::array({ entityClass, std::move(props) }) };
}

HubMessage HubMessage::destroy(int id)
{
    return { Destroy, nlohmann::json::array({ id }) };
}

HubMessage HubMessage::modify(int id, nlohmann::json props)
{
    return { Modify, nlohmann::json::array({ id, std::move(props) }) };
}

// `args` stays nested as the third argument: id 5, "start" and [1, 2] give [5, "start", [1, 2]].
HubMessage HubMessage::trigger(int id, const std::string& name, nlohmann::json args)
{
    return { Trigger, nlohmann::json::array({ id, name, std::move(args) }) };
}

HubMessage HubMessage::kick(int reason)
{
    return { Kick, nlohmann::json::array({ reason }) };
}
