/*
 * Drives one QWebSocket from Idle through Opening, Handshaking and Open to Down, with Closing in
 * between when close() was asked for. Incoming text goes through the record buffer to
 * handleRecord(), which takes the first record as the handshake reply and later ones as messages.
 * `_phase` is the state shared by socket signals, timers and public calls, and it decides what an
 * event may still do. Endings other than abort() meet in finish(), which stops the timers and then
 * either reports `closed` or, once detached, deletes the object.
 */
#include "net/hub/HubTransport.h"

#include "net/hub/HubHeaders.h"
#include "net/hub/HubProtocol.h"

#include <QNetworkRequest>
#include <QPointer>
#include <algorithm>

namespace hub {

namespace {

// Fits a duration into the int that QTimer takes: zero or a negative value becomes 1 ms, and the
// top is 2^30 ms, about 12 days.
int milliseconds(std::chrono::milliseconds value)
{
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(value.count(), 1, 1 << 30));
}

} // namespace

HubTransport::HubTransport(
    const HubConnectionOptions& options, Callbacks callbacks, QObject* parent)
    : QObject(parent)
    , _log(options.logSink)
    , _callbacks(std::move(callbacks))
    , _handshakeTimeoutMs(milliseconds(options.handshakeTimeout))
    , _keepAliveMs(milliseconds(options.keepAliveInterval))
    , _serverTimeoutMs(milliseconds(options.serverTimeout))
    , _closeTimeoutMs(milliseconds(options.closeTimeout))
    , _buffer(options.maximumRecordSize, _log)
{
    // Single shot, because the ping and silence handlers work out a new wait each time they
    // re-arm.
    for (QTimer* timer : { &_handshakeTimer, &_pingTimer, &_silenceTimer, &_closeTimer })
        timer->setSingleShot(true);
    connect(&_handshakeTimer, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("Server handshake was not completed within %1 ms.")
                 .arg(_handshakeTimeoutMs));
    });
    connect(&_pingTimer, &QTimer::timeout, this, &HubTransport::onPingTimer);
    connect(&_silenceTimer, &QTimer::timeout, this, &HubTransport::onSilenceTimer);
    // The peer did not finish the close in time. onDisconnected() is called directly; if abort()
    // has already emitted the signal, the second call finds Down and returns.
    connect(&_closeTimer, &QTimer::timeout, this, [this] {
        _socket.abort();
        onDisconnected();
    });
    connect(&_socket, &QWebSocket::connected, this, &HubTransport::onConnected);
    connect(&_socket, &QWebSocket::disconnected, this, &HubTransport::onDisconnected);
    connect(&_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
        &HubTransport::onSocketError);
    // Whole messages only: Qt reassembles frames, and collecting them here (not by awaiting
    // the signal) keeps two messages that arrive back to back apart.
    connect(&_socket, &QWebSocket::textMessageReceived, this, &HubTransport::onTextMessage);
    // Binary data is never parsed, but it still counts as a sign of life for the silence check.
    connect(&_socket, &QWebSocket::binaryMessageReceived, this, [this] {
        _lastReceived.start();
        _log.write("hub: binary message ignored");
    });
}

HubTransport::~HubTransport()
{
    _detached = true;
    // Cut the connections first: abort() may emit signals, and they must not reach an object that
    // is being destroyed.
    _socket.disconnect(this);
    _socket.abort();
}

void HubTransport::open(const QUrl& url, const QString& accessToken)
{
    // The phase never returns to Idle, so a transport can be opened only once.
    if (_phase != Phase::Idle)
        return;
    _phase = Phase::Opening;
    QNetworkRequest request(url);
    setAuthorization(request, accessToken);
    // Started before the socket, so that connecting, upgrading and waiting for the reply share one
    // limit.
    _handshakeTimer.start(_handshakeTimeoutMs);
    _socket.open(request);
}

bool HubTransport::send(const std::string& record)
{
    // Handshaking is allowed because the handshake request itself goes out through here. True
    // means the text was handed to the socket, not that it arrived.
    if (_phase != Phase::Handshaking && _phase != Phase::Open)
        return false;
    _socket.sendTextMessage(
        QString::fromUtf8(record.data(), static_cast<qsizetype>(record.size())));
    _lastSent.start();
    return true;
}

void HubTransport::close()
{
    switch (_phase) {
    case Phase::Closing:
    case Phase::Down:
        return;
    case Phase::Idle:
    case Phase::Opening:
        // Closing is set first so that onDisconnected() reports an empty error. There is no
        // session to end with a close frame yet, so the socket is dropped and the end is reported
        // before this returns.
        _phase = Phase::Closing;
        _socket.abort();
        onDisconnected();
        return;
    case Phase::Handshaking:
    case Phase::Open:
        // From here reading() is false, so records that still arrive during the close are ignored.
        // The close timer bounds the wait for the peer.
        _phase = Phase::Closing;
        _handshakeTimer.stop();
        _pingTimer.stop();
        _silenceTimer.stop();
        _closeTimer.start(_closeTimeoutMs);
        _socket.close(QWebSocketProtocol::CloseCodeNormal);
        return;
    }
}

void HubTransport::detach()
{
    _detached = true;
    // In these two phases no later finish() would delete the object; in the others finish() does
    // it.
    if (_phase == Phase::Down || _phase == Phase::Idle)
        deleteLater();
}

