/*
 * Runs the world's connection to the server and queues what the server calls. connect() makes a
 * link through the factory, binds the server's calls and, once it has started, its events; login
 * and the trigger methods then send through that link by way of invoke. Incoming calls become
 * named arguments in _messageQueue, and _messageHandlers holds a handler per call name that
 * unpacks them. Coroutines that wait on the network check afterwards that the world still exists
 * before they touch its members.
 */
#include "world/WorldBase.h"

#include "core/ResLoder.h"
#include "core/events/EventBus.h"
#include "core/events/OptionBase.h"
#include "core/i18n/I18N.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "world/HubLink.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace {

using namespace std::chrono_literals;

// The server's calls and the names their arguments are queued under, in order.
struct ServerCall {
    const char* method;
    std::array<const char*, 3> names;
};
constexpr std::array<ServerCall, 6> serverCalls { {
    { "create", { "name", "props", nullptr } },
    { "destroy", { "id", nullptr, nullptr } },
    { "modify", { "id", "props", nullptr } },
    { "trigger", { "id", "name", "args" } },
    { "notify", { "type", "args", nullptr } },
    { "kick", { "reason", nullptr, nullptr } },
} };

// A missing name reads as a shared null; readInt and readText refuse it with a PropError, while
// props and args are passed on as null.
const nlohmann::json& member(const nlohmann::json& args, const char* name)
{
    static const nlohmann::json none;
    const auto found = args.find(name);
    return found == args.end() ? none : *found;
}

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

// Lets the connection finish closing, then deletes it.
QCoro::Task<> closeAndDelete(WorldLink* connection)
{
    // The caller has given up ownership, so this coroutine deletes the link. The guard turns null
    // if something else destroys it during the wait.
    QPointer<WorldLink> guard(connection);
    try {
        co_await connection->stop();
    } catch (const std::exception&) {
        // The connection is gone either way.
    }
    if (guard)
        guard->deleteLater();
}

} // namespace

void WorldBase::DeleteLater::operator()(WorldLink* connection) const
{
    // Never deleted inline: the world may be letting go of it from one of its own signals.
    if (connection)
        connection->deleteLater();
}

WorldBase::WorldBase(EventBus& bus, I18n::I18N& i18n, WorldOptions options)
    : _bus(bus)
    , _i18n(i18n)
    , _options(std::move(options))
    , _linkFactory(HubLink::make)
{
    // A clock or log sink given by the caller is kept. Without an engine the frame time is 0, and
    // nowMs uses the steady clock, so intervals do not jump when the system time is set.
    if (!_options.frameTime) {
        _options.frameTime = [] {
            const auto* engine = engine::Engine::current();
            return engine ? engine->time() : 0.0;
        };
    }
    if (!_options.nowMs) {
        _options.nowMs = [] {
            using namespace std::chrono;
            return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
        };
    }
    if (!_options.hub.logSink)
        _options.hub.logSink = [](const std::string& line) { engine::log(text(line)); };
    // Replaces whatever policy the options carried.
    _options.hub.reconnectPolicy = hub::ReconnectPolicy({ 2ms, 5ms });

    // Ids and names are read while the arguments of the handle call are evaluated, so a bad one
    // throws before that call begins.
    _messageHandlers["create"] = [this](const nlohmann::json& args) {
        handleCreateMessage(member(args, "name"), member(args, "props"));
    };
    _messageHandlers["destroy"] = [this](const nlohmann::json& args) {
        handleDestroyMessage(props::readInt(member(args, "id")));
    };
    _messageHandlers["modify"] = [this](const nlohmann::json& args) {
        handleModifyMessage(props::readInt(member(args, "id")), member(args, "props"));
    };
    _messageHandlers["trigger"] = [this](const nlohmann::json& args) {
        handleTriggerMessage(props::readInt(member(args, "id")),
            props::readText(member(args, "name")), member(args, "args"));
    };
    _messageHandlers["notify"] = [this](const nlohmann::json& args) {
        handleNotifyMessage(props::readInt(member(args, "type")), member(args, "args"));
    };
    _messageHandlers["kick"] = [this](const nlohmann::json& args) {
        handleKickMessage(props::readInt(member(args, "reason")));
    };
}

