/*
 * Plays the server side of the hub protocol on one local port. Incoming HTTP requests are recorded
 * and passed to the responder, which answers at once or leaves them held for answer(); upgraded
 * connections become HubSocket entries that collect the client's messages. The first message on a
 * socket is taken as the handshake and answered according to the current mode, and later traffic
 * to the client is sent by the test. Requests and held sockets share one index, and sockets are
 * numbered separately in the order they are accepted.
 */
#include "tests/hub/ScriptedHubServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpSocket>

namespace {

constexpr QChar Separator = QChar(0x1E);

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

QStringList HubSocket::records() const
{
    QStringList out;
    for (const QString& message : messages) {
        QStringList parts = message.split(Separator);
        // A message that ends with the separator splits into its records plus one empty part: "{}"
        // and a separator give "{}" and "". That part is no record and is dropped, while
        // unterminated text at the end is kept.
        if (!parts.isEmpty() && parts.constLast().isEmpty())
            parts.removeLast();
        out += parts;
    }
    return out;
}

ScriptedHubServer::ScriptedHubServer()
    : _ws(QStringLiteral("scripted-hub"), QWebSocketServer::NonSecureMode)
    , _responder([](const HttpRequestRecord&, int index) { return negotiateV1(index + 1); })
{
    serveHubPort(_tcp, _ws, *this,
        [this](QTcpSocket* socket, HttpRequestRecord request, qsizetype headSize) {
            onRequest(socket, std::move(request), headSize);
        });
    connect(&_ws, &QWebSocketServer::newConnection, this, &ScriptedHubServer::onWebSocket);
    // Port 0 lets the system pick a free port, which url() then reads back from the listening
    // server.
    _tcp.listen(QHostAddress::LocalHost, 0);
}

ScriptedHubServer::~ScriptedHubServer()
{
    // The sockets are children of this object and are deleted in the QObject base destructor,
    // after the members are gone. Without disconnecting first, a late signal could run a lambda
    // that writes to a destroyed HubSocket.
    for (auto& entry : _sockets) {
        if (entry->socket)
            entry->socket->disconnect(this);
    }
}

QUrl ScriptedHubServer::url(const QString& pathAndQuery) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_tcp.serverPort()).arg(pathAndQuery));
}

HttpAnswer ScriptedHubServer::negotiateV1(int n)
{
    const QByteArray number = QByteArray::number(n);
    return {
        200,
        R"({"negotiateVersion":1,"connectionId":"conn-id-)" + number
            + R"(","connectionToken":"conn-token-)" + number
            + R"(","availableTransports":[{"transport":"WebSockets","transferFormats":["Text","Binary"]}]})"
    };
}

void ScriptedHubServer::answer(int index, const HttpAnswer& reply)
{
    // The pointer is null if the client's connection has been deleted in the meantime, and the
    // reply is then dropped. `index` must belong to a request that has already arrived.
    if (QTcpSocket* socket = _held[index].socket)
        write(socket, reply);
}

void ScriptedHubServer::setHandshake(Handshake mode, QString reply)
{
    // Read when the first message arrives on a socket, so a test has to set it before starting the
    // connection.
    _handshake = mode;
    _handshakeReply = std::move(reply);
}

void ScriptedHubServer::sendText(int index, const QString& text)
{
    if (QWebSocket* socket = _sockets[index]->socket)
        socket->sendTextMessage(text);
}

void ScriptedHubServer::sendRecords(int index, const QStringList& records)
{
    // Each record gets its own separator: "a" and "b" travel as one text with a separator after
    // each.
    QString text;
    for (const QString& record : records)
        text += record + Separator;
    sendText(index, text);
}

void ScriptedHubServer::drop(int index)
{
    if (QWebSocket* socket = _sockets[index]->socket)
        socket->abort();
}

void ScriptedHubServer::close(int index)
{
    if (QWebSocket* socket = _sockets[index]->socket)
        socket->close();
}

void ScriptedHubServer::onRequest(QTcpSocket* socket, HttpRequestRecord request, qsizetype headSize)
{
    // A missing header gives an empty value, which converts to 0, so the request counts as having
    // no body.
    const qsizetype length = request.header("Content-Length").toLongLong();
    // Nothing is consumed until the body is complete. With a head of 120 bytes and a body of 10,
    // 125 available bytes return here and stay buffered for a later call.
    if (socket->bytesAvailable() < headSize + length)
        return;
    socket->read(headSize);
    request.body = socket->read(length);
    // Both lists grow before the responder runs, so they stay aligned, and size - 1 is this
    // request's index: 0 for the first. An empty result sends nothing and leaves the socket open
    // for answer().
    _requests.append(request);
    _held.append({ socket });
    if (const auto reply = _responder(request, static_cast<int>(_requests.size()) - 1))
        write(socket, *reply);
}

void ScriptedHubServer::write(QTcpSocket* socket, const HttpAnswer& reply)
{
    QByteArray text = "HTTP/1.1 " + QByteArray::number(reply.status) + ' '
        + reasonPhrase(reply.status) + "\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n" + reply.body;
    socket->write(text);
    // Closes after the pending bytes are written, in line with the "Connection: close" header.
    socket->disconnectFromHost();
}

void ScriptedHubServer::onWebSocket()
{
    // Several upgrades may be waiting behind one signal, so the queue is emptied until it returns
    // null.
    while (QWebSocket* socket = _ws.nextPendingConnection()) {
        socket->setParent(this);
        auto entry = std::make_unique<HubSocket>();
        entry->socket = socket;
        const QNetworkRequest request = socket->request();
        const QUrl url = request.url();
        entry->target = url.path(QUrl::FullyEncoded).toUtf8();
        if (url.hasQuery())
            entry->target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
        entry->authorization = request.rawHeader("Authorization");
        // The entry lives on the heap, so this pointer stays valid when the vector grows and moves
        // its unique_ptrs.
        HubSocket* record = entry.get();
        _sockets.push_back(std::move(entry));
        connect(
            socket, &QWebSocket::textMessageReceived, this, [this, record](const QString& text) {
                // Taken before the append, since afterwards the list is never empty and the
                // handshake would go unanswered.
                const bool first = record->messages.isEmpty();
                record->messages.append(text);
                if (!first || !record->socket)
                    return;
                // Silent matches neither branch, so the client waits until its handshake time-out.
                if (_handshake == Handshake::Accept)
                    record->socket->sendTextMessage(QStringLiteral("{}") + Separator);
                else if (_handshake == Handshake::Custom)
                    record->socket->sendTextMessage(_handshakeReply);
            });
        connect(socket, &QWebSocket::disconnected, this, [record] { record->disconnected = true; });
    }
}
