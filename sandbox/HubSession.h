#pragma once

#include "sandbox/HubFraming.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class QWebSocket;

// One client of the game hub on its WebSocket: the JSON protocol's handshake, record framing,
// keep-alive pings, the client time-out and Close messages. Calls of hub methods go to the
// call handler; what the hub answers goes back through complete / fail / invoke. Records are
// sent one (whole) per WebSocket message. Main thread only.
class HubSession : public QObject {
    Q_OBJECT
public:
    struct Limits {
        std::chrono::milliseconds pingInterval { 15000 };
        std::chrono::milliseconds clientTimeout { 30000 };
        std::chrono::milliseconds handshakeTimeout { 15000 };
        std::size_t maxRecordBytes = 32 * 1024;
    };
    // A hub method call from the client; no invocationId means no completion is wanted.
    struct Call {
        std::string target;
        nlohmann::json arguments;
        std::optional<std::string> invocationId;
    };
    using CallHandler = std::function<void(HubSession&, const Call&)>;
    using ClosedHandler = std::function<void(HubSession&)>;

    HubSession(std::unique_ptr<QWebSocket> socket, QString connectionId, const Limits& limits,
        QObject* parent = nullptr);
    ~HubSession() override;

    const QString& connectionId() const { return _connectionId; }
    // Handshake accepted and not closed: calls arrive and messages may be sent.
    bool isOpen() const { return _state == State::Open; }

    // `onCall` runs for every call; `onClosed` once, when the socket has gone (the owner may
    // then delete the session later, not from inside the handler).
    void setHandlers(CallHandler onCall, ClosedHandler onClosed);

    void complete(const std::string& invocationId, const nlohmann::json& result);
    void fail(const std::string& invocationId, const std::string& error);
    // A server-to-client call that expects no answer.
    void invoke(const std::string& target, nlohmann::json arguments);
    // Sends a Close message (with `error` unless empty) and closes the socket.
    void close(const std::string& error = {}, bool allowReconnect = false);

private:
    enum class State { Handshake, Open, Closing, Closed };

    void onBytes(const QByteArray& bytes);
    void onHandshake(const QByteArray& record);
    void onRecord(const QByteArray& record);
    void onDisconnected();
    void send(const nlohmann::json& message);
    void sendRaw(const QByteArray& record);
    void closeSocket();

    std::unique_ptr<QWebSocket> _socket;
    QString _connectionId;
    Limits _limits;
    HubFraming _framing;
    State _state = State::Handshake;
    QTimer _ping;
    QTimer _silence;
    QTimer _handshake;
    QTimer _closeGrace;
    CallHandler _onCall;
    ClosedHandler _onClosed;
};
