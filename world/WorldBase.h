#pragma once

#include "world/EntityBase.h"
#include "world/EntityMng.h"
#include "world/WorldLink.h"
#include "world/WorldOptions.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <any>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

class EventBus;

namespace I18n {
class I18N;
}

// The client's connection to the game server and the owner of the replicated entities.
//
// The hub's server calls ("create", "destroy", "modify", "trigger", "notify", "kick") are only
// queued; update() applies the oldest one, so a burst is applied over consecutive frames in
// arrival order. A message that cannot be applied (unknown class or id, unreadable arguments,
// a listener that throws) is logged and dropped; later messages still apply.
//
// Bus events (payloads): "world_create" and "world_destroy" (std::shared_ptr<EntityBase>),
// "world_kick" (int reason), "world_disconnected", "world_reconnecting", "world_reconnected",
// "world_connectError" (none); "message_open" (OptionBase) when the connection starts
// reconnecting.
//
// Invocations complete with 0 when the server answered and -1 when the world was not connected
// (nothing sent) or the call failed. All but triggerSilent are counted in requestCount() while
// they wait, which the loading overlay reads. Main thread only.
class WorldBase {
public:
    // A server call waiting in the queue: the hub method and its arguments by name.
    struct NetMessage {
        std::string key;
        nlohmann::json args;
    };
    using Entities = std::map<int, std::shared_ptr<EntityBase>>;

    WorldBase(EventBus& bus, I18n::I18N& i18n, WorldOptions options = {});
    virtual ~WorldBase();
    WorldBase(const WorldBase&) = delete;
    WorldBase& operator=(const WorldBase&) = delete;

    // What makes the world's connections: real hub connections unless set (a recorder around
    // them, or a replay instead of them). Takes effect at the next connect().
    void setLinkFactory(WorldLinkFactory factory);

    // Opens a new connection to the hub at `url` (an earlier one is closed and its entities
    // destroyed first); false when it cannot be opened.
    QCoro::Task<bool> connect(std::string url);
    // Signs in on the open connection: 0 success, -1 failure.
    QCoro::Task<int> login(std::string token);
    // Closes on request and waits; no "world_disconnected" follows.
    QCoro::Task<void> logout();
    // Starts closing and forgets the connection at once; "world_disconnected" follows.
    void disconnect();

    bool connected() const;
    // Opening or reconnecting.
    bool connecting() const;
    bool isReconnecting() const;
    // 0 signed out, 1 signing in, 2 signed in.
    int getLoginState() const { return _loginState; }
    int requestCount() const { return _requestCount; }
    void setRequestCount(int num) { _requestCount = num; }

    std::shared_ptr<EntityBase> getEntity(int id) const;
    const Entities& entities() const { return _entities; }
    std::size_t pendingMessages() const { return _messageQueue.size(); }

    // Applies at most one queued server call.
    virtual void update();

    QCoro::Task<int> triggerSilent_login(std::string name, std::string token);
    QCoro::Task<int> trigger_findRoom(std::string name, int currentType, int mode, bool joker);
    QCoro::Task<int> trigger_ready(std::string name);
    QCoro::Task<int> trigger_leave(std::string name, bool force);
    QCoro::Task<int> trigger_drop(std::string name);
    QCoro::Task<int> trigger_heartBeat(std::string name);
    QCoro::Task<int> trigger_grab(std::string name, int from);
    QCoro::Task<int> trigger_declare(std::string name, EntityBase::Groups cards);
    QCoro::Task<int> trigger_finish(std::string name, EntityBase::Groups cards, int value);
    QCoro::Task<int> trigger_discard(std::string name, int pros);
    // Not counted: the loading overlay never shows for it.
    QCoro::Task<int> triggerSilent(std::string name, EntityBase::Groups value);

    // Destroys every entity locally, each with its "world_destroy".
    void clearEntities();

    EventBus& bus() const { return _bus; }
    I18n::I18N& i18n() const { return _i18n; }

protected:
    virtual void onEntityCreated(const std::shared_ptr<EntityBase>& entity);
    virtual void onEntityDestroyed(const std::shared_ptr<EntityBase>& entity);
    // Never called: "modify" is announced through the entity's own listeners.
    virtual void onEntityModified(
        const std::shared_ptr<EntityBase>& entity, const nlohmann::json& props);
    virtual void onEntityTriggered(const std::shared_ptr<EntityBase>& entity,
        const std::string& name, const nlohmann::json& args);

    const WorldOptions& options() const { return _options; }

private:
    struct DeleteLater {
        void operator()(WorldLink* connection) const;
    };
    using Connection = std::unique_ptr<WorldLink, DeleteLater>;

    void handleCreateMessage(const nlohmann::json& name, const nlohmann::json& props);
    void handleDestroyMessage(int id);
    void handleModifyMessage(int id, const nlohmann::json& props);
    void handleTriggerMessage(int id, const std::string& name, const nlohmann::json& args);
    void handleNotifyMessage(int type, const nlohmann::json& args);
    void handleKickMessage(int reason);

    void bindServerCalls(WorldLink* connection);
    void bindConnectionEvents(WorldLink* connection);
    void onReconnecting();
    void onClosed(WorldLink* connection);
    // For posts from the hub's signals: a listener's exception is logged, never thrown into
    // the hub client.
    void postSafely(const QString& name, const std::any& payload = {});
    // Lets a connection that is no longer the world's finish closing, then deletes it.
    void retire(Connection connection);
    QCoro::Task<int> invoke(std::string name, nlohmann::json args, bool counted);

    EventBus& _bus;
    I18n::I18N& _i18n;
    WorldOptions _options;
    // Context of the hub's signal connections: they end with the world.
    QObject _signalContext;
    // Expires with the world, for coroutines and hub handlers that may outlive it.
    std::shared_ptr<char> _life = std::make_shared<char>();

    WorldLinkFactory _linkFactory;
    Connection _hubConnection;
    // The connection disconnect() let go: its close is still announced.
    QPointer<WorldLink> _dropped;
    Entities _entities;
    int _loginState = 0;
    int _requestCount = 0;
    std::deque<NetMessage> _messageQueue;
    std::map<std::string, std::function<void(const nlohmann::json& args)>> _messageHandlers;
    EntityMng ENTITY_MNG;
    // A requested sign-out: its close posts no "world_disconnected".
    bool zd = false;
};
