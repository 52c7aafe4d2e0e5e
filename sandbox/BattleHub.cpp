/*
 * Routes hub calls from connections to handlers, and messages from the tables back to connections.
 * adopt() wires a session's calls to onCall() and its close to onClosed(). _uidOf and _sessionOf
 * are two directions of one relation between sessions and players: login() adds to both, and a
 * takeover or signOut() removes from both. They hold plain pointers into _sessions, so a closing
 * session must be signed out before it is dropped.
 */
#include "sandbox/BattleHub.h"

#include "sandbox/HubArgs.h"
#include "sandbox/HubRefusal.h"
#include "sandbox/Tokens.h"
#include "sandbox/game/HubMessage.h"

#include <QDebug>

namespace {

// Access tokens are 43 characters; anything much longer is not one.
constexpr std::size_t kMaxTokenBytes = 512;

} // namespace

BattleHub::BattleHub(Tokens& tokens, QObject* parent)
    : QObject(parent)
    , _tokens(tokens)
{
}

BattleHub::~BattleHub() = default;

// Registering a name again replaces its earlier handler. A handler named "login" would not be
// reached, because onCall() takes that name first.
void BattleHub::addMethod(const std::string& name, Method method)
{
    _methods[name] = std::move(method);
}

void BattleHub::adopt(std::unique_ptr<HubSession> session)
{
    session->setHandlers([this](HubSession& s, const HubSession::Call& call) { onCall(s, call); },
        [this](HubSession& s) { onClosed(s); });
    // The session's address is its key, which lets onClosed() find the owner from the reference it
    // is given.
    HubSession* key = session.get();
    _sessions.emplace(key, std::move(session));
}

// Without a signed-in connection the message is dropped silently; nothing is queued.
void BattleHub::send(int uid, const std::string& method, nlohmann::json arguments)
{
    const auto found = _sessionOf.find(uid);
    if (found != _sessionOf.end())
        found->second->invoke(method, std::move(arguments));
}

void BattleHub::deliver(int uid, const HubMessage& message)
{
    send(uid, message.method(), message.arguments);
}

void BattleHub::released(int uid)
{
    qInfo().noquote() << "sandbox hub: player" << uid << "has left his table";
}

void BattleHub::onCall(HubSession& session, const HubSession::Call& call)
{
    nlohmann::json result;
    // An empty error means success further down, so a HubRefusal must carry a text.
    std::string error;
    try {
        if (call.target == "login") {
            result = login(session, call.arguments);
        } else {
            const auto method = _methods.find(call.target);
            if (method == _methods.end())
                throw HubRefusal("Unknown hub method '" + call.target + "'.");
            const auto uid = _uidOf.find(&session);
            if (uid == _uidOf.end())
                throw HubRefusal("Sign in first: '" + call.target + "' needs a signed-in player.");
            result = method->second(uid->second, call.arguments);
        }
    } catch (const HubRefusal& e) {
        error = e.what();
    } catch (const std::exception& e) {
        qWarning().noquote() << "sandbox hub:" << QString::fromStdString(call.target)
                             << "failed:" << e.what();
        error = "An unexpected error occurred invoking '" + call.target + "' on the server.";
    }
    if (!error.empty())
        qInfo().noquote() << "sandbox hub:" << QString::fromStdString(call.target)
                          << "refused:" << QString::fromStdString(error);
    // A call without an id wants no answer, not even an error.
    if (!call.invocationId || !session.isOpen())
        return;
    if (error.empty())
        session.complete(*call.invocationId, result);
    else
        session.fail(*call.invocationId, error);
}

nlohmann::json BattleHub::login(HubSession& session, const nlohmann::json& arguments)
{
    const HubArgs args("login", arguments, 1);
    const auto uid = _tokens.resolve(args.text(0, kMaxTokenBytes));
    if (!uid)
        throw HubRefusal("The access token is invalid or has expired: sign in again.");
    const auto current = _uidOf.find(&session);
    // Repeating a login for the same player succeeds without a kick or a second presence report.
    if (current != _uidOf.end()) {
        if (current->second == *uid)
            return 0;
        throw HubRefusal("This connection is signed in as another player.");
    }
    if (const auto older = _sessionOf.find(*uid); older != _sessionOf.end()) {
        HubSession& old = *older->second;
        qInfo().noquote() << "sandbox hub: player" << *uid << "signed in again; connection"
                          << old.connectionId() << "is signed out";
        // The old session is unlinked here, not when it closes. If connection A is replaced by B,
        // A's later close finds no uid in signOut(), so it neither removes B's entry nor reports
        // the player offline.
        old.invoke("kick", nlohmann::json::array({ KickSignedInElsewhere }));
        _uidOf.erase(&old);
        _sessionOf.erase(older);
    }
    _uidOf[&session] = *uid;
    _sessionOf[*uid] = &session;
    qInfo().noquote() << "sandbox hub: player" << *uid << "signed in on" << session.connectionId();
    // Reported after both maps are set, so whatever the callback sends to this player reaches the
    // new connection. After a takeover this is a second "online" with no "offline" between.
    if (_presence)
        _presence(*uid, true);
    return 0;
}

// Does nothing for a session that never signed in or was kicked. Both entries go before the
// presence callback runs, so messages it sends to this player are not written to the closing
// connection.
void BattleHub::signOut(HubSession& session)
{
    const auto found = _uidOf.find(&session);
    if (found == _uidOf.end())
        return;
    const int uid = found->second;
    _uidOf.erase(found);
    _sessionOf.erase(uid);
    if (_presence)
        _presence(uid, false);
}

void BattleHub::onClosed(HubSession& session)
{
    qInfo().noquote() << "sandbox hub: connection" << session.connectionId() << "closed";
    signOut(session);
    const auto found = _sessions.find(&session);
    if (found != _sessions.end()) {
        // The session is still on the call stack (its socket reported the close).
        found->second.release()->deleteLater();
        // The entry's pointer is null by now, so erasing it does not delete the session.
        _sessions.erase(found);
    }
}