void HubTransport::abort()
{
    _detached = true;
    // Down before the socket is aborted, so that a disconnected signal from it returns early and
    // reports nothing.
    _phase = Phase::Down;
    for (QTimer* timer : { &_handshakeTimer, &_pingTimer, &_silenceTimer, &_closeTimer })
        timer->stop();
    _socket.abort();
    deleteLater();
}

void HubTransport::onConnected()
{
    if (_phase != Phase::Opening)
        return;
    // The phase must change before send(), which refuses to work while Opening.
    _phase = Phase::Handshaking;
    send(HubProtocol::handshakeRequest());
}

void HubTransport::onTextMessage(const QString& text)
{
    if (!reading())
        return;
    _lastReceived.start();
    const QByteArray data = text.toUtf8();
    // `data` must outlive feed(), since records can be views into it. A false from handleRecord()
    // makes feed() return without touching the buffer again.
    _buffer.feed(std::string_view(data.constData(), static_cast<std::size_t>(data.size())),
        [this](std::string_view record) { return handleRecord(record); });
}

bool HubTransport::handleRecord(std::string_view record)
{
    // Turns null if a callback destroys this object; it is tested before reading(), which would
    // touch members.
    QPointer<HubTransport> self(this);
    if (_phase == Phase::Handshaking) {
        if (const auto failure = HubProtocol::handshakeFailure(record)) {
            fail(QString::fromStdString(*failure));
            return false;
        }
        // The phase and timers are settled before the callback, because the callback may call
        // close(), and starting the keep-alive afterwards would re-arm timers that close() had
        // stopped.
        _phase = Phase::Open;
        _handshakeTimer.stop();
        startKeepAlive();
        if (_callbacks.handshakeAccepted)
            _callbacks.handshakeAccepted();
        return self && reading();
    }
    std::string problem;
    auto message = HubProtocol::decode(record, problem);
    // A record that cannot be decoded is logged and skipped; the session goes on.
    if (!problem.empty())
        _log.write("hub: " + problem);
    if (!message || message->type == MessageType::Ping)
        return true;
    if (_callbacks.message)
        _callbacks.message(*message);
    return self && reading();
}

void HubTransport::startKeepAlive()
{
    _lastReceived.start();
    // The handshake request started `_lastSent`, so its age counts: with a 15000 ms interval and a
    // request sent 200 ms ago, the first check comes after 14800 ms. The floor of 1 covers a
    // handshake slower than the interval.
    _pingTimer.start(std::max(1, _keepAliveMs - static_cast<int>(_lastSent.elapsed())));
    _silenceTimer.start(_serverTimeoutMs);
}

// The timers fire once per interval and look at the clocks, so that sending and receiving
// only touch a clock and never re-arm a timer per message.
void HubTransport::onPingTimer()
{
    if (_phase != Phase::Open)
        return;
    // With an interval of 15000 ms and a last send 4000 ms ago, no ping is due and the timer
    // returns in 11000 ms, just when the quiet time would be full.
    const auto quiet = _lastSent.elapsed();
    if (quiet >= _keepAliveMs) {
        send(HubProtocol::ping());
        _pingTimer.start(_keepAliveMs);
    } else {
        _pingTimer.start(static_cast<int>(_keepAliveMs - quiet));
    }
}

void HubTransport::onSilenceTimer()
{
    if (_phase != Phase::Open)
        return;
    const auto silent = _lastReceived.elapsed();
    if (silent >= _serverTimeoutMs) {
        fail(QStringLiteral("Server timeout elapsed without receiving a message from the server."));
        return;
    }
    _silenceTimer.start(static_cast<int>(_serverTimeoutMs - silent));
}

void HubTransport::onDisconnected()
{
    if (_phase == Phase::Down)
        return;
    QString error;
    // Any phase but Closing means that the end was not asked for, so the close code and reason
    // become the error.
    if (_phase != Phase::Closing) {
        const QString reason = _socket.closeReason();
        error = QStringLiteral("WebSocket closed with status code %1 (%2).")
                    .arg(static_cast<int>(_socket.closeCode()))
                    .arg(reason.isEmpty() ? QStringLiteral("no reason given") : reason);
    }
    finish(error);
}

void HubTransport::onSocketError()
{
    // While closing, an error is no news: the disconnected signal or the close timer ends the
    // session.
    if (_phase == Phase::Down || _phase == Phase::Closing)
        return;
    fail(QStringLiteral("WebSocket failed: %1").arg(_socket.errorString()));
}

void HubTransport::fail(const QString& error)
{
    if (_phase == Phase::Down)
        return;
    // Down first: aborting emits disconnected, which must not report a second time.
    _phase = Phase::Down;
    _socket.abort();
    finish(error);
}

void HubTransport::finish(const QString& error)
{
    _phase = Phase::Down;
    for (QTimer* timer : { &_handshakeTimer, &_pingTimer, &_silenceTimer, &_closeTimer })
        timer->stop();
    if (_detached) {
        deleteLater();
        return;
    }
    // Last statement on purpose: the owner may call abort() or detach() from here.
    if (_callbacks.closed)
        _callbacks.closed(error);
}

} // namespace hub
