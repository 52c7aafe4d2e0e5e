#pragma once

#include <nlohmann/json.hpp>
#include <string>

// One server-to-client hub call: the method ("create", "destroy", "modify", "trigger",
// "notify", "kick") and its arguments in call order, ready to be sent as they stand.
struct HubMessage {
    enum Kind { Create, Destroy, Modify, Trigger, Notify, Kick };

    Kind kind = Notify;
    nlohmann::json arguments = nlohmann::json::array();

    const char* method() const;

    static HubMessage create(const std::string& entityClass, nlohmann::json props);
    static HubMessage destroy(int id);
    static HubMessage modify(int id, nlohmann::json props);
    static HubMessage trigger(int id, const std::string& name, nlohmann::json args);
    static HubMessage kick(int reason);

    bool operator==(const HubMessage&) const = default;
};