WorldBase::~WorldBase()
{
    // Deleted at once instead of through the DeleteLater deleter, which needs a running event
    // loop; release() empties the pointer so that the link is not handed to that deleter as well.
    delete _hubConnection.release();
}

// --- connection

void WorldBase::setLinkFactory(WorldLinkFactory factory)
{
    _linkFactory = factory ? std::move(factory) : WorldLinkFactory(HubLink::make);
}

// Opens a fresh connection in place of an earlier one and gives true if it started and is still
// the current one. Logging in is a separate step.
QCoro::Task<bool> WorldBase::connect(std::string url)
{
    engine::log(QStringLiteral("connect ") + text(url));
    zd = false;
    if (!_entities.empty())
        clearEntities();
    // Calls still queued from an earlier connection describe a table the server may no longer
    // hold for this player; a reconnect of the same connection keeps them.
    _messageQueue.clear();
    if (_hubConnection)
        retire(std::move(_hubConnection));
    _loginState = 0;
    WorldLink* connection = _linkFactory(QUrl(text(url)), _options.hub).release();
    _hubConnection.reset(connection);
    // Bound before the start, so that calls arriving with the handshake reply are queued too.
    bindServerCalls(connection);
    const std::weak_ptr<char> life = _life;
    QPointer<WorldLink> guard(connection);
    bool opened = true;
    try {
        co_await connection->start();
    } catch (const std::exception& error) {
        engine::log(QStringLiteral("connect failed: ") + QString::fromUtf8(error.what()));
        opened = false;
    }
    // During the wait the world may have been destroyed, or disconnect, logout or another connect
    // may have taken the link away. This attempt then reports failure and leaves the present state
    // alone. life is tested first because _hubConnection is a member.
    if (life.expired() || !guard || _hubConnection.get() != guard.data())
        co_return false;
    if (!opened) {
        _hubConnection.reset();
        co_return false;
    }
    // Bound after the start, so a failed opening is reported by the return value and not by a
    // world_ event.
    bindConnectionEvents(connection);
    co_return true;
}

// _loginState is 1 while the request runs, 2 after success and 0 after failure.
QCoro::Task<int> WorldBase::login(std::string token)
{
    _loginState = 1;
    const std::weak_ptr<char> life = _life;
    const int result = co_await triggerSilent_login("login", std::move(token));
    if (!life.expired())
        _loginState = result == 0 ? 2 : 0;
    co_return result;
}

QCoro::Task<void> WorldBase::logout()
{
    // Set before the stop, so that onClosed, which can run during the wait, posts no
    // world_disconnected for a requested closing.
    zd = true;
    _loginState = 0;
    QPointer<WorldLink> connection = _hubConnection.get();
    if (!connection)
        co_return;
    const std::weak_ptr<char> life = _life;
    try {
        co_await connection->stop();
    } catch (const std::exception&) {
        // Closed either way.
    }
    // onClosed may have emptied the pointer already, or a new connect filled it; another link must
    // not be dropped here.
    if (!life.expired() && connection && _hubConnection.get() == connection.data())
        _hubConnection.reset();
}

void WorldBase::disconnect()
{
    if (!_hubConnection)
        return;
    _loginState = 0;
    // Noted before the move, which empties _hubConnection. zd is not set, so unlike logout() this
    // lets onClosed post world_disconnected when the old link closes and no other has replaced it.
    _dropped = _hubConnection.get();
    retire(std::move(_hubConnection));
}

bool WorldBase::connected() const
{
    return _hubConnection && _hubConnection->state() == hub::HubConnectionState::Connected;
}

