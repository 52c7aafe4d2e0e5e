#pragma once

#include "sandbox/RequestStream.h"

#include <QHash>
#include <QHostAddress>
#include <QTcpServer>
#include <chrono>

class QTcpSocket;

// The listening socket in front of the HTTP server. It caps the connections one address may
// hold open (more are answered 429 and closed), closes a connection that has been idle for the
// time-out (no bytes either way, no request waiting for its answer), answers 408 and closes one
// whose request head takes longer than its deadline, closes one after answering a request that
// asked for it ("Connection: close"), and reads each request's head
// before the HTTP server reads the request: a request that RequestStream refuses (a body over the
// limit, ...) is answered at once and the connection closed, so its body is never held in memory. A
// connection upgraded to a WebSocket is left to the WebSocket, which keeps its own time-outs.
class ConnectionGuard : public QTcpServer {
    Q_OBJECT
public:
    struct Limits {
        RequestStream::Limits request;
        std::chrono::milliseconds idleTimeout { 30000 };
        // From a request's first byte to the end of its head (a client trickling a head in a
        // byte at a time is never idle).
        std::chrono::milliseconds headTimeout { 10000 };
        int maxPerAddress = 128;
    };

    explicit ConnectionGuard(const Limits& limits, QObject* parent = nullptr);

    // Connections now open from `address`.
    int openFrom(const QHostAddress& address) const { return _open.value(address); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    friend class GuardedConnection;
    void closed(const QHostAddress& address);

    Limits _limits;
    QHash<QHostAddress, int> _open;
};
