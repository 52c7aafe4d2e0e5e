#pragma once

#include "sandbox/BattleHub.h"
#include "sandbox/HubEndpoint.h"
#include "sandbox/RoomDirectory.h"
#include "sandbox/RoomMethods.h"

class Accounts;
class GameConfigStore;
class HttpRouter;
struct SandboxSettings;
class Tokens;

// The game hub at "/pvp/battle" on the sandbox's port: the endpoint that opens connections,
// the hub that signs players in and dispatches their calls, and the tables behind it.
class GameServer {
public:
    static constexpr const char* Path = "/pvp/battle";

    GameServer(HttpRouter& router, Tokens& tokens, Accounts& accounts,
        const GameConfigStore& config, const SandboxSettings& settings);

    BattleHub& hub() { return _hub; }
    RoomDirectory& rooms() { return _rooms; }

private:
    BattleHub _hub;
    RoomDirectory _rooms;
    RoomMethods _methods;
    HubEndpoint _endpoint;
};