bool WorldBase::connecting() const
{
    if (!_hubConnection)
        return false;
    // Every state of an opening counts, so that nobody opens a second connection meanwhile.
    switch (_hubConnection->state()) {
    case hub::HubConnectionState::Authenticating:
    case hub::HubConnectionState::Negotiating:
    case hub::HubConnectionState::Redirected:
    case hub::HubConnectionState::Reconnecting:
        return true;
    default:
        return false;
    }
}

bool WorldBase::isReconnecting() const
{
    return _hubConnection && _hubConnection->state() == hub::HubConnectionState::Reconnecting;
}

void WorldBase::bindServerCalls(WorldLink* connection)
{
    const std::weak_ptr<char> life = _life;
    for (const ServerCall& call : serverCalls) {
        // Calls are queued here, not carried out. Arguments get their names by position and
        // missing ones become null: destroy with [12] is queued with id 12, and a trigger with two
        // arguments has args null.
        connection->on(QString::fromLatin1(call.method),
            [this, life, connection, call](const nlohmann::json& arguments) {
                // Drops calls of a link that is no longer current; the captured pointer is
                // compared without being followed.
                if (life.expired() || _hubConnection.get() != connection)
                    return;
                nlohmann::json args = nlohmann::json::object();
                for (std::size_t i = 0; i < call.names.size() && call.names[i]; ++i)
                    args[call.names[i]] = i < arguments.size() ? arguments[i] : nlohmann::json();
                _messageQueue.push_back({ call.method, std::move(args) });
            });
    }
}

void WorldBase::bindConnectionEvents(WorldLink* connection)
{
    // Qt cuts these connections once _signalContext is destroyed, which ends the use of the
    // captured this.
    QObject::connect(
        connection, &WorldLink::reconnecting, &_signalContext, [this, connection](const QString&) {
            if (_hubConnection.get() == connection)
                onReconnecting();
        });
    QObject::connect(
        connection, &WorldLink::reconnected, &_signalContext, [this, connection](const QString&) {
            if (_hubConnection.get() != connection)
                return;
            clearEntities();
            postSafely(QStringLiteral("world_reconnected"));
        });
    QObject::connect(connection, &WorldLink::closed, &_signalContext,
        [this, connection](const QString&) { onClosed(connection); });
    QObject::connect(
        connection, &WorldLink::errorOccurred, &_signalContext, [this, connection](const QString&) {
            if (_hubConnection.get() != connection)
                return;
            engine::log(QStringLiteral("_hubConnection HubConnectOnError"));
            _loginState = 0;
            // Emptied before posting, so a listener finds no current link and can call connect().
            // A closed signal that follows finds no match in onClosed and posts no second event.
            _hubConnection.reset();
            postSafely(QStringLiteral("world_connectError"));
        });
}

void WorldBase::onReconnecting()
{
    _loginState = 0;
    OptionBase option;
    option.message = _i18n.text(QStringLiteral("text_lost_connection"));
    option.confirmCallBack = [] { ResLoder::loadScene(QStringLiteral("Loading"), 2); };
    postSafely(QStringLiteral("message_open"), option);
    postSafely(QStringLiteral("world_reconnecting"));
}

// Tells the current link's closing from that of one disconnect() let go. Both lead to
// world_disconnected unless zd is set or, for the latter, a new link exists; a link replaced by
// connect() matches neither and closes silently.
void WorldBase::onClosed(WorldLink* connection)
{
    if (_hubConnection.get() == connection) {
        _loginState = 0;
        _hubConnection.reset();
        if (!zd)
            postSafely(QStringLiteral("world_disconnected"));
        return;
    }
    // The connection disconnect() let go has closed; a newer one may have taken its place.
    if (_dropped && _dropped.data() == connection) {
        _dropped = nullptr;
        if (!_hubConnection && !zd)
            postSafely(QStringLiteral("world_disconnected"));
    }
}

