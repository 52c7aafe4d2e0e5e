#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <optional>

// One HTTP request as it arrived on the wire.
struct RecordedRequest {
    QByteArray raw; // everything received, head and body
    QByteArray requestLine; // "GET /api/x?y=1 HTTP/1.1"
    QByteArray method;
    QByteArray target; // path and query as sent
    QList<QPair<QByteArray, QByteArray>> headers; // in arrival order, names as sent
    QByteArray body;

    bool hasHeader(const QByteArray& name) const;
    QByteArray header(const QByteArray& name) const; // case-insensitive, "" when absent
    QList<QByteArray> headerNames() const;
};

// What the server sends back: a status and a body, or a dropped connection; and how: at once,
// late, trickled, without end, or as a reset.
struct CannedReply {
    int status = 200;
    QByteArray body;
    bool drop = false; // close the connection without answering
    bool reset = false; // abort the connection with a TCP reset instead of answering
    int delayMs = 0; // answer after this long
    int trickleMs = 0; // send the body one byte per this many milliseconds
    bool endless = false; // a body without a length that goes on until the client leaves
    std::optional<qint64> announcedLength; // a Content-Length other than the body's
    QByteArray headers; // more header lines, each ending in "\r\n"

    static CannedReply json(QByteArray body, int status = 200)
    {
        CannedReply reply;
        reply.status = status;
        reply.body = std::move(body);
        return reply;
    }
    static CannedReply dropped()
    {
        CannedReply reply;
        reply.drop = true;
        return reply;
    }
    static CannedReply resetting()
    {
        CannedReply reply;
        reply.reset = true;
        return reply;
    }
    static CannedReply redirect(QByteArray location)
    {
        CannedReply reply = json({}, 302);
        reply.headers = "Location: " + location + "\r\n";
        return reply;
    }
    CannedReply after(int ms) const
    {
        CannedReply later = *this;
        later.delayMs = ms;
        return later;
    }
    CannedReply trickled(int ms) const
    {
        CannedReply slow = *this;
        slow.trickleMs = ms;
        return slow;
    }
};

// A scripted HTTP/1.1 server on 127.0.0.1, port chosen by the system. Each request is recorded;
// the responder answers it at once or returns nothing to hold it until the test calls reply().
class RecordingServer : public QObject {
    Q_OBJECT
public:
    using Responder = std::function<std::optional<CannedReply>(const RecordedRequest&)>;

    RecordingServer();

    quint16 port() const { return _server.serverPort(); }
    QByteArray origin() const; // "http://127.0.0.1:<port>"

    // Without a responder every request is held.
    void setResponder(Responder responder) { _responder = std::move(responder); }

    const QList<RecordedRequest>& requests() const { return _requests; }
    // Runs the event loop until `count` requests have arrived or the time is up.
    bool waitForRequests(int count, int timeoutMs = 5000);
    // Answers the held request number `index` (0 is the first received).
    void reply(int index, const CannedReply& answer);

signals:
    void requestRecorded();

private:
    struct Connection {
        QPointer<QTcpSocket> socket;
        QByteArray buffer;
    };

    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const CannedReply& reply);
    void trickle(QTcpSocket* socket, QByteArray bytes, int intervalMs);
    void pour(QTcpSocket* socket);

    QTcpServer _server;
    Responder _responder;
    QList<RecordedRequest> _requests;
    QList<QPointer<QTcpSocket>> _sockets; // per request, for reply()
    QList<Connection> _connections;
};
