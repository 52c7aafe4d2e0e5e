#pragma once

#include "sandbox/HubSession.h"
#include "sandbox/game/TableOutbox.h"

#include <QObject>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_map>

class Tokens;

// The game hub's connections and sign-ins: owns every HubSession, signs players in with
// "login" (an access token of the REST API), keeps one connection per player (a newer sign-in
// kicks the older connection, which stays open but signed out) and dispatches every other hub
// method to the handler registered for it, for signed-in players only. The tables' messages
// reach a player through his current connection (TableOutbox); a player without one misses
// them and gets his whole table again when he signs in.
class BattleHub : public QObject, public TableOutbox {
    Q_OBJECT
public:
    // "kick" reasons
    static constexpr int KickBalanceTooLow = 1;
    static constexpr int KickSignedInElsewhere = 3;

    // A hub method of a signed-in player; returns the completion's result, throws HubRefusal.
    using Method = std::function<nlohmann::json(int uid, const nlohmann::json& arguments)>;

    // Told when a player's connection comes (a sign-in) or goes (a close), so that his table
    // can follow.
    using Presence = std::function<void(int uid, bool online)>;

    explicit BattleHub(Tokens& tokens, QObject* parent = nullptr);
    ~BattleHub() override;

    void addMethod(const std::string& name, Method method);
    void setPresence(Presence presence) { _presence = std::move(presence); }
    void adopt(std::unique_ptr<HubSession> session);

    void send(int uid, const std::string& method, nlohmann::json arguments);
    void deliver(int uid, const HubMessage& message) override;
    // The connection stays open and signed in when its player leaves his table.
    void released(int uid) override;

    std::size_t connectionCount() const { return _sessions.size(); }
    std::size_t signedInCount() const { return _sessionOf.size(); }

private:
    void onCall(HubSession& session, const HubSession::Call& call);
    void onClosed(HubSession& session);
    nlohmann::json login(HubSession& session, const nlohmann::json& arguments);
    void signOut(HubSession& session);

    Tokens& _tokens;
    Presence _presence;
    std::unordered_map<std::string, Method> _methods;
    std::unordered_map<HubSession*, std::unique_ptr<HubSession>> _sessions;
    std::unordered_map<HubSession*, int> _uidOf;
    std::unordered_map<int, HubSession*> _sessionOf;
};
