#pragma once

#include "net/hub/HubConnectionOptions.h"
#include "net/hub/HubLog.h"
#include "net/hub/HubMessage.h"
#include "net/hub/RecordBuffer.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QWebSocket>
#include <functional>
#include <string>
#include <string_view>

namespace hub {

// One WebSocket session of a hub connection: the upgrade, the handshake, the framing of records,
// pings when the client is quiet and the time-out when the server is. A lost socket is not
// reopened here; the connection makes a new transport for each attempt. A transport is deleted
// only through deleteLater() (abort(), detach()), never while one of its callbacks runs.
class HubTransport : public QObject {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> handshakeAccepted;
        // A message of type Invocation, Completion or Close (pings are handled here).
        std::function<void(HubMessage& message)> message;
        // The socket is down: `error` is empty after close(), else why it ended. Nothing follows.
        std::function<void(const QString& error)> closed;
    };

    HubTransport(
        const HubConnectionOptions& options, Callbacks callbacks, QObject* parent = nullptr);
    ~HubTransport() override;

    // Opens the socket (with the bearer token on the upgrade when there is one), sends the
    // handshake and waits for the reply, all within the handshake time-out.
    void open(const QUrl& url, const QString& accessToken);
    // Sends one record (separator included); false when the socket is not open.
    bool send(const std::string& record);
    // Closes the socket with a close frame; `closed("")` follows.
    void close();
    // From now on no callback is made; the transport deletes itself once its socket is down.
    // Combined with close() this lets a last close finish in the background.
    void detach();
    // Drops the socket at once and deletes the transport later; no callback is made.
    void abort();

private:
    enum class Phase { Idle, Opening, Handshaking, Open, Closing, Down };

    void onConnected();
    void onTextMessage(const QString& text);
    void onDisconnected();
    void onSocketError();
    // Handles one record; false when this transport must stop reading (it may be gone).
    bool handleRecord(std::string_view record);
    void startKeepAlive();
    void onPingTimer();
    void onSilenceTimer();
    // Ends the session with `error`, reported once through `closed`.
    void fail(const QString& error);
    void finish(const QString& error);
    bool reading() const
    {
        return !_detached && (_phase == Phase::Handshaking || _phase == Phase::Open);
    }

    HubLog _log;
    Callbacks _callbacks;
    int _handshakeTimeoutMs;
    int _keepAliveMs;
    int _serverTimeoutMs;
    int _closeTimeoutMs;
    Phase _phase = Phase::Idle;
    bool _detached = false;
    RecordBuffer _buffer;
    QElapsedTimer _lastSent;
    QElapsedTimer _lastReceived;
    QTimer _handshakeTimer;
    QTimer _pingTimer;
    QTimer _silenceTimer;
    QTimer _closeTimer;
    QWebSocket _socket;
};

} // namespace hub
