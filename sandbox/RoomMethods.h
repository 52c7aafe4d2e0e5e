#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

class Accounts;
class BattleHub;
class GameConfigStore;
class HubArgs;
class HttpRouter;
class RoomDirectory;
class TableEngine;
struct TableReply;

// The hub methods of the tables: "heartbeat", "findRoom" (type, mode, joker), and the player's
// table moves "ready", "leave" (force), "grab" (from), "discard" (card), "finish" (groups,
// card), "declare2" (groups, 1), "drop" and "sync2" (groups, 1). Each checks its arguments'
// number and types; the table checks the rest against the player's seat and the game. A
// refusal answers an error and changes nothing; what was done answers 0. A "findRoom" for a cash
// table the balance does not cover answers 0 and kicks the player with reason 1.
class RoomMethods {
public:
    RoomMethods(Accounts& accounts, const GameConfigStore& config, RoomDirectory& rooms,
        const HttpRouter& router);

    void install(BattleHub& hub);

private:
    using Request = std::function<TableReply(TableEngine&)>;
    // Reads a move's arguments (refusing bad ones) into the request for the player's table.
    using Move = std::function<Request(int uid, const HubArgs&)>;

    nlohmann::json findRoom(int uid, const nlohmann::json& arguments);
    // Registers a table move of `count` arguments.
    void addMove(BattleHub& hub, const std::string& name, std::size_t count, Move move);

    Accounts& _accounts;
    const GameConfigStore& _config;
    RoomDirectory& _rooms;
    const HttpRouter& _router;
    BattleHub* _hub = nullptr;
};
