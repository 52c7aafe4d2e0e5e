/*
 * Talks to the game hub over a real WebSocket: an HTTP negotiation yields a token, the token opens
 * the socket, and after that JSON records ended by the byte 0x1e go both ways. onText() cuts
 * incoming text into records and appends them to _records, and the waiting methods run the event
 * loop while they search that list, so an answer is found whether it came before or during the
 * wait. connect() goes through all the steps; open() and openAt() stop earlier, for tests that
 * send their own handshake. _closed stays set once the socket has gone, so use a new client for
 * each connection.
 */
#include "tests/sandbox/HubTestClient.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTcpSocket>
#include <QUrl>

HubTestClient::HubTestClient(QString origin)
    : _origin(std::move(origin))
{
    // Keeps a proxy configured on the machine from getting between the test and the sandbox.
    _socket.setProxy(QNetworkProxy::NoProxy);
    QObject::connect(&_socket, &QWebSocket::textMessageReceived, &_socket,
        [this](const QString& text) { onText(text); });
    QObject::connect(&_socket, &QWebSocket::disconnected, &_socket, [this] { _closed = true; });
}

// `query` is appended as it is and must bring its own question mark. A time-out leaves status 0
// and an empty body.
HubTestClient::Reply HubTestClient::negotiate(const QString& query)
{
    QNetworkAccessManager nam;
    nam.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(QUrl(_origin + QStringLiteral("/pvp/battle/negotiate") + query));
    // Like the reference clients: an empty body and no content type.
    QNetworkReply* reply = nam.sendCustomRequest(request, "POST");
    Reply out;
    if (waitUntil([reply] { return reply->isFinished(); })) {
        out.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        out.body = reply->readAll();
    }
    delete reply;
    return out;
}

bool HubTestClient::open()
{
    const Reply reply = negotiate();
    // Parsing without exceptions turns a bad body into a discarded value, which the is_object()
    // check below catches.
    const Json body = Json::parse(reply.body.toStdString(), nullptr, false);
    if (reply.status != 200 || !body.is_object() || !body.contains("connectionToken"))
        return false;
    return openAt(QStringLiteral("?id=") + QString::fromStdString(body["connectionToken"]));
}

bool HubTestClient::openAt(const QString& query)
{
    QString ws = _origin + QStringLiteral("/pvp/battle") + query;
    ws.replace(0, 4, QStringLiteral("ws"));
    _socket.open(QUrl(ws));
    // The wait also ends when the connection is lost, hence the second look at the state.
    return waitUntil([this] {
        return _socket.state() == QAbstractSocket::ConnectedState || _closed;
    }) && _socket.state() == QAbstractSocket::ConnectedState;
}

bool HubTestClient::connect()
{
    if (!open())
        return false;
    sendText("{\"protocol\":\"json\",\"version\":1}\x1e");
    // The handshake reply has to be the very first record, so any index but 0 is a failure.
    return waitFor([](const Json& r) { return r == Json::object(); }) == 0;
}

void HubTestClient::sendText(const QByteArray& text)
{
    _socket.sendTextMessage(QString::fromUtf8(text));
}

void HubTestClient::send(const Json& record)
{
    // dump() escapes control characters inside strings, so the separator cannot turn up within a
    // record.
    sendText(QByteArray::fromStdString(record.dump()) + '\x1e');
}

// The ids run "t0", "t1" and so on, which makes it right to search all records from the start: no
// older completion can match.
HubTestClient::Json HubTestClient::call(const std::string& method, Json arguments)
{
    std::string id = "t";
    id += std::to_string(_nextId++);
    send({ { "type", 1 }, { "target", method }, { "arguments", std::move(arguments) },
        { "invocationId", id } });
    const int at = waitFor([&id](const Json& r) {
        return r.value("type", 0) == 3 && r.value("invocationId", std::string()) == id;
    });
    return at < 0 ? Json() : _records[at];
}

// Gives an index, not a reference, since _records may move as it grows; -1 means time-out.
int HubTestClient::waitFor(const std::function<bool(const Json&)>& match, int from, int timeoutMs)
{
    int found = -1;
    waitUntil(
        [&] {
            for (int i = from; i < static_cast<int>(_records.size()); ++i) {
                if (match(_records[i])) {
                    found = i;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

bool HubTestClient::waitClosed(int timeoutMs)
{
    return waitUntil([this] { return _closed; }, timeoutMs);
}

// Writes the request by hand on a plain TCP socket, so that a test can shape the Connection
// header. Returns 0 if there is no connection or no status line. The socket goes away on return,
// so even an accepted upgrade is dropped at once.
int HubTestClient::upgradeStatus(
    const QString& origin, const QString& target, const QByteArray& connection)
{
    const QUrl url(origin);
    QTcpSocket tcp;
    tcp.setProxy(QNetworkProxy::NoProxy);
    tcp.connectToHost(url.host(), static_cast<quint16>(url.port()));
    if (!waitUntil([&] { return tcp.state() == QAbstractSocket::ConnectedState; }))
        return 0;
    const QByteArray connectionLine
        = connection.isEmpty() ? QByteArray() : "Connection: " + connection + "\r\n";
    tcp.write("GET " + target.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUpgrade: websocket\r\n"
        + connectionLine
        + "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    QByteArray head;
    waitUntil([&] {
        // The status line is enough; the wait also ends if the server hangs up first.
        head += tcp.readAll();
        return head.contains("\r\n") || tcp.state() != QAbstractSocket::ConnectedState;
    });
    // "HTTP/1.1 101 Switching Protocols"
    return head.startsWith("HTTP/1.1 ") ? head.mid(9, 3).toInt() : 0;
}

// Messages and records need not line up: "ab", 0x1e, "cd" yields the record "ab" and leaves "cd"
// in _tail for the next message. Text that is not JSON is kept as a discarded value, so it still
// counts as a record.
void HubTestClient::onText(const QString& text)
{
    _tail += text.toUtf8();
    qsizetype end = 0;
    while ((end = _tail.indexOf('\x1e')) >= 0) {
        _records.push_back(Json::parse(_tail.left(end).toStdString(), nullptr, false));
        _tail.remove(0, end + 1);
    }
}
