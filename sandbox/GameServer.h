#pragma once

#include "sandbox/BattleHub.h"
#include "sandbox/HubEndpoint.h"
#include "sandbox/LedgerWallet.h"
#include "sandbox/RoomDirectory.h"
#include "sandbox/RoomMethods.h"

class Accounts;
class GameConfigStore;
class HttpRouter;
class Ledger;
struct SandboxSettings;
class Tokens;

// The game hub at "/pvp/battle" on the sandbox's port: the endpoint that opens connections,
// the hub that signs players in and dispatches their calls, and the tables behind it with the
// wallet of the cash tables.
class GameServer {
public:
    static constexpr const char* Path = "/pvp/battle";

    GameServer(HttpRouter& router, Tokens& tokens, Accounts& accounts, Ledger& ledger,
        const GameConfigStore& config, const SandboxSettings& settings);

    BattleHub& hub() { return _hub; }
    RoomDirectory& rooms() { return _rooms; }
    LedgerWallet& wallet() { return _wallet; }

    // The tables' timing and behaviour from the sandbox settings.
    static TableSettings tableSettings(const SandboxSettings& settings);

private:
    BattleHub _hub;
    LedgerWallet _wallet;
    RoomDirectory _rooms;
    RoomMethods _methods;
    HubEndpoint _endpoint;
};
