#pragma once

#include <nlohmann/json.hpp>
#include <string>

// Where the room logic sends its replication calls ("create", "destroy", "modify",
// "trigger", "notify", "kick"): to whatever connection the player `uid` is signed in on. A
// player without one misses the call; he gets the whole room again when he signs in.
class RoomOutput {
public:
    virtual ~RoomOutput() = default;
    virtual void send(int uid, const std::string& method, nlohmann::json arguments) = 0;
};
