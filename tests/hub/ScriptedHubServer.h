#pragma once

#include "tests/net/HubPort.h"
#include "tests/support/WaitUntil.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>
#include <functional>
#include <memory>
#include <optional>

struct HttpAnswer {
    int status = 200;
    QByteArray body;
};

// One WebSocket the client opened, and everything it sent.
struct HubSocket {
    QPointer<QWebSocket> socket;
    QByteArray target; // path and query of the upgrade request
    QByteArray authorization; // its Authorization header
    QStringList messages; // whole WebSocket messages, in order
    bool disconnected = false;

    // The messages cut at the record separator (the separator dropped), handshake first.
    QStringList records() const;
};

// A scripted hub server on 127.0.0.1 (port chosen by the system): negotiate requests over HTTP
// and the WebSocket upgrade on the same port. It records what the client sends; replies to
// negotiate come from a responder (or are held until answer()), the handshake is answered as
// set, everything else only when the test sends it.
class ScriptedHubServer : public QObject {
    Q_OBJECT
public:
    enum class Handshake { Accept, Silent, Custom };
    // nullopt holds the request until answer(index, ...).
    using Responder = std::function<std::optional<HttpAnswer>(const HttpRequestRecord&, int index)>;

    ScriptedHubServer();
    ~ScriptedHubServer() override;

    QUrl url(const QString& pathAndQuery = QStringLiteral("/hub")) const;

    // The default responder answers version 1 with "conn-id-<n>" / "conn-token-<n>", n from 1.
    static HttpAnswer negotiateV1(int n);
    void setResponder(Responder responder) { _responder = std::move(responder); }
    void answer(int index, const HttpAnswer& reply);
    const QList<HttpRequestRecord>& negotiates() const { return _requests; }

    // Custom sends `reply` as the whole answer message to the handshake.
    void setHandshake(Handshake mode, QString reply = {});

    int socketCount() const { return static_cast<int>(_sockets.size()); }
    HubSocket& socket(int index) { return *_sockets[index]; }
    HubSocket& lastSocket() { return *_sockets.back(); }
    void sendText(int index, const QString& text);
    void sendRecords(int index, const QStringList& records); // all in one message
    // Drops the TCP connection without a close frame.
    void drop(int index);
    // Closes with a close frame.
    void close(int index);

    // Runs the event loop until `condition` holds or the time is up.
    static bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 3000)
    {
        return ::waitUntil(condition, timeoutMs);
    }

private:
    struct PendingHttp {
        QPointer<QTcpSocket> socket;
    };

    void onRequest(QTcpSocket* socket, HttpRequestRecord request, qsizetype headSize);
    void onWebSocket();
    void write(QTcpSocket* socket, const HttpAnswer& reply);

    QTcpServer _tcp;
    QWebSocketServer _ws;
    Responder _responder;
    Handshake _handshake = Handshake::Accept;
    QString _handshakeReply;
    QList<HttpRequestRecord> _requests;
    QList<PendingHttp> _held; // one per request, answered or not
    std::vector<std::unique_ptr<HubSocket>> _sockets;
};
