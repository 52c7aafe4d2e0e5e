#pragma once

#include <nlohmann/json.hpp>

class Accounts;
class BattleHub;
class GameConfigStore;
class GameRoom;
class HttpRouter;
class RoomDirectory;

// The hub methods around a table: "heartbeat", "findRoom" (type, mode, joker), "ready" and
// "leave" (force). Each checks its arguments and the player's seat before changing anything;
// each answers 0.
class RoomMethods {
public:
    RoomMethods(Accounts& accounts, const GameConfigStore& config, RoomDirectory& rooms,
        const HttpRouter& router);

    void install(BattleHub& hub);

private:
    nlohmann::json findRoom(int uid, const nlohmann::json& arguments);
    nlohmann::json ready(int uid, const nlohmann::json& arguments);
    nlohmann::json leave(int uid, const nlohmann::json& arguments);
    GameRoom& tableOf(int uid, const char* method) const;

    Accounts& _accounts;
    const GameConfigStore& _config;
    RoomDirectory& _rooms;
    const HttpRouter& _router;
};
