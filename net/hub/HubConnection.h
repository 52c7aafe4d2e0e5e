#pragma once

#include "net/hub/Completion.h"
#include "net/hub/HandlerTable.h"
#include "net/hub/HubConnectionOptions.h"
#include "net/hub/HubConnectionState.h"
#include "net/hub/HubLog.h"
#include "net/hub/HubMessage.h"
#include "net/hub/Negotiation.h"
#include "net/hub/PendingInvocations.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <nlohmann/json.hpp>

namespace hub {

class HubTransport;
class Negotiator;

// A client connection to one hub over WebSockets with the JSON hub protocol.
//
// Main thread only; needs a QCoreApplication. Operations that wait are coroutines; their
// results are delivered from the event loop, never from inside the call that settled them.
// Handlers and signals run inline while a message is read. A connection may be deleted at any
// time, also from one of its own handlers or signals; operations still waiting then fail.
//
// Start: negotiate (following redirects), open the socket, handshake. Once connected, a lost
// socket, a server time-out or a server Close that allows it starts the reconnect policy:
// pending invocations fail, reconnecting(error) is emitted, and each attempt negotiates anew
// on a new HTTP connection, waiting for the reply no longer than the server time-out.
class HubConnection : public QObject {
    Q_OBJECT
public:
    // Receives a server call's arguments, always a JSON array.
    using Handler = HandlerTable::Handler;

    explicit HubConnection(
        QUrl hubUrl, HubConnectionOptions options = {}, QObject* parent = nullptr);
    ~HubConnection() override;

    HubConnectionState state() const { return _state; }
    // The server's id for the current connection; empty unless connected.
    const QString& connectionId() const { return _connectionId; }
    const QUrl& hubUrl() const { return _hubUrl; }

    // Connects; allowed in the states Initial and Closed. Throws HubError with the reason: the
    // server's negotiate `error` text, "Server returned handshake error: ...", a time-out, or
    // "The connection was stopped during negotiation." after stop().
    QCoro::Task<void> start();
    // Closes on request: sends the Close message, closes the socket and ends with closed("").
    // Ends a start or a reconnect in progress. Returns once the connection is Closed.
    QCoro::Task<void> stop();

    // Calls a hub method and returns its result (null for a method that returns nothing).
    // `arguments` is a JSON array (null for none). Fails at once, sending nothing, unless
    // Connected; fails with the server's error text, or when the connection closes or drops
    // before the completion arrives.
    QCoro::Task<nlohmann::json> invoke(QString method, nlohmann::json arguments = nullptr);
    // Calls a hub method without waiting for or wanting an answer.
    QCoro::Task<void> send(QString method, nlohmann::json arguments = nullptr);

    // Adds a handler for server calls of `method` (matched ignoring ASCII case); several
    // handlers of one method run in the order they were added. Register before start() to
    // see calls that arrive together with the handshake reply.
    void on(const QString& method, Handler handler);
    void off(const QString& method);

signals:
    void stateChanged(hub::HubConnectionState state, hub::HubConnectionState previous);
    // A connected connection was lost and will try again; `error` says why.
    void reconnecting(const QString& error);
    // A reconnect attempt succeeded under a new connection id.
    void reconnected(const QString& connectionId);
    // A connection that had been connected is Closed for good: `error` is empty after stop()
    // or a server Close without error, else the reason (the last attempt's when reconnecting
    // gave up).
    void closed(const QString& error);
    // start() failed (it also throws the reason) other than by stop(); the connection is
    // Closed. A connection that was up never reports this: its end comes as closed(error).
    void errorOccurred(const QString& reason);

private:
    // Negotiates, opens a transport and waits for its handshake; throws HubError on failure
    // or when `attempt` is no longer the current one.
    QCoro::Task<void> connectOnce(quint64 attempt);
    QCoro::Task<void> reconnect(QString error, quint64 attempt);

    QString accessToken() const;
    // Transport callbacks; they only ever come from the current transport, as a replaced one
    // is always detached first.
    void onHandshakeAccepted();
    void onMessage(HubMessage& message);
    void onTransportClosed(const QString& error);
    void onInvocation(HubMessage& message);
    void onCompletion(HubMessage& message);
    void onClose(const HubMessage& message);
    // A connected connection lost its transport: reconnect when allowed, else close.
    void connectionLost(const QString& error, bool mayReconnect);
    void finishClose(const QString& error);
    // Ends whatever a start or reconnect waits for, so that its coroutine stops.
    void cancelAttempt(const QString& reason);
    void dropTransport();
    void setState(HubConnectionState state);

    QUrl _hubUrl;
    HubConnectionOptions _options;
    HubLog _log;
    HubConnectionState _state = HubConnectionState::Initial;
    QString _connectionId;
    QString _nextConnectionId; // from the negotiate reply, until the handshake is accepted
    Negotiator* _negotiator;
    QPointer<HubTransport> _transport;
    HandlerTable _handlers;
    PendingInvocations _pending;
    // Identifies the start or reconnect in progress; stop() and the destructor move it on.
    quint64 _attempt = 0;
    detail::Completion<NegotiateResponse> _negotiateStep;
    detail::Completion<detail::Unit> _handshakeStep;
    detail::Completion<detail::Unit> _delayStep;
    detail::Completion<detail::Unit> _closeDone;
};

} // namespace hub
