#include "sandbox/HubSession.h"

#include "core/json/BoundedJson.h"
#include "sandbox/HubInbound.h"

#include <QDebug>
#include <QWebSocket>

namespace {

// A larger WebSocket message is refused by the socket itself, before it is buffered whole.
constexpr quint64 kMaxMessageBytes = 1024 * 1024;
// How long a closing socket may take to answer the close before it is dropped.
constexpr std::chrono::milliseconds kCloseGrace { 5000 };

QByteArray dump(const nlohmann::json& j)
{
    // Texts come from the database and the client; a bad byte must not throw here.
    return QByteArray::fromStdString(
        j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace

HubSession::HubSession(
    std::unique_ptr<QWebSocket> socket, QString connectionId, const Limits& limits, QObject* parent)
    : QObject(parent)
    , _socket(std::move(socket))
    , _connectionId(std::move(connectionId))
    , _limits(limits)
    , _framing(limits.maxRecordBytes)
{
    _socket->setMaxAllowedIncomingMessageSize(kMaxMessageBytes);
    _socket->setMaxAllowedIncomingFrameSize(kMaxMessageBytes);
    connect(_socket.get(), &QWebSocket::textMessageReceived, this,
        [this](const QString& text) { onBytes(text.toUtf8()); });
    connect(_socket.get(), &QWebSocket::binaryMessageReceived, this, &HubSession::onBytes);
    connect(_socket.get(), &QWebSocket::disconnected, this, &HubSession::onDisconnected);

    _ping.setInterval(_limits.pingInterval);
    connect(&_ping, &QTimer::timeout, this, [this] { send({ { "type", 6 } }); });
    _silence.setSingleShot(true);
    _silence.setInterval(_limits.clientTimeout);
    connect(&_silence, &QTimer::timeout, this, [this] {
        qInfo().noquote() << "sandbox hub:" << _connectionId << "timed out";
        // A client that is merely slow may come straight back.
        close("Client timeout elapsed without receiving a message from the client.", true);
    });
    _handshake.setSingleShot(true);
    connect(&_handshake, &QTimer::timeout, this, [this] {
        qInfo().noquote() << "sandbox hub:" << _connectionId << "sent no handshake";
        closeSocket();
    });
    _handshake.start(_limits.handshakeTimeout);
    _closeGrace.setSingleShot(true);
    connect(&_closeGrace, &QTimer::timeout, this, [this] { _socket->abort(); });

    if (_socket->state() != QAbstractSocket::ConnectedState)
        QMetaObject::invokeMethod(this, &HubSession::onDisconnected, Qt::QueuedConnection);
}

HubSession::~HubSession()
{
    // The socket's own signals must not reach a half-destroyed session.
    _socket->disconnect(this);
    _socket->abort();
}

void HubSession::setHandlers(CallHandler onCall, ClosedHandler onClosed)
{
    _onCall = std::move(onCall);
    _onClosed = std::move(onClosed);
}

void HubSession::complete(const std::string& invocationId, const nlohmann::json& result)
{
    send({ { "type", 3 }, { "invocationId", invocationId }, { "result", result } });
}

void HubSession::fail(const std::string& invocationId, const std::string& error)
{
    send({ { "type", 3 }, { "invocationId", invocationId }, { "error", error } });
}

void HubSession::invoke(const std::string& target, nlohmann::json arguments)
{
    send({ { "type", 1 }, { "target", target }, { "arguments", std::move(arguments) } });
}

void HubSession::close(const std::string& error, bool allowReconnect)
{
    if (_state != State::Open && _state != State::Handshake)
        return;
    if (_state == State::Open) {
        nlohmann::json message = { { "type", 7 } };
        if (!error.empty())
            message["error"] = error;
        if (allowReconnect)
            message["allowReconnect"] = true;
        sendRaw(HubFraming::frame(dump(message)));
    }
    closeSocket();
}

void HubSession::onBytes(const QByteArray& bytes)
{
    if (_state != State::Handshake && _state != State::Open)
        return;
    if (_state == State::Open)
        _silence.start();
    bool overflow = false;
    const QList<QByteArray> records = _framing.feed(bytes, &overflow);
    for (const QByteArray& record : records) {
        if (_state == State::Handshake)
            onHandshake(record);
        else if (_state == State::Open)
            onRecord(record);
        // A handler may have closed the session; nothing after that counts.
        if (_state != State::Handshake && _state != State::Open)
            return;
    }
    if (overflow) {
        qInfo().noquote() << "sandbox hub:" << _connectionId << "sent an oversized record";
        close("Connection closed with an error: the message exceeds the maximum size of "
            + std::to_string(_limits.maxRecordBytes) + " bytes.");
    }
}

void HubSession::onHandshake(const QByteArray& record)
{
    _handshake.stop();
    const nlohmann::json j
        = bounded_json::parse(std::string_view(record.constData(), std::size_t(record.size())));
    std::string error;
    if (j.is_discarded() || !j.is_object() || !j.contains("protocol") || !j["protocol"].is_string()
        || !j.contains("version") || !j["version"].is_number_integer()) {
        error = "Handshake request is invalid.";
    } else if (j["protocol"] != "json") {
        error = "Requested protocol '" + bounded_json::excerpt(j["protocol"].get<std::string>())
            + "' is not available.";
    } else if (const auto version = j["version"].get<std::int64_t>(); version < 1 || version > 2) {
        error = "The server does not support version " + std::to_string(version)
            + " of the 'json' protocol.";
    }
    if (!error.empty()) {
        qInfo().noquote() << "sandbox hub:" << _connectionId
                          << "handshake refused:" << QString::fromStdString(error);
        sendRaw(HubFraming::frame(dump({ { "error", error } })));
        closeSocket();
        return;
    }
    _state = State::Open;
    sendRaw(HubFraming::frame("{}"));
    _silence.start();
}

void HubSession::onRecord(const QByteArray& record)
{
    HubInbound message = HubInbound::parse(record);
    switch (message.kind) {
    case HubInbound::Kind::Invocation:
        if (_onCall)
            _onCall(*this,
                Call { std::move(message.target), std::move(message.arguments),
                    std::move(message.invocationId) });
        return;
    case HubInbound::Kind::StreamInvocation:
        fail(*message.invocationId, "Streaming hub methods are not supported.");
        return;
    case HubInbound::Kind::Close:
        closeSocket();
        return;
    case HubInbound::Kind::Fatal:
        qInfo().noquote() << "sandbox hub:" << _connectionId
                          << "protocol error:" << QString::fromStdString(message.error);
        close("Connection closed with an error: " + message.error);
        return;
    case HubInbound::Kind::Ping:
    case HubInbound::Kind::Ignored:
        return;
    }
}

void HubSession::onDisconnected()
{
    if (_state == State::Closed)
        return;
    _state = State::Closed;
    _ping.stop();
    _silence.stop();
    _handshake.stop();
    _closeGrace.stop();
    if (_onClosed)
        _onClosed(*this);
}

void HubSession::send(const nlohmann::json& message)
{
    if (_state != State::Open)
        return;
    sendRaw(HubFraming::frame(dump(message)));
}

void HubSession::sendRaw(const QByteArray& record)
{
    _socket->sendTextMessage(QString::fromUtf8(record));
    // Pings are only needed while nothing else goes out.
    if (_state == State::Open)
        _ping.start();
}

void HubSession::closeSocket()
{
    if (_state == State::Closing || _state == State::Closed)
        return;
    _state = State::Closing;
    _ping.stop();
    _silence.stop();
    _handshake.stop();
    _socket->close();
    _closeGrace.start(kCloseGrace);
}
