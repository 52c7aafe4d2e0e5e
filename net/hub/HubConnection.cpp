/*
 * Runs a hub connection as a state machine: it negotiates, opens a transport, waits for the
 * handshake, passes server calls to handlers and reconnects after a loss. Starting, losing a
 * connection that will be retried, and stopping an unfinished attempt each raise _attempt, and a
 * coroutine that wakes with an older number gives up. The steps a coroutine waits on are members,
 * so cancelAttempt can end the wait from outside by rejecting them. Signals and handlers may
 * delete the connection, which is why a QPointer is checked before members are used again.
 */
#include "net/hub/HubConnection.h"

#include "net/hub/HubProtocol.h"
#include "net/hub/HubTransport.h"
#include "net/hub/Negotiator.h"

#include <QTimer>
#include <algorithm>

namespace hub {

namespace {

constexpr int MaximumRedirects = 100;

QString notConnected()
{
    return QStringLiteral("Cannot send data if the connection is not in the 'Connected' State.");
}

QString canceledByClose()
{
    return QStringLiteral("Invocation canceled due to the underlying connection being closed.");
}

// Server-chosen names in a log line: short, and without line breaks.
std::string shown(const std::string& text)
{
    std::string out;
    // The cast matters where char is signed: UTF-8 bytes would be negative there, count as below
    // 0x20 and turn into '?'.
    for (const char ch : text.substr(0, 64))
        out += static_cast<unsigned char>(ch) < 0x20 ? '?' : ch;
    return out;
}

bool isSecure(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == u"https" || scheme == u"wss";
}

const nlohmann::json& argumentArray(const QString& method, const nlohmann::json& arguments)
{
    // Static because a reference is returned. Null arguments are thus sent as an empty array;
    // otherwise the result refers to the caller's own value, which must outlive its use.
    static const nlohmann::json none = nlohmann::json::array();
    if (arguments.is_null())
        return none;
    if (!arguments.is_array())
        throw HubError(QStringLiteral("The arguments of '%1' must be a JSON array.").arg(method));
    return arguments;
}

} // namespace

HubConnection::HubConnection(QUrl hubUrl, HubConnectionOptions options, QObject* parent)
    : QObject(parent)
    , _hubUrl(std::move(hubUrl))
    , _options(std::move(options))
    , _log(_options.logSink)
    , _negotiator(new Negotiator(this))
{
}

HubConnection::~HubConnection()
{
    ++_attempt;
    const QString gone = QStringLiteral("The connection was destroyed.");
    // Rejected waits resume later from the event loop. By then their QPointer is null, so the
    // coroutines leave without touching a member.
    cancelAttempt(gone);
    _pending.rejectAll(gone);
    // Lets a stop() that is still waiting for the close return normally.
    _closeDone.resolve({});
}

QCoro::Task<void> HubConnection::start()
{
    if (_state != HubConnectionState::Initial && _state != HubConnectionState::Closed) {
        throw HubError(QStringLiteral(
            "Cannot start a connection that is not in the Initial or Closed state."));
    }
    QPointer<HubConnection> self(this);
    // Kept to compare after the wait: a stop() in the meantime raises _attempt.
    const quint64 attempt = ++_attempt;
    if (_options.accessTokenProvider)
        setState(HubConnectionState::Authenticating);
    // A slot connected to stateChanged runs inside setState and may have deleted this object.
    if (!self)
        throw HubError(QStringLiteral("The connection was destroyed."));
    try {
        co_await connectOnce(attempt);
    } catch (const HubError& error) {
        // Only the attempt that is still current cleans up and reports. After a stop() the state
        // is already settled, and the error just goes on to the caller of start().
        if (self && attempt == _attempt) {
            dropTransport();
            _log.write(std::string("hub: start failed: ") + error.what());
            // Set before errorOccurred, so that a slot of that signal may call start() again.
            setState(HubConnectionState::Closed);
            if (self)
                emit errorOccurred(error.message());
        }
        throw;
    }
}

QCoro::Task<void> HubConnection::connectOnce(quint64 attempt)
{
    QPointer<HubConnection> self(this);
    // Run after a wait or a state change, before members are used again; throwing takes control
    // out of the whole attempt.
    const auto current = [&] {
        if (!self)
            throw HubError(QStringLiteral("The connection was destroyed."));
        if (attempt != _attempt)
            throw HubError(QStringLiteral("The connection was stopped during negotiation."));
    };
    // A reconnect keeps the state Reconnecting through all its steps, and onHandshakeAccepted
    // relies on that to know when to emit reconnected.
    const bool reconnecting = _state == HubConnectionState::Reconnecting;
    QUrl url = _hubUrl;
    QString token = accessToken();
    std::optional<QString> redirectToken;
    NegotiateResponse reply;
    // A reconnect gives a silent negotiate no longer than it gave the silent socket: the server
    // has just been found dead by that measure.
    const auto negotiateTimeout = reconnecting
        ? std::min(_options.negotiateTimeout, _options.serverTimeout)
        : _options.negotiateTimeout;
    for (int redirects = 0;; ++redirects) {
        if (!reconnecting)
            setState(HubConnectionState::Negotiating);
        current();
        _negotiateStep = _negotiator->negotiate(url, token, negotiateTimeout);
        // The local copy shares its outcome with the member: the wait outlives this object, while
        // cancelAttempt can still reject it through the member.
        const auto step = _negotiateStep;
        reply = co_await step;
        current();
        if (reply.redirectUrl.isEmpty())
            break;
        // The count starts at 0, so 100 redirects are followed and the 101st fails.
        if (redirects >= MaximumRedirects)
            throw HubError(QStringLiteral("Negotiate redirection limit exceeded."));
        // The bearer token must not go out in the clear because a server said so.
        if (isSecure(url) && !isSecure(reply.redirectUrl)) {
            throw HubError(
                QStringLiteral("Refusing a redirect from a secure address to an insecure one."));
        }
        url = reply.redirectUrl;
        // A redirect without a token leaves the one in use for the next negotiate.
        if (reply.redirectAccessToken) {
            redirectToken = reply.redirectAccessToken;
            token = *redirectToken;
        }
        if (!reconnecting)
            setState(HubConnectionState::Redirected);
        current();
    }

    // The pointer is overwritten below, and a transport has no parent that would delete it.
    dropTransport();
    // Held back until the handshake: onHandshakeAccepted makes it the current connection id.
    _nextConnectionId = reply.connectionId;
    HubTransport::Callbacks callbacks;
    callbacks.handshakeAccepted = [this] { onHandshakeAccepted(); };
    callbacks.message = [this](HubMessage& message) { onMessage(message); };
    callbacks.closed = [this](const QString& error) { onTransportClosed(error); };
    // Not a child: a transport is only ever deleted later, so that deleting the connection from
    // a handler cannot pull the socket out from under its own signal.
    _transport = new HubTransport(_options, std::move(callbacks));
    // A settled completion ignores later outcomes, so each attempt needs a fresh one, in place
    // before open() can lead to a callback.
    _handshakeStep = {};
    const auto handshake = _handshakeStep;
    // Without a redirect token the provider is asked again, so the socket gets the token that is
    // current now.
    _transport->open(Negotiation::webSocketUrl(url, reply.connectionToken),
        redirectToken ? *redirectToken : accessToken());
    // Resolved by onHandshakeAccepted; rejected by onTransportClosed or cancelAttempt.
    co_await handshake;
}

QCoro::Task<void> HubConnection::reconnect(QString error, quint64 attempt)
{
    QPointer<HubConnection> self(this);
    int failed = 0;
    // The policy is given the number of failures so far: 0 before the first try, 1 after one
    // failure. When it returns no delay, the loop ends and the connection closes.
    while (const auto delay = _options.reconnectPolicy.nextRetryDelay(failed)) {
        _delayStep = {};
        auto wait = _delayStep;
        // Timer and cancelAttempt settle the same shared outcome, and the first of them counts.
        // With this object as context, the timer does not fire after its deletion.
        QTimer::singleShot(*delay, this, [wait]() mutable { wait.resolve({}); });
        try {
            co_await wait;
        } catch (const HubError&) {
            co_return; // stopped or destroyed during the delay
        }
        if (!self || attempt != _attempt)
            co_return;
        _negotiator->dropIdleConnections();
        try {
            co_await connectOnce(attempt);
            co_return; // the handshake callback has reported the reconnect
        } catch (const HubError& failure) {
            if (!self || attempt != _attempt)
                co_return;
            // The latest failure replaces the error that began the reconnect, so the closed signal
            // reports the last one.
            error = failure.message();
        }
        ++failed;
        dropTransport();
        _log.write(
            "hub: reconnect attempt " + std::to_string(failed) + " failed: " + error.toStdString());
    }
    _log.write("hub: reconnecting gave up after " + std::to_string(failed) + " attempts");
    finishClose(error);
}

// Acts by state: an idle connection returns at once, an unfinished attempt is cancelled on the
// spot, and a live connection sends Close and waits for the transport to end.
QCoro::Task<void> HubConnection::stop()
{
    switch (_state) {
    case HubConnectionState::Initial:
    case HubConnectionState::Closed:
        co_return;
    case HubConnectionState::Authenticating:
    case HubConnectionState::Negotiating:
    case HubConnectionState::Redirected:
        ++_attempt;
        cancelAttempt(QStringLiteral("The connection was stopped during negotiation."));
        // Only stateChanged is emitted here, not closed, since this start never reached Connected.
        setState(HubConnectionState::Closed);
        co_return;
    case HubConnectionState::Reconnecting:
        ++_attempt;
        cancelAttempt(QStringLiteral("The connection was stopped during reconnect."));
        finishClose(QString());
        co_return;
    case HubConnectionState::Connected: {
        QPointer<HubConnection> self(this);
        // Renewed before the state changes, because a stop() called from then on, even from a
        // stateChanged slot, waits on this same completion.
        _closeDone = {};
        const auto done = _closeDone;
        // Open calls fail now: onMessage drops whatever arrives once the state has left Connected,
        // so their answers could no longer be taken.
        _pending.rejectAll(canceledByClose());
        setState(HubConnectionState::CloseInitiated);
        if (!self)
            co_return;
        if (QPointer<HubTransport> transport = _transport) {
            transport->send(HubProtocol::close());
            if (transport)
                transport->close(); // closed("") follows and finishes the close
        } else {
            // With no transport left, no closed callback will come, and the wait below would not
            // end.
            finishClose(QString());
        }
        co_await done;
        co_return;
    }
    case HubConnectionState::CloseInitiated: {
        const auto done = _closeDone;
        co_await done;
        co_return;
    }
    }
}

QCoro::Task<nlohmann::json> HubConnection::invoke(QString method, nlohmann::json arguments)
{
    if (_state != HubConnectionState::Connected || !_transport)
        throw HubError(notConnected());
    // Checked before the call is registered, so that bad arguments throw without leaving a pending
    // entry behind.
    const auto& array = argumentArray(method, arguments);
    // Registered before sending, so that the answer finds its entry. The wait ends through
    // onCompletion, or with an error from rejectAll when the connection is lost or closed.
    auto [id, call] = _pending.add();
    _transport->send(HubProtocol::invocation(method.toStdString(), array, id));
    co_return co_await call;
}

QCoro::Task<void> HubConnection::send(QString method, nlohmann::json arguments)
{
    if (_state != HubConnectionState::Connected || !_transport)
        throw HubError(notConnected());
    // The empty id marks a call without an answer: returning means the message was handed to the
    // transport, not that the server ran it.
    _transport->send(
        HubProtocol::invocation(method.toStdString(), argumentArray(method, arguments), {}));
    co_return;
}

void HubConnection::on(const QString& method, Handler handler)
{
    _handlers.add(method, std::move(handler));
}

void HubConnection::off(const QString& method)
{
    _handlers.remove(method);
}

QString HubConnection::accessToken() const
{
    return _options.accessTokenProvider ? _options.accessTokenProvider() : QString();
}

void HubConnection::onHandshakeAccepted()
{
    // Read before setState below overwrites it.
    const bool wasReconnecting = _state == HubConnectionState::Reconnecting;
    _connectionId = _nextConnectionId;
    // Settling only queues the waiter, so start() goes on after the state has become Connected.
    _handshakeStep.resolve({});
    QPointer<HubConnection> self(this);
    setState(HubConnectionState::Connected);
    // A stateChanged slot may already have stopped the connection, and reconnected would then be
    // untrue.
    if (self && wasReconnecting && _state == HubConnectionState::Connected) {
        _log.write("hub: reconnected");
        emit reconnected(_connectionId);
    }
}

void HubConnection::onMessage(HubMessage& message)
{
    // Messages that still arrive during a close are dropped.
    if (_state != HubConnectionState::Connected)
        return;
    switch (message.type) {
    case MessageType::Invocation:
        onInvocation(message);
        break;
    case MessageType::Completion:
        onCompletion(message);
        break;
    case MessageType::Close:
        onClose(message);
        break;
    default:
        break;
    }
}

void HubConnection::onInvocation(HubMessage& message)
{
    QPointer<HubConnection> self(this);
    if (const auto handlers = _handlers.find(message.target); !handlers) {
        _log.write("hub: no handler for server method '" + shown(message.target) + "'");
    } else {
        for (const auto& handler : *handlers) {
            // An exception ends only the handler that threw it; it is logged and the next one
            // runs.
            try {
                handler(message.arguments);
            } catch (const std::exception& error) {
                _log.write(
                    "hub: handler of '" + shown(message.target) + "' threw: " + error.what());
            }
            // A handler may have deleted or stopped the connection; the remaining handlers and the
            // reply are then skipped.
            if (!self || _state != HubConnectionState::Connected)
                return;
        }
    }
    // A call that wants a result gets the protocol's answer for a handler that gives none.
    if (!message.invocationId.empty() && _transport)
        _transport->send(
            HubProtocol::completionError(message.invocationId, "Client didn't provide a result."));
}

void HubConnection::onCompletion(HubMessage& message)
{
    if (!_pending.complete(message.invocationId, std::move(message.result), message.error)) {
        _log.write(
            "hub: completion for unknown invocation '" + shown(message.invocationId) + "' dropped");
    }
}

void HubConnection::onClose(const HubMessage& message)
{
    const QString error = message.error ? QStringLiteral("Server returned an error on close: ")
            + QString::fromStdString(*message.error)
                                        : QString();
    if (message.allowReconnect) {
        connectionLost(
            error.isEmpty() ? QStringLiteral("Server closed the connection.") : error, true);
        return;
    }
    // Answer with our own Close and let the socket finish closing on its own.
    if (HubTransport* transport = _transport) {
        // Emptied first, or dropTransport, called by connectionLost below, would abort the socket
        // that is still sending Close.
        _transport = nullptr;
        transport->detach();
        transport->send(HubProtocol::close());
        transport->close();
    }
    connectionLost(error, false);
}

void HubConnection::onTransportClosed(const QString& error)
{
    if (HubTransport* transport = _transport) {
        _transport = nullptr;
        transport->deleteLater();
    }
    switch (_state) {
    // While an attempt is under way the failure goes to the waiting coroutine, which decides what
    // follows: start() closes, reconnect() tries again.
    case HubConnectionState::Authenticating:
    case HubConnectionState::Negotiating:
    case HubConnectionState::Redirected:
    case HubConnectionState::Reconnecting:
        _handshakeStep.reject(
            error.isEmpty() ? QStringLiteral("The socket closed during the handshake.") : error);
        break;
    case HubConnectionState::Connected:
        connectionLost(error, true);
        break;
    case HubConnectionState::CloseInitiated:
        // This close was asked for, so it is reported without an error.
        finishClose(QString());
        break;
    case HubConnectionState::Initial:
    case HubConnectionState::Closed:
        break;
    }
}

void HubConnection::connectionLost(const QString& error, bool mayReconnect)
{
    dropTransport();
    _connectionId.clear();
    if (!mayReconnect || !_options.reconnectPolicy.enabled()) {
        finishClose(error);
        return;
    }
    // Open calls are not carried over to the next connection; their callers get the error now.
    _pending.rejectAll(error);
    const quint64 attempt = ++_attempt;
    _log.write("hub: connection lost, reconnecting: " + error.toStdString());
    QPointer<HubConnection> self(this);
    setState(HubConnectionState::Reconnecting);
    // A slot that calls stop() raises _attempt; going on would then revive a connection its user
    // has closed. The same holds after the next signal.
    if (!self || attempt != _attempt)
        return;
    emit reconnecting(error);
    if (!self || attempt != _attempt)
        return;
    reconnect(error, attempt); // runs to its first delay; the task may be dropped
}

void HubConnection::finishClose(const QString& error)
{
    dropTransport();
    _connectionId.clear();
    _pending.rejectAll(error.isEmpty() ? canceledByClose() : error);
    // Wakes every stop() waiting on this close, and does nothing if it is already settled.
    _closeDone.resolve({});
    QPointer<HubConnection> self(this);
    // Closed is set before the closed signal, so that a slot of it may call start().
    setState(HubConnectionState::Closed);
    if (!self)
        return;
    _log.write(
        error.isEmpty() ? std::string("hub: closed") : "hub: closed: " + error.toStdString());
    emit closed(error);
}

void HubConnection::cancelAttempt(const QString& reason)
{
    _negotiator->abort();
    // There is no need to know which step is being waited on: rejecting a settled one has no
    // effect.
    _negotiateStep.reject(reason);
    _handshakeStep.reject(reason);
    _delayStep.reject(reason);
    dropTransport();
}

void HubConnection::dropTransport()
{
    if (HubTransport* transport = _transport) {
        // Emptied before abort(), so that code running back into this object from there finds no
        // transport to drop twice.
        _transport = nullptr;
        transport->abort();
    }
}

void HubConnection::setState(HubConnectionState state)
{
    if (state == _state)
        return;
    // The member changes first, so that slots see the new state. Nothing may follow the emit,
    // since a slot can delete this object.
    const auto previous = std::exchange(_state, state);
    emit stateChanged(state, previous);
}

} // namespace hub
