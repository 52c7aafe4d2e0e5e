#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <functional>

class QObject;
class QTcpServer;
class QTcpSocket;
class QWebSocketServer;

// One HTTP request as it arrived.
struct HttpRequestRecord {
    QByteArray method;
    QByteArray target; // path and query as sent
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    QByteArray header(const QByteArray& name) const; // case-insensitive, "" when absent
    bool hasHeader(const QByteArray& name) const;
};

// The one port of a test hub on loopback, for HTTP and the WebSocket upgrade: each connection
// `tcp` takes belongs to `owner` and is deleted once it closes. A request's head is only peeked
// at: once it is whole, an upgrade goes to `ws` with its bytes unread, and any other request to
// `onRequest` with the head read (the body left empty) and the size of the head and its blank
// line, which are still unread on the socket.
void serveHubPort(QTcpServer& tcp, QWebSocketServer& ws, QObject& owner,
    std::function<void(QTcpSocket* socket, HttpRequestRecord request, qsizetype headSize)>
        onRequest);
