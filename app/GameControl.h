#pragma once

#include "core/events/BusSubscription.h"
#include "engine/Flows.h"
#include "engine/Task.h"

#include <any>
#include <memory>

class RumWorld;
struct OptionBase;

// The connection control: opens the game-server connection and signs in, and recovers from a
// lost connection (token refresh, new connection), a reconnect (sign in again) and a kick
// (message, then another scene). One per process: it listens on the world's bus to
// "world_disconnected", "world_reconnected" and "world_kick" from its start on, and to
// "world_connect", which the screens below it post to have the connection opened (connect()).
//
// Every operation returns at once; its flow runs on and is cancelled when the control ends.
class GameControl {
public:
    ~GameControl();
    GameControl(const GameControl&) = delete;
    GameControl& operator=(const GameControl&) = delete;

    // The first call creates the control for `world`; later calls return it unchanged.
    static GameControl& start(RumWorld& world);
    // The live control, or none before start().
    static GameControl* Instance();
    // Ends the control (tests): its listeners are removed and its flows cancelled. The world
    // and its bus must still exist.
    static void shutdown();

    // Opens the connection to Config::battleNode + "/pvp/battle" unless the world is connected
    // or connecting, then signs in unless signing in or signed in already.
    static void connect();
    // The event that asks for connect().
    static inline const QString connectEvent = QStringLiteral("world_connect");
    // "world_disconnected": refresh the access token, then connect again.
    void disConnect();
    // "world_reconnected": sign in again; a refusal restarts at "Loading".
    void reConnect();
    // "world_kick": reason 1 (balance too low) offers the wallet, 3 signs the player out.
    void kickOut(int reason);
    // The same recovery as disConnect(); bound to no event.
    void connectError();

private:
    explicit GameControl(RumWorld& world);

    engine::Task<> connectFlow();
    engine::Task<> disConnectFlow();
    engine::Task<> reConnectFlow();
    engine::Task<> roundContinueFlow();
    void onKick(const std::any& reason);
    void showMessage(const QString& name, OptionBase option);

    static inline std::unique_ptr<GameControl> _instance;

    RumWorld& _world;
    BusSubscriptions _subscriptions;
    engine::Flows _flows { QStringLiteral("GameControl") };
};
