/*
 * Plays the server side of the SignalR JSON hub protocol on one local port, under a test's
 * control. A client negotiates over HTTP, opens a WebSocket and sends a handshake; after that its
 * invocations are stored and answered at once, unless their target is held. For held ones a test
 * looks up the invocation and completes or fails it, and it can also call the client or drop the
 * connection. Connections are known by their index in _sockets, which the stored invocations refer
 * to.
 */
#include "tests/world/TestHubServer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTcpSocket>

namespace {

// Ends each record, so that several can share one text message. JSON escapes control characters in
// strings, so this byte cannot turn up inside a record.
constexpr char Separator = 0x1E;

std::string record(const nlohmann::json& json)
{
    return json.dump() + Separator;
}

} // namespace

TestHubServer::TestHubServer()
    : _ws(QStringLiteral("test-hub"), QWebSocketServer::NonSecureMode)
{
    serveHubPort(_tcp, _ws, *this,
        [this](QTcpSocket* socket, HttpRequestRecord, qsizetype) { onNegotiate(socket); });
    connect(&_ws, &QWebSocketServer::newConnection, this, &TestHubServer::onWebSocket);
    _tcp.listen(QHostAddress::LocalHost, 0);
}

TestHubServer::~TestHubServer()
{
    // The sockets are children of this object and outlive its members, since QObject deletes
    // children in its own destructor. Cutting their signals here keeps a late one from reaching
    // onText with _sockets gone.
    for (auto& entry : _sockets) {
        if (entry.socket)
            entry.socket->disconnect(this);
    }
}

QUrl TestHubServer::url(const QString& path) const
{
    return QUrl(origin() + path);
}

QString TestHubServer::origin() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(_tcp.serverPort());
}

void TestHubServer::complete(Invocation& invocation, const nlohmann::json& result)
{
    invocation.answered = true;
    send(invocation.socket,
        record({ { "type", 3 }, { "invocationId", invocation.id }, { "result", result } }));
}

void TestHubServer::fail(Invocation& invocation, const std::string& error)
{
    invocation.answered = true;
    send(invocation.socket,
        record({ { "type", 3 }, { "invocationId", invocation.id }, { "error", error } }));
}

// The pointers lead into _invocations, in order of arrival, so complete() and fail() mark the
// stored entry itself as answered.
std::vector<TestHubServer::Invocation*> TestHubServer::calls(const std::string& target)
{
    std::vector<Invocation*> out;
    for (auto& invocation : _invocations) {
        if (invocation.target == target)
            out.push_back(&invocation);
    }
    return out;
}

TestHubServer::Invocation* TestHubServer::last(const std::string& target)
{
    const auto found = calls(target);
    return found.empty() ? nullptr : found.back();
}

void TestHubServer::call(const std::string& method, const nlohmann::json& arguments)
{
    callAll({ { method, arguments } });
}

// Joins the calls into one message on the newest connection, so the client gets them together.
// Needs an accepted connection, or the index is -1.
void TestHubServer::callAll(const std::vector<std::pair<std::string, nlohmann::json>>& calls)
{
    std::string text;
    for (const auto& [method, arguments] : calls)
        text += record({ { "type", 1 }, { "target", method }, { "arguments", arguments } });
    send(socketCount() - 1, text);
}

void TestHubServer::drop()
{
    // abort() closes without a closing handshake, as a lost connection would.
    if (QWebSocket* socket = _sockets.back().socket)
        socket->abort();
}

void TestHubServer::onNegotiate(QTcpSocket* socket)
{
    socket->readAll();
    ++_negotiates;
    if (_holdNegotiate)
        _heldNegotiates.append(socket);
    else
        answerNegotiate(socket);
}

void TestHubServer::setHoldNegotiate(bool hold)
{
    _holdNegotiate = hold;
    if (hold)
        return;
    // exchange empties the list before the answers go out; sockets deleted while held are null by
    // now and are skipped.
    for (const auto& socket : std::exchange(_heldNegotiates, {})) {
        if (socket)
            answerNegotiate(socket);
    }
}

void TestHubServer::answerNegotiate(QTcpSocket* socket)
{
    QByteArray body;
    if (_negotiateStatus == 200) {
        const std::string n = std::to_string(_negotiates);
        body = QByteArray::fromStdString(nlohmann::json {
            { "negotiateVersion", 1 },
            { "connectionId", "conn-id-" + n },
            { "connectionToken", "conn-token-" + n },
            { "availableTransports",
                { { { "transport", "WebSockets" }, { "transferFormats", { "Text" } } } } },
        }
                                             .dump());
    }
    socket->write("HTTP/1.1 " + QByteArray::number(_negotiateStatus)
        + " Status\r\nContent-Type: application/json\r\nContent-Length: "
        + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // disconnectFromHost() waits until the written bytes are sent, so the response is not cut off.
    socket->disconnectFromHost();
}

void TestHubServer::onWebSocket()
{
    while (QWebSocket* socket = _ws.nextPendingConnection()) {
        socket->setParent(this);
        // The position the new entry is about to take. Entries are appended and not removed, so
        // the index stays valid for the lambda.
        const int index = socketCount();
        _sockets.push_back({ socket, false });
        connect(socket, &QWebSocket::textMessageReceived, this,
            [this, index](const QString& text) { onText(index, text); });
    }
}

void TestHubServer::onText(int index, const QString& text)
{
    Socket& entry = _sockets[index];
    // A message ends with the separator, so the split leaves an empty last part to skip.
    for (const QByteArray& part : text.toUtf8().split(Separator)) {
        if (part.isEmpty())
            continue;
        const auto json = nlohmann::json::parse(part.toStdString(), nullptr, false);
        // The first record of a connection is taken as the handshake whatever it holds, and an
        // empty object accepts it.
        if (!entry.handshaken) {
            entry.handshaken = true;
            send(index, record(nlohmann::json::object()));
            continue;
        }
        const int type = json.value("type", 0);
        if (type == 7 && entry.socket) {
            entry.socket->close();
            continue;
        }
        // Calls without an id expect no answer and are not stored; neither are other message
        // types, such as pings.
        if (type != 1 || !json.contains("invocationId"))
            continue;
        _invocations.push_back({ index, json.value("invocationId", ""), json.value("target", ""),
            json.value("arguments", nlohmann::json::array()), false });
        if (!_held.contains(_invocations.back().target))
            complete(_invocations.back());
    }
}

void TestHubServer::send(int index, const std::string& records)
{
    if (QWebSocket* socket = _sockets[index].socket)
        socket->sendTextMessage(QString::fromStdString(records));
}
