#pragma once

#include "sandbox/game/HubMessage.h"

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// What one client's entity table holds after the messages it was sent, applied the way the
// client applies them: "create" stores every property, "modify" merges only the properties a
// client takes from it, triggers change cards and piles. Protocol faults are collected.
class ClientMirror {
public:
    using Groups = std::vector<std::vector<int>>;

    explicit ClientMirror(int uid)
        : uid(uid)
    {
    }

    void apply(const HubMessage& message);

    nlohmann::json* room();
    nlohmann::json* avatar(int avatarId);
    nlohmann::json* own();
    std::vector<int> ownCards();

    int uid;
    std::map<int, std::pair<std::string, nlohmann::json>> entities;
    int dealJoker = 0; // from the own "start" trigger
    int finisher = 0; // avatar id of the deal's "finish" trigger
    std::map<int, Groups> shown; // finish and commits of the deal, by avatar id
    std::vector<nlohmann::json> reports;
    std::vector<nlohmann::json> results;
    std::vector<int> kicks;
    std::vector<std::string> faults;

private:
    void restore(const nlohmann::json& room);
    void applyModify(int id, const nlohmann::json& props);
    void applyTrigger(int id, const std::string& name, const nlohmann::json& args);
};