// A listener's exception is logged and stops here, because the callers run from Qt signals,
// through which exceptions must not pass, and may have a further event to post.
void WorldBase::postSafely(const QString& name, const std::any& payload)
{
    try {
        _bus.Post(name, payload);
    } catch (const std::exception& error) {
        engine::log(QStringLiteral("listener of ") + name + QStringLiteral(" failed: ")
            + QString::fromUtf8(error.what()));
    }
}

void WorldBase::retire(Connection connection)
{
    // Dropping the returned task does not cancel it: a QCoro coroutine starts at once and runs on
    // by itself.
    closeAndDelete(connection.release());
}

// --- invocations

QCoro::Task<int> WorldBase::invoke(std::string name, nlohmann::json args, bool counted)
{
    // Gives 0 when the invocation completes and -1 when the link is down or the invocation throws;
    // the reply's content is discarded. name and args are taken by value, so they live in the
    // coroutine across the wait.
    if (!connected())
        co_return -1;
    QPointer<WorldLink> connection = _hubConnection.get();
    const std::weak_ptr<char> life = _life;
    if (counted)
        ++_requestCount;
    int result = 0;
    try {
        co_await connection->invoke(text(name), std::move(args));
    } catch (const std::exception& error) {
        engine::log(QStringLiteral("invocation ") + text(name) + QStringLiteral(" failed: ")
            + QString::fromUtf8(error.what()));
        result = -1;
    }
    // The start-up may have reset the count meanwhile: it never goes below 0.
    if (!life.expired() && counted)
        _requestCount = std::max(0, _requestCount - 1);
    co_return result;
}

// This and the trigger methods below pack their parameters into a JSON array, in the order they
// are sent, and return invoke's task. Passing true counts the call in _requestCount while it runs.
QCoro::Task<int> WorldBase::triggerSilent_login(std::string name, std::string token)
{
    return invoke(std::move(name), nlohmann::json::array({ std::move(token) }), true);
}

QCoro::Task<int> WorldBase::trigger_findRoom(
    std::string name, int currentType, int mode, bool joker)
{
    return invoke(std::move(name), nlohmann::json::array({ currentType, mode, joker }), true);
}

QCoro::Task<int> WorldBase::trigger_ready(std::string name)
{
    return invoke(std::move(name), nlohmann::json::array(), true);
}

QCoro::Task<int> WorldBase::trigger_leave(std::string name, bool force)
{
    return invoke(std::move(name), nlohmann::json::array({ force }), true);
}

QCoro::Task<int> WorldBase::trigger_drop(std::string name)
{
    return invoke(std::move(name), nlohmann::json::array(), true);
}

QCoro::Task<int> WorldBase::trigger_heartBeat(std::string name)
{
    return invoke(std::move(name), nlohmann::json::array(), true);
}

QCoro::Task<int> WorldBase::trigger_grab(std::string name, int from)
{
    return invoke(std::move(name), nlohmann::json::array({ from }), true);
}

QCoro::Task<int> WorldBase::trigger_declare(std::string name, EntityBase::Groups cards)
{
    // The groups stay one nested element: [[1, 2], [3]] is sent as [[[1, 2], [3]], 1].
    return invoke(std::move(name), nlohmann::json::array({ std::move(cards), 1 }), true);
}

QCoro::Task<int> WorldBase::trigger_finish(std::string name, EntityBase::Groups cards, int value)
{
    return invoke(std::move(name), nlohmann::json::array({ std::move(cards), value }), true);
}

QCoro::Task<int> WorldBase::trigger_discard(std::string name, int pros)
{
    return invoke(std::move(name), nlohmann::json::array({ pros }), true);
}

// Passes false for counted, so this call leaves _requestCount unchanged.
QCoro::Task<int> WorldBase::triggerSilent(std::string name, EntityBase::Groups value)
{
    return invoke(std::move(name), nlohmann::json::array({ std::move(value), 1 }), false);
}
